/*
 * Works the main menu bar, the drawing toolbar, the presentation bar and their flyouts as a user
 * would, and checks the active tool, the objects on the page, the page number and where the bars
 * stand. Widgets are found by name or by shown text and pressed at their place on the stage;
 * results are then read back from the managers of the app. Several tests change the window size
 * midway, because the bars have to find their place again each time. File dialogs and opened links
 * go to a test desktop that records them.
 */
#include "board/controller/UIController.h"
#include "board/fileImport/FileImportController.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/tools/StageObjectTool.h"
#include "board/view/menus/FlyOutLoadSave.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/toolbars/CameraPhoto.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "board/view/toolbars/PresentMenuBar.h"
#include "board/view/toolbars/TransparancyToolBar.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "platform/media/Camera.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "support/TestDesktop.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/bars/ZdBarGroup.h"
#include "widgets/ui/bars/ZdWorkAreaIcon.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/PickerSlot.h"

#include <QDir>

namespace vistrel {
namespace {

using testing::ElementsAre;

// Short names for what the tests do most. Objects and page number are read from the current page
// at each call, so they stay right after paging or opening another file.
class Menus : public BoardTest {
protected:
    // Finds the button by its name, which for many is an icon constant, whereas answer below goes
    // by the text on show.
    void choose(const QString& name) { click(findByName(name)); }
    void answer(const QString& text) { click(findByText(text)); }
    QString mode() const { return app->myToolManager->getActiveTool(); }
    void setMode(const QString& tool) { app->myToolManager->setActiveToolTo(tool); }
    auto objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    int pageNumber() const { return app->myDocumentManager->currentPageManager()->currentPageNumber(); }

    // Drags 200 pixels to the right and 80 down with the given tool, then changes to the transform
    // tool so that the next press selects instead of drawing. The new object is taken from the end
    // of the list, so the drag must have left one there.
    Ref<StageObject> draw(const QString& tool, QPointF from)
    {
        setMode(tool);
        drag(from, from + QPointF(200, 80));
        setMode(ToolManager::TOOLTRANSFORM);
        return objects().back();
    }

