#include "services/support/ServicesFixture.h"

#include <filesystem>

namespace vistrel::test {
namespace {

using MapTest = ServicesFixture;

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
