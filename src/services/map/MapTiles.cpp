#include "services/map/MapTiles.h"

#include "services/util/Locales.h"

#include <mapnik/agg_renderer.hpp>
#include <mapnik/datasource_cache.hpp>
#include <mapnik/font_engine_freetype.hpp>
#include <mapnik/image.hpp>
#include <mapnik/image_util.hpp>
#include <mapnik/layer.hpp>
#include <mapnik/load_map.hpp>
#include <mapnik/map.hpp>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

/// Where the installed Mapnik keeps its readers of data files.
constexpr auto PLUGINS = MAPNIK_PLUGINS;
constexpr auto FONTS = "/usr/share/fonts/truetype/open-sans";
/// Half the width of the world in the square projection, in metres.
constexpr double HALF_WORLD = 20037508.342789244;

const char* letterOf(MapTiles::Kind kind)
{
    switch (kind) {
    case MapTiles::Kind::Map:
        return "m";
    case MapTiles::Kind::Satellite:
        return "s";
    case MapTiles::Kind::Hybrid:
        return "h";
    }
    return "m";
}

const char* nameOf(MapTiles::Kind kind)
{
    switch (kind) {
    case MapTiles::Kind::Map:
        return "map";
    case MapTiles::Kind::Satellite:
        return "satellite";
    case MapTiles::Kind::Hybrid:
        return "hybrid";
    }
    return "map";
}

std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

/// A mark of the tiles' look, the same from run to run, so that tiles drawn with another look are drawn again.
std::string styleMark(std::string_view style)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : style) {
        hash ^= std::uint8_t(c);
        hash *= 1099511628211ULL;
    }
    return std::to_string(hash);
}

} // namespace

MapTiles::MapTiles(fs::path data, fs::path earth, fs::path cache)
    : _data(std::move(data)), _earth(std::move(earth)), _cache(std::move(cache))
{
    // Tiles kept from a program whose map looked otherwise are dropped, so that none shows the old look.
    const std::string mark = styleMark(resource("map/style.xml"));
    const fs::path stamp = _cache / "style";
    std::string kept;
    std::ifstream(stamp) >> kept;
    if (kept == mark)
        return;
    std::error_code ignored;
    for (const Kind kind : {Kind::Map, Kind::Satellite, Kind::Hybrid})
        fs::remove_all(_cache / nameOf(kind), ignored);
    fs::create_directories(_cache, ignored);
    std::ofstream(stamp) << mark;
}

MapTiles::~MapTiles() = default;

std::optional<MapTiles::Kind> MapTiles::kindNamed(const std::string& name)
{
    for (const Kind kind : {Kind::Map, Kind::Satellite, Kind::Hybrid}) {
        if (name == nameOf(kind))
            return kind;
    }
    return std::nullopt;
}

mapnik::Map& MapTiles::mapOf(Kind kind)
{
    if (const auto found = _maps.find(kind); found != _maps.end())
        return *found->second;
    static std::once_flag registered;
    std::call_once(registered, [] {
        mapnik::datasource_cache::instance().register_datasources(PLUGINS);
        mapnik::freetype_engine::register_fonts(FONTS, true);
    });
    auto map = std::make_unique<mapnik::Map>(SIZE, SIZE);
    std::string style(resource("map/style.xml"));
    style = replaced(replaced(style, "@MAP@", _data.string()), "@EARTH@", _earth.string());
    mapnik::load_map_string(*map, style, true, _data.string());
    // Each kind keeps the layers that carry its letter.
    auto& layers = map->layers();
    const std::string letter = letterOf(kind);
    for (std::size_t index = layers.size(); index-- > 0;) {
        const std::string& name = layers.at(index).name();
        if (name.substr(0, name.find('-')).find(letter) == std::string::npos)
            map->remove_layer(index);
    }
    return *(_maps[kind] = std::move(map));
}

fs::path MapTiles::tile(Kind kind, int zoom, int x, int y)
{
    const int side = 1 << std::min(std::max(zoom, 0), MAX_ZOOM);
    if (zoom < 0 || zoom > MAX_ZOOM || x < 0 || y < 0 || x >= side || y >= side)
        throw std::out_of_range("no such tile");
    const fs::path file =
        _cache / nameOf(kind) / std::to_string(zoom) / std::to_string(x) / (std::to_string(y) + ".png");
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored))
        return file;

    const std::lock_guard lock(_drawing);
    if (fs::is_regular_file(file, ignored))
        return file;
    mapnik::Map& map = mapOf(kind);
    const double size = 2 * HALF_WORLD / side;
    map.zoom_to_box(
        {-HALF_WORLD + x * size, HALF_WORLD - (y + 1) * size, -HALF_WORLD + (x + 1) * size, HALF_WORLD - y * size});
    mapnik::image_rgba8 picture(SIZE, SIZE);
    mapnik::agg_renderer<mapnik::image_rgba8> renderer(map, picture);
    renderer.apply();
    fs::create_directories(file.parent_path());
    // Written aside and renamed, so a reader never finds half a tile.
    const fs::path written = file.string() + ".part";
    mapnik::save_to_file(picture, written.string(), "png");
    fs::rename(written, file);
    return file;
}

} // namespace vistrel::services
