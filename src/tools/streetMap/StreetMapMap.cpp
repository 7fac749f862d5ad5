#include "tools/streetMap/StreetMapMap.h"

#include "core/config/Config.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/text/LanguageObject.h"
#include "platform/events/InputEvents.h"
#include "platform/map/Geocoder.h"

#include <stdexcept>

namespace vistrel {

namespace {

/// The program's setting for the map service's access key, given at start as a page parameter. It is never built in,
/// and never written to a document or a log.
constexpr auto ACCESS_KEY_SETTING = "streetMapAccessKey";

} // namespace

StreetMapMap::StreetMapMap(double width, double height, const Ref<LanguageObject>& lang)
{
    if (Config::BASEDATAURL.isEmpty())
        throw std::runtime_error("the map service's address is not known");
    StreetMapView::Options options{.width = width,
                                   .height = height,
                                   .servicesAddress = Config::BASEDATAURL,
                                   .accessKey = Config::pageParameters.value(ACCESS_KEY_SETTING).toString()};
    if (lang) {
        options.captions = {lang->get("mapButton"), lang->get("satButton"), lang->get("labels")};
        options.unavailableText = lang->get("noMap");
    }
    _map = addChild(make<StreetMapView>(options));
    _map->surface()->addEventListener(MouseEvent::DOUBLE_CLICK, {this, &StreetMapMap::doubleClicked});
    _map->surface()->addEventListener(MouseEvent::MOUSE_DOWN, {this, &StreetMapMap::pressed});
    _geocoder = make<Geocoder>(_map);
}

void StreetMapMap::doubleClicked(MouseEvent& event)
{
    event.stopPropagation();
    _map->setZoom(_map->zoom() + 1);
}

void StreetMapMap::pressed(MouseEvent& event)
{
    // Dragging the map neither moves the tool nor reaches the page.
    event.stopPropagation();
}

void StreetMapMap::onAddress(const QString& address)
{
    if (!_map)
        return;
    _map->removeAllShapes();
    _geocoder->lookUp(address);
}

void StreetMapMap::destroy()
{
    if (_map) {
        _map->surface()->removeEventListener(MouseEvent::DOUBLE_CLICK, {this, &StreetMapMap::doubleClicked});
        _map->surface()->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &StreetMapMap::pressed});
        _map->destroy();
        DestroyUtil::deepDestroyContainer(_map);
    }
    if (_geocoder)
        _geocoder->destroy();
    _map = {};
    _geocoder = {};
}

} // namespace vistrel
