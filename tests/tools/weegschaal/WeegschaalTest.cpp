/*
 * Checks a scale in two stages: first the plain arithmetic that turns a weight into needle, rod
 * and pan positions, then the placed tool, driven by simulated drags and clicks. The tool tests
 * share one host and look the tool up through it at each call, so a reopened host must be stored
 * before anything is read. Time is advanced after a drop, so that the readings compared are
 * settled ones.
 */
#include "boardSupport/ToolTest.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "tools/weegschaal/KitchenScale.h"
#include "tools/weegschaal/WeegschaalDocClass_449.h"

namespace vistrel {
namespace {

TEST(KitchenScale, TheNeedleRodAndPanFollowTheWeight)
{
    struct Row {
        double total, maximum, needle, rod, panY;
        bool atMaximum;
    };
    // The share of the maximum, capped at 1, drives all three values. For 160 of 200 it is 0.8:
    // the needle turns 0.8 * 360 = 288, the rod shrinks to 60 - 48 = 12 and the pan sinks to 90 +
    // 48 = 138.
    for (const Row& row : {Row{0, 200, 0, 60, 90, false}, Row{160, 200, 288, 12, 138, false},
                           Row{200, 200, 360, 0, 150, true}, Row{300, 200, 360, 0, 150, true},
                           Row{300, 2000, 54, 51, 99, false}, Row{1285, 2000, 231.3, 21.45, 128.55, false}}) {
        const KitchenScale::Pose pose = KitchenScale::pose(row.total, row.maximum);
        EXPECT_NEAR(pose.needle, row.needle, 1e-9) << row.total;
        EXPECT_NEAR(pose.rod, row.rod, 1e-9) << row.total;
        EXPECT_NEAR(pose.panY, row.panY, 1e-9) << row.total;
        EXPECT_EQ(pose.atMaximum, row.atMaximum) << row.total;
    }
    // Neighbours keep a gap of 4, so the second piece starts at 10 + 4 = 14. The seventh opens a
    // new row at (75, 160), where the widths add up afresh.
    const auto places = KitchenScale::trayPlaces({10, 20, 30, 40, 50, 60, 70, 80});
    EXPECT_EQ(places.at(1), QPointF(14, 0));
    EXPECT_EQ(places.at(5), QPointF(10 + 20 + 30 + 40 + 50 + 5 * 4, 0));
    EXPECT_EQ(places.at(6), QPointF(75, 160));
    EXPECT_EQ(places.at(7), QPointF(75 + 70 + 4, 160));
}

class KitchenScaleTool : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(449);
    }
    Ref<WeegschaalDocClass_449> tool() const { return host->tool().as<WeegschaalDocClass_449>(); }
    QPointF panCentre() const { return centerOf(findByName("hitzone")); }
    void put(const char* produce, QPointF at)
    {
        drag(centerOf(findByName(QString("weegschaal_") + produce)), at, 6);
        advance(1.2s);
    }
    void put(const char* produce) { put(produce, panCentre()); }
    double needle() const { return tool()->needleAngle(); }

    Ref<StageObjectTool> host;
};

TEST_F(KitchenScaleTool, ProduceOnThePanTurnsTheNeedle)
{
    put("lemon");
    EXPECT_EQ(tool()->total(), 160);
    EXPECT_NEAR(needle(), 288, 1e-6);
    EXPECT_NEAR(findByName("stang")->height(), 12, 1e-6);
    EXPECT_NEAR(findByName("schaal")->y(), 138, 1e-6);
    EXPECT_FALSE(findByName("maxweight"));

    put("pruim");
    EXPECT_EQ(tool()->total(), 200);
    EXPECT_NEAR(needle(), 360, 1e-6);
    EXPECT_TRUE(findByName("maxweight"));
    saveScreenshot("weegschaal-449-full");

    // On a maximum of 2000 the same 200 gives 360 * 200 / 2000 = 36.
    click(findByName("maximum"));
    click(findByName("kilos"));
    advance(1.2s);
    EXPECT_NEAR(needle(), 36, 1e-6);
    EXPECT_FALSE(findByName("maxweight"));
    EXPECT_FALSE(findByName("dialFlyout"));

    // Let go beside the pan, a piece fades away and weighs nothing.
    put("brocoli", panCentre() + QPointF(-400, 0));
    EXPECT_EQ(tool()->total(), 200);
    EXPECT_NEAR(needle(), 36, 1e-6);

    for (const char* produce : {"aardbei", "appel", "tomaat", "banaan", "courgette", "brocoli"})
        put(produce);
    EXPECT_EQ(tool()->total(), 1285);
    EXPECT_NEAR(needle(), 231.3, 1e-6);
    saveScreenshot("weegschaal-449-kilos");

    click(findByName("opnieuw"));
    advance(1.6s);
    EXPECT_EQ(tool()->total(), 0);
    EXPECT_NEAR(needle(), 0, 1e-6);
}

TEST_F(KitchenScaleTool, APieceTakenOffWeighsNoMoreAndTheScaleReopensEmpty)
{
    put("banaan");
    put("banaan");
    EXPECT_NEAR(needle(), 360, 1e-6);
    const QPointF onPan = centerOf(findByName("placer"));
    press(onPan);
    // The piece stops counting while it is still held: one of two pieces of 150 remains.
    moveTo(onPan + QPointF(-5, -40));
    EXPECT_EQ(tool()->total(), 150);
    moveTo(onPan + QPointF(0, -40));
    release(onPan + QPointF(0, -40));
    // Let go above the pan, the piece counts again only after it has had time to land, not at the
    // release.
    advance(0.05s);
    EXPECT_EQ(tool()->total(), 150);
    advance(1.2s);
    EXPECT_EQ(tool()->total(), 300);

    host = reopen(host);
    EXPECT_EQ(tool()->total(), 0);
    EXPECT_FALSE(find<DragItem>());
    put("lemon");
    EXPECT_NEAR(needle(), 288, 1e-6);
}

} // namespace
} // namespace vistrel
