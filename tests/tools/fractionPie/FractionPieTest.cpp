/*
 * Drives the fraction pie tool the way a pupil does, by dragging from its sources and clicking its
 * buttons, then reads the result from the tool's containers, loose wedges and saved state. Places
 * are given in the coordinates of the item layer and turned into global ones just before a drag.
 * The first test builds up one scene step by step, so each count depends on the drags before it.
 * The second feeds in saved states, some with unusable entries, and checks what survives.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "tools/fractionPie/FractionPieDocClass_495.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonArray>

#include <numbers>

namespace vistrel {
namespace {

class FractionPie : public ToolTest {
protected:
    static Ref<FractionPieDocClass_495> pie(const Ref<StageObjectTool>& host)
    {
        return host->tool().as<FractionPieDocClass_495>();
    }
    QPointF at(const Ref<StageObjectTool>& host, QPointF place) const
    {
        return pie(host)->itemLayer()->localToGlobal(place);
    }
    /// A point well inside a wedge of 1/n, from its centre.
    static QPointF inside(int denominator)
    {
        // A wedge starts at the top and runs clockwise, so its middle lies at half its angle. For
        // 1/4 that is 45 degrees, giving about (21.2, -21.2); for a whole it is 180 degrees,
        // straight below the centre.
        const double half = std::numbers::pi / denominator;
        return {30 * std::sin(half), -30 * std::cos(half)};
    }
    void pullContainer(const Ref<StageObjectTool>& host, QPointF centre)
    {
        drag(pie(host)->containerSource()->localToGlobal({}), at(host, centre), 3);
    }
    /// Pulls a wedge of 1/n and lets it go with its centre at that place.
    void pullWedge(const Ref<StageObjectTool>& host, int denominator, QPointF centre)
    {
        const auto source = pie(host)->wedgeSource(denominator);
        // The same offset is added at both ends of the drag, so the wedge's centre, not the
        // grabbed point, lands on the requested place.
        drag(source->localToGlobal(inside(denominator)), at(host, centre + inside(denominator)), 3);
    }
    static QJsonObject saved(const Ref<StageObjectTool>& host)
    {
        return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState()));
    }
    static std::vector<double> rotations(const Ref<ZdValueContainerCircle>& container)
    {
        // Adding 360 before the remainder brings negative angles into 0 to 360, so a rotation of
        // -90 is reported as 270.
        std::vector<double> turns;
        for (const auto& wedge : container->currentItems())
            turns.push_back(std::fmod(wedge.as<DisplayObject>()->rotation() + 360, 360));
        return turns;
    }
};

TEST_F(FractionPie, WedgesFillACircleSideBySideUpToOneWhole)
{
    auto host = placeTool(495);
    const auto tool = pie(host);
    EXPECT_EQ(tool->containerSource()->position(), QPointF(79.5, 417.5));
    // The wedges themselves stand 8 apart; a label may reach over the edge of a narrow one.
    click(findByName("showLabels"));
    // Starts at 2 because each wedge is measured against its left neighbour. The labels are
    // switched off meanwhile so that the bounds hold the wedges alone.
    for (int n = 2; n <= FractionPieDocClass_495::LARGEST_DENOMINATOR; ++n) {
        const QRectF left = tool->wedgeSource(n - 1)->getBounds(tool->itemLayer());
        EXPECT_NEAR(tool->wedgeSource(n)->getBounds(tool->itemLayer()).left() - left.right(), 8, 1.5) << n;
    }
    EXPECT_GT(tool->wedgeSource(1)->getBounds(tool->itemLayer()).left(), 159);
    EXPECT_LT(tool->wedgeSource(12)->getBounds(tool->itemLayer()).right(), 850);
    click(findByName("showLabels"));
    EXPECT_EQ(FractionPieDocClass_495::colorOf(9), FractionPieDocClass_495::colorOf(1));

    pullContainer(host, {200, 150});
    ASSERT_EQ(tool->containers().size(), 1U);
    const auto first = tool->containers().front();
    pullWedge(host, 2, {205, 145});
    pullWedge(host, 4, {195, 155});
    pullWedge(host, 4, {200, 150});
    advance(1s);
    EXPECT_NEAR(first->currentValue(), 1, 1e-9);
    // Each wedge starts where the sum of the earlier ones ends: 1/2 gives 180 degrees, and 1/2 +
    // 1/4 gives 270. The drops were a few units off centre, so the angles come from the container
    // and not from the drop.
    EXPECT_EQ(rotations(first), (std::vector<double>{0, 180, 270}));
    // Another 1/12 would make 13/12, so the full circle refuses it and it stays loose where it was
    // dropped.
    pullWedge(host, 12, {210, 140});
    EXPECT_EQ(first->currentItems().size(), 3U);
    ASSERT_EQ(tool->looseWedges().size(), 1U);
    EXPECT_NEAR(tool->looseWedges().front()->x(), 210, 1);
    saveScreenshot("fraction-pie-full");

    // The first placed of two overlapping containers takes the wedge; taking one out closes the gap.
    pullContainer(host, {450, 150});
    // The centres are 90 apart, so a drop at x 495 is equally far from both and only the order of
    // placing decides. Three thirds fill the earlier one exactly.
    pullContainer(host, {540, 150});
    const auto second = tool->containers().at(1);
    for (int third = 0; third < 3; ++third)
        pullWedge(host, 3, {495, 150});
    EXPECT_EQ(second->currentItems().size(), 3U);
    EXPECT_TRUE(tool->containers().at(2)->currentItems().empty());
    const auto out = second->currentItems().front().as<DisplayObject>();
    drag(out->localToGlobal(inside(3)), at(host, {700, 80}), 3);
    advance(1s);
    // The remaining thirds turn back from 120 and 240 to 0 and 120. They now cover the circle
    // clockwise up to 240 degrees, which leaves (-40, 0), at 270 degrees, free for grabbing the
    // container itself.
    EXPECT_EQ(rotations(second), (std::vector<double>{0, 120}));
    EXPECT_EQ(tool->looseWedges().size(), 2U);

    // Onto the inventory, a container shrinks away with its wedges.
    drag(second->localToGlobal({-40, 0}), at(host, {300, 420}), 3);
    // The container leaves the list at once, while its picture is taken off its parent only after
    // the shrinking.
    EXPECT_EQ(tool->containers().size(), 2U);
    advance(1s);
    EXPECT_EQ(second->parent(), nullptr);

    const QJsonObject state = saved(host);
    EXPECT_EQ(state["containers"].toArray().at(0).toObject()["items"], (QJsonArray{"2", "4", "4"}));
    EXPECT_EQ(state["items"].toArray().size(), 2);
    // Reopening gives a new host, so the tool is looked up again from here on instead of through
    // the earlier variables.
    host = reopen(host);
    EXPECT_EQ(pie(host)->containers().size(), 2U);
    EXPECT_NEAR(pie(host)->containers().front()->currentValue(), 1, 1e-9);
    EXPECT_EQ(pie(host)->looseWedges().size(), 2U);
    EXPECT_EQ(saved(host), state);

    click(findByName("refresh"));
    EXPECT_TRUE(pie(host)->containers().empty());
    EXPECT_TRUE(pie(host)->looseWedges().empty());
    host->destroy();
}

TEST_F(FractionPie, LabelsFollowTheBoxAndAStateIsReadWithCare)
{
    UserConfig::locale = "de_DE";
    auto host = placeTool(495);
    pullWedge(host, 3, {100, 100});
    saveScreenshot("fraction-pie-de");
    // The box acts on wedges already lying there as well as on those pulled out later.
    click(findByName("showLabels"));
    EXPECT_FALSE(pie(host)->looseWedges().front()->showLabel());
    pullWedge(host, 5, {300, 100});
    EXPECT_FALSE(pie(host)->looseWedges().back()->showLabel());
    EXPECT_FALSE(saved(host)["showLabels"].toBool());
    host->destroy();

    // Only the object among the containers is usable. Its 3 and 6 fill half the circle, "x" and
    // "13" are dropped, and the whole would make 1 1/2, so it becomes loose. Of the loose items,
    // the one with value "0" is dropped.
    const QJsonObject state{
        {"version", 1},
        {"containers",
         QJsonArray{5, QJsonValue::Null, "circle",
                    QJsonObject{{"x", 300}, {"y", 150}, {"items", QJsonArray{"3", "6", "x", "13", "1"}}}}},
        {"items", QJsonArray{QJsonObject{{"x", 1e300}, {"y", "NaN"}, {"rotation", 45}, {"value", "7"}},
                             QJsonObject{{"x", 10}, {"y", 50}, {"value", "0"}}}},
        {"showLabels", true}};
    host = onceReady(readTool(495, state));
    const auto tool = pie(host);
    ASSERT_EQ(tool->containers().size(), 1U);
    const auto container = tool->containers().front();
    EXPECT_EQ(container->position(), QPointF(300, 150));
    ASSERT_EQ(container->currentItems().size(), 2U);
    EXPECT_EQ(container->currentItems().at(1)->labelText(), "6");
    // The whole that no longer fits lies beside its circle, and the far one is kept near the tool.
    ASSERT_EQ(tool->looseWedges().size(), 2U);
    // The wedge pushed out of its container comes before the wedges saved as loose.
    EXPECT_EQ(tool->looseWedges().front()->labelText(), "1");
    EXPECT_GT(tool->looseWedges().front()->x(), 350);
    EXPECT_EQ(tool->looseWedges().back()->rotation(), 45);
    // The huge x is limited to 900, and the y that is no number becomes 0; neither costs the wedge
    // its rotation or value.
    EXPECT_EQ(tool->looseWedges().back()->x(), 900);
    EXPECT_EQ(tool->looseWedges().back()->y(), 0);
    advance(1s);
    saveScreenshot("fraction-pie-restored");
    host->destroy();

    // Wholes that no longer fit a circle near the right edge stay within reach of the work area.
    host = onceReady(readTool(
        495, QJsonObject{{"containers", QJsonArray{QJsonObject{
                                            {"x", 780}, {"y", 150}, {"items", QJsonArray{"1", "1", "1", "1"}}}}}}));
    // One of the four wholes fills the circle and the other three spill out.
    ASSERT_EQ(pie(host)->looseWedges().size(), 3U);
    for (const auto& wedge : pie(host)->looseWedges())
        EXPECT_LE(wedge->x(), FractionPieDocClass_495::WIDTH + FractionPieDocClass_495::DIAMETER / 2);
    host->destroy();
}

} // namespace
} // namespace vistrel
