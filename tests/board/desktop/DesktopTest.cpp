/*
 * Tries the board's desktop side: the buttons of a pen display, drawing over the desktop and the
 * touch table menu. The annotation window has a stage of its own, so DesktopBoard has separate
 * helpers for input there, while click, drag and key go to the board. The tests on StageTest run
 * an Annotator without the application, with SeeThroughDesktop recording what it asks for.
 * Programs and addresses that would be opened are read back from testDesktop().
 */
#include "board/desktop/AnnotateController.h"
#include "board/desktop/Annotator.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/view/touchtabletools/TTTProgramGrid.h"
#include "board/view/touchtabletools/TTTRotatingButton.h"
#include "board/view/touchtabletools/TouchTableMenu.h"
#include "board/view/touchtabletools/TouchTablePrograms.h"
#include "boardSupport/BoardTest.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/input/StageInput.h"
#include "platform/system/Paths.h"
#include "support/TestDesktop.h"
#include "widgets/assets/Icons.h"

#include <QDir>

#include <fstream>
#include <set>

namespace vistrel {
namespace {

using enum TouchPenEvent::Control;
using testing::ElementsAre;
using testing::IsEmpty;

class DesktopBoard : public BoardTest {
protected:
    void choose(const QString& name) { click(findByName(name)); }
    void setMode(const QString& tool, const QString& shape = {}) { app->myToolManager->setActiveToolTo(tool, shape); }
    auto objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    int pageNumber() const { return app->currentDocument()->pageManager()->currentPageNumber(); }
    static void pen(TouchPenEvent::Control control) { PenDisplay::getInstance()->press(control); }

