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

namespace {

/// A place counts as of a size like the largest one while it has at least this part of its people.
constexpr double SIZE_LIKE = 10;

} // namespace

void Geocoder::answered(const HttpReply& reply)
{
    _transfer = {};
    const Ref<StreetMapView> map = _map;
    if (!map || !reply.ok())
        return;
    std::vector<std::pair<LatLng, double>> places;
    double largest = 0;
    for (const auto& entry : QJsonDocument::fromJson(reply.body).object().value("results").toArray()) {
        const QJsonObject place = entry.toObject();
        const LatLng where{place.value("lat").toDouble(NAN), place.value("lon").toDouble(NAN)};
        if (!std::isfinite(where.lat) || !std::isfinite(where.lng) || std::abs(where.lat) > 90 ||
            std::abs(where.lng) > 180)
            continue;
        map->addMarker(where, place.value("name").toString());
        const double population = std::max(place.value("population").toDouble(0), 0.0);
        places.emplace_back(where, std::isfinite(population) ? population : 0);
        largest = std::max(largest, places.back().second);
    }
    // Every place of that name is marked, but the view is fitted to the ones of a size like the largest: a town of a
    // thousand across the ocean does not take the map away from the city that was meant.
    std::vector<LatLng> fitted;
    for (const auto& [where, population] : places) {
        if (population * SIZE_LIKE >= largest)
            fitted.push_back(where);
    }
    map->fitTo(fitted);
}

void Geocoder::destroy()
{
    if (_transfer)
        _transfer->destroy();
    _transfer = {};
}

} // namespace vistrel