    /// The brush group's items that can be seen.
    std::vector<Ref<ZdBarItem>> swatches() const
    {
        // The buttons in the bars have names and the brush items have none, so dropping the named
        // ones leaves the swatches in the order in which they are found.
        auto items = findAll<ZdBarItem>();
        std::erase_if(items, [](const auto& item) { return !item->name().isEmpty(); });
        return items;
    }
};

TEST_F(Menus, TheBarsFollowTheWindowAndThePageFitsAboveThem)
{
    saveScreenshot("board");
    // The bar is 45 pixels high and lies along the bottom of a stage of 1366 by 768, so it starts
    // at 723.
    EXPECT_EQ(app->menubar->stageBounds(), QRectF(0, 768 - 45, 1366, 45));

    // A point given in the toolbar's own coordinates, at which a drag moves the whole bar.
    const QPointF logo = app->myDrawToolbar->localToGlobal({20, 400});
    drag(logo, {1300, 500});
    EXPECT_GT(app->myDrawToolbar->x(), 1200);

    resize({800, 500});
    EXPECT_EQ(app->menubar->stageBounds().bottom(), 500);
    // The height given to others is one pixel less than that of the bar's bounds.
    EXPECT_EQ(app->getMenuBarHeight(), app->menubar->stageBounds().height() - 1);
    const QRectF toolbar = app->myDrawToolbar->mcBack()->getBounds(stage);
    EXPECT_EQ(toolbar.size(), QSizeF(34, 337));
    // In a window 800 wide the bar dropped near the right edge is brought back to ten pixels from
    // it.
    EXPECT_EQ(toolbar.right(), 790);

    // A low window lifts the toolbar clear of the main menu bar, its logo as well.
    drag(app->myDrawToolbar->localToGlobal({20, 300}), {20, 480});
    resize({800, 450});
    EXPECT_LE(app->myDrawToolbar->mcBack()->getBounds(stage).bottom(), app->menubar->stageBounds().top());
    EXPECT_GE(app->myDrawToolbar->mcBack()->getBounds(stage).top(), 0);
}

// The area offered to panels is cut back when the toolbar stands at an edge of the page, so that a
// panel can't cover it. With the toolbar in the middle the area keeps its full width.
TEST_F(Menus, PanelsKeptOnThePageStandClearOfTheToolbarAtThePagesEdge)
{
    // A 4:3 screen that the page fills, so that the standing toolbar lies over the page's edge.
    resize({1024, 768});
    // The two seconds let the zoom come to rest before anything is measured.
    app->myZoomPan->zoomIn();
    advance(2s);
    const Ref<DrawToolBar> bar = app->myDrawToolbar;
    // Measured at each call, as the toolbar moves in every turn of the loop.
    const auto ground = [&] { return bar->mcBack()->getBounds(stage); };
    const struct {
        const char* where;
        double x;
    } places[] = {{"left", 0}, {"right", 1024}, {"middle", 500}};
    for (const auto& [where, x] : places) {
        // As close to the window's edge as the toolbar goes without going past it.
        const double half = ground().width() / 2;
        // Twelve pixels above the lower edge, in the middle: the place to take hold of the
        // toolbar.
        const QPointF logo(ground().center().x(), ground().bottom() - 12);
        // Keeps the toolbar's middle half its width plus ten pixels from either side. With a width
        // of 34 the left place becomes 27, the right one 997, and 500 stays as it is.
        drag(logo, {std::clamp(x, 10 + half, 1024 - 10 - half), 600});
        const QRectF page = *ZdFlyoutArea::pageOnStage();
        SCOPED_TRACE(where);
        if (std::string_view(where) == "middle") {
            EXPECT_GT(page.width(), 1000) << "panels may go either side of a toolbar inside the page";
            continue;
        }
        // If the toolbar hung over the window's edge, staying clear of it would be a different
        // case from the one meant here.
        ASSERT_TRUE(QRectF(0, 0, 1024, 768).contains(ground())) << "the toolbar stays on the window";
        EXPECT_FALSE(page.intersects(ground()));
        EXPECT_GT(page.width(), 900);
    }
}

// Two kinds of place are told apart: one the user chose, which is kept, and one the bar took only
// because the window was too small, which is given up when there is room again.
TEST_F(Menus, AToolbarMovedOnlyToStayOnAWindowGoesBackToItsPlace)
{
    const Ref<DrawToolBar> bar = app->myDrawToolbar;
    const QPointF placed = bar->position();
    resize({800, 450});
    EXPECT_LE(bar->mcBack()->getBounds(stage).bottom(), app->menubar->stageBounds().top());
    EXPECT_LT(bar->y(), placed.y());
    resize({1366, 768});
    EXPECT_EQ(bar->position(), placed) << "there is room again";
    saveScreenshot("toolbar-back-in-place");

    // Put by the teacher while the window was small, it stays where it was put.
    resize({800, 450});
    // Moves the bar 200 pixels to the right while it stands in its forced place, which makes this
    // the place to keep.
    drag(bar->localToGlobal({17, 320}), bar->localToGlobal({217, 320}));
    const QPointF put = bar->position();
    EXPECT_NEAR(put.x(), placed.x() + 200, 1);
    resize({1366, 768});
    EXPECT_EQ(bar->position(), put);

    // Let go past the edge, it stays there until the window changes.
    const QRectF ground = bar->mcBack()->getBounds(stage);
    const QPointF logo(ground.center().x(), ground.bottom() - 12);
    // Letting go at 1360 puts half the bar beyond the right edge at 1366.
    drag(logo, {1360, logo.y()});
    EXPECT_GT(bar->mcBack()->getBounds(stage).right(), 1366);
    const QPointF past = bar->position();
    advance(1s);
    EXPECT_EQ(bar->position(), past);
    // Only the height changes, yet that is enough for the bar to be brought back within ten pixels
    // of the side.
    resize({1366, 700});
    EXPECT_LE(bar->mcBack()->getBounds(stage).right(), 1366 - 10);
}

TEST_F(Menus, ThePresentationBarOpenedOnASmallWindowStaysInItsCornerWhenTheWindowGrows)
{
    const auto ground = app->myPresentBar->mcBack();
    resize({800, 450});
    choose(Icons::ICONVIEWSETTINGS);
    answer("Presentation mode");
    // Ten pixels from the right and the lower edge of the window of 800 by 450.
    EXPECT_EQ(ground->getBounds(stage).bottomRight(), QPointF(790, 440));
    resize({1366, 768});
    EXPECT_EQ(ground->getBounds(stage).bottomRight(), QPointF(1356, 738));
    saveScreenshot("menus-presenting-grown");

    // Put elsewhere by the teacher, it stays there.
    drag(centerOf(ground), centerOf(ground) - QPointF(400, 300), 6);
    // After the drag the upper left corner is what must not change, whereas before it the bar
    // followed the lower right corner of the window.
    const QPointF put = ground->getBounds(stage).topLeft();
    resize({1600, 900});
    EXPECT_EQ(ground->getBounds(stage).topLeft(), put);
}

/// A camera that shows one picture, or refuses.
struct OneShotCamera final : Camera::Source {
    explicit OneShotCamera(bool refuses) : refuses(refuses) {}
    // Both outcomes are posted to the event loop, so the caller has returned from start before it
    // hears of a picture or a refusal. A refused start returns early and is not counted.
    void start(QSize, int, const Callback<void(const QImage&)>& onPicture, const Callback<void()>& onFailed) override
    {
        if (refuses)
            return EventLoop::post(onFailed);
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(qRgb(200, 40, 40));
        // The callback and the picture are captured by value, as both are used after this function
        // has ended.
        EventLoop::post({unowned, [onPicture, picture] { onPicture(picture); }});
        ++started;
    }
    void stop() override { ++stopped; }
    bool refuses;
    // Shared by all instances, because the test hands over a factory and never holds a camera
    // itself. The counts also outlive the camera, so the stop can still be read after it is gone.
    static inline int started = 0, stopped = 0;
};

// Goes through the camera button twice, first with a camera that gives a picture and then with one
// that refuses. Only the second time may a file dialog come.
TEST_F(Menus, TheCameraButtonTakesAPhotoWithTheCameraOrOffersAFileWithoutOne)
{
    Camera::useSource([] { return std::make_unique<OneShotCamera>(false); });
    choose("camera");
    // Lets the posted picture arrive. The button to take the photo is then expected to be enabled.
    advance(200ms);
    const auto photo = app->myDrawToolbar->cameraPhoto();
    ASSERT_TRUE(photo && photo->flyout()->visibleStatus());
    EXPECT_EQ(OneShotCamera::started, 1);
    EXPECT_TRUE(photo->takeButton()->buttonEnabled());
    EXPECT_TRUE(findByText("Take a photo"));
    EXPECT_LE(photo->flyout()->back()->getBounds(stage).bottom(), app->menubar->stageBounds().top())
        << "clear of the menu bar";
    saveScreenshot("menus-camera");
    click(photo->takeButton());
    awaitReplies();
    advance(1s);
    EXPECT_FALSE(photo->flyout()->visibleStatus());
    EXPECT_GE(OneShotCamera::stopped, 1) << "the camera is let go";
    ASSERT_EQ(objects().size(), 1U) << "the photo is on the page";
    EXPECT_TRUE(testDesktop().dialogs.empty());

    // Without a camera the file dialog comes instead.
    Camera::useSource([] { return std::make_unique<OneShotCamera>(true); });
    choose("camera");
    advance(200ms);
    EXPECT_FALSE(photo->flyout()->visibleStatus());
    // The refusal closes the flyout without any press, and the dialog is the first of this test.
    EXPECT_EQ(testDesktop().dialogs.size(), 1U);
    // Takes the test camera away again, so that it does not stay in use for later tests.
    Camera::useSource({});
}

// The first press on the writing button takes up its last tool. Only a press while that tool is
// active opens the choice of others.
TEST_F(Menus, TheWritingButtonReturnsToItsLastToolBeforeItOffersTheOthers)
{
    choose("writing");
    EXPECT_EQ(mode(), ToolManager::TOOLPOTLOOD);
    EXPECT_FALSE(app->myDrawToolbar->isWritingFlyoutOpen());
    choose("writing");
    saveScreenshot("menus-writing");
    choose(Icons::ICONDRAWPEN);
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
    drag({400, 300}, {600, 350});
    EXPECT_EQ(objects().size(), 1u);

    // The key for lines takes the mark from the writing button, so the next press on that button
    // is a first press again and returns to the pen chosen above, not to the tool it began with.
    key('L');
    EXPECT_TRUE(findByName("lines").as<ZdButton>()->checked());
    EXPECT_FALSE(findByName("writing").as<ZdButton>()->checked());
    choose("writing");
    EXPECT_EQ(mode(), ToolManager::TOOLPEN);

    choose("miniTools");
    saveScreenshot("menus-instruments");
    click({700, 200});
    EXPECT_EQ(mode(), ToolManager::TOOLARROW);
}

// Recognition of mathematics is chosen as the last writing tool and then switched off in the
// settings. The button must not go back to it.
TEST_F(Menus, TheWritingChoicesFollowTheRecognitionOfTheSignedInUser)
{
    choose("writing");
    // The first press took up the tool; this one opens the choices.
    choose("writing");
    choose(Icons::ICONDRAWMATHRRECOGNITION);
    EXPECT_EQ(mode(), ToolManager::TOOLMATHRECOGNITION);

    // Leaves the writing tools before the change, so that the writing button has to pick its tool
    // anew.
    setMode(ToolManager::TOOLARROW);
    Config::Data["RECOGNITION"] = QJsonObject{{"TEXTENABLED", false}, {"MATHENABLED", false}};
    app->myDrawToolbar->reloadDrawToolBar();
    choose("writing");
    EXPECT_EQ(mode(), ToolManager::TOOLPOTLOOD);
    choose("writing");
    // The marker shows that the choices are really open. Without it the absence of the two
    // recognitions would prove nothing.
    EXPECT_TRUE(findByName(Icons::ICONDRAWMARKER));
    EXPECT_FALSE(findByName(Icons::ICONDRAWTEXTRECOGNITION) || findByName(Icons::ICONDRAWMATHRRECOGNITION));
}

// In its lying form the toolbar is part of the menu bar: its buttons lie inside the bar's bounds
// and the standing toolbar is hidden.
TEST_F(Menus, TheLyingToolbarWorksFromTheMenuBar)
{
    app->myUIcontroller->toolbarLiggend();
    EXPECT_TRUE(app->menubar->stageBounds().contains(centerOf(findByName("writing"))));
    choose(ToolManager::TOOLSHAPE);
    saveScreenshot("menus-lying");
    EXPECT_EQ(mode(), ToolManager::TOOLSHAPE);
    // Hands the point of the eraser button straight to the menu bar instead of sending a press
    // through the stage.
    app->menubar->onExternalClick(centerOf(findByName(ToolManager::TOOLERASER)));
    EXPECT_EQ(mode(), ToolManager::TOOLERASER);

    // A projector of 1024 pixels across leaves too little room at the menus' full size.
    resize({1024, 700});
    EXPECT_LT(findByName("camera")->getBounds(stage).right(),
              findByName(Icons::ICONARROWPREVIOUSPAGE)->getBounds(stage).left());
    // The bar has shrunk from 45 to 37 pixels, which keeps the tools on the left clear of the page
    // buttons.
    EXPECT_EQ(app->menubar->stageBounds().height(), 37);

    // A teacher who wants it standing finds it as the one before left it; one who wants it lying lays it.
    for (const bool wantsItLying : {false, true}) {
        // Each round begins in the right starting position: lying for the user who wants it
        // standing, and standing for the one who wants it lying. Both have to end with the toolbar
        // lying.
        wantsItLying ? app->myUIcontroller->toolbarStaand() : app->myUIcontroller->toolbarLiggend();
        app->logoutUser();
        signIn("bob");
        // Set between signing in and loading, so that the login finds this user's preference.
        PreferenceManager::getInstance()->setProperty("toolbarLiggend", wantsItLying);
        app->loginAfterLogout();
        ASSERT_TRUE(awaitLoad());
        EXPECT_EQ(app->myUIcontroller->currentToolbarPosition(), "liggend");
        EXPECT_FALSE(app->myDrawToolbar->visible());
    }
}

// The number of swatches follows the tool, and a change made through them goes to the brush of the
// active tool or, with an object selected, to that object.
TEST_F(Menus, TheBrushGroupOffersWhatTheModeOrTheSelectionCanChange)
{
    for (const auto& [tool, count] : {std::pair{ToolManager::TOOLMARKER, 3u},
                                      {ToolManager::TOOLLIJN, 2u},
                                      {ToolManager::TOOLERASER, 1u},
                                      {ToolManager::TOOLTRANSFORM, 0u},
                                      {ToolManager::TOOLPEN, 2u}}) {
        setMode(tool);
        EXPECT_EQ(swatches().size(), count) << tool;
    }

    // Noted beforehand to show that the lines keep a size of their own when that of the pen
    // changes.
    const double lineSize = app->myDrawLineEngine->getBrushProperties().brushSize;
    click(swatches().at(0));
    saveScreenshot("menus-sizes");
    // The last slot of the sizes gives 32.
    click(findAll<PickerSlot>().back());
    EXPECT_EQ(app->myDraw->getBrushProperties().brushSize, 32);
    EXPECT_EQ(app->myDrawLineEngine->getBrushProperties().brushSize, lineSize);
    drag({400, 200}, {600, 250});
    ASSERT_EQ(objects().size(), 1u);

    setMode(ToolManager::TOOLTRANSFORM);
    // The middle of the stroke drawn from 400, 200 to 600, 250, so the press selects it.
    click({500, 225});
    click(swatches().at(1));
    saveScreenshot("menus-colours");
    click(findAll<PickerSlot>().at(20));
    // The colour is read from the object, as the choice has to reach the selected stroke.
    EXPECT_EQ(objects().back().as<StageObjectDrawPath>()->getBrushProperties().lineColor, 0xFF3700u);
}

// Runs its tests on the desktop, the web and the tablet variant, in place of the single start of
// the base class.
class MenusInEachVariant : public Menus, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override { startBoard({.variant = GetParam()}); }
};

INSTANTIATE_TEST_SUITE_P(Variants, MenusInEachVariant,
                         testing::Values(Variant::Desktop, Variant::Web, Variant::Tablet));

// A press outside an open brush flyout must not be used up by closing it: the same press also has
// to begin the stroke.
TEST_P(MenusInEachVariant, APressOnThePageClosesTheBrushFlyoutAndDraws)
{
    setMode(ToolManager::TOOLPOTLOOD);
    for (const size_t swatch : {0u, 1u}) {
        click(swatches().at(swatch));
        ASSERT_TRUE(app->menubar->brushPropertiesFlyoutsOpen()) << swatch;
        const size_t before = objects().size();
        // The second stroke goes 100 pixels below the first. Otherwise the pixel read at its
        // middle could belong to the earlier one.
        const double down = 100.0 * static_cast<double>(swatch);
        drag({400, 200.0 + down}, {600, 250.0 + down});
        EXPECT_FALSE(app->menubar->brushPropertiesFlyoutsOpen()) << swatch;
        EXPECT_EQ(objects().size(), before + 1) << swatch;
        // Looks at the picture as well as the list, to show that the stroke has been painted.
        EXPECT_EQ(pixel({500, 225.0 + down}), 0u) << swatch;
    }
}

// Where a lesson from a file would replace the one on the board, the teacher is asked before choosing the file, and a
// No leaves both the board and the dialog alone. Where a tab takes it, the file is chosen at once.
TEST_P(MenusInEachVariant, OpeningAFileAsksFirstWhereItWouldReplaceTheLesson)
{
    // A limit of zero documents is taken to mean that there are no tabs, so an opened file has to
    // take the place of the lesson on the board.
    const bool replaces = app->myDocumentManager->maxNumberOfDocuments() == 0;
    draw(ToolManager::TOOLPOTLOOD, {300, 300});
    // Dialogs are compared with this starting count.
    const std::size_t dialogs = testDesktop().dialogs.size();
    const auto openFromFile = [&] {
        choose(Icons::ICONNEWFOLDER);
        answer(GetParam() == Variant::Tablet ? "Open from this device" : "Open from this computer");
        advance(100ms);
    };
    testDesktop().chosenFile = QDir::home().filePath("fractions.vistrel");
    // A lesson with a single empty page, so that the stroke being gone later shows that the file
    // has been loaded.
    ASSERT_TRUE(Files::write(testDesktop().chosenFile, R"(<xml><pages><page pageIndex="0"/></pages></xml>)"));

    openFromFile();
    EXPECT_EQ(ZdAlert::alertVisible(), replaces);
    // Where the question comes first, no dialog may have opened yet. Where there are tabs, it has
    // opened by now.
    EXPECT_EQ(testDesktop().dialogs.size(), dialogs + (replaces ? 0 : 1));
    // With tabs there is no question to answer, and the rest of the test is about the answers.
    if (!replaces)
        return;
    answer(Config::text("afbreken"));
    advance(100ms);
    EXPECT_EQ(testDesktop().dialogs.size(), dialogs);
    EXPECT_EQ(objects().size(), 1U);

    openFromFile();
    answer(Config::text("doorgaan"));
    // Both conditions are needed: the board can be empty while the document is still loading.
    ASSERT_TRUE(waitFor([&] { return objects().empty() && !app->currentDocument()->isLoading(); }));
    EXPECT_EQ(testDesktop().dialogs.size(), dialogs + 1);
    EXPECT_FALSE(ZdAlert::alertVisible());
    // The title is the file's name without its extension.
    EXPECT_EQ(app->currentDocument()->title(), "fractions");
}

// The navigator is a flyout that must survive presses on its own buttons. After a step to the next
// page and a jump to a corner it is still the one that is open.
TEST_F(Menus, TheNavigatorStaysOpenWhilePagingAndZooming)
{
    draw(ToolManager::TOOLMARKER, {400, 300});
    choose(Icons::ICONWORKAREAS);
    saveScreenshot("menus-navigator");
    choose(Icons::ICONARROWNEXTPAGE);
    EXPECT_TRUE(findByText("2"));
    choose("rechtsOnder");
    // The lower right part of the page is sector 8. The zoom and the small icon have to agree on
    // it.
    EXPECT_EQ(app->myZoomPan->currentSector(), 8);
    EXPECT_EQ(find<ZdWorkAreaIcon>()->activeField(), 8);
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);

