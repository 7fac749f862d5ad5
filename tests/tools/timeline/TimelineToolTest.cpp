#include "boardSupport/ToolTest.h"
#include "tools/timeline/TimelineDocClass_581.h"
#include "tools/timeline/views/MiniMap.h"
#include "tools/timeline/views/Timeline.h"
#include "tools/timeline/views/TimelineScrollbar.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {
namespace {

using namespace timeline;

class TimelineTool : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        adopt(placeTool(581));
    }
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<TimelineDocClass_581>();
        view = tool->timelineView();
    }
    std::vector<QString> markerTexts() const
    {
        std::vector<QString> texts;
        for (const auto& marker : view->markers())
            texts.push_back(marker->text());
        return texts;
    }
    /// A point on the bar, x from its left end.
    QPointF onBar(double x) const { return view->bar()->localToGlobal({x, 30}); }

    Ref<StageObjectTool> host;
    Ref<TimelineDocClass_581> tool;
    Ref<Timeline> view;
};

TEST_F(TimelineTool, StartsInEditModeShowingTheWholeConfiguredRange)
{
    EXPECT_EQ(tool->mode(), 1);
    EXPECT_EQ(tool->visible().beginYear, -2500);
    EXPECT_EQ(tool->visible().endYear, 2501);
    EXPECT_EQ(markerTexts(), (std::vector<QString>{"-2000", "-1000", "0", "1000", "2000"}));
    EXPECT_EQ(tool->title(), "Untitled");
    EXPECT_TRUE(findByText("-2500"));
    EXPECT_TRUE(findByText("2500"));
    EXPECT_EQ(view->bar()->getBounds(tool.get()), QRectF(25, 216, 800, 74));
    EXPECT_DOUBLE_EQ(tool->scrollbar()->handle()->backWidth(), 834);
    EXPECT_EQ(tool->scrollbar()->handle()->x(), 3);
    EXPECT_FALSE(tool->zoomOutButton()->buttonEnabled());
    EXPECT_FALSE(tool->zoom100Button()->buttonEnabled());
    EXPECT_TRUE(tool->zoomInButton()->buttonEnabled());
    EXPECT_EQ(pixel(onBar(1)), 0x3C91DDU);
    saveScreenshot("timeline-581-new");
}

TEST_F(TimelineTool, ZoomsInByHalvesDownToTwoMonthsAndOutWithinTheRange)
{
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 30007);
    EXPECT_TRUE(tool->zoomOutButton()->buttonEnabled());
    tool->zoomToMonthArea(24000, 24003);
    EXPECT_EQ(tool->visible().months, 4);
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 3);
    tool->zoomIn();
    EXPECT_EQ(tool->visible().months, 2);
    EXPECT_FALSE(tool->zoomInButton()->buttonEnabled());
    const auto before = tool->visible();
    tool->pinch(1.5);
    EXPECT_EQ(tool->visible().months, before.months);

    tool->zoomToMonthArea(-30000, -29000);
    for (int i = 0; i < 20; ++i) {
        tool->zoomOut();
        EXPECT_GE(tool->visible().beginMonth, -30000);
        EXPECT_LE(tool->visible().endMonth, 30012);
    }
    EXPECT_FALSE(tool->zoom100Button()->buttonEnabled());
}

TEST_F(TimelineTool, AClickOnTheBarMakesAnAnchorButNotRightAfterAPan)
{
    tool->zoomToMonthArea(1990LL * 12, 2010LL * 12);
    click(onBar(400));
    ASSERT_EQ(tool->anchorController()->anchors().size(), 1U);
    const auto& first = tool->anchorController()->anchors().front()->model()->record();
    EXPECT_EQ(first.text, "Title");
    EXPECT_FALSE(first.yearOnly);
    EXPECT_TRUE(tool->anchorFlyout()->visible());
    saveScreenshot("timeline-581-anchor-editor");
    tool->anchorFlyout()->close();

    tool->pan(30);
    click(onBar(200));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 1U);
    click(onBar(200));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2U);
    // Dated before the other, it turns the other over.
    EXPECT_TRUE(tool->anchorController()->anchors().front()->model()->up());
    EXPECT_FALSE(tool->anchorController()->anchors().back()->model()->up());

    tool->changeMode(0);
    click(onBar(300));
    EXPECT_EQ(tool->anchorController()->anchors().size(), 2U);
}

TEST_F(TimelineTool, APanStepMovesAtMostOnePercentAndDraggingRightShowsEarlierDates)
{
    tool->zoomToMonthArea(0, 1200);
    const double before = tool->scrollbar()->scrollPercent();
    tool->pan(10);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), before - 10.0 * double(tool->visible().months) / 60012, 1e-6);
    tool->zoom100();
    tool->zoomIn();
    const double middle = tool->scrollbar()->scrollPercent();
    tool->pan(500);
    EXPECT_NEAR(tool->scrollbar()->scrollPercent(), middle - 1, 1e-9);
}

} // namespace
} // namespace vistrel
