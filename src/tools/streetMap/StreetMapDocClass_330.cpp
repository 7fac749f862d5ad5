/*
 * Sets up a street map with a search row in the menu, and saves and restores its centre and zoom.
 * `appInit` builds the map first and, if that throws, puts a notice in its place and goes on with
 * the row. From then on an empty `_mapView` stands for "no map": searching does nothing, and
 * saving returns the state that was loaded. Start position and saved position are read by the same
 * two helpers, which turn unusable text into "no place" or a fallback level.
 */
#include "tools/streetMap/StreetMapDocClass_330.h"

#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/streetMap/StreetMapMap.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/XRow.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double FIELD_WIDTH = 200;
constexpr double SEARCH_WIDTH = 45;
constexpr double SEARCH_HEIGHT = 27;
constexpr int ENTER = 13;

/// "lat,lng" as two numbers; nothing for a text that does not hold them.
std::optional<LatLng> placeOf(const QString& text)
{
    // "52.1,4.9" gives latitude 52.1 and longitude 4.9. A text without a comma, such as that of a
    // missing attribute, gives no place; parts after the second are ignored.
    const QStringList parts = text.split(',');
    if (parts.size() < 2)
        return std::nullopt;
    const LatLng place{parseNumber(parts.at(0)), parseNumber(parts.at(1))};
    if (!std::isfinite(place.lat) || !std::isfinite(place.lng))
        return std::nullopt;
    return place;
}

/// A saved or configured level as a whole number, or `otherwise` for a text that is no number; the map keeps it
/// within its range.
int levelOf(const QString& text, int otherwise)
{
    // Blank text is made NaN here, so that it takes the fallback whatever `parseNumber` makes of
    // it.
    const double level = text.trimmed().isEmpty() ? NAN : parseNumber(text);
    // Fractions are cut towards zero, so "12.7" becomes 12. The clamp comes before the cast
    // because converting a double that does not fit an int is undefined; "1e12" ends as 1000.
    return std::isfinite(level) ? int(std::clamp(std::trunc(level), -1000.0, 1000.0)) : otherwise;
}

} // namespace

void registerStreetMap()
{
    TabletToolLoader::add<StreetMapDocClass_330>(330);
    TabletToolLoader::add<StreetMapWideDocClass_550>(550);
}

StreetMapDocClass_330::StreetMapDocClass_330(int toolId, QSizeF size) : _size(size)
{
    id = toolId;
    _languageType = "xml";
    _loadConfig = false;
}

void StreetMapDocClass_330::appInit()
{
    setScrollRect(getFixedBounds());
    // The constructor of `StreetMapMap` throws when the address of the map service is empty.
    // Caught here, that costs the tool its map but not its menu.
    try {
        _mapView = _app->addChild(make<StreetMapMap>(_size.width(), _size.height(), lang));
        const auto start = placeOf(lang->get("startLat") + "," + lang->get("startLong"));
        // Without a usable start position the map keeps the centre and zoom it was made with; with
        // one but no usable zoom, it starts at MIN_ZOOM.
        if (start)
            _mapView->map()->setCenter(*start, levelOf(lang->get("startZoom"), StreetMapView::MIN_ZOOM));
    } catch (const std::exception& error) {
        Logger::logError(Logger::LOADTOOLERROR,
                         QString("tool id:%1 - the map cannot be made: %2").arg(id).arg(error.what()),
                         "StreetMapDocClass_330::appInit");
        // An exception can also come after the assignment above, from setting the centre, so the
        // reference is emptied for the methods that test it.
        _mapView = {};
        showNotice();
    }

    _row = _menu->addChild(make<XRow>(0, 5));
    _field = _row->addMC(make<ZdInputField>(QString(), lang->get("voorbeeldText"), FIELD_WIDTH));
    // Keeps a press in the field from reaching the objects around it.
    _field->addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    _field->textField()->addEventListener(KeyboardEvent::KEY_UP,
                                          {this, [this](KeyboardEvent& event) {
                                               // Either code counts, so Enter searches whichever of
                                               // the two the event carries it in.
                                               if (event.charCode == ENTER || event.keyCode == ENTER)
                                                   search();
                                           }});
    _searchButton = _row->addMC(make<ZdButton>(ZdButton::Options{.width = SEARCH_WIDTH,
                                                                 .height = SEARCH_HEIGHT,
                                                                 .icon = toolBridge->getIcon("mcIconSearch"),
                                                                 .onClick = {this, &StreetMapDocClass_330::search},
                                                                 .multiLine = false}));
    _row->positionObjects();
}

void StreetMapDocClass_330::showNotice()
{
    const auto notice = _app->addChild(make<TextField>(TextField::Options{.text = lang->get("noMap"),
                                                                          .format = {.font = BaseStyles::defaultFont,
                                                                                     .size = 16,
                                                                                     .color = BaseStyles::colorBlue,
                                                                                     .align = TextAlign::Center},
                                                                          .width = _size.width() - 40,
                                                                          .height = 60,
                                                                          .multiline = true,
                                                                          .wordWrap = true}));
    notice->setName("notice");
    // The text is 40 narrower than the tool and 60 high, so this centres it: in a tool of 400 by
    // 400 it runs from 20 to 380 across and from 170 to 230 down.
    notice->setPosition(20, _size.height() / 2 - 30);
}

void StreetMapDocClass_330::search()
{
    if (_mapView && _field)
        _mapView->onAddress(_field->text());
}

void StreetMapDocClass_330::setLoadedData(const Xml& state)
{
    // Kept before anything is read from it, so that a document opened without a map can be saved
    // again unchanged.
    _keptState = state.toString();
    const auto place = placeOf(state.child("mapLatLong").attribute("latLong"));
    // The saved zoom counts only together with a readable place. If the zoom itself is unreadable,
    // the map stays at its present level.
    if (_mapView && place)
        _mapView->map()->setCenter(*place,
                                   levelOf(state.child("mapZoom").attribute("zoomLevel"), _mapView->map()->zoom()));
}

QString StreetMapDocClass_330::saveState()
{
    // Without a map, what was opened is saved back as it came.
    if (!_mapView)
        return _keptState.isEmpty() ? QString("<saveState />") : _keptState;
    const auto& map = _mapView->map();
    // These element and attribute names are the ones `setLoadedData` looks up, and the centre has
    // to stay in the "lat,lng" form that `placeOf` splits; change both sides together.
    return QString(R"(<saveState><mapZoom zoomLevel="%1" /><mapLatLong latLong="%2" /></saveState>)")
        .arg(map->zoom())
        .arg(map->centerText());
}

void StreetMapDocClass_330::destroy()
{
    // The parts leave the display list before they are destroyed, the field and the button before
    // the row that holds them. Each is tested because `destroy` may come before `appInit`, and
    // emptied afterwards so that a second call finds nothing. The base class goes last.
    for (const Ref<DisplayObject>& part : {Ref<DisplayObject>(_mapView), Ref<DisplayObject>(_searchButton),
                                           Ref<DisplayObject>(_field), Ref<DisplayObject>(_row)}) {
        if (part)
            part->removeFromParent();
    }
    if (_mapView)
        _mapView->destroy();
    if (_searchButton)
        _searchButton->destroy();
    if (_field)
        _field->destroy();
    if (_row)
        _row->destroy();
    _mapView = {};
    _searchButton = {};
    _field = {};
    _row = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
