#include "services/process/Workspace.h"
#include "services/support/ServicesFixture.h"

#include <png.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vistrel::test {
namespace {

using MapTest = ServicesFixture;
using namespace std::chrono_literals;

/// The width and height of a PNG, from its header.
std::pair<int, int> pngSize(const std::string& bytes)
{
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    const auto number = [&](std::size_t at) {
        return (std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) |
               (std::uint8_t(bytes[at + 2]) << 8) | std::uint8_t(bytes[at + 3]);
    };
    return {int(number(16)), int(number(20))};
}

TEST_F(MapTest, TilesAreDrawnInThreeKindsAndKeptInTheDataFolder)
{
    std::string map;
    for (const char* kind : {"map", "satellite", "hybrid"}) {
        SCOPED_TRACE(kind);
        const auto tile = get(std::string("/map/tile/") + kind + "/5/16/10.png");
        ASSERT_EQ(tile.status, 200);
        EXPECT_EQ(tile.type, "image/png");
        EXPECT_EQ(pngSize(tile.body), std::make_pair(256, 256));
        EXPECT_TRUE(std::filesystem::is_regular_file(services.dataDir() / "map/tiles" / kind / "5/16/10.png"));
        if (map.empty())
            map = tile.body;
        else
            EXPECT_NE(tile.body, map) << "each kind looks its own";
    }
    EXPECT_EQ(get("/map/tile/map/5/16/10.png").body, map) << "from the cache";
    for (const char* wrong : {"/map/tile/map/5/32/10.png", "/map/tile/map/17/0/0.png", "/map/tile/map/-1/0/0.png",
                              "/map/tile/roads/1/0/0.png", "/map/tile/map/1/0/0.jpg", "/map/tile/map/1/0/x.png",
                              "/map/tile/map/1/0/0/0.png", "/map/tile/..%2F..%2Fvistrel.sqlite"})
        EXPECT_EQ(get(wrong).status, 404) << wrong;
}

/// How many pixels of the tile's PNG in that box are as dark as a place's name.
int darkPixels(const std::string& png, int left, int top, int right, int bottom)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0)
        return -1;
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (image.width != 256 || png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0)
        return -1;
    int dark = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t* pixel = &pixels.at(std::size_t(y * 256 + x) * 4);
            if (pixel[0] < 90 && pixel[1] < 90 && pixel[2] < 90)
                ++dark;
        }
    }
    return dark;
}

/// Whether the process holds a library whose file name has that in it.
bool loaded(pid_t process, const std::string& name)
{
    std::ifstream maps("/proc/" + std::to_string(process) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos)
            return true;
    }
    return false;
}

/// The process's children, by the name of their program.
std::vector<std::string> children(pid_t process)
{
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;) {
            const auto name = services::readProcessFile("/proc/" + std::to_string(child) + "/comm");
            names.push_back(name.substr(0, name.find('\n')));
        }
    }
    return names;
}

pid_t onlyChild(pid_t process)
{
    pid_t child = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task"))
        std::ifstream(task.path() / "children") >> child;
    return child;
}

int openFiles(pid_t process)
{
    const auto folder = std::filesystem::path("/proc") / std::to_string(process) / "fd";
    return int(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

TEST_F(MapTest, MapnikRunsOnlyWhileTilesThatAreNotKeptAreDrawn)
{
    using Names = std::vector<std::string>;
    ASSERT_EQ(get("/map/geocode?q=utrecht").status, 200);
    EXPECT_EQ(children(services.pid()), Names{}) << "the services start without it";
    ASSERT_EQ(get("/map/tile/map/2/2/1.png").status, 200);
    EXPECT_EQ(children(services.pid()), Names{"vistrel-map"}) << "a program of its own draws";
    ASSERT_EQ(get("/map/tile/map/2/2/2.png").status, 200);
    EXPECT_EQ(children(services.pid()), Names{"vistrel-map"}) << "one for the tiles of a pan";
    EXPECT_EQ(openFiles(onlyChild(services.pid())), 3) << "its input, output and errors, none of the services'";
    EXPECT_FALSE(loaded(services.pid(), "libmapnik"));
    // Once the map rests, neither Mapnik nor the map data it read stay in memory; the next tile starts it again.
    const auto rested = std::chrono::steady_clock::now() + 30s;
    while (!children(services.pid()).empty() && std::chrono::steady_clock::now() < rested)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(children(services.pid()), Names{});
    const auto again = get("/map/tile/map/2/1/1.png");
    EXPECT_EQ(pngSize(again.body), std::make_pair(256, 256));
}

/// The processes that have ended but that their parent has not yet waited for.
int unreaped(pid_t process)
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        std::ifstream list(task.path() / "children");
        for (pid_t child = 0; list >> child;) {
            const auto stat = services::readProcessFile("/proc/" + std::to_string(child) + "/stat");
            const auto state = stat.rfind(") ");
            count += state != std::string::npos && stat.at(state + 2) == 'Z';
        }
    }
    return count;
}

