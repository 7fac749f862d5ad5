#include "platform/map/Geocoder.h"

#include "platform/data/Values.h"
#include "platform/net/HttpTransfer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace vistrel {

void Geocoder::lookUp(const QString& address)
{
    const Ref<StreetMapView> map = _map;
    if (!map)
        return;
    if (_transfer)
        _transfer->destroy();
    _transfer = HttpTransfer::start(map->request("map/geocode?q=" + encodeURIComponent(address)),
                                    {.onDone = {this, &Geocoder::answered}});
}

void Geocoder::answered(const HttpReply& reply)
{
    _transfer = {};
    const Ref<StreetMapView> map = _map;
    if (!map || !reply.ok())
        return;
    std::vector<LatLng> places;
    for (const auto& entry : QJsonDocument::fromJson(reply.body).object().value("results").toArray()) {
        const QJsonObject place = entry.toObject();
        const LatLng where{place.value("lat").toDouble(NAN), place.value("lon").toDouble(NAN)};
        if (!std::isfinite(where.lat) || !std::isfinite(where.lng) || std::abs(where.lat) > 90 ||
            std::abs(where.lng) > 180)
            continue;
        map->addMarker(where, place.value("name").toString());
        places.push_back(where);
    }
    map->fitTo(places);
}

void Geocoder::destroy()
{
    if (_transfer)
        _transfer->destroy();
    _transfer = {};
}

} // namespace vistrel
