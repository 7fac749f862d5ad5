/*
 * Pushes beads along the strings of a rack of two and a rack of ten, switches between the racks
 * and reopens them from saved or deliberately odd states. Bead positions are measured along the
 * string: bead n can go no further left than n * 38 and no further right than n * 38 + 195, and
 * neighbours stay at least 38 apart. The same bounds hold for the hand and for a state that is
 * read.
 */
#include "boardSupport/ToolTest.h"
#include "platform/library/SimpleButton.h"
#include "tools/rekenrek/CountingRack.h"
#include "tools/rekenrek/RekenrekDocClass_294.h"

#include <QJsonArray>

namespace vistrel {
namespace {

class Rekenrek : public ToolTest {
protected:
    void open()
    {
        host = placeTool(294);
        tool = host->tool().as<RekenrekDocClass_294>();
        advance(0.5s);
    }
    Ref<beadString> twoString(int index) const { return tool->rekenrekTwee()->strings().at(std::size_t(index)); }
    // The distance is in the string's own pixels. Comparing the bead's width on the stage with its
    // width on the string gives the scale, so the drag is right at any tool size.
    void dragBead(const Ref<beadString>& string, int index, double by)
    {
        const auto& bead = string->bead(index);
        const double scale = bead->getBounds(stage).width() / bead->getBounds(string).width();
        const QPointF from = centerOf(bead);
        drag(from, from + QPointF(by * scale, 0), 6);
        advance(0.1s);
    }
    std::vector<double> xs(const Ref<beadString>& string) const
    {
        std::vector<double> places;
        places.reserve(std::size_t(string->beadCount()));
        for (int index = 0; index < string->beadCount(); ++index)
            places.push_back(string->bead(index)->x());
        return places;
    }

    Ref<StageObjectTool> host;
    Ref<RekenrekDocClass_294> tool;
};

TEST_F(Rekenrek, BeadsRestRightInFivesAndPushAheadOfTheHand)
{
    open();
    const auto string = twoString(0);
    ASSERT_EQ(string->beadCount(), 10);
    EXPECT_EQ(string->bead(9)->x(), 9 * 38 + 195);
    const beadString::Settings settings;
    // The colour changes after five beads, between index 4 and 5.
    EXPECT_EQ(beadString::colorOf(settings, 4), "rekenrekTalvenor_beadRood");
    EXPECT_EQ(beadString::colorOf(settings, 5), "rekenrekTalvenor_beadGeel");

    dragBead(string, 2, -150);
    const auto places = xs(string);
    // Bead 2 starts at 76 + 195 = 271 and ends at 121. It pushes bead 1 to 83 and bead 0 to 45,
    // while bead 3, behind the hand, stays put.
    EXPECT_NEAR(places.at(2), 2 * 38 + 45, 0.01);
    EXPECT_DOUBLE_EQ(places.at(1), places.at(2) - 38);
    EXPECT_DOUBLE_EQ(places.at(0), places.at(1) - 38);
    EXPECT_EQ(places.at(3), 3 * 38 + 195);
    // No further than the left end.
    dragBead(string, 2, -150);
    // Another 150 would take bead 2 to -29; it stops at 76, where beads 0 and 1 fill the space up
    // to the end.
    EXPECT_EQ(string->bead(0)->x(), 0);
    EXPECT_EQ(string->bead(2)->x(), 76);
    saveScreenshot("rekenrek-two");

    click(centerOf(tool->tenButton()));
    advance(0.1s);
    EXPECT_TRUE(tool->rekenrekTien()->visible());
    EXPECT_FALSE(tool->rekenrekTwee()->visible());
    dragBead(tool->rekenrekTien()->strings().at(9), 4, -100);
    saveScreenshot("rekenrek-ten");
    click(centerOf(tool->twoButton()));
    advance(0.1s);
    EXPECT_TRUE(tool->rekenrekTwee()->visible());
    // A hidden rack keeps its beads where they were.
    EXPECT_EQ(string->bead(2)->x(), 76);
}

TEST_F(Rekenrek, ReopensBothRacksAndBoundsWhatItReads)
{
    open();
    dragBead(twoString(1), 7, -60);
    const auto moved = xs(twoString(1));
    host = reopen(host);
    tool = host->tool().as<RekenrekDocClass_294>();
    EXPECT_EQ(xs(twoString(1)), moved);
    EXPECT_TRUE(tool->rekenrekTwee()->visible());

    host->destroy();
    // Too far left, too far right and not a number, with the other seven beads missing. The key
    // counts strings from one, so beadString3 is read back below at index 2.
    const QJsonObject wild{{"beads", QJsonArray{-1e9, 1e9, "x"}}};
    host =
        onceReady(readTool(294, QJsonObject{{"version", 1}, {"countingRack10", QJsonObject{{"beadString3", wild}}}}));
    tool = host->tool().as<RekenrekDocClass_294>();
    // This version is accepted, and without a visibility flag neither rack is shown.
    EXPECT_FALSE(tool->rekenrekTwee()->visible());
    EXPECT_FALSE(tool->rekenrekTien()->visible());
    const auto places = xs(tool->rekenrekTien()->strings().at(2));
    EXPECT_EQ(places.at(0), 0);
    EXPECT_EQ(places.at(1), 38 + 195);
    // 233 + 38 = 271 is both the nearest that bead 2 can be to bead 1 and its own right end, so no
    // other position is possible.
    EXPECT_EQ(places.at(2), places.at(1) + 38);
    EXPECT_EQ(places.at(9), 9 * 38 + 195);

    // With another version or none, the state is passed over and the tool keeps its starting view,
    // the rack of two.
    for (const QJsonObject& ignored :
         {QJsonObject{{"version", 2}, {"countingRack10visible", true}}, QJsonObject{{"countingRack10visible", true}}}) {
        host->destroy();
        host = onceReady(readTool(294, ignored));
        tool = host->tool().as<RekenrekDocClass_294>();
        EXPECT_TRUE(tool->rekenrekTwee()->visible());
        EXPECT_FALSE(tool->rekenrekTien()->visible());
    }
}

} // namespace
} // namespace vistrel