    // Looked up anew at each call, as the annotator is there only while annotating.
    Ref<Sprite> annotator() const { return app->annotateController->content().as<Sprite>(); }
    // Positions are those of the annotation window, and the input goes straight to its stage. The
    // eight equal moves end exactly on the target, so the button is released where the last move
    // was.
    void dragOnDesktop(QPointF from, QPointF to)
    {
        StageInput& input = annotator()->stage()->input();
        input.mouseMove({from});
        input.mouseDown({from});
        for (int step = 1; step <= 8; ++step)
            input.mouseMove({from + (to - from) * step / 8});
        input.mouseUp({to});
    }
    // A drag without length serves as a click on the middle of the named button.
    void chooseOnDesktop(const QString& name)
    {
        const QPointF center = annotator()->find(name)->getBounds(annotator()).center();
        dragOnDesktop(center, center);
    }
};

TEST_F(DesktopBoard, ThePenButtonsActAsFitsTheMode)
{
    pen(UpButton);
    EXPECT_EQ(pageNumber(), 1);
    EXPECT_TRUE(Config::hasPressure);
    setMode(ToolManager::TOOLPOTLOOD);
    // The same button that turned the page above now picks the pen's colour, as a drawing tool is
    // active.
    pen(UpButton);
    EXPECT_EQ(app->myDraw->getBrushProperties().lineColor, 0xB40000u);

    setMode(ToolManager::TOOLARROW);
    app->setVisible(false);
    // With the application hidden, the button must not turn the board's page.
    pen(DownButton);
    EXPECT_EQ(pageNumber(), 1);
}

TEST_F(DesktopBoard, TheEraserEndErasesAndGivesTheToolBack)
{
    setMode(ToolManager::TOOLLIJN);
    drag({500, 300}, {520, 300});
    ASSERT_EQ(objects().size(), 1u);
    setMode(ToolManager::TOOLSHAPE, "3");

    // The pointer hovers 15 pixels below the line, so the eraser has to reach that far. No press
    // is sent: the eraser control with a move and a release does the whole erasing.
    moveTo({510, 315});
    pen(Eraser);
    moveTo({511, 315});
    release({511, 315});
    EXPECT_THAT(objects(), IsEmpty());
    // The subtool must come back too, not just the tool that was active before the erasing.
    EXPECT_EQ(app->myToolManager->getActiveSubTool(), "3");
}

TEST_F(DesktopBoard, AnAnnotatedRegionLandsOnThePageAsOneUndoStep)
{
    choose(Icons::ICONANNOTATE);
    advanceFrames(3);
    // While annotating, the pen's button leaves the page under the window alone.
    pen(UpButton);
    EXPECT_EQ(pageNumber(), 0);
    dragOnDesktop({100, 150}, {400, 150});
    pen(Eraser);
    // Cuts through the stroke at x 300, which the pixel checks below look for.
    dragOnDesktop({300, 140}, {300, 160});
    // The window is drawn onto opaque grey, so that its transparent parts can be told from its ink
    // in the picture.
    const auto window = make<BitmapData>(int(annotator()->width()), int(annotator()->height()), false, 0xFF888888);
    window->draw(annotator());
    window->image().save(saveScreenshot("annotating"));

    chooseOnDesktop(Icons::ICONSCREENSHOTRECTANGLE);
    // Dragged from the lower right to the upper left, so the region has to be put the right way
    // round to measure 300 by 200.
    dragOnDesktop({350, 250}, {50, 50});
    const QDir cache(Paths::cacheFolder());
    // The picture passes through a file in the cache. The wait below ends only when it stands on
    // the page and that file is gone.
    EXPECT_EQ(cache.entryList({"Annotate-??_??_??_???.png"}).size(), 1);
    ASSERT_TRUE(waitFor([&] { return find<StageObjectBitmap>() && cache.entryList({"Annotate-*"}).isEmpty(); }));
    const auto picture = find<StageObjectBitmap>()->bitmap()->bitmapData();
    EXPECT_EQ(picture->rect().size(), QSize(300, 200));
    // The region starts at (50, 50), so this is desktop point (170, 150), on the stroke; the next
    // one is (300, 150), where the eraser went.
    EXPECT_EQ(picture->getPixel(120, 100), 0xB40000u);
    EXPECT_NE(picture->getPixel(250, 100), 0xB40000u);

    app->currentDocument()->undoQueue()->undo();
    EXPECT_THAT(objects(), IsEmpty());
    // The button turns pages again, which shows that annotating has ended.
    pen(UpButton);
    EXPECT_EQ(pageNumber(), 1);
}

TEST_F(DesktopBoard, AStrokeThatEndsOnTheAnnotationBarLeavesItsButtonsAlone)
{
    choose(Icons::ICONANNOTATE);
    advanceFrames(3);
    // Draws the window afresh at each call, so that it sees the ink as it is then.
    const auto inkAt = [&](QPointF point) {
        const auto window = make<BitmapData>(int(annotator()->width()), int(annotator()->height()), false, 0xFF888888);
        window->draw(annotator());
        return window->getPixel(int(point.x()), int(point.y()));
    };
    const QPointF clear = annotator()->find(Icons::ICONTOOLBARCLEARCANVAS)->getBounds(annotator()).center();
    StageInput& input = annotator()->stage()->input();
    input.mouseDown({{100, 150}});
    for (int x = 120; x <= 300; x += 20)
        input.mouseMove({{double(x), 150}});
    // The stroke began elsewhere, so letting go on the clear button may not count as a click on
    // it.
    input.mouseMove({clear});
    input.mouseUp({clear});
    EXPECT_EQ(inkAt({200, 150}), 0xB40000u);

    // A click on it still clears.
    chooseOnDesktop(Icons::ICONTOOLBARCLEARCANVAS);
    EXPECT_NE(inkAt({200, 150}), 0xB40000u);
}

TEST_F(DesktopBoard, TheTouchTableMenuStartsAProgramAndGoesAway)
{
    choose(Icons::ICONTOUCHTABLEINVERTED);
    // The buttons come only after the menu's data has arrived, hence a wait before the clock is
    // moved on.
    ASSERT_TRUE(waitFor([&] { return bool(find<TTTRotatingButton>()); }));
    advance(1100ms);
    EXPECT_TRUE(Config::fullScreen);
    saveScreenshot("table-categories");
    choose("information");
    advance(1100ms);
    saveScreenshot("table-information");
    choose("back");
    advance(2s);
    // The board's shortcuts leave the page under the menu alone.
    key('T');
    EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLARROW);

