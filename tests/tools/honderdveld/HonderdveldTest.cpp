/*
 * Checks the field of a hundred number tiles in tool 297: its layout, turning tiles by mouse or
 * all at once, and restoring them. The helpers are static and take the host, because the restore
 * test looks at several tools in turn. Turned and animating are counted apart, since a restored
 * tile is turned without having moved.
 */
#include "boardSupport/ToolTest.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "tools/honderdveld/HonderdveldDocClass_297.h"
#include "tools/honderdveld/honderdveldButton.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class HundredField : public ToolTest {
protected:
    static std::vector<Ref<honderdveldButton>> tiles(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<HonderdveldDocClass_297>()->tiles();
    }
    static int turnedCount(const Ref<StageObjectTool>& host)
    {
        int count = 0;
        for (const auto& tile : tiles(host))
            count += tile->turned() ? 1 : 0;
        return count;
    }
    static int animating(const Ref<StageObjectTool>& host)
    {
        int count = 0;
        for (const auto& tile : tiles(host))
            count += tile->animation()->isPlaying() ? 1 : 0;
        return count;
    }
    // Presses are aimed 20 pixels into a tile from its corner, in stage coordinates.
    QPointF middle(const Ref<honderdveldButton>& tile) const { return tile->localToGlobal({20, 20}); }
};

TEST_F(HundredField, TilesTurnOnReleaseAndAllAtOnce)
{
    const auto host = placeTool(297);
    const auto field = tiles(host);
    ASSERT_EQ(field.size(), 100U);
    EXPECT_EQ(host->tool()->getFixedBounds(), QRectF(0, 0, 485, 430));
    EXPECT_EQ(field.at(0)->position(), QPointF(5, 5));
    // Index 11 is the second tile of the second row. It lies 42 pixels further both ways than the
    // first tile: 5 + 42 = 47.
    EXPECT_EQ(field.at(11)->position(), QPointF(47, 47));
    // The colour goes by row, not by index: 9 ends the first row and 10 begins the second.
    EXPECT_EQ(field.at(9)->color(), honderdveldButton::EVEN_ROW);
    EXPECT_EQ(field.at(10)->color(), honderdveldButton::ODD_ROW);
    EXPECT_EQ(field.at(99)->color(), honderdveldButton::ODD_ROW);

    // A release turns the tile under it, wherever the press began.
    press(middle(field.at(0)));
    release(middle(field.at(23)));
    EXPECT_FALSE(field.at(0)->turned());
    EXPECT_TRUE(field.at(23)->turned());
    EXPECT_EQ(field.at(23)->color(), honderdveldButton::TURNED);
    EXPECT_EQ(animating(host), 1);
    advance(2s);
    EXPECT_EQ(animating(host), 0);
    EXPECT_EQ(field.at(23)->animation()->currentFrame(), 1);

    click(findByName("showAll"));
    EXPECT_EQ(turnedCount(host), 100);
    // Tile 23 was turned already and doesn't play again, so 99 tiles move and not 100. Pressing
    // once more below moves none.
    EXPECT_EQ(animating(host), 99);
    // Stops partway through the turn, so that the picture shows the tiles moving.
    advance(0.15s);
    saveScreenshot("honderdveld-turning");
    advance(2s);
    saveScreenshot("honderdveld-shown");
    click(findByName("showAll"));
    EXPECT_EQ(animating(host), 0);
    click(findByName("coverAll"));
    EXPECT_EQ(turnedCount(host), 0);
    EXPECT_EQ(field.at(23)->color(), honderdveldButton::EVEN_ROW);
}

TEST_F(HundredField, RestoresTurnedTilesWithoutAnimation)
{
    auto host = placeTool(297);
    click(middle(tiles(host).at(41)));
    host = reopen(host);
    EXPECT_TRUE(tiles(host).at(41)->turned());
    EXPECT_EQ(turnedCount(host), 1);
    EXPECT_EQ(animating(host), 0);
    host->destroy();

    // Only the first 60 of the 100 tiles are listed, and the others have to stay covered.
    QJsonArray sixty;
    for (int index = 0; index < 60; ++index)
        sixty.append(QJsonObject{{"id", index}, {"turned", true}, {"text", QString::number(index + 1)}});
    struct Case {
        QJsonObject state;
        int turned;
    };
    // The same tiles count under version 1 alone: with version 2, or with no version, the field
    // opens covered.
    for (const Case& c : {Case{{{"version", 1}, {"tiles", sixty}}, 60}, Case{{{"version", 2}, {"tiles", sixty}}, 0},
                          Case{{{"tiles", sixty}}, 0}}) {
        const auto restored = onceReady(readTool(297, c.state));
        EXPECT_EQ(turnedCount(restored), c.turned);
        EXPECT_EQ(animating(restored), 0);
        restored->destroy();
    }
}

} // namespace
} // namespace vistrel
