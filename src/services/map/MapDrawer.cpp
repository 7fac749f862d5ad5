// The module that draws the street map's tiles with Mapnik. It is loaded by the services on first use.
#include "services/map/MapDrawer.h"

#include <mapnik/agg_renderer.hpp>
#include <mapnik/datasource_cache.hpp>
#include <mapnik/font_engine_freetype.hpp>
#include <mapnik/image.hpp>
#include <mapnik/image_util.hpp>
#include <mapnik/layer.hpp>
#include <mapnik/load_map.hpp>
#include <mapnik/map.hpp>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

/// Where the installed Mapnik keeps its readers of data files.
constexpr auto PLUGINS = MAPNIK_PLUGINS;
constexpr auto FONTS = "/usr/share/fonts/truetype/open-sans";
constexpr int SIZE = 256;

struct Drawer {
    std::string style;
    std::string base;
    std::map<char, std::unique_ptr<mapnik::Map>> maps;
};

/// The map of one kind, read from the style on first use.
mapnik::Map& mapOf(Drawer& drawer, char letter)
{
    if (const auto found = drawer.maps.find(letter); found != drawer.maps.end())
        return *found->second;
    auto map = std::make_unique<mapnik::Map>(SIZE, SIZE);
    mapnik::load_map_string(*map, drawer.style, true, drawer.base);
    auto& layers = map->layers();
    for (std::size_t index = layers.size(); index-- > 0;) {
        const std::string& name = layers.at(index).name();
        if (name.substr(0, name.find('-')).find(letter) == std::string::npos)
            map->remove_layer(index);
    }
    return *(drawer.maps[letter] = std::move(map));
}

int failed(const std::exception& problem, char* error, std::size_t errorSize)
{
    if (errorSize > 0) {
        std::strncpy(error, problem.what(), errorSize - 1);
        error[errorSize - 1] = '\0';
    }
    return 1;
}

} // namespace

extern "C" {

int vistrel_map_open(const char* style, const char* base, void** drawer, char* error, std::size_t errorSize)
{
    try {
        static std::once_flag registered;
        std::call_once(registered, [] {
            mapnik::datasource_cache::instance().register_datasources(PLUGINS);
            mapnik::freetype_engine::register_fonts(FONTS, true);
        });
        *drawer = std::make_unique<Drawer>(Drawer{.style = style, .base = base, .maps = {}}).release();
        return 0;
    } catch (const std::exception& problem) {
        return failed(problem, error, errorSize);
    }
}

int vistrel_map_draw(void* drawer, char letter, const double box[4], const char* file, char* error,
                     std::size_t errorSize)
{
    try {
        mapnik::Map& map = mapOf(*static_cast<Drawer*>(drawer), letter);
        map.zoom_to_box({box[0], box[1], box[2], box[3]});
        mapnik::image_rgba8 picture(SIZE, SIZE);
        mapnik::agg_renderer<mapnik::image_rgba8> renderer(map, picture);
        renderer.apply();
        mapnik::save_to_file(picture, file, "png");
        return 0;
    } catch (const std::exception& problem) {
        return failed(problem, error, errorSize);
    }
}

void vistrel_map_close(void* drawer)
{
    const std::unique_ptr<Drawer> owned(static_cast<Drawer*>(drawer));
}
}