    choose(Icons::ICONUNDO);
    choose(Icons::ICONUNDO);
    EXPECT_EQ(pageNumber(), 0);
}

// What counts on the bars is where the press ends. Only a press that began on the page is kept
// from working a button there.
TEST_F(Menus, AReleaseWorksTheButtonUnderItWhereverOnTheBarsThePressBegan)
{
    const QPointF canvas(400, 300);
    const QPointF next = centerOf(findByName(Icons::ICONARROWNEXTPAGE));
    const QPointF undo = centerOf(findByName(Icons::ICONUNDO));
    // A drag from the page lets go of what it carried there, and chooses nothing.
    drag(canvas, next);
    EXPECT_EQ(pageNumber(), 0);
    // Begins on undo and ends on the next page button: the page turns and nothing is undone.
    drag(undo, next);
    EXPECT_EQ(pageNumber(), 1);
    // The other way round, the release on undo takes back the turned page.
    drag(next, undo);
    EXPECT_EQ(pageNumber(), 0);
    drag(undo, canvas);
    EXPECT_EQ(pageNumber(), 0);
}

// Plugin buttons are handed over with a number and mixed with the fixed ones. They appear in the
// menu's own order, not in that of the list given here.
TEST_F(Menus, TheFileButtonsKeepTheirOrderAndWaitForALoadingDocument)
{
    app->menubar->flyoutLoadSave()->setPluginButtons({{"open", "Open", 0, Icons::ICONOPEN},
                                                      {"save", "Save", 1, Icons::ICONSAVE},
                                                      {"print", "Print", 3, Icons::ICONPRINT},
                                                      {"share", "Share", 4, Icons::ICONSHARE}});
    app->currentDocument()->setIsLoading(true);
    choose(Icons::ICONNEWFOLDER);
    saveScreenshot("menus-files");
    // Collects the texts of the buttons that can be pressed, in the order in which they are found.
    // Buttons without a text are left out.
    const auto enabled = [&] {
        QStringList texts;
        for (const auto& button : findAll<ZdButton>()) {
            if (button->buttonEnabled() && !button->text().isEmpty())
                texts.append(button->text());
        }
        return texts;
    };
    // While the document loads, only opening, importing and starting anew remain. What would save,
    // share or export it is blocked.
    EXPECT_THAT(enabled(), ElementsAre("Open", "Open from this computer", "Import a file", "New presentation"));
    // The menu stays open through this change, so its buttons have to follow the state of the
    // document by themselves.
    app->currentDocument()->setIsLoading(false);
    EXPECT_THAT(enabled(), ElementsAre("Share", "Save", "Open", "Save on this computer", "Open from this computer",
                                       "Import a file", "Export as PDF", "Export as IWB", "New presentation"));

    choose(Icons::ICONIMAGEVIDEO);
    saveScreenshot("menus-add");
    EXPECT_FALSE(findByText("Open"));
}

