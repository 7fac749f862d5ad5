// The program that draws the street map's tiles with Mapnik for the services, one tile for each line of its input.
#include "services/map/MapDrawer.h"

#include <mapnik/agg_renderer.hpp>
#include <mapnik/datasource_cache.hpp>
#include <mapnik/font_engine_freetype.hpp>
#include <mapnik/image.hpp>
#include <mapnik/image_util.hpp>
#include <mapnik/layer.hpp>
#include <mapnik/load_map.hpp>
#include <mapnik/map.hpp>

#include <algorithm>
#include <array>
#include <iostream>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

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

/// Stands in for a layer's data while the style is read, where an earlier layer reads the same.
constexpr auto STAND_IN = "<Datasource><Parameter name=\"type\">csv</Parameter><Parameter name=\"inline\">wkt\n"
                          "\"POINT(0 0)\"</Parameter></Datasource>";

/// The style with only the layers of one kind. Mapnik reads each layer's data whole as it reads the style, some
/// tens of megabytes for the countries alone, so a file is read once however many layers draw it: a later layer
/// gets a stand-in, and `sharing` tells, by the index of each such layer, that of the earlier one whose data it takes.
std::string styleOf(const std::string& style, char letter, std::map<std::size_t, std::size_t>& sharing)
{
    constexpr std::string_view END = "</Layer>", DATA_END = "</Datasource>", NAME = "name=\"";
    std::string kept;
    std::map<std::string, std::size_t> readBy;
    std::size_t at = 0, layers = 0;
    for (auto start = style.find("<Layer "); start != std::string::npos; start = style.find("<Layer ", at)) {
        const auto end = style.find(END, start);
        const auto nameAt = style.find(NAME, start);
        if (end == std::string::npos || nameAt > end)
            throw std::runtime_error("the style's layers cannot be read");
        kept += style.substr(at, start - at);
        at = end + END.size();
        const auto nameStart = nameAt + NAME.size();
        const std::string name = style.substr(nameStart, style.find('"', nameStart) - nameStart);
        if (name.substr(0, name.find('-')).find(letter) == std::string::npos)
            continue;
        std::string layer = style.substr(start, at - start);
        const auto dataStart = layer.find("<Datasource>"), dataEnd = layer.find(DATA_END);
        if (dataStart != std::string::npos && dataEnd != std::string::npos) {
            const std::size_t length = dataEnd + DATA_END.size() - dataStart;
            const auto [first, isNew] = readBy.try_emplace(layer.substr(dataStart, length), layers);
            if (!isNew) {
                layer.replace(dataStart, length, STAND_IN);
                sharing[layers] = first->second;
            }
        }
        kept += layer;
        ++layers;
    }
    return kept + style.substr(at);
}

/// The map of one kind, read from the style on first use.
mapnik::Map& mapOf(Drawer& drawer, char letter)
{
    if (const auto found = drawer.maps.find(letter); found != drawer.maps.end())
        return *found->second;
    auto map = std::make_unique<mapnik::Map>(SIZE, SIZE);
    std::map<std::size_t, std::size_t> sharing;
    mapnik::load_map_string(*map, styleOf(drawer.style, letter, sharing), true, drawer.base);
    auto& layers = map->layers();
    for (const auto& [index, first] : sharing)
        layers.at(index).set_datasource(layers.at(first).datasource());
    return *(drawer.maps[letter] = std::move(map));
}

namespace drawer = vistrel::services::mapDrawer;

/// Draws one tile as its line asks.
void draw(Drawer& drawer, const std::string& line)
{
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    char letter = 0;
    std::array<double, 4> box{};
    words >> letter >> box[0] >> box[1] >> box[2] >> box[3];
    std::string file;
    if (!words || words.get() != ' ' || !std::getline(words, file) || file.empty())
        throw std::runtime_error("the tile's line cannot be read");
    mapnik::Map& map = mapOf(drawer, letter);
    map.zoom_to_box({box[0], box[1], box[2], box[3]});
    mapnik::image_rgba8 picture(SIZE, SIZE);
    mapnik::agg_renderer<mapnik::image_rgba8> renderer(map, picture);
    renderer.apply();
    mapnik::save_to_file(picture, file, "png");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vistrel-map STYLE-FOLDER < requests\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    std::size_t length = 0;
    std::string line;
    if (!std::getline(std::cin, line) || (std::istringstream(line) >> length).fail())
        return 2;
    Drawer drawer{.style = std::string(length, '\0'), .base = argv[1], .maps = {}};
    if (!std::cin.read(drawer.style.data(), std::streamsize(length)))
        return 2;
    try {
        mapnik::datasource_cache::instance().register_datasources(PLUGINS);
        mapnik::freetype_engine::register_fonts(FONTS, true);
    } catch (const std::exception& problem) {
        std::cerr << "vistrel-map: " << problem.what() << "\n";
        return 1;
    }
    while (std::getline(std::cin, line)) {
        try {
            draw(drawer, line);
            std::cout << drawer::DONE << "\n" << std::flush;
        } catch (const std::exception& problem) {
            std::string what = problem.what();
            std::ranges::replace(what, '\n', ' ');
            std::cout << drawer::FAILED << what << "\n" << std::flush;
        }
    }
    return 0;
}
