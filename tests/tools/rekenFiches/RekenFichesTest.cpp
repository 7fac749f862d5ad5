/*
 * Drags tokens from the row of sources into the drop zone and checks where they come to rest, how
 * counters turn on a tap and how tokens disappear. Positions are given in the drop zone's own
 * coordinates and converted to stage points for the hand. Turning and shrinking take simulated
 * time, so the waits between steps decide whether a check sees a token during or after its
 * animation.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "tools/rekenFiches/RekenFichesDocClass_432.h"
#include "tools/rekenFiches/RekenFichesRules.h"
#include "tools/rekenFiches/fiche.h"
#include "widgets/anim/FlipCard.h"

namespace vistrel {
namespace {

TEST(RekenFichesRules, TokensSnapToTheMiddleOfTheirCell)
{
    // Cells are 60 wide with their middle at 30, so 95 falls in the cell from 60 to 120 and gives
    // 90. Rounding goes down, not towards zero: -1 belongs to the cell from -60 to 0 and gives
    // -30.
    const std::vector<std::pair<QPointF, QPointF>> cases{
        {{95, 150}, {90, 150}}, {{119.9, 60}, {90, 90}}, {{0, 0}, {30, 30}}, {{-1, 59.99}, {-30, 30}}};
    for (const auto& [point, cell] : cases)
        EXPECT_EQ(rekenFiches::snapToCell(point), cell) << point.x() << ',' << point.y();
}

class RekenFiches : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(432);
        tool = host->tool().as<RekenFichesDocClass_432>();
        advance(1s);
    }
    QPointF zonePoint(QPointF local) const { return tool->dropzone()->localToGlobal(local); }
    // Returns the last child of the drop zone, which is the new token as long as new tokens are
    // added on top. The short wait is less than the shrinking takes, so a token dropped outside
    // can still be returned.
    Ref<DragItem> pull(std::size_t source, QPointF local)
    {
        drag(centerOf(tool->sources().at(source)), zonePoint(local), 4);
        advance(0.1s);
        return tool->dropzone()->getChildAt(tool->dropzone()->numChildren() - 1).as<DragItem>();
    }

    Ref<StageObjectTool> host;
    Ref<RekenFichesDocClass_432> tool;
};

TEST_F(RekenFiches, TokensLieInCellsAndCountersTurnOnATap)
{
    ASSERT_EQ(tool->sources().size(), 11u);
    EXPECT_NEAR(tool->sources().at(1)->x() - tool->sources().at(0)->x(), 72, 0.01);
    const auto counter = pull(0, {400, 250}).as<fiche>();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->position(), QPointF(390, 270));
    EXPECT_DOUBLE_EQ(counter->scaleX(), 0.6);
    // Falls in the same cell as the counter, from 360 to 420 and from 240 to 300: a cell may hold
    // more than one token.
    const auto sign = pull(5, {405, 255});
    EXPECT_EQ(sign->position(), counter->position());
    EXPECT_FALSE(sign.as<fiche>());

    click(zonePoint({390, 270}));
    advance(0.2s);
    // A second tap during the turn is ignored.
    click(zonePoint({390, 270}));
    advance(0.5s);
    EXPECT_EQ(counter->card()->currentSide(), FlipCard::Side::Front);
    // This point is already the middle of a cell, so the later taps at the same point meet the
    // token.
    const auto lone = pull(0, {150, 390}).as<fiche>();
    click(zonePoint({150, 390}));
    advance(0.6s);
    EXPECT_TRUE(lone->backShown());
    click(zonePoint({150, 390}));
    advance(0.6s);
    EXPECT_FALSE(lone->backShown());
    // A drag ends without a turn.
    drag(zonePoint({150, 390}), zonePoint({270, 390}), 4);
    advance(0.6s);
    EXPECT_FALSE(lone->backShown());
    EXPECT_EQ(lone->position(), QPointF(270, 390));
    saveScreenshot("rekenFiches-432");
}

TEST_F(RekenFiches, OutsideTheAreaAndAgainTheTokensShrinkAway)
{
    // Snapping comes first even outside the area: (100, 20) gives (90, 30), and only then does the
    // token shrink away.
    const auto outside = pull(2, {100, 20});
    EXPECT_EQ(outside->position(), QPointF(90, 30));
    EXPECT_EQ(tool->dropzone()->numChildren(), 1);
    advance(0.6s);
    EXPECT_EQ(tool->dropzone()->numChildren(), 0);

    pull(1, {300, 300});
    pull(6, {360, 300});
    // No time passes between this tap and the button, so clearing must also work while the tap is
    // still taking effect.
    click(zonePoint({300, 300}));
    click(centerOf(tool->find("opnieuw")));
    advance(0.7s);
    EXPECT_EQ(tool->dropzone()->numChildren(), 0);

    // Tokens are not kept when the tool is reopened.
    pull(3, {300, 300});
    host = reopen(host);
    tool = host->tool().as<RekenFichesDocClass_432>();
    EXPECT_EQ(tool->dropzone()->numChildren(), 0);
}

TEST_F(RekenFiches, GermanLayout)
{
    // SetUp has already placed a tool in the former language, so it is replaced by one started in
    // German.
    host->destroy();
    UserConfig::locale = "de_DE";
    host = placeTool(432);
    tool = host->tool().as<RekenFichesDocClass_432>();
    advance(1s);
    for (std::size_t index = 0; index < 11; ++index)
        pull(index, {60.0 + 60 * double(index), 200 + 60 * double(index % 3)});
    saveScreenshot("rekenFiches-432-de");
}

} // namespace
} // namespace vistrel