// The files of this computer and the exports are in the file menu, which each of them closes; what they write is
// asked for first.
TEST_F(Menus, TheFileMenuReachesTheFilesOfThisComputerAndTheExports)
{
    // Opens the menu, chooses an entry and checks at once, before any time passes, that the menu
    // has closed. The wait after that lets the entry do its work.
    const auto fromMenu = [&](const QString& item) {
        choose(Icons::ICONNEWFOLDER);
        answer(item);
        EXPECT_FALSE(app->menubar->flyoutLoadSave()->flyoutWindow()->visibleStatus()) << item.toStdString();
        advance(100ms);
    };
    const auto shows = [&](const char* key) { return bool(findByText(Config::text(key))); };

    // Share of a lesson that is not stored only asks; the menu has gone all the same, and Save as opens the browser.
    fromMenu("Share");
    ASSERT_TRUE(waitFor([] { return ZdAlert::alertVisible(); }));
    answer("Cancel");
    fromMenu("Save as");
    EXPECT_TRUE(waitFor([] { return ZdFlyoutArea::visibleItems() == 1; }));
    ZdFlyoutArea::hideAll();

    // The path the dialog will give back for saving. The test then waits for the file to appear
    // there.
    testDesktop().chosenFile = Paths::cacheFolder() + "/lesson.vistrel";
    fromMenu("Save on this computer");
    ASSERT_TRUE(waitFor([&] { return Files::read(testDesktop().chosenFile).has_value(); }));
    // The dialog was offered a name, although the test chooses its own path.
    EXPECT_TRUE(testDesktop().dialogs.back().fileName.startsWith("Vistrel_"));
    EXPECT_TRUE(Files::read(testDesktop().chosenFile)->startsWith("<?xml"));

    testDesktop().chosenFile.clear();
    fromMenu("Open from this computer");
    // The second dialog of this test, after the one for saving.
    EXPECT_EQ(testDesktop().dialogs.size(), 2U);

    fromMenu("Import a file");
    EXPECT_TRUE(shows("import_how_to_import"));
    app->myImport->close();

    // The lesson has not been stored, so the export asks about that before it does anything else.
    fromMenu("Export as IWB");
    EXPECT_TRUE(shows("exportNotSavedAlertDesc"));
    answer(Config::text("exportNotSavedAlertCancel"));

    draw(ToolManager::TOOLPOTLOOD, {300, 300});
    fromMenu("Export as PDF");
    ASSERT_TRUE(waitFor([&] { return shows("pdfBestandNuOpslaan"); }));
    saveScreenshot("menus-export-pdf");
    answer(Config::text("afbreken"));
}

