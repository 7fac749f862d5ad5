/*
 * Draws, erases and undoes through simulated pointer and touch input, then checks the objects on
 * the page, the pixels on the stage and the stored preferences. A stroke under way is visible but
 * joins the page's objects when it ends, by a release or by holding the pointer still. Changing
 * the tool is a step of its own: it drops an unfinished stroke, unlocks the menus and can group
 * pen strokes that belong together. Most counts therefore depend on when the tool is changed. The
 * InkTest cases run on the desktop, web and tablet variants, with other expectations where tablets
 * differ.
 */
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/drawing/RecognitionEngine.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/IRecognition.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"
#include "core/config/PreferenceManager.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/data/Xml.h"
#include "platform/input/Multitouch.h"
#include "widgets/assets/Icons.h"

namespace vistrel {
namespace {

constexpr Rgb WHITE = 0xFFFFFF;

class DrawingTest : public BoardTest {
protected:
    void use(const QString& tool, const QString& subTool = {}) { app->myToolManager->setActiveToolTo(tool, subTool); }
    void undo() { app->myDocumentManager->currentUndoQueue()->undo(); }
    std::vector<Ref<StageObject>> objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    // Measured in stage coordinates, so the result changes with the zoom. The page must hold an
    // object and the last one must be a drawn path, since neither is checked here.
    QRectF lastRect() const { return objects().back().as<StageObjectDrawPath>()->drawPath()->getRect(stage); }

