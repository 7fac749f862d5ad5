/*
 * Answers the web's requests for map tiles and place searches. The two handlers registered at the
 * end turn the request's text into checked arguments and leave the work to `services.mapTiles` and
 * `services.places`. A malformed or out-of-range tile path ends in a 404 before any drawing is
 * asked for.
 */
#include "services/map/MapRoutes.h"

#include "services/Services.h"
#include "services/map/MapTiles.h"
#include "services/map/Places.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace vistrel::services {
namespace {

/// A whole number of the path, or -1.
int partNumber(std::string_view text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing characters: "12a" gives -1, as empty text does. "-5" comes
    // back as -5, so callers test for below zero.
    return error == std::errc() && end == text.data() + text.size() ? number : -1;
}

/// /map/tile/<kind>/<z>/<x>/<y>.png
Reply tile(Services& services, const Request& request)
{
    std::vector<std::string_view> parts;
    std::string_view rest = request.rest;
    for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        parts.push_back(rest.substr(0, slash));
        rest.remove_prefix(slash + 1);
    }
    parts.push_back(rest);
    const auto kind = parts.size() == 4 ? MapTiles::kindNamed(std::string(parts[0])) : std::nullopt;
    if (!kind || !parts[3].ends_with(".png"))
        throw HttpError(404, "There is no such map tile.");
    parts[3].remove_suffix(4);
    const int zoom = partNumber(parts[1]), x = partNumber(parts[2]), y = partNumber(parts[3]);
    // Zoom is bounded before it is used as a shift count. Zoom 3 admits x and y from 0 to 7.
    if (zoom < 0 || zoom > MapTiles::MAX_ZOOM || x < 0 || y < 0 || x >= (1 << zoom) || y >= (1 << zoom))
        throw HttpError(404, "There is no such map tile.");
    Reply reply = Reply::file(services.mapTiles->tile(*kind, zoom, x, y), "image/png");
    reply.headers["Cache-Control"] = "max-age=86400";
    return reply;
}

/// /map/geocode?q=…
Reply geocode(Services& services, const Request& request)
{
    // An explicit array, so a search without matches answers [] and not null.
    Json results = Json::array();
    for (const auto& place : services.places->find(request.field("q")))
        results.push_back({{"name", place.name},
                           {"country", place.country},
                           {"lat", place.lat},
                           {"lon", place.lon},
                           {"population", place.population}});
    return Reply::json({{"results", results}});
}

} // namespace

void addMapRoutes(Services& services)
{
    services.addRoutes({{"/map/tile/*", tile}, {"/map/geocode", geocode}});
}

} // namespace vistrel::services