// In presentation mode the normal bars are gone, and paging, drawing and leaving all go through
// the small bar.
TEST_F(Menus, PresentingLeavesOnlyTheSmallBar)
{
    choose(Icons::ICONVIEWSETTINGS);
    saveScreenshot("menus-view");
    answer("Presentation mode");
    // Ten pixels from the right and lower edges of the stage of 1366 by 768.
    EXPECT_EQ(app->myPresentBar->mcBack()->getBounds(stage).bottomRight(), QPointF(1356, 758));
    EXPECT_FALSE(findByName("writing") || findByName(Icons::ICONUNDO));

    // The items of this bar are found by their position: the second one turns to the next page.
    click(findAll<ZdBarItem>().at(1));
    EXPECT_EQ(pageNumber(), 1);
    choose(Icons::ICONDRAWPENCIL);
    drag({400, 300}, {600, 350});
    EXPECT_EQ(objects().size(), 1u);
    click(findAll<ZdBarItem>().at(2));
    saveScreenshot("menus-presenting");

    // Dragged over the edge, the bar comes back within reach.
    const auto ground = app->myPresentBar->mcBack();
    // The drag aims beyond the stage, and the whole bar has to end up inside it again.
    drag(centerOf(ground), {1400, 900}, 6);
    EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(ground->getBounds(stage)));
    click(app->myPresentBar->find<Sprite>(Icons::ICONCLOSE));
    EXPECT_EQ(app->appMode(), AppMode::Design);
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
}