    // The first click opens a category, the second starts a program in it.
    click(find<TTTRotatingButton>());
    saveScreenshot("table-programs");
    click(find<TTTRotatingButton>());
    const QString folder = Paths::dataFolder() + "/touch_table_tools/";
    // One entry means one start. Its first and last strings are the program and its configuration,
    // both as full paths within the tools folder.
    EXPECT_THAT(testDesktop().startedPrograms, ElementsAre(QStringList{folder + "show-page", "5d1e8a3f0c7b49e2a6f4b1c9",
                                                                       folder + "finger-paint.html"}));

    // A weak reference does not keep the menu alive, so it can tell at the end whether the menu
    // was really destroyed.
    const Weak<TouchTableMenu> menu = find<TouchTableMenu>();
    // Once from the programs to the categories, once more out of the menu.
    choose("back");
    choose("back");
    EXPECT_FALSE(Config::fullScreen);
    key('T');
    EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLTEXT) << "once it is gone, they work again";
    advance(12s);
    EXPECT_FALSE(menu);
}

TEST_F(DesktopBoard, AMissingProgramOffersTheSchoolsInstaller)
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the menu asks for it.
    std::ofstream(services.dataDir() / "touch-table.json")
        << R"({"categories": [{"title": "Games", "icon": "MusicBrush", "color_outer": "90B2D7", "color_inner": "2266AF",
              "tools": [{"title": "Race", "icon": "game", "rating": 2, "exe_name": "race.exe",
                         "exe_config": "race.json"}]}]})";
    choose(Icons::ICONTOUCHTABLEINVERTED);
    ASSERT_TRUE(waitFor([&] { return bool(find<TTTRotatingButton>()); }));
    advance(1100ms);
    click(find<TTTRotatingButton>());
    saveScreenshot("table-download");
    // The category's only program is missing, so the offer to download takes the place of the
    // grid.
    EXPECT_FALSE(find<TTTProgramGrid>());
    click(findByText(Config::text("download")));
    EXPECT_THAT(testDesktop().openedAddresses, ElementsAre(Config::touchTableDownloadURL));
    EXPECT_TRUE(Config::touchTableDownloadURL.endsWith("/ttt/download"));
    EXPECT_THAT(testDesktop().startedPrograms, IsEmpty());
}

TEST_F(DesktopBoard, ManyCategoriesStandInRowsAtAReadableSize)
{
    std::string categories;
    // A comma goes before every entry but the first, as JSON allows none at the end.
    for (int number = 0; number < 9; ++number)
        categories += std::string(number ? "," : "") + R"({"title": "Category", "icon": "Games", "tools": []})";
    std::ofstream(services.dataDir() / "touch-table.json") << R"({"categories": [)" + categories + "]}";
    choose(Icons::ICONTOUCHTABLEINVERTED);
    ASSERT_TRUE(waitFor([&] { return bool(find<TTTRotatingButton>()); }));
    advance(1100ms);
    saveScreenshot("table-rows");
    const auto buttons = findAll<TTTRotatingButton>();
    ASSERT_EQ(buttons.size(), 9u);
    std::set<int> rows;
    for (const auto& button : buttons) {
        const QRectF bounds = button->getBounds(stage);
        EXPECT_TRUE(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()).contains(bounds));
        EXPECT_GT(bounds.width(), 150);
        // Buttons in one row share a centre height, so the number of different heights is the
        // number of rows.
        rows.insert(int(bounds.center().y()));
    }
    EXPECT_GT(rows.size(), 1u);
}

