#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vistrel::services {

/// The street map's tiles of 256 pixels in the web's square projection, drawn from the installed map data and kept in
/// the data folder. Without streets, the closest levels show towns only. The program that draws them is started with
/// the first tile that is not in the cache, and ended once no tile has been drawn for `IDLE`.
class MapTiles {
public:
    enum class Kind { Map, Satellite, Hybrid };
    static constexpr int MAX_ZOOM = 16;
    static constexpr int SIZE = 256;
    /// Long enough for the tiles of a view, asked one after another as each comes, to share one drawer; short enough
    /// that the map has let go of it by the time its last tile shows.
    static constexpr std::chrono::milliseconds IDLE{500};

    /// `data` holds the GeoJSON of the countries, their coasts and borders, the lakes and the rivers, and places.csv;
    /// `cache` keeps the drawn tiles; those drawn with another look of the map are dropped.
    MapTiles(std::filesystem::path data, std::filesystem::path earth, std::filesystem::path cache);
    MapTiles(const MapTiles&) = delete;
    MapTiles& operator=(const MapTiles&) = delete;
    ~MapTiles();

    static std::optional<Kind> kindNamed(const std::string& name);
    /// The PNG file of that tile, drawn first if it is not in the cache. Throws for a tile outside the world, and
    /// std::runtime_error when it cannot be drawn.
    std::filesystem::path tile(Kind kind, int zoom, int x, int y);

private:
    class Drawer;

    void endIdleDrawers();

    std::filesystem::path _data, _earth, _cache;
    std::mutex _drawing;
    std::condition_variable _drawn;
    std::chrono::steady_clock::time_point _lastDrawn;
    bool _ending = false;
    std::unique_ptr<Drawer> _drawer;
    std::thread _ender;
};

} // namespace vistrel::services