// The same steps are taken twice, once cancelled and once confirmed. Cancelling leaves both
// objects, confirming takes the pen stroke and leaves the line.
TEST_F(Menus, ClearingTheWritingAsksFirstAndKeepsLines)
{
    draw(ToolManager::TOOLPEN, {400, 200});
    const auto line = draw(ToolManager::TOOLLIJN, {400, 400});
    for (const auto& [button, left] : {std::pair{"afbreken", 2u}, {"wissen", 1u}}) {
        choose(ToolManager::TOOLERASER);
        choose(Icons::ICONTOOLBARCLEARCANVAS);
        saveScreenshot("menus-clear");
        answer(Config::text(button));
        EXPECT_EQ(objects().size(), left);
    }
    // Compares with the object itself, so a copy of the line would not do.
    EXPECT_EQ(objects().front(), line);
}

// Also tries the moves at the ends of the order, where there is nowhere further to go.
TEST_F(Menus, ObjectsAreOrderedAndDeletedTogether)
{
    const auto first = draw(ToolManager::TOOLLIJN, {400, 200}), second = draw(ToolManager::TOOLLIJN, {400, 400});
    const Ref<UIController> ui = app->myUIcontroller;
    app->mySat->transformToolSetTarget(second, false);
    // The second line is already in front, so this changes nothing. The next step puts it at the
    // back, and the one after that can't move it any further: the order ends as second, first.
    ui->sendOneFront();
    ui->sendToBack();
    ui->sendOneBack();
    EXPECT_EQ(objects().front(), second);

    app->mySat->deselectAll();
    app->mySat->selectTogether({first, second});
    // Two objects selected together are deleted as one. A single undo therefore brings back one
    // object, a group.
    ui->deleteSelection();
    EXPECT_TRUE(objects().empty());
    ui->undo();
    ASSERT_EQ(objects().size(), 1u);
    EXPECT_EQ(objects().front()->objectType(), "group");
}

