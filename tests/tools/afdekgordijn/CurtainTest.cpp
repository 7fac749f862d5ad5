/*
 * Checks a curtain that is sized by dragging a handle at its corner, first as stored state and
 * then as a tool on the board. The handle's range starts at 50 and ends 50 beyond the page, and a
 * dragged sheet reaches 50 past the handle in both directions. CurtainState does the reading and
 * limiting, and the tool tests check that dragging, reopening and page size give results that
 * agree with it.
 */
#include "board/tools/StageObjectTool.h"
#include "boardSupport/ToolTest.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "tools/afdekgordijn/AfdekgordijnDocClass_409.h"
#include "tools/afdekgordijn/CurtainState.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

TEST(CurtainState, RestoresWholeHandlesAndSheetsWithinTheRange)
{
    const CurtainState::Curtain drawn{.handle = QPointF(350, 250), .sheet = QSizeF(400, 300)};
    const QRectF wide = CurtainState::handleRange(CurtainState::WIDE_PAGE);
    const auto read = [&](const QString& state) { return CurtainState::read(Xml::parse(state), drawn, wide); };

    const auto fractions = read(CurtainState::stateText({300.7, 200.2}, {350.7, 250}));
    // The handle drops its fraction, 300.7 becoming 300 and not 301, while the sheet keeps its
    // own. The two are stored separately, so a restored sheet need not be exactly 50 larger than
    // the handle.
    EXPECT_EQ(fractions.handle, QPointF(300, 200));
    EXPECT_EQ(fractions.sheet, QSizeF(350.7, 250));
    EXPECT_EQ(CurtainState::stateText({300, 200}, {350.7, 250}),
              R"(<saveState><moveIcon x="300" y="200" /><moveIconSize width="350.7" height="250" /></saveState>)");

    // Values are limited one by one: x goes to the upper end and y to the lower, and a sheet
    // height of 3 is raised to 100, the size that belongs to a handle at 50.
    const auto huge = read(CurtainState::stateText({1e9, -1e9}, {1e9, 3}));
    EXPECT_EQ(huge.handle, QPointF(1074, 50));
    EXPECT_EQ(huge.sheet, QSizeF(1124, 100));
    // A 4:3 page is 768 high, and the sheet reaches past its bottom as it does past a wide page's.
    const auto tall = CurtainState::read(Xml::parse(CurtainState::stateText({1e9, 1e9}, {1e9, 1e9})), drawn,
                                         CurtainState::handleRange({1024, 768}));
    EXPECT_EQ(tall.handle, QPointF(1074, 818));
    EXPECT_EQ(tall.sheet, QSizeF(1124, 868));
    // A smaller page of a lesson of another size keeps the wide page's range.
    const auto small = CurtainState::read(Xml::parse(CurtainState::stateText({1e9, 1e9}, {1e9, 1e9})), drawn,
                                          CurtainState::handleRange({800, 450}));
    EXPECT_EQ(small.handle, QPointF(1074, 626));
    EXPECT_EQ(small.sheet, QSizeF(1124, 676));

    // Whatever is missing or not a finite number falls back to the drawn curtain, so a broken
    // state leaves it at its initial size.
    const auto noNumbers =
        read(R"(<saveState><moveIcon x="NaN" y="Infinity" /><moveIconSize width="x" /></saveState>)");
    EXPECT_EQ(noNumbers.handle, QPointF(350, 250));
    EXPECT_EQ(noNumbers.sheet, QSizeF(400, 300));

    const auto handleOnly = read(R"(<saveState><moveIcon x="500" y="400" /></saveState>)");
    EXPECT_EQ(handleOnly.handle, QPointF(500, 400));
    // With no size element at all the sheet is left unset, which tells the tool to work it out
    // from the handle.
    EXPECT_FALSE(handleOnly.sheet);
}

class Curtain : public ToolTest {
protected:
    Ref<AfdekgordijnDocClass_409> tool() const { return host->tool().as<AfdekgordijnDocClass_409>(); }
    QSizeF sheet() const { return {tool()->sheet()->width(), tool()->sheet()->height()}; }
    QPointF handle() const { return tool()->handle()->position(); }
    /// The stage point of a point of the curtain's own space.
    QPointF onStage(QPointF local) const { return tool()->handle()->parent()->localToGlobal(local); }

    Ref<StageObjectTool> host;
};

