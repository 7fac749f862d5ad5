/*
 * Drives the view of a running board and compares the holder's matrix, the pixels on the stage and
 * the state of the background layers with what is expected. Zooms, pans and sector changes act on
 * one holder, whose matrix maps page coordinates to the stage. Changes that take time are followed
 * by a pause or a wait before anything is read. The view test returns to one starting matrix after
 * each step, so its blocks depend on running in order.
 */
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/BoardTest.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"

namespace vistrel {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;
constexpr int LINED_PAPER = 654931179;

/// The view of the page: zoom, sectors, panning and backgrounds.
class CanvasTest : public BoardTest {
protected:
    void use(const QString& tool) { app->myToolManager->setActiveToolTo(tool); }
    void undo() { app->myDocumentManager->currentUndoQueue()->undo(); }
};

TEST_F(CanvasTest, ZoomStepsSectorsAndPansCanBeUndone)
{
    const auto view = app->myZoomPan;
    const auto holder = app->mainSystemHolder;
    // The wait comes before the matrix is read, because every undo below is compared with it and a
    // view still moving would give a false home.
    advance(2s);
    const QTransform home = holder->matrix();
    // Takes back one step only, so each block below must leave exactly one undo step behind.
    const auto undoComesHome = [&] {
        undo();
        advance(2s);
        EXPECT_NEAR(holder->scaleX(), home.m11(), 1e-9);
        EXPECT_NEAR(holder->x(), home.dx(), 1e-6);
        EXPECT_NEAR(holder->y(), home.dy(), 1e-6);
    };

    view->zoomIn();
    EXPECT_DOUBLE_EQ(holder->scaleX(), home.m11() * 1.1);
    undoComesHome();

    view->zoomToBounds("linksBoven");
    advance(2s);
    const QRectF shown = holder->matrix().mapRect(view->currentSectorRectangle());
    EXPECT_NEAR(shown.center().x(), stage->stageWidth() / 2.0 + 1, 1e-6);
    EXPECT_NEAR(shown.top(), Config::topBarMenuSize, 1e-6);
    EXPECT_NEAR(shown.bottom(), stage->stageHeight() - app->getMenuBarHeight(), 1e-6);
    // This stage point is kept for the end of the test, where the same spot must be white again.
    const QPointF beside(shown.right() + 10, 300);
    EXPECT_NE(pixel(beside), WHITE) << "the band";
    undoComesHome();

    // A tool brought into view, such as a start screen nearly as tall as the page, stands whole between the bars.
    const auto layer = app->currentPage()->smartObjectsLayer();
    const QRectF sector = view->currentSectorRectangle();
    // In a sector 576 high the rectangle is 489.6 high and starts 100 down, so it ends 13.6 below
    // the sector; showing the sector alone would not be enough.
    const QRectF tool(sector.left() + 200, sector.top() + 100, 650, sector.height() * 0.85);
    view->zoomToBoundsFromRect(tool);
    advance(2s);
    const QRectF placed(layer->localToGlobal(tool.topLeft()), layer->localToGlobal(tool.bottomRight()));
    EXPECT_GE(placed.top(), Config::topBarMenuSize + 1) << "its top clear of the tabs";
    EXPECT_LE(placed.bottom(), stage->stageHeight() - app->getMenuBarHeight());
    EXPECT_NEAR(placed.center().x(), stage->stageWidth() / 2.0, 2);
    undoComesHome();

    use("tool_pan");
    drag({500, 300}, {530, 340});
    EXPECT_EQ(holder->position(), QPointF(home.dx() + 30, home.dy() + 40));
    undoComesHome();
    EXPECT_EQ(pixel(beside), WHITE);
}

// The page is dimmed around its sector whenever it shows at its fitted size, also a lesson whose page has another shape
// than the one the board started with, and again in the tab of the first shape.
TEST_F(CanvasTest, ALessonOfAnotherShapeIsDimmedAroundItsPageWhenFitted)
{
    const auto view = app->myZoomPan;
    const auto holder = app->mainSystemHolder;
    // Works out the edge anew on each call, since the page's size and place change with the
    // document and the zoom.
    const auto besidePage = [&] {
        const QRectF shown = holder->matrix().mapRect(view->currentSectorRectangle());
        return pixel({shown.right() + 10, 300});
    };
    advance(2s);
    ASSERT_NE(besidePage(), WHITE);
    const QString path = Paths::cacheFolder() + "/four-by-three.vistrel";
    ASSERT_TRUE(Files::write(path, R"(<xml><documentProperties><canvasSize sectorWidth="800" sectorHeight="600"/>)"
                                   "</documentProperties><pages><page/></pages></xml>"));
    // The lesson is loaded into a new document, which leaves the first one open to return to
    // below.
    app->myDocumentManager->newDocument();
    app->currentDocument()->loadSaveDocumentXML()->loadXMLFromDisk(path);
    ASSERT_TRUE(waitFor([&] { return !app->currentDocument()->isLoading(); }));
    advance(3s);
    EXPECT_EQ(view->currentSectorRectangle().size(), QSizeF(800, 600));
    EXPECT_NE(besidePage(), WHITE) << "the band beside a 4:3 page";

    app->myDocumentManager->makeActiveDocument(app->myDocumentManager->documents().front());
    advance(3s);
    EXPECT_EQ(view->currentSectorRectangle().size(), QSizeF(1024, 576));
    EXPECT_NE(besidePage(), WHITE) << "the band beside the 16:9 page again";
    view->zoomOut();
    advance(1s);
    EXPECT_EQ(besidePage(), WHITE) << "zoomed out, no band";
}

TEST_F(CanvasTest, EachPageKeepsItsOwnBackgroundSettingsAndTheLatestChoiceWins)
{
    const auto canvas = app->myCanvasEngine;
    const auto pages = app->myDocumentManager->currentPageManager();
    const auto first = pages->currentBackgroundLayer();
    const auto picture = make<BitmapData>(8, 8, false, 0xFF00FF00);
    const QString key = app->myMediaController->addMedia({}, {}, {.image = picture});

    // The second choice follows without waiting for the first, so a late result for the lined
    // paper must not replace the picture.
    canvas->changeCanvasToBackground({.id = LINED_PAPER});
    canvas->changeCanvasToBackground({.keySmall = key, .keyLarge = key, .sideLine = true, .writingDirection = "right"});
    // The first page stays current, so scaleBackgroundUp, which is given no page, changes that
    // one: 1 becomes 1.1.
    const auto second = pages->newPage({.moveToNewPage = false});
    canvas->changeCanvasToBackground({.id = LINED_PAPER}, second);
    ASSERT_TRUE(waitFor([&] { return bool(second->backgroundLayer()->bmpData()); }));
    // Without this wait the checks could pass before a late reply for the first page had come in.
    awaitReplies();
    canvas->scaleBackgroundUp();

    EXPECT_EQ(first->bmpData(), picture);
    EXPECT_DOUBLE_EQ(first->scale, 1.1);
    EXPECT_TRUE(first->sideLine);
    EXPECT_EQ(first->writingDirection, "right");
    EXPECT_FALSE(second->backgroundLayer()->sideLine);
}

} // namespace
} // namespace vistrel
