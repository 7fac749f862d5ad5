#include "services/map/MapTiles.h"

#include "services/util/Locales.h"

#include "services/map/MapDrawer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

/// The longest that one tile may take, reading the map's data included, before its drawer is taken for stuck.
constexpr auto DRAW_LIMIT = 60s;
/// How long a drawer whose input has ended may take to end by itself.
constexpr auto END_LIMIT = 2s;
/// Half the width of the world in the square projection, in metres.
constexpr double HALF_WORLD = 20037508.342789244;

char letterOf(MapTiles::Kind kind)
{
    switch (kind) {
    case MapTiles::Kind::Map:
        return 'm';
    case MapTiles::Kind::Satellite:
        return 's';
    case MapTiles::Kind::Hybrid:
        return 'h';
    }
    return 'm';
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

/// Tiles kept from a program whose map looked otherwise are dropped, so that none shows the old look.
void dropTilesOfAnotherLook(const fs::path& cache)
{
    const std::string mark = styleMark(resource("map/style.xml"));
    const fs::path stamp = cache / "style";
    std::string kept;
    std::ifstream(stamp) >> kept;
    if (kept == mark)
        return;
    std::error_code ignored;
    for (const auto kind : {MapTiles::Kind::Map, MapTiles::Kind::Satellite, MapTiles::Kind::Hybrid})
        fs::remove_all(cache / nameOf(kind), ignored);
    fs::create_directories(cache, ignored);
    std::ofstream(stamp) << mark;
}

} // namespace

MapTiles::MapTiles(fs::path data, fs::path earth, fs::path cache)
    : _data(std::move(data)), _earth(std::move(earth)), _cache(std::move(cache))
{
    dropTilesOfAnotherLook(_cache);
    _ender = std::thread(&MapTiles::endIdleDrawers, this);
}

MapTiles::~MapTiles()
{
    {
        const std::lock_guard lock(_drawing);
        _ending = true;
    }
    _drawn.notify_all();
    _ender.join();
}

void MapTiles::endIdleDrawers()
{
    std::unique_lock lock(_drawing);
    while (!_ending) {
        if (!_drawer) {
            _drawn.wait(lock);
        } else if (std::chrono::steady_clock::now() >= _lastDrawn + IDLE) {
            _drawer.reset();
        } else {
            _drawn.wait_until(lock, _lastDrawn + IDLE);
        }
    }
}

std::optional<MapTiles::Kind> MapTiles::kindNamed(const std::string& name)
{
    for (const Kind kind : {Kind::Map, Kind::Satellite, Kind::Hybrid}) {
        if (name == nameOf(kind))
            return kind;
    }
    return std::nullopt;
}

/// The running drawing program, which keeps the map's style and data read between tiles. It ends with the object.
class MapTiles::Drawer {
public:
    Drawer(const std::string& style, const fs::path& base)
    {
        std::array<int, 2> toChild{-1, -1}, fromChild{-1, -1};
        if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0) {
            closeAll({toChild[0], toChild[1], fromChild[0], fromChild[1]});
            throw std::runtime_error("the map's drawer cannot be started: no pipe");
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, fromChild[1], STDOUT_FILENO);
        // The drawer holds none of the services' connections or files, which would outlive them in it otherwise.
        posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
        const std::string program =
            (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / mapDrawer::PROGRAM).string();
        const std::string folder = base.string();
        std::array<char*, 3> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(folder.c_str()), nullptr};
        const int failure = posix_spawn(&_child, program.c_str(), &files, &attributes, arguments.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        closeAll({toChild[0], fromChild[1]});
        _input = toChild[1];
        _output = fromChild[0];
        if (failure != 0) {
            _child = -1;
            end();
            throw std::runtime_error("the map's drawer cannot be started: " + program + ": " + std::strerror(failure));
        }
        // A drawer that ends before it has taken its style leaves neither its pipes nor its exit unheeded.
        try {
            send(std::to_string(style.size()) + "\n" + style);
        } catch (const std::runtime_error&) {
            end();
            throw;
        }
    }
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;
    ~Drawer() { end(); }

    /// Draws the tile into `file`; throws std::runtime_error when it cannot, after which the drawer is of no more use.
    void draw(char letter, const std::array<double, 4>& box, const fs::path& file)
    {
        const std::string name = file.string();
        if (name.find('\n') != std::string::npos)
            throw std::runtime_error("the tile's file name holds a line break");
        std::ostringstream line;
        line.imbue(std::locale::classic());
        line << letter << std::setprecision(17);
        for (const double edge : box)
            line << ' ' << edge;
        line << ' ' << name << '\n';
        send(line.str());
        const std::string answer = reply();
        if (answer == mapDrawer::DONE)
            return;
        if (answer.starts_with(mapDrawer::FAILED))
            throw std::runtime_error(answer.substr(std::string_view(mapDrawer::FAILED).size()));
        throw std::runtime_error("the map's drawer answered something else");
    }

private:
    /// Closes the pipes and waits for the drawer: at the end of its input it ends by itself; one that does not in
    /// time is ended.
    void end()
    {
        closeAll({std::exchange(_input, -1)});
        if (_child > 0) {
            const auto deadline = std::chrono::steady_clock::now() + END_LIMIT;
            int status = 0;
            while (waitpid(_child, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() >= deadline) {
                    kill(_child, SIGKILL);
                    waitpid(_child, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(5ms);
            }
            _child = -1;
        }
        closeAll({std::exchange(_output, -1)});
    }

    static void closeAll(std::initializer_list<int> descriptors)
    {
        for (const int descriptor : descriptors) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }

    void send(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = write(_input, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throw std::runtime_error("the map's drawer has ended");
            bytes.remove_prefix(std::size_t(written));
        }
    }

    /// The drawer's next line, without its line break.
    std::string reply()
    {
        const auto deadline = std::chrono::steady_clock::now() + DRAW_LIMIT;
        for (auto end = _read.find('\n'); end == std::string::npos; end = _read.find('\n')) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
            const int polled = left.count() > 0 ? poll(&ready, 1, int(left.count())) : 0;
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled == 0)
                throw std::runtime_error("the map's drawer took too long");
            std::array<char, 512> chunk{};
            const ssize_t got = polled > 0 ? read(_output, chunk.data(), chunk.size()) : -1;
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                throw std::runtime_error("the map's drawer has ended");
            _read.append(chunk.data(), std::size_t(got));
        }
        const auto end = _read.find('\n');
        std::string line = _read.substr(0, end);
        _read.erase(0, end + 1);
        return line;
    }

    pid_t _child = -1;
    int _input = -1, _output = -1;
    std::string _read;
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
    try {
        _drawer->draw(
            letterOf(kind),
            {-HALF_WORLD + x * size, HALF_WORLD - (y + 1) * size, -HALF_WORLD + (x + 1) * size, HALF_WORLD - y * size},
            written);
    } catch (const std::runtime_error&) {
        // A drawer that broke off is started afresh for the next tile.
        _drawer.reset();
        fs::remove(written, ignored);
        throw;
    }
    _lastDrawn = std::chrono::steady_clock::now();
    _drawn.notify_all();
    fs::rename(written, file);
    return file;
}

} // namespace vistrel::services
