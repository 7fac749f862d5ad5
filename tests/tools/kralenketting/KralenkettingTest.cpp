/*
 * Checks a tool of a hundred beads in rows of twenty, first the reading of its stored state alone,
 * then the placed tool under drags, taps and named buttons. The fixture's open() places the tool
 * and lets it run before a test touches it. Expected places come from the tool's own origin() and
 * homeX(), so the tests follow its layout instead of repeating it. Reopening replaces the host, so
 * tool has to be fetched from it again before anything is read.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "tools/kralenketting/KralenkettingDocClass_328.h"
#include "tools/kralenketting/KralenkettingState.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel {
namespace {

using namespace kralenketting;

QJsonObject fullState(const QJsonArray& beads, const QJsonValue& rows = 3)
{
    return {{"beads", beads}, {"labelsVisible", false}, {"fiveStructureSelected", true}, {"beadsCount", rows}};
}

TEST(KralenkettingState, StoredBeadsStayOnTheirRowWithinTheirRange)
{
    // Each bead is wrong in its own way: too far left on a foreign row, too far right with no
    // label, and an x that is text. The stored y counts for nothing; 5000 and -3 both come back as
    // the row's own height.
    QJsonArray beads;
    beads.append(QJsonObject{{"x", -1e9}, {"y", 5000}, {"label", true}});
    beads.append(QJsonObject{{"x", 1e9}, {"y", -3}});
    beads.append(QJsonObject{{"x", "not a number"}, {"y", 91}});
    // The row count is bounded as well: 1e9 reads as 5 and, further on, -4 reads as 1.
    const auto saved = readState(fullState(beads, 1e9));
    ASSERT_TRUE(saved);
    const auto& first = saved->beads.at(0);
    EXPECT_EQ(QPointF(first.x, first.y), origin(0));
    EXPECT_TRUE(first.label);
    // Pushed to the end of its range, it pushes the next one along.
    EXPECT_EQ(saved->beads.at(1).x, origin(1).x() + SHIFT_RANGE);
    EXPECT_EQ(saved->beads.at(1).y, origin(1).y());
    EXPECT_EQ(saved->beads.at(2).x, saved->beads.at(1).x + BEAD_WIDTH);
    // Beads the state leaves out rest at home.
    EXPECT_EQ(saved->beads.at(99).x, homeX(99));
    EXPECT_EQ(saved->beads.at(99).y, origin(99).y());
    EXPECT_EQ(saved->beadsCount, 5);
    EXPECT_EQ(readState(fullState({}, -4))->beadsCount, 1);

    // A state that lost one of its keys keeps the others; the lost one is as at the start.
    QJsonArray moved;
    // The bead stands at the far end of its range and carries a label, so losing the "beads" key
    // shows in both its place and its label.
    moved.append(QJsonObject{{"x", origin(0).x() + SHIFT_RANGE}, {"label", true}});
    for (const QString lost : {"beads", "labelsVisible", "fiveStructureSelected", "beadsCount"}) {
        QJsonObject partial = fullState(moved);
        // fullState() stores false here, which is also what a lost key reads as. Only true makes
        // the loss visible.
        partial["labelsVisible"] = true;
        partial.remove(lost);
        const auto read = readState(partial);
        ASSERT_TRUE(read) << lost.toStdString();
        EXPECT_EQ(read->beads.at(0).x, lost == "beads" ? homeX(0) : origin(0).x() + SHIFT_RANGE) << lost.toStdString();
        EXPECT_EQ(read->beads.at(0).label, lost != "beads") << lost.toStdString();
        EXPECT_EQ(read->labelsVisible, lost != "labelsVisible") << lost.toStdString();
        EXPECT_EQ(read->fiveStructureSelected, lost != "fiveStructureSelected") << lost.toStdString();
        EXPECT_EQ(read->beadsCount, lost == "beadsCount" ? ROWS : 3) << lost.toStdString();
    }
    // A lost key is filled in, but a state with none of the four keys gives no result at all.
    EXPECT_FALSE(readState({{"teacherNote", "kept"}}));
}

class Kralenketting : public ToolTest {
protected:
    void open()
    {
        host = placeTool(328);
        tool = host->tool().as<KralenkettingDocClass_328>();
        advance(1.5s);
    }
    // This point is on the stage, for the pointer, while x() is in the coordinates of the bead's
    // parent, like origin() and homeX().
    QPointF beadPoint(int index) const { return centerOf(tool->bead(index)); }
    double x(int index) const { return tool->bead(index)->x(); }
    /// Drags a bead sideways by that many of the tool's pixels.
    void dragBead(int index, double by)
    {
        const QPointF from = beadPoint(index);
        // The tool may be shown scaled, so the distance is converted by the bead's width on the
        // stage over its width in its parent. A bead 20 wide that shows 30 wide gives 1.5, and a
        // drag by 40 then moves the pointer 60.
        const double scale = tool->bead(index)->getBounds(stage).width() /
                             tool->bead(index)->getBounds(tool->bead(index)->parent()).width();
        drag(from, from + QPointF(by * scale, 0), 6);
        advance(0.1s);
    }
    void clickNamed(const QString& name)
    {
        click(centerOf(tool->find(name)));
        advance(0.2s);
    }

    Ref<StageObjectTool> host;
    Ref<KralenkettingDocClass_328> tool;
};

TEST_F(Kralenketting, DraggingPushesTheBeadsAheadAndNeverPulls)
{
    open();
    EXPECT_EQ(x(0), homeX(0));
    EXPECT_EQ(tool->bead(20)->y(), 171);
    // Beads 8 to 19 are the rest of the first row and are pushed along. Bead 6 stays behind, which
    // leaves a gap of 45, and bead 20 begins the next row and does not move.
    dragBead(7, 45);
    EXPECT_EQ(x(7), origin(7).x() + SHIFT_RANGE);
    for (int index = 8; index < 20; ++index)
        EXPECT_EQ(x(index), x(index - 1) + BEAD_WIDTH) << index;
    EXPECT_EQ(x(7) - x(6), BEAD_WIDTH + 45);
    EXPECT_EQ(x(20), homeX(20));
    // At the end of its range the bead cannot follow the pointer, yet the gesture still counts as
    // a drag and not as a tap, so no label appears.
    dragBead(7, 30);
    EXPECT_EQ(x(7), origin(7).x() + SHIFT_RANGE);
    EXPECT_FALSE(tool->labelShown(7));

    // Back to the left it travels alone until it meets bead 7, then pushes 1 to 7 ahead of it.
    const double ninth = x(8);
    dragBead(7, -90);
    EXPECT_EQ(x(7), origin(7).x());
    for (int index = 0; index < 7; ++index)
        EXPECT_EQ(x(index), origin(index).x()) << index;
    EXPECT_EQ(x(8), ninth);
    saveScreenshot("kralenketting-pushed");
}

TEST_F(Kralenketting, TapsLabelsRowsAndRestart)
{
    open();
    click(beadPoint(3));
    advance(0.1s);
    EXPECT_TRUE(tool->labelShown(3));
    EXPECT_FALSE(tool->labelShown(4));

    clickNamed("vijfstructuurZichtbaar");
    // The indices lie on both sides of the borders at 5 and 15, with 45 taken from a later row.
    for (const int index : {0, 4, 5, 14, 15, 19, 45})
        EXPECT_EQ(tool->bead(index)->currentFrame(), markedInFives(index) ? 2 : 1) << index;
    // This fixed value keeps the check from resting on markedInFives() alone.
    EXPECT_EQ(tool->bead(5)->currentFrame(), 2);
    clickNamed("labelsAanUit");
    EXPECT_TRUE(tool->labelShown(99));
    saveScreenshot("kralenketting-labels");

    dragBead(70, 40);
    // Kept to prove at the end that the drag really moved bead 70; without that, finding it at
    // home after the restart would show nothing.
    const double moved = x(70);
    clickNamed("aantalKralen");
    ASSERT_TRUE(tool->find("aantalFlyout")->visible());
    saveScreenshot("kralenketting-count");
    clickNamed("_40kralen");
    EXPECT_FALSE(tool->find("aantalFlyout")->visible());
    // The count is in rows of twenty: forty beads are 2 rows, so bead 39 is the last one visible
    // and bead 40 the first one hidden.
    EXPECT_EQ(tool->kralenCount(), 2);
    EXPECT_FALSE(tool->bead(40)->visible());
    EXPECT_TRUE(tool->bead(39)->visible());
    EXPECT_TRUE(tool->find("e2")->visible());
    EXPECT_FALSE(tool->find("string3")->visible());

    clickNamed("opnieuw");
    advance(1.2s);
    // Bead 70 goes home although its row is hidden. The restart also clears the labels, both the
    // tapped one and those of the labels button, but leaves the marking in fives on.
    EXPECT_EQ(x(70), homeX(70));
    EXPECT_FALSE(tool->labelShown(3));
    EXPECT_FALSE(tool->labelShown(99));
    EXPECT_EQ(tool->bead(5)->currentFrame(), 2);
    tool->setKralenCount(5);
    EXPECT_TRUE(tool->bead(70)->visible());
    EXPECT_NE(moved, x(70));
}

TEST_F(Kralenketting, ABeadTappedOnItsWayHomeGoesOnThereAndReopensAsLeft)
{
    open();
    dragBead(26, -40);
    clickNamed("opnieuw");
    // clickNamed() lets only 0.2 s pass, so the tap meets the bead while it is still travelling.
    click(beadPoint(26));
    advance(1.2s);
    EXPECT_TRUE(tool->labelShown(26));
    EXPECT_EQ(x(26), homeX(26));
    const QString saved = tool->saveState();
    host = reopen(host);
    tool = host->tool().as<KralenkettingDocClass_328>();
    advance(1.5s);
    EXPECT_EQ(tool->saveState(), saved);
}

// A tap that the hand shakes a little still stops the whole row for a moment; the row then goes on home together, so
// the tapped bead never slides into a neighbour left standing on the way.
TEST_F(Kralenketting, ARowTappedWithAShakyHandOnItsWayHomeGoesOnHomeTogether)
{
    open();
    // Bead 79 is the last of its row, so dragging it left pushes the beads before it and gives
    // them a way home to travel.
    dragBead(79, -90);
    clickNamed("opnieuw");
    // A drag of 3 is short enough to count as a tap, which is why bead 76 shows its label
    // afterwards.
    dragBead(76, 3);
    advance(1.2s);
    EXPECT_TRUE(tool->labelShown(76));
    for (int index = 60; index < 80; ++index)
        EXPECT_EQ(x(index), homeX(index)) << index;
    const QString saved = tool->saveState();
    host = reopen(host);
    tool = host->tool().as<KralenkettingDocClass_328>();
    advance(1.5s);
    EXPECT_EQ(tool->saveState(), saved);
}

TEST_F(Kralenketting, ReopensAsItWasLeftAndKeepsUnknownKeys)
{
    UserConfig::locale = "de_DE";
    open();
    dragBead(25, 40);
    click(beadPoint(60));
    advance(0.1s);
    clickNamed("vijfstructuurZichtbaar");
    tool->setKralenCount(4);
    saveScreenshot("kralenketting-de");
    const double moved = x(25);

    host = reopen(host);
    tool = host->tool().as<KralenkettingDocClass_328>();
    advance(1.5s);
    EXPECT_EQ(x(25), moved);
    EXPECT_TRUE(tool->labelShown(60));
    EXPECT_EQ(tool->bead(5)->currentFrame(), 2);
    EXPECT_EQ(tool->kralenCount(), 4);

    QJsonObject state = fullState({});
    // A key the tool does not know has to survive loading and saving.
    state["teacherNote"] = "kept";
    host->destroy();
    host = onceReady(readTool(328, state));
    tool = host->tool().as<KralenkettingDocClass_328>();
    advance(1.5s);
    EXPECT_EQ(tool->kralenCount(), 3);
    EXPECT_TRUE(host->saveXML().contains("teacherNote"));
}

} // namespace
} // namespace vistrel