TEST_F(Menus, TheOpacitySliderComesWithATransparentSelection)
{
    const auto line = draw(ToolManager::TOOLLIJN, {400, 200});
    line.as<IAlpha>()->setContentAlpha(0.5);
    // The middle of the line, which runs from 400, 200 to 600, 280.
    click({500, 240});
    const Ref<Sprite> slider = find<TransparancyToolBar>();
    ASSERT_TRUE(slider);
    advance(1s);
    saveScreenshot("menus-opacity");
    // The slider stands 20 pixels below the selected line.
    EXPECT_NEAR(slider->y(), line->getBounds(app).bottom() + 20, 0.01);

    drag(centerOf(slider), slider->localToGlobal({0, 10}));
    // The drag ends near one end of the slider, so the opacity falls from 0.5 to a low value. A
    // range is checked because the exact value depends on the slider's measures.
    EXPECT_THAT(line.as<IAlpha>()->Alpha(), testing::AllOf(testing::Gt(0.1), testing::Lt(0.2)));
    setMode(ToolManager::TOOLPEN);
    EXPECT_FALSE(slider->visible());
}

// A link without a scheme gets one, a file address is dropped, and a secure web address goes
// through unchanged. The letters "http" stand at the end of the first two, so a check that merely
// looks for them anywhere in the link would give the wrong answer for both.
TEST_F(Menus, LinksReachNothingButTheWeb)
{
    app->myUIcontroller->startLink("example.org/http");
    app->myUIcontroller->gotoLink("file:///x#http");
    app->myUIcontroller->gotoLink("https://example.org");
    EXPECT_THAT(testDesktop().openedAddresses, ElementsAre("http://example.org/http", "https://example.org"));
}

// The second press comes with no time in between and must be ignored, so that a double click does
// not place two.
TEST_F(Menus, TheQuizItemPlacesOneLockedQuizASecondAndItCanBeUndone)
{
    setMode(ToolManager::TOOLPEN);
    choose(Icons::ICONTAVIROQUIZ);
    choose(Icons::ICONTAVIROQUIZ);
    ASSERT_EQ(objects().size(), 1u) << "two presses within a second place one quiz";
    EXPECT_EQ(mode(), ToolManager::TOOLARROW);
    // Just over a second, after which a press counts again.
    advance(1100ms);
    choose(Icons::ICONTAVIROQUIZ);
    ASSERT_EQ(objects().size(), 2u);
    const auto placed = objects().back().as<StageObjectTool>();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->id(), 583);
    EXPECT_TRUE(placed->locked());
    app->myUIcontroller->undo();
    // Undo takes back the last placement only; the first quiz stays.
    EXPECT_EQ(objects().size(), 1u);
}

} // namespace
} // namespace vistrel