TEST_F(Curtain, TheHandleStaysInItsRangeAndTheReleaseStopsThere)
{
    host = placeTool(409);
    EXPECT_EQ(sheet(), QSizeF(400, 300));
    saveScreenshot("curtain-409-new");
    int pageReleases = 0;
    // Counts the releases that get as far as the stage. Zero after the drag shows that the curtain
    // kept the release to itself.
    stage->addEventListener(MouseEvent::MOUSE_UP, {unowned, [&] { ++pageReleases; }});

    const QPointF grab = centerOf(tool()->handle());
    drag(grab, {80, 60}, 10);
    EXPECT_EQ(handle(), QPointF(50, 50));
    EXPECT_EQ(sheet(), QSizeF(100, 100));
    EXPECT_FALSE(tool()->dragging());
    EXPECT_EQ(pageReleases, 0);

    // Further out than the range reaches, but still inside the window.
    host->setPosition(host->parent()->globalToLocal({0, 0}));
    const QPointF corner = centerOf(tool()->handle());
    const QPointF beyond = onStage({1200, 700});
    // The target is kept 5 units inside the window, because leaving it would end the drag. In a
    // narrow window the range's end may be out of reach, hence the condition on the exact check
    // below.
    drag(corner, {std::min(beyond.x(), stage->stageWidth() - 5.0), std::min(beyond.y(), stage->stageHeight() - 5.0)});
    const QPointF reached = handle();
    EXPECT_EQ(sheet(), CurtainState::sheetFor(reached));
    EXPECT_LE(reached.x(), 1074);
    EXPECT_LE(reached.y(), 626);
    if (beyond.x() < stage->stageWidth() - 5)
        EXPECT_EQ(reached.x(), 1074);
    saveScreenshot("curtain-409-dragged");

    // The handle stands on whole pixels, as a document keeps it, also where the pointer moved by fractions.
    EXPECT_EQ(reached, QPointF(std::round(reached.x()), std::round(reached.y())));
    host = reopen(host);
    EXPECT_EQ(handle(), reached);
    EXPECT_EQ(sheet(), CurtainState::sheetFor(reached));
}

TEST_F(Curtain, TheHandleDraggedToTheScreensCornerStaysOnThePageAndTheSheetCoversIt)
{
    host = placeTool(409);
    const auto page = ZdFlyoutArea::pageOnStage();
    ASSERT_TRUE(page);
    // The curtain at the page's top left, as a teacher puts it to cover the whole page.
    const QPointF origin = tool()->handle()->parent()->localToGlobal({});
    // Positions count in the parent's space, so both stage points are converted there first; their
    // difference moves the curtain's own origin onto the page's corner.
    host->setPosition(host->position() + host->parent()->globalToLocal(page->topLeft()) -
                      host->parent()->globalToLocal(origin));
    drag(centerOf(tool()->handle()), {stage->stageWidth() - 3.0, stage->stageHeight() - 3.0});
    const QRectF shown = tool()->handle()->getBounds(stage);
    // Half a unit of tolerance absorbs rounding in the conversion to the stage.
    EXPECT_TRUE(page->adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
        << "the handle beyond the page: " << shown.x() << " " << shown.y() << " " << shown.right() << " "
        << shown.bottom() << " in " << page->x() << " " << page->y() << " " << page->right() << " " << page->bottom();
    const QRectF sheet = tool()->sheet()->getBounds(stage);
    EXPECT_GE(sheet.bottom(), page->bottom() - 0.5);
    EXPECT_GE(sheet.right(), page->right() - 0.5);
    saveScreenshot("curtain-409-whole-page");
}

TEST_F(Curtain, LeavingTheWindowEndsTheDrag)
{
    host = placeTool(410);
    const QPointF grab = centerOf(tool()->handle());
    press(grab);
    moveTo(grab + QPointF(-40, -30));
    ASSERT_TRUE(tool()->dragging());
    // A point above the window ends the drag without a release. The later move and release must
    // then leave handle and sheet alone.
    moveTo({grab.x(), -20});
    EXPECT_FALSE(tool()->dragging());
    const QPointF before = handle();
    moveTo(grab + QPointF(-80, -60));
    release(grab + QPointF(-80, -60));
    EXPECT_EQ(handle(), before);
    EXPECT_EQ(sheet(), CurtainState::sheetFor(before));
    saveScreenshot("curtain-410-dragged");
}

TEST_F(Curtain, ARestoredStateIsHeldToTheRange)
{
    host =
        onceReady(readTool(410, CurtainState::stateText({300.7, 1e12}, {350.7, std::numeric_limits<double>::max()})));
    EXPECT_EQ(handle(), QPointF(300, 626));
    EXPECT_EQ(sheet(), QSizeF(350.7, 676));
    host->destroy();
    host = onceReady(readTool(409, R"(<saveState><moveIcon x="200" y="100" /></saveState>)"));
    // No size was stored, so it comes from the handle: 200 + 50 and 100 + 50.
    EXPECT_EQ(sheet(), QSizeF(250, 150));

    // On a 4:3 page the handle goes down to the page's bottom, and the sheet covers it all.
    host->destroy();
    // Set before the tool is read, so that its range is taken from the taller page: 768 + 50 is
    // 818, and the sheet reaches 868.
    app->currentDocument()->setSectorHeight(768);
    host = onceReady(readTool(409, CurtainState::stateText({2000, 2000}, {2000, 2000})));
    EXPECT_EQ(handle(), QPointF(1074, 818));
    EXPECT_EQ(sheet(), QSizeF(1124, 868));
}

} // namespace
} // namespace vistrel
