/*
 * Fills the bar through the classroom probe, as a tool on the board would, and follows the probe's
 * log through opening, replacing and closing a model. The log is read in slices, one for each
 * step, so an entry counts only for the step that wrote it.
 */
#include "TaviroFakes.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "board/view/taviro/TaviroMenuBar.h"
#include "boardSupport/ToolTest.h"
#include "tools/classroomProbe/ClassroomProbe.h"

using namespace vistrel;
using namespace vistrel::test;

namespace {

/// The board with the classroom bar in its place, and the probe that fills it.
class TaviroProbeBarTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        // No collapsedHeight is given here, so the 108 expected below is the bar's own default.
        bar = make<TaviroMenuBar>(TaviroMenuBar::Options{.holder = app->taviroHolder, .stage = stage, .icons = app});
        screens->bar = bar;
        app->taviroLogic = make<TaviroVistrelLogic>(TaviroVistrelLogic::Options{
            .screens = screens, .sockets = make<FakeSocketFactory>(), .notifications = make<FakeNotifications>()});
        probe = placeTool(ClassroomProbe::INPUT_ID)->tool().as<ClassroomProbe>();
    }

    QStringList takeLog()
    {
        // Returns only what was written since the previous call. With 3 entries read and 5 in the
        // log, mid(3) gives the last two, and _seen becomes 5.
        QStringList entries = probe->log().mid(_seen);
        _seen = int(probe->log().size());
        return entries;
    }

    Ref<FakeScreens> screens = make<FakeScreens>();
    Ref<TaviroMenuBar> bar;
    Ref<ClassroomProbe> probe;

private:
    int _seen = 0;
};

} // namespace

TEST_F(TaviroProbeBarTest, OneModelAtATimeAndTheOutgoingOneHearsItClosedFirst)
{
    takeLog();

    probe->fillBar();
    advance(1s);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(bar->expanded());
    EXPECT_EQ(bar->collapsedHeight(), 108) << "a model without a collapsed height keeps the bar's";
    EXPECT_TRUE(findByText("Content of the probe"));
    EXPECT_TRUE(findByText("Bottom strip"));
    const QStringList opening = takeLog();
    EXPECT_TRUE(opening.contains("bar filled"));
    EXPECT_TRUE(opening.contains("bar opened"));
    EXPECT_TRUE(opening.contains("bar resize complete"));
    EXPECT_FALSE(opening.contains("bar closed"));

    const auto first = findByText("Content of the probe");
    // Filling again while the bar is open, with no time passing before the log is read, shows that
    // the old model is closed within the call.
    probe->fillBar();
    const QStringList swap = takeLog();
    ASSERT_TRUE(swap.contains("bar filled"));
    EXPECT_EQ(swap.first(), "bar closed") << "the outgoing model hears of the close before anything new shows";
    EXPECT_EQ(swap.filter("bar closed").size(), 1);
    EXPECT_FALSE(first->stage()) << "its content was destroyed as the model asked";
    advance(1s);
    EXPECT_TRUE(bar->isOpen());

    // Closing without animation finishes at once, so the callback and the removal of the content
    // need no advance.
    bar->close(false);
    EXPECT_EQ(takeLog().filter("bar closed").size(), 1);
    EXPECT_FALSE(findByText("Content of the probe"));
}