    /// Returns without releasing.
    void wave(QPointF start)
    {
        press(start);
        // Fifty steps of 4 end 200 to the right, swinging up to 25 either way. The last height is
        // 25 * sin(12.5), about -1.7, so the wave ends almost level with its start.
        for (int step = 1; step <= 50; ++step)
            moveTo(start + QPointF(step * 4, 25 * std::sin(step / 4.0)));
    }
};

class InkTest : public DrawingTest, public testing::WithParamInterface<Variant> {
protected:
    // Does not call the inherited SetUp, so the board is started once, in the variant of the
    // running case.
    void SetUp() override { startBoard({.variant = GetParam()}); }
};

INSTANTIATE_TEST_SUITE_P(Variants, InkTest, testing::Values(Variant::Desktop, Variant::Web, Variant::Tablet));

TEST_P(InkTest, ShowsAtOnceAndBecomesOneUndoableObjectUnderThePointer)
{
    app->myZoomPan->zoomAndPan(2, {-130, -70}, 0s);
    use("tool_potlood");
    app->myDraw->setBrushSize(6);
    press({400, 300});
    EXPECT_EQ(pixel({400, 300}), 0u) << "the press shows at once";
    moveTo({450, 300});
    moveTo({500, 300});
    EXPECT_EQ(pixel({440, 300}), 0u);
    EXPECT_TRUE(objects().empty());
    release({500, 300});

    ASSERT_EQ(objects().size(), 1u);
    // The rectangle is in stage coordinates and matches the pointer's path from 400 to 500. The
    // view is at scale 2, so the object needs scale 0.5 to show at the size it was drawn: 2 * 0.5
    // = 1.
    EXPECT_EQ(lastRect(), QRectF(400, 300, 100, 0));
    EXPECT_DOUBLE_EQ(objects()[0]->scaleX(), 0.5);
    EXPECT_EQ(PreferenceManager::getInstance()->getProperty("toolPotloodBrushSize").toInt(), 6);
    undo();
    EXPECT_EQ(pixel({440, 300}), WHITE);
}

TEST_P(InkTest, TheLiveInkHandsOverToThePageWithoutAShift)
{
    app->myZoomPan->zoomAndPan(2, {-130, -70}, 0s);
    const QPointF end(500, 300);
    // Each tool draws over the ink of the ones before it. That ink is in both pictures, so it does
    // not count as a change.
    for (const QString tool : {"tool_potlood", "tool_pen", "tool_marker"}) {
        use(tool);
        wave({300, 300});
        moveTo(end);
        const QImage live = screenshot();
        release(end);
        const QImage page = screenshot();
        // Smoothing draws the last half step only at the release.
        int changed = 0;
        for (int y = 200; y < 400; ++y) {
            // The columns stop at 479, 20 short of the stroke's end at 500, which keeps that last
            // half step out of the comparison.
            for (int x = 280; x < 480; ++x) {
                const QColor before = live.pixelColor(x, y), after = page.pixelColor(x, y);
                // Adds one for a pixel whose red, green or blue differs by more than 40; smaller
                // differences at soft edges are allowed.
                changed += std::max({std::abs(before.red() - after.red()), std::abs(before.green() - after.green()),
                                     std::abs(before.blue() - after.blue())}) > 40;
            }
        }
        EXPECT_EQ(changed, 0) << tool.toStdString();
        use("tool_arrow");
    }
}

TEST_P(InkTest, LeavingTheToolDropsTheStrokeUnderWayAndGroupsTheNeighbours)
{
    use("tool_pen");
    drag({300, 200}, {340, 240});
    drag({380, 200}, {420, 240});
    // The pause sets the third stroke apart in time from the two before it.
    advance(4s);
    drag({440, 200}, {480, 240});
    wave({300, 400});
    use("tool_arrow");
    // The switch has already dropped the wave, so this release must add nothing.
    release({500, 400});
    EXPECT_EQ(pixel({300, 400}), WHITE);
    // Three finished strokes show as two objects, so two were joined. The undo giving three again
    // shows that the joining was the latest undo step.
    EXPECT_EQ(objects().size(), 2u);
    undo();
    EXPECT_EQ(objects().size(), 3u);
}

TEST_P(InkTest, InkWrittenJustBeforePresentingIsGroupedAsAnUndoStep)
{
    use("tool_pen");
    drag({300, 200}, {340, 240});
    drag({380, 200}, {420, 240});
    app->setAppMode(AppMode::Present);
    ASSERT_EQ(objects().size(), 1u) << "the strokes are grouped as the pen is put away";
    // The steps are stroke, stroke, group. Undoing them leaves 2, then 1, then 0 objects, and
    // three redos bring back the single group.
    undo();
    EXPECT_EQ(objects().size(), 2u) << "the first undo takes the group apart";
    undo();
    undo();
    EXPECT_TRUE(objects().empty()) << "no empty group is left on the page";
    app->myDocumentManager->currentUndoQueue()->redo();
    app->myDocumentManager->currentUndoQueue()->redo();
    app->myDocumentManager->currentUndoQueue()->redo();
    EXPECT_EQ(objects().size(), 1u);
    app->setAppMode(AppMode::Design);
}

TEST_P(InkTest, APointerHeldStillForOverASecondEndsTheStroke)
{
    double y = 100;
    for (const QString tool : {"tool_potlood", "tool_pen", "tool_marker", "tool_penarrow"}) {
        use(tool);
        // Counted anew for each tool, because putting a pen away may group strokes and lower the
        // total.
        const size_t before = objects().size();
        press({300, y});
        moveTo({350, y});
        moveTo({400, y});
        advance(1500ms);
        EXPECT_EQ(objects().size(), before + 1) << tool.toStdString() << ": ended while still down";
        moveTo({400, y + 50});
        moveTo({400, y + 100});
        release({400, y + 100});
        EXPECT_EQ(objects().size(), before + 1) << tool.toStdString();
        EXPECT_EQ(pixel({400, y + 80}), WHITE) << tool.toStdString() << ": later moves draw nothing";
        // A stroke that had followed the later moves would be about 100 high.
        EXPECT_LT(lastRect().height(), 20) << tool.toStdString();

        drag({500, y}, {600, y});
        EXPECT_EQ(objects().size(), before + 2) << tool.toStdString() << ": the next press draws again";
        use("tool_arrow");
        // The next row starts 130 lower, clear of the moves that reach 100 below this one.
        y += 130;
    }
}

TEST_P(InkTest, SeveralFingersWriteAtOnceExceptOnTablets)
{
    Multitouch::setSupportsTouchEvents(true);
    use("tool_marker");
    touchBegin(1, {300, 200});
    // The second finger lands before the first moves, so both are down together. It moves only
    // after the first has lifted, so ending one stroke must not end the other where several are
    // allowed.
    touchBegin(2, {300, 400});
    touchMove(1, {400, 200});
    touchEnd(1, {400, 200});
    touchMove(2, {500, 400});
    touchEnd(2, {500, 400});
    EXPECT_EQ(objects().size(), GetParam() == Variant::Tablet ? 1u : 2u);
}

TEST_P(InkTest, TheEraserCutsInkWithinItsRingAndLeavesShapes)
{
    use("tool_shape", "0");
    drag({600, 200}, {700, 300});
    use("tool_lijn");
    // A rise of 3 over a length of 400 is close enough to level for the line to be made flat.
    drag({300, 400}, {700, 403});
    EXPECT_EQ(lastRect().height(), 0) << "snapped";
    app->myZoomPan->zoom(1);
    // Read after the zoom, because the line's place on the stage depends on the view.
    const QPointF middle = lastRect().center();

    use("tool_eraser");
    // A click 15 below the line is outside the ring and must leave the ink black; the next one, on
    // the line itself, cuts it.
    click(middle + QPointF(0, 15));
    EXPECT_EQ(pixel(middle), 0u);
    click(middle);
    click(objects()[0]->getBounds(stage).bottomLeft());
    EXPECT_EQ(pixel(middle), WHITE);
    // Where two are expected, the cut line still counts as one object beside the shape.
    EXPECT_EQ(objects().size(), GetParam() == Variant::Tablet ? 1u : 2u);
}

TEST_P(InkTest, ASwitchDuringAPressGivesTheMenusBack)
{
    // Tablets have no menus to lock.
    const struct {
        QString tool;
        bool locks;
    } cases[] = {{"tool_pen", GetParam() != Variant::Tablet}, {"tool_eraser", GetParam() != Variant::Tablet}};
    for (const auto& [tool, locks] : cases) {
        use(tool);
        press({300, 300});
        moveTo({340, 320});
        EXPECT_EQ(app->menubar->mouseEnabled(), !locks) << tool.toStdString();
        use("tool_arrow");
        // Checked before the release, so it must be the switch itself that unlocks the menus.
        EXPECT_TRUE(app->menubar->mouseEnabled()) << tool.toStdString();
        release({340, 320});
    }
}

TEST_P(InkTest, WritingLiftedOverAButtonWorksNoButton)
{
    if (GetParam() == Variant::Tablet)
        GTEST_SKIP() << "the tablet's menus are never locked";
    const QPointF undoButton = centerOf(findByName(Icons::ICONUNDO));
    const QPointF eraser = centerOf(findByName("tool_eraser"));
    for (const char* tool : {"tool_potlood", "tool_lijn"}) {
        SCOPED_TRACE(tool);
        use(tool);
        const size_t before = objects().size();
        // Both drags end on a control. If the release worked it, the undo button would take a
        // stroke away and the eraser button would change the tool.
        drag({400, 300}, undoButton);
        drag({400, 350}, eraser);
        EXPECT_EQ(app->myToolManager->getActiveTool(), tool);
        EXPECT_EQ(objects().size(), before + 2);
        EXPECT_TRUE(app->menubar->mouseEnabled());
        click(undoButton);
        EXPECT_EQ(objects().size(), before + 1) << "the menus answer again";
    }
}

TEST_F(DrawingTest, TheEraserCutsLockedAndGroupedInkAndIsNoUndoStep)
{
    use("tool_pen");
    drag({300, 200}, {420, 200});
    drag({300, 240}, {420, 240});
    use("tool_lijn");
    drag({300, 400}, {500, 400});
    objects().back()->setLocked(true);
    ASSERT_EQ(objects().size(), 2u) << "the pen strokes are grouped";

    use("tool_eraser");
    click({360, 200});
    click({400, 400});
    const auto pieces = [&] {
        std::vector<long> moves;
        // Asking for drawn paths by type also reaches the strokes inside the group: three entries
        // come back where the plain list has two objects. Each MOVE_TO starts a separate piece, so
        // a path cut once counts 2.
        for (const auto& object :
             app->currentPage()->smartObjectsLayer()->listObjects({StageObjectTypes::DRAWPATH_OBJECT}))
            moves.push_back(
                std::ranges::count(object.as<StageObjectDrawPath>()->drawPath()->model()->commands, PathData::MOVE_TO));
        return moves;
    };
    // The first pen stroke and the locked line are cut in two, and the second pen stroke is whole.
    // Undo then removes the line, the last step recorded, and the first stroke stays in two
    // pieces.
    EXPECT_EQ(pieces(), (std::vector<long>{2, 1, 2}));
    EXPECT_EQ(pixel({360, 200}), WHITE);
    EXPECT_EQ(pixel({400, 400}), WHITE);
    undo();
    EXPECT_EQ(pieces(), (std::vector<long>{2, 1})) << "undo took the line, not the cuts";
}

TEST_F(DrawingTest, AGroupWhoseInkIsAllErasedGoesWithIt)
{
    use("tool_pen");
    // Strokes of only 10 long let a single click in the middle erase all the ink of one.
    drag({300, 200}, {310, 200});
    drag({320, 200}, {330, 200});
    use("tool_eraser");
    ASSERT_EQ(objects().size(), 1u);
    click({305, 200});
    EXPECT_EQ(objects().size(), 1u);
    click({325, 200});
    EXPECT_TRUE(objects().empty());
    // Going back and forth through the undo steps must not leave the emptied group on the page.
    undo();
    app->myDocumentManager->currentUndoQueue()->redo();
    EXPECT_TRUE(objects().empty());
}

TEST_F(DrawingTest, AnErasedDottedLineIsSavedInDashedPieces)
{
    use("tool_lijnDotted");
    app->myDrawLineEngine->setBrushSize(4);
    drag({300, 400}, {600, 400});
    use("tool_eraser");
    click({450, 400});
    const Ref<StageObject> line = objects().at(0);
    const QString saved = line->saveXML();
    // The original is removed so that the pixels read below come from the loaded copy alone.
    line->destroy();

    const auto copy = app->currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(Xml::parse(saved));
    // Only the cut adds a piece to the path; the dashes are not stored as separate moves.
    EXPECT_EQ(std::ranges::count(copy.as<StageObjectDrawPath>()->drawPath()->model()->commands, PathData::MOVE_TO), 2);
    EXPECT_EQ(pixel({450, 400}), WHITE);
    int inked = 0;
    // Reads 301 points along the line. A count between 100 and 200 means that a good part is
    // inked, but far less than two solid pieces would give.
    for (int x = 300; x <= 600; ++x)
        inked += pixel({double(x), 400}) != WHITE;
    EXPECT_GT(inked, 100) << "both pieces are dashed";
    EXPECT_LT(inked, 200) << "and not solid";
}

TEST_F(DrawingTest, BrushChangesAreKeptAsPreferences)
{
    constexpr Rgb RED = 0xC02020;
    const struct {
        QString tool;
        std::function<void()> change;
        const char* key;
        QJsonValue stored;
    } cases[] = {
        {"tool_potlood", [&] { app->myDraw->setLineColor(RED); }, "toolPotloodColor", qint64(RED)},
        {"tool_pen", [&] { app->myDraw->setBrushSize(12); }, "toolPenBrushSize", 12},
        {"tool_marker", [&] { app->myDraw->setLineColor(RED); }, "toolMarkerColor", qint64(RED)},
        {"tool_mathRecognition", [&] { app->myDraw->setBrushSize(5); }, "toolMathBrushSize", 5},
        {"tool_textRecognition", [&] { app->myDraw->setLineColor(RED); }, "toolTextColor", qint64(RED)},
        {"tool_lijn", [&] { app->myDrawLineEngine->setLineColor(RED); }, "toolLijnColor", qint64(RED)},
        {"tool_lijnDotted", [&] { app->myDrawLineEngine->setBrushSize(7); }, "toolLijnBrushSize", 7},
        {"tool_shape", [&] { app->myShapeEngine->setFillColor(RED); }, "toolShapeFillColor", qint64(RED)},
        {"tool_shape", [&] { app->myShapeEngine->setLineColor(RED); }, "toolShapeColor", qint64(RED)},
        {"tool_shape", [&] { app->myShapeEngine->setBrushSize(9); }, "toolShapeBrushSize", 9},
    };
    // The tool is chosen before the change because one engine serves several tools and the active
    // one decides the key. The dotted line stores its size under the same toolLijn prefix as the
    // plain line.
    for (const auto& [tool, change, key, stored] : cases) {
        use(tool);
        change();
        EXPECT_EQ(PreferenceManager::getInstance()->getProperty(key).toDouble(), stored.toDouble()) << key;
    }
}

TEST_F(DrawingTest, DamagedBrushPreferencesLeaveTheToolsOwnBrush)
{
    use("tool_potlood");
    const BrushSettings own = app->myDraw->getBrushProperties();
    const auto preferences = PreferenceManager::getInstance();
    const struct {
        QJsonValue size, color;
    } cases[] = {{1e308, -5}, {-40, 0x1000000}, {"abc", "red"}, {0, 1e300}};
    for (const auto& [size, color] : cases) {
        preferences->setProperty("toolPotloodBrushSize", size);
        preferences->setProperty("toolPotloodColor", color);
        app->myDraw->loadPreferences();
        EXPECT_EQ(app->myDraw->getBrushProperties().brushSize, own.brushSize)
            << size.toVariant().toString().toStdString();
        EXPECT_EQ(app->myDraw->getBrushProperties().lineColor, own.lineColor)
            << color.toVariant().toString().toStdString();
    }
    // Usable values must still be taken over after the refused ones; otherwise a loader that
    // ignored every preference would pass.
    preferences->setProperty("toolPotloodBrushSize", 24);
    preferences->setProperty("toolPotloodColor", 0xFF0000);
    app->myDraw->loadPreferences();
    EXPECT_EQ(app->myDraw->getBrushProperties().brushSize, 24);
    EXPECT_EQ(app->myDraw->getBrushProperties().lineColor, 0xFF0000u);
}

TEST_F(DrawingTest, EveryToolDraws)
{
    QPointF place(120, 90);
    for (const QString tool : {"tool_potlood", "tool_pen", "tool_marker", "tool_penarrow"}) {
        use(tool);
        wave(place);
        release(place + QPointF(200, 0));
        advance(4s);
        // A click without movement leaves an object too. The pause before it keeps it from being
        // grouped with the wave.
        click(place + QPointF(230, 0));
        place.rx() += 280;
    }
    place = {120, 170};
    for (const QString tool : {"tool_lijn", "tool_lijnDotted", "tool_lijnArrowEnd", "tool_lijnArrowStartEnd"}) {
        use(tool);
        drag(place, place + QPointF(220, 50));
        place.rx() += 280;
    }
    const int shapes = app->myShapeEngine->shapeFactory().shapeCount();
    for (int shape = 0; shape < shapes; ++shape) {
        use("tool_shape", QString::number(shape));
        // Six shapes to a row: shape 8 falls in column 2 of row 1, at (540, 415). Its icon starts
        // 80 further right, just past the 70 wide shape and before the next column at 720.
        place = QPointF(180 + shape % 6 * 180, 300 + shape / 6 * 115); // NOLINT(bugprone-integer-division): the row
        drag(place, place + QPointF(70, 55));
        show(app->myShapeEngine->shapeFactory().getShapeIcon(shape, {.color = 0x3062A4, .fixedRect = true}),
             place + QPointF(80, 0));
    }
    click(QPointF(100, 650));
    // Four waves, four clicks and four lines make the 12; the click at (100, 650) with the shape
    // tool adds none.
    EXPECT_EQ(int(objects().size()), 12 + shapes);
    use("tool_eraser");
    // The eraser goes down through the first wave and the first line, then right along a gentle
    // climb from 230 to 194 at x 520. It is not released, so the picture is taken with the eraser
    // still pressed.
    press({230, 60});
    for (int y = 60; y <= 230; y += 5)
        moveTo({230, double(y)});
    for (int x = 230; x <= 520; x += 5)
        moveTo({double(x), 230.0 - (x - 230) / 8}); // NOLINT(bugprone-integer-division): a whole pixel
    saveScreenshot("drawing-tools");
}

TEST_F(DrawingTest, RecognitionInkGoesToItsObject)
{
    // Writes each call as a word with a space after it, so that one string shows both the order
    // and the number of calls.
    struct Listener final : IRecognition {
        void disableRecognition() override { calls += "disable "; }
        void postponeRecognition() override { calls += "down "; }
        void finishedDrawing(const Ref<DrawingModel>& stroke) override { calls += stroke->toolMode + " "; }
        QString calls;
    };
    const auto object = make<Listener>();
    use("tool_mathRecognition");
    app->myRecognition->enableRecognition(object, {300, 300});
    // The wait lets the stroke begun at the given point end by itself, which gives the first "down
    // math" pair. The drag gives the second, and leaving the tool gives "disable".
    advance(1100ms);
    drag({400, 300}, {450, 320});
    use("tool_arrow");
    EXPECT_EQ(object->calls, "down math down math disable ");
    EXPECT_TRUE(objects().empty());
}

} // namespace
} // namespace vistrel