/// Stands in for the program, under a desktop that shows through the annotation window.
class SeeThroughDesktop final : public IAnnotatorController {
public:
    void processScreenShot(const QImage& picture) override { shots.push_back(picture); }
    void close() override { ++closed; }
    // Only keeps the callback. The test decides when the picture arrives and can look at the state
    // before that.
    void grabScreen(const Callback<void(const QImage&)>& onGrabbed) override { grab = onGrabbed; }
    // The first colour is the one that the ink is expected to have below.
    std::array<Rgb, 2> pressurePenColors() const override { return {0xB40000, 0x0000FF}; }
    Ref<Sprite> getIcon(const QString&, Rgb) override { return make<Sprite>(); }

    std::vector<QImage> shots;
    int closed = 0;
    Callback<void(const QImage&)> grab;
};

TEST_F(StageTest, OverASeeThroughWindowTheInkGoesOntoAPictureOfTheDesktop)
{
    resize({400, 300});
    const auto desktop = make<SeeThroughDesktop>();
    const auto annotator = show(make<Annotator>());
    // The annotator gets its controller first, then the size of its screen, and only then starts
    // to listen.
    annotator->initAnnotatorFromBridge(desktop);
    annotator->setScreen({400, 300}, {});
    annotator->activateListeners(true);
    drag({100, 150}, {300, 150});
    click(annotator->find(Icons::ICONSCREENSHOTRECTANGLE));
    drag({50, 50}, {350, 250});
    ASSERT_TRUE(desktop->grab);
    // The window must stay until the picture has come, as the ink still has to go onto it.
    EXPECT_EQ(desktop->closed, 0);

    // The screen has twice as many pixels as the window has points.
    QImage screen(800, 600, QImage::Format_RGB32);
    screen.fill(Qt::blue);
    desktop->grab(screen);
    EXPECT_EQ(desktop->closed, 1);
    ASSERT_EQ(desktop->shots.size(), 1u);
    const QImage& shot = desktop->shots[0];
    // The result is measured in points of the window: a region of 300 by 200, though the screen
    // has 600 by 400 pixels there.
    EXPECT_EQ(shot.size(), QSize(300, 200));
    // Pixel (100, 100) is window point (150, 150), on the stroke; (10, 10) is (60, 60), where only
    // the desktop shows. The mask drops the alpha byte.
    EXPECT_EQ(shot.pixel(100, 100) & 0xFFFFFF, 0xB40000u);
    EXPECT_EQ(shot.pixel(10, 10), QColor(Qt::blue).rgb());
}

TEST_F(StageTest, APenThatRestsOverTheDesktopEndsItsStroke)
{
    resize({400, 300});
    const auto annotator = show(make<Annotator>());
    annotator->initAnnotatorFromBridge(make<SeeThroughDesktop>());
    annotator->setScreen({400, 300}, {});
    annotator->activateListeners(true);
    press({100, 100});
    moveTo({150, 100});
    moveTo({200, 100});
    // No event comes in during this time. The rest alone must end the stroke, so the moves after
    // it draw nothing although the release is still to come.
    advance(1500ms);
    moveTo({200, 150});
    moveTo({200, 200});
    release({200, 200});
    // The point (20, 20) was never drawn on and gives the colour of the bare ground.
    EXPECT_NE(pixel({175, 100}), pixel({20, 20})) << "the stroke up to the rest";
    EXPECT_EQ(pixel({200, 180}), pixel({20, 20})) << "nothing after it";
}

TEST_F(StageTest, ATouchTableProgramMustLieInItsFolder)
{
    // Each name is tried both as program and as configuration, with a good one for the other, so
    // that either check has to refuse by itself. Some climb out of the folder, one is an absolute
    // path and one names a file that is not there.
    for (const char* name : {"../../../bin/vistrel-services", "/bin/sh", "..", "", "missing"}) {
        EXPECT_FALSE((TouchTableProgram{.executable = name, .configuration = "finger-paint.html"}.start())) << name;
        EXPECT_FALSE((TouchTableProgram{.executable = "show-page", .configuration = name}.start())) << name;
    }
    EXPECT_THAT(testDesktop().startedPrograms, IsEmpty());
}

} // namespace
} // namespace vistrel