TEST_F(MapTest, ADrawerThatIsMissingOrEndsFailsOnlyItsTiles)
{
    namespace fs = std::filesystem;
    // The services as installed, beside a drawer of their own.
    const fs::path built = ServicesProcess::builtProgram(), installed = services.folder() / "installed";
    fs::create_directories(installed / "bin");
    fs::create_directories(installed / "lib/vistrel-program");
    std::error_code linked;
    fs::create_hard_link(built, installed / "bin/vistrel-services", linked);
    if (linked)
        fs::copy_file(built, installed / "bin/vistrel-services");
    fs::create_directory_symlink(built.parent_path().parent_path() / "share", installed / "share");
    const fs::path drawer = installed / "lib/vistrel-program/vistrel-map";
    const struct {
        const char* what;
        const char* script;
    } cases[]{
        {"missing", nullptr},
        {"ends at once", "#!/bin/sh\nexit 1\n"},
        {"crashes on its tile", "#!/bin/bash\nread size; head -c \"$size\" > /dev/null; read tile; kill -SEGV $$\n"},
    };
    int row = 0;
    for (const auto& drawn : cases) {
        SCOPED_TRACE(drawn.what);
        ASSERT_EQ(services.stop(), 0);
        fs::remove(drawer);
        if (drawn.script) {
            std::ofstream(drawer) << drawn.script;
            fs::permissions(drawer, fs::perms::owner_all);
        }
        services.useProgram(installed / "bin/vistrel-services");
        ASSERT_TRUE(services.start());
        const auto tileOf = [&](int x) {
            return "/map/tile/map/6/" + std::to_string(x) + "/" + std::to_string(row) + ".png";
        };
        EXPECT_EQ(get(tileOf(0)).status, 500);
        const int before = openFiles(services.pid());
        for (int x = 1; x < 40; ++x)
            ASSERT_EQ(get(tileOf(x)).status, 500) << x;
        EXPECT_LE(openFiles(services.pid()), before + 2) << "no pipes left behind";
        EXPECT_EQ(unreaped(services.pid()), 0);
        EXPECT_EQ(get("/map/geocode?q=utrecht").status, 200) << "the rest of the services goes on";
        ++row;
    }
}

TEST_F(MapTest, ACapitalIsNamedFirstAndItsNameMayCrossATilesEdge)
{
    // Washington lies near the right edge of its tile at level 10, among many towns, and its name reaches into the
    // next tile.
    const auto own = get("/map/tile/map/10/292/391.png");
    const auto next = get("/map/tile/map/10/293/391.png");
    ASSERT_EQ(own.status, 200);
    ASSERT_EQ(next.status, 200);
    // The name stands above its mark, its middle at the mark, so its right end lies beyond the mark's towns.
    EXPECT_GT(darkPixels(own.body, 236, 168, 256, 182), 15) << "the capital's name before the tile's edge";
    EXPECT_GT(darkPixels(next.body, 0, 168, 8, 182), 3) << "and after it, on the next tile";
}

TEST_F(MapTest, TilesKeptFromAnotherLookOfTheMapAreDrawnAgain)
{
    ASSERT_EQ(get("/map/tile/map/3/4/2.png").status, 200);
    ASSERT_EQ(services.stop(), 0);
    const auto kept = services.dataDir() / "map/tiles/map/3/4/2.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(kept));
    std::ofstream(kept, std::ios::binary | std::ios::trunc) << "a tile of an older look";
    std::ofstream(services.dataDir() / "map/tiles/style", std::ios::trunc) << "older";
    ASSERT_TRUE(services.start());
    const auto tile = get("/map/tile/map/3/4/2.png");
    EXPECT_EQ(pngSize(tile.body), std::make_pair(256, 256));
    // Kept again, the tile stays until the look changes.
    ASSERT_EQ(services.stop(), 0);
    ASSERT_TRUE(services.start());
    EXPECT_EQ(get("/map/tile/map/3/4/2.png").body, tile.body);
}

TEST_F(MapTest, PlacesAreFoundByNameLargestFirst)
{
    const auto names = [&](const std::string& query) {
        std::vector<std::string> found;
        const Json answer = get("/map/geocode?q=" + query).json();
        for (const auto& place : answer.at("results"))
            found.push_back(place.at("name").get<std::string>() + " " + place.at("country").get<std::string>());
        return found;
    };
    const Json utrecht = get("/map/geocode?q=utrecht").json().at("results");
    ASSERT_GE(utrecht.size(), 2U);
    EXPECT_EQ(utrecht.at(0).at("name"), "Utrecht");
    EXPECT_EQ(utrecht.at(0).at("country"), "NL");
    EXPECT_NEAR(utrecht.at(0).at("lat").get<double>(), 52.09, 0.01);
    EXPECT_NEAR(utrecht.at(0).at("lon").get<double>(), 5.12, 0.01);
    EXPECT_EQ(names("Utrecht,%20za"), std::vector<std::string>{"Utrecht ZA"});
    EXPECT_EQ(names("amsterdam"), (std::vector<std::string>{"Amsterdam NL", "Amsterdam US", "Amsterdam-Zuidoost NL"}))
        << "whole names first, then those that begin with it";
    EXPECT_EQ(names("San").size(), 10U);
    // The text is matched as it stands.
    EXPECT_TRUE(names("%25").empty());
    EXPECT_TRUE(names("_trecht").empty());
    EXPECT_TRUE(names("'%20OR%201=1--").empty());
    EXPECT_TRUE(names("").empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(services.dataDir() / "map/places.sqlite"));
}

} // namespace
} // namespace vistrel::test
