/*
 * Covers the snap cubes tool 494 on two levels: first the rules that place stacks and read saved
 * states, as plain functions, then the tool itself by dragging and clicking. stackState() builds
 * saved states for the second part, and open() starts the tool with or without one. Positions in
 * these tests are in the work layer's coordinates and at() turns them into stage points for the
 * mouse. The helpers wait 0.6s after an action so that cubes have snapped, slid or shrunk away
 * before anything is checked.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "tools/SnapCubes/SnapCubesDocClass_494.h"
#include "tools/SnapCubes/SnapCubesRules.h"
#include "tools/SnapCubes/ui/SnapCube.h"
#include "tools/SnapCubes/ui/SnapCubeContainer.h"
#include "tools/SnapCubes/ui/SplitStackButton.h"
#include "tools/SnapCubes/ui/ValueLine.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/practice/ZdCounterView.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using namespace snapCubes;

TEST(SnapCubesRules, StacksAreKeptInsideWhereTheyFit)
{
    const QRectF area{0, 0, 850, 410};
    struct Case {
        QRectF bounds;
        std::optional<QPointF> to;
    };
    // A stack that fits gives no value, meaning it need not move. The third case goes to 850 - 90
    // = 760 and 410 - 40 = 370. The last is 900 wide and cannot fit in 850, so its x stays and
    // only its y is corrected.
    const std::vector<Case> cases{
        {{100, 100, 90, 40}, {}},
        {{-30, 100, 90, 40}, QPointF(0, 100)},
        {{800, 390, 90, 40}, QPointF(760, 370)},
        {{-30, -5, 900, 40}, QPointF(-30, 0)},
    };
    for (const Case& one : cases)
        EXPECT_EQ(keptInside(one.bounds.topLeft(), one.bounds, area), one.to) << one.bounds.x();
    // Exactly equal middles join the right end, so the cube is never lost.
    EXPECT_TRUE(joinsRightEnd(200, 200));
    // Half a pixel decides: with the first value larger, the answer is the other end.
    EXPECT_FALSE(joinsRightEnd(200.5, 200));
}

TEST(SnapCubesRules, StoredStacksKeepTrayColoursAndStayInReach)
{
    // Only numbers that are tray colours are kept, as their index: 2725119 gives 2 and 15091013
    // gives 5. The number 12345 and the string are dropped. The second stack has no valid cube
    // left and disappears as a whole.
    const QJsonArray content{2725119, 2725119, 12345, 15091013, "2725119"};
    const Saved saved =
        readState(QJsonObject{{"containers", QJsonArray{QJsonObject{{"x", 1e12}, {"y", -300}, {"content", content}},
                                                        QJsonObject{{"x", 5}, {"y", 5}, {"content", QJsonArray{1}}}}},
                              {"showValues", true}});
    ASSERT_EQ(saved.containers.size(), 1u);
    EXPECT_EQ(saved.containers.front().cubes, (std::vector<int>{2, 2, 5}));
    // Out of reach, the stack lies wholly inside the work area.
    EXPECT_EQ(saved.containers.front().x, 850 - 3 * CUBE_STEP);
    EXPECT_EQ(saved.containers.front().y, 0);
    EXPECT_TRUE(saved.showValues);
    EXPECT_FALSE(saved.revealAnswer);

    // Saved partly outside, within reach, a stack is put back where it was; a longer one than the area keeps a cube
    // inside.
    struct Case {
        double x, y;
        int cubes;
        QPointF kept;
    };
    // One cube is 45 wide, so the limits are 850 - 45 = 805 to the right and 410 - 45 = 365 down.
    // Thirty cubes far to the left stop at 45 - 30 * 45 = -1305, which leaves the last cube
    // inside.
    for (const Case& c :
         {Case{-60, 380, 3, {-60, 380}}, Case{800, -20, 2, {800, -20}}, Case{1e308, -1e308, 1, {805, 0}},
          Case{-1e308, 1e308, 1, {0, 365}}, Case{1e308, 0, 30, {805, 0}}, Case{-1e308, 0, 30, {-1305, 0}}}) {
        QJsonArray cubes;
        for (int index = 0; index < c.cubes; ++index)
            cubes.append(2725119);
        const Saved one =
            readState({{"containers", QJsonArray{QJsonObject{{"x", c.x}, {"y", c.y}, {"content", cubes}}}}});
        ASSERT_EQ(one.containers.size(), 1u);
        EXPECT_EQ(QPointF(one.containers.front().x, one.containers.front().y), c.kept) << c.x << ", " << c.y;
    }

    // Twice the limit goes in and exactly the limit comes out, so a huge saved state cannot fill
    // the tool. The stack has no x or y and is read all the same.
    QJsonArray many;
    for (int index = 0; index < 2 * MAX_RESTORED_CUBES; ++index)
        many.append(8513241);
    EXPECT_EQ(readState({{"containers", QJsonArray{QJsonObject{{"content", many}}}}}).containers.front().cubes.size(),
              std::size_t(MAX_RESTORED_CUBES));
}

QJsonObject stackState(const std::vector<std::pair<QPointF, int>>& stacks)
{
    QJsonArray containers;
    for (const auto& [at, cubes] : stacks) {
        QJsonArray content;
        // The colours run through the tray in order and start again after ten, so the cube at
        // index 2 has COLORS.at(2), which the reopening test relies on.
        for (int index = 0; index < cubes; ++index)
            content.append(double(COLORS.at(std::size_t(index % 10))));
        containers.append(QJsonObject{{"x", at.x()}, {"y", at.y()}, {"content", content}});
    }
    return {{"version", 1}, {"containers", containers}};
}

class SnapCubes : public ToolTest {
protected:
    // Sets both host and tool, since every helper below works through tool.
    void open(const std::optional<QJsonObject>& state = {})
    {
        host = state ? onceReady(readTool(494, *state)) : placeTool(494);
        tool = host->tool().as<SnapCubesDocClass_494>();
        advance(0.6s);
    }
    QPointF at(QPointF local) const { return tool->workLayer()->localToGlobal(local); }
    /// Drags a tray cube by its middle and lets its middle go there.
    void pullCube(std::size_t tray, QPointF middle)
    {
        drag(centerOf(tool->creators().at(tray)), at(middle), 5);
        advance(0.6s);
    }
    // The index shifts when stacks join or leave, so tests keep a reference to a stack they need
    // later.
    Ref<SnapCubeContainer> stack(std::size_t index) const { return tool->containers().at(index); }
    QPointF cubeOnStage(const Ref<SnapCubeContainer>& stack, std::size_t index) const
    {
        return stack->snapCubeList().at(index)->localToGlobal({});
    }
    void clickNamed(const QString& name)
    {
        click(centerOf(tool->find(name)));
        advance(0.6s);
    }

    Ref<StageObjectTool> host;
    Ref<SnapCubesDocClass_494> tool;
};

TEST_F(SnapCubes, CubesSnapAtTheNearerEndAndOthersShrinkAway)
{
    open();
    ASSERT_EQ(tool->creators().size(), 10u);
    EXPECT_NEAR(tool->creators().at(0)->pattern()->getBounds(tool).width(), 50, 0.01);
    EXPECT_EQ(tool->creators().at(3)->x(), 300);

    pullCube(0, {200, 200});
    ASSERT_EQ(tool->containers().size(), 1u);
    EXPECT_EQ(tool->counter()->answer(), "1");
    // Right of the middle: the right end.
    pullCube(1, {235, 205});
    ASSERT_EQ(stack(0)->snapCubeList().size(), 2u);
    EXPECT_EQ(stack(0)->snapCubeList().back()->color(), COLORS.at(1));
    // Left of the middle: the front, and no cube moves on the screen.
    const QPointF first = cubeOnStage(stack(0), 0);
    pullCube(2, {185, 195});
    ASSERT_EQ(stack(0)->snapCubeList().size(), 3u);
    EXPECT_EQ(stack(0)->snapCubeList().front()->color(), COLORS.at(2));
    // The former first cube is now at index 1. It stays put on the stage only if the stack moves
    // left by as much as its cubes move right within it.
    EXPECT_NEAR((cubeOnStage(stack(0), 1) - first).manhattanLength(), 0, 0.01);
    EXPECT_EQ(tool->counter()->answer(), "3");

    // Let go over the tray, it touches no work area and is not counted.
    const auto before = tool->workLayer()->numChildren();
    drag(centerOf(tool->creators().at(4)), centerOf(tool->creators().at(6)), 4);
    advance(0.1s);
    // The rejected cube is still shrinking on the work layer here and is removed only when that
    // ends. The counter stays at 3 throughout.
    EXPECT_EQ(tool->workLayer()->numChildren(), before + 1);
    advance(0.6s);
    EXPECT_EQ(tool->workLayer()->numChildren(), before);
    EXPECT_EQ(tool->counter()->answer(), "3");

    // Partly below the work area, a new stack slides up inside.
    pullCube(5, {600, 400});
    ASSERT_EQ(tool->containers().size(), 2u);
    // Let go with its middle at 400, the cube would reach past the lower edge at 410.
    EXPECT_LE(stack(1)->getBounds(tool->workLayer()).bottom(), 411.5);
    saveScreenshot("snapCubes-cubes");
}

TEST_F(SnapCubes, StacksJoinSplitAndLeave)
{
    open(stackState({{{100, 100}, 3}, {{400, 100}, 4}, {{100, 300}, 5}}));
    ASSERT_EQ(tool->containers().size(), 3u);
    EXPECT_EQ(tool->counter()->answer(), "12");
    const auto four = stack(1);
    const QPointF fourFirst = cubeOnStage(four, 0);
    // Three dropped so they overlap the left end of four.
    const QPointF grip = centerOf(stack(0)->snapCubeList().at(1));
    // Subtracting two converted points turns 200 work-layer units into a stage distance, whatever
    // the scale. The stack moves from x 100 to 300 and covers 300 to 435, over the left end of the
    // four at 400.
    drag(grip, grip + at({200, 100}) - at({0, 100}), 5);
    advance(0.6s);
    ASSERT_EQ(tool->containers().size(), 2u);
    EXPECT_EQ(four->snapCubeList().size(), 7u);
    // Three cubes came in front, so the old first cube is at index 3 and must not have moved.
    EXPECT_NEAR((cubeOnStage(four, 3) - fourFirst).manhattanLength(), 0, 0.01);

    clickNamed("detach");
    EXPECT_TRUE(tool->detachMode());
    const auto five = stack(1);
    // There is a button at each joint, one fewer than the cubes: 4 for five cubes, then 1 and 2
    // for the parts of two and three.
    ASSERT_EQ(five->splitButtons().size(), 4u);
    const QPointF third = five->snapCubeList().at(2)->localToGlobal({});
    const QPointF fivePlace = five->position();
    // Button 1 sits between the second and third cube, so two cubes stay and three leave.
    click(centerOf(five->splitButtons().at(1)));
    advance(0.6s);
    EXPECT_EQ(five->position(), fivePlace);
    ASSERT_EQ(tool->containers().size(), 3u);
    EXPECT_EQ(five->snapCubeList().size(), 2u);
    EXPECT_EQ(five->splitButtons().size(), 1u);
    const auto split = tool->containers().back();
    EXPECT_EQ(split->snapCubeList().size(), 3u);
    EXPECT_EQ(split->splitButtons().size(), 2u);
    // The new stack starts 20 to the right of where its first cube was, which makes the split
    // visible.
    EXPECT_NEAR(split->x(), tool->workLayer()->globalToLocal(third).x() + 20, 0.01);
    saveScreenshot("snapCubes-detach");

    clickNamed("value");
    // Showing values and detaching exclude each other, so switching one on ends the other.
    EXPECT_FALSE(tool->detachMode());
    EXPECT_TRUE(split->valueLine()->visible());
    EXPECT_EQ(split->valueLine()->value(), 3);
    // Three cubes of 45 make 135, with the badge halfway at 67.5.
    EXPECT_NEAR(split->valueLine()->barWidth(), 135, 0.01);
    EXPECT_NEAR(split->valueLine()->badge()->x(), 67.5, 0.01);
    saveScreenshot("snapCubes-value");

    // Dragged off the work area altogether, it shrinks away with its cubes.
    const QPointF held = centerOf(split->snapCubeList().at(0));
    drag(held, held + QPointF(0, 600), 5);
    advance(0.1s);
    // A stack that is shrinking away still counts, and its three cubes leave the total only when
    // it has gone.
    EXPECT_EQ(tool->counter()->answer(), "12");
    advance(0.6s);
    EXPECT_EQ(tool->counter()->answer(), "9");
    ASSERT_EQ(tool->containers().size(), 2u);

    click(centerOf(tool->counter()->button()));
    clickNamed("reset");
    EXPECT_TRUE(tool->containers().empty());
    EXPECT_EQ(tool->counter()->answer(), "0");
    // Reset clears the stacks but leaves the revealed answer and the value mode as they were.
    EXPECT_TRUE(tool->counter()->revealed());
    EXPECT_TRUE(tool->valueMode());
}

TEST_F(SnapCubes, ReopensItsStacksAndModes)
{
    UserConfig::locale = "de_DE";
    QJsonObject state = stackState({{{-60, 50}, 3}, {{300, 200}, 6}});
    state["showValues"] = true;
    state["showSplit"] = true;
    state["revealAnswer"] = true;
    open(state);
    // The state asks for both modes, and detaching wins.
    EXPECT_TRUE(tool->detachMode());
    EXPECT_FALSE(tool->valueMode());
    // Partly outside but within reach, so the stack is not moved.
    EXPECT_EQ(stack(0)->position(), QPointF(-60, 50));
    EXPECT_EQ(tool->counter()->answer(), "9");
    saveScreenshot("snapCubes-de");

    host = reopen(host);
    // Reopening makes a new tool, so the old reference is replaced before stack() is used.
    tool = host->tool().as<SnapCubesDocClass_494>();
    ASSERT_EQ(tool->containers().size(), 2u);
    EXPECT_EQ(stack(1)->snapCubeList().size(), 6u);
    EXPECT_EQ(stack(1)->snapCubeList().at(2)->color(), COLORS.at(2));
    EXPECT_TRUE(tool->counter()->revealed());
    EXPECT_TRUE(tool->detachMode());
}

} // namespace
} // namespace vistrel
