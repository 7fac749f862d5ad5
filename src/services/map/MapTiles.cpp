#include "services/map/MapTiles.h"

#include "services/util/Locales.h"

#include "services/map/MapDrawer.h"

#include <dlfcn.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

/// Where the module lies below the folder above the program's, in the build folder as in the installed prefix.
constexpr auto MODULE = "lib/vistrel-program/vistrel-map.so";
constexpr std::size_t ERROR_SIZE = 512;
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

/// The loaded module, with the drawer that keeps the map's style read.
struct MapTiles::Drawer {
    explicit Drawer(const std::string& style, const fs::path& base)
    {
        const fs::path module = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / MODULE;
        _library = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!_library)
            throw std::runtime_error(std::string("the map's module does not load: ") + dlerror());
        const auto open = symbol<decltype(&vistrel_map_open)>("vistrel_map_open");
        _draw = symbol<decltype(&vistrel_map_draw)>("vistrel_map_draw");
        _close = symbol<decltype(&vistrel_map_close)>("vistrel_map_close");
        std::array<char, ERROR_SIZE> error{};
        if (open(style.c_str(), base.c_str(), &_drawer, error.data(), error.size()) != 0) {
            dlclose(_library);
            throw std::runtime_error(error.data());
        }
    }
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;
    ~Drawer()
    {
        _close(_drawer);
        dlclose(_library);
    }

    void draw(const char* letter, const std::array<double, 4>& box, const fs::path& file) const
    {
        std::array<char, ERROR_SIZE> error{};
        if (_draw(_drawer, *letter, box.data(), file.c_str(), error.data(), error.size()) != 0)
            throw std::runtime_error(error.data());
    }

private:
    template <class Function>
    Function symbol(const char* name)
    {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a loaded function is reached
        const auto found = reinterpret_cast<Function>(dlsym(_library, name));
        if (!found) {
            dlclose(_library);
            throw std::runtime_error(std::string("the map's module lacks ") + name);
        }
        return found;
    }

    void* _library = nullptr;
    void* _drawer = nullptr;
    decltype(&vistrel_map_draw) _draw = nullptr;
    decltype(&vistrel_map_close) _close = nullptr;
};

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
    if (!_drawer) {
        std::string style(resource("map/style.xml"));
        style = replaced(replaced(style, "@MAP@", _data.string()), "@EARTH@", _earth.string());
        _drawer = std::make_unique<Drawer>(style, _data);
    }
    const double size = 2 * HALF_WORLD / side;
    fs::create_directories(file.parent_path());
    // Written aside and renamed, so a reader never finds half a tile.
    const fs::path written = file.string() + ".part";
    _drawer->draw(
        letterOf(kind),
        {-HALF_WORLD + x * size, HALF_WORLD - (y + 1) * size, -HALF_WORLD + (x + 1) * size, HALF_WORLD - y * size},
        written);
    fs::rename(written, file);
    return file;
}

} // namespace vistrel::services
