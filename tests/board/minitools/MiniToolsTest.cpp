/*
 * Drives the whiteboard's on-screen instruments through simulated presses, drags and clock steps,
 * and checks what they draw, show and remember. The tests share one fixture, which opens an
 * instrument through the manager, swings the pointer round a centre, and reads the strokes back
 * from the page and its renderer. Points are mostly given in an instrument's own coordinates and
 * turned into stage coordinates just before use, so the expected numbers hold whatever the turn,
 * scale or zoom. Time moves only when a test advances it, which makes the one-minute memory of
 * closed tools and the stopwatch readings repeatable. One small test checks the angle snapping as
 * a plain function, with no board.
 */
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/minitools/MathCompass.h"
#include "board/minitools/MiniToolStopwatch.h"
#include "board/minitools/MiniToolStroke.h"
#include "board/minitools/Protractor.h"
#include "board/minitools/Rulers.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/view/ZdDrawPathRenderer.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "boardSupport/BoardTest.h"
#include "core/util/data/DataHelper.h"
#include "platform/data/Values.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QLineF>
#include <QRegularExpression>
#include <cmath>

namespace vistrel {

namespace {

using testing::Contains;

// Matches a point less than half a unit from the expected one, in whichever coordinates the two
// share. The slack absorbs the rounding left by conversions between local and stage space.
MATCHER_P(IsAt, expected, testing::PrintToString(expected))
{
    return QLineF(arg, expected).length() < 0.5;
}

class MiniTools : public BoardTest {
protected:
    // Activates the tool and returns the instance found on the stage. Tool has to be the class
    // that belongs to the id, because the lookup goes by type alone.
    template <class Tool>
    Ref<Tool> open(int id)
    {
        app->myMiniToolsManager->activateTool(id);
        return find<Tool>();
    }

    // Counts the objects on the current page's smart object layer, so anything else placed there
    // would count as a stroke too.
    int strokeCount() const { return int(app->currentPage()->smartObjectsLayer()->listObjects().size()); }

    /// The points of the newest stroke, in the coordinates of that object.
    std::vector<QPointF> lastStroke(const Ref<DisplayObject>& space) const
    {
        const auto renderer = find<ZdDrawPathRenderer>();
        // A copy, so converting the points below leaves the stroke's model as it was.
        auto points = renderer->model()->points();
        for (QPointF& point : points)
            point = space->globalToLocal(renderer->localToGlobal(point));
        return points;
    }

    /// Presses at the point, and carries it round the centre through these angles.
    void swing(QPointF from, QPointF center, const std::vector<double>& degrees)
    {
        QPointF point = from;
        press(from);
        // Each angle is measured from the pressed point, not from the previous step: {90, -10}
        // goes to 90 degrees and then back to 10 degrees on the other side of the start. Positive
        // angles run clockwise on the stage, where y grows downwards. The point is kept so that
        // the release happens where the last move ended.
        for (const double angle : degrees)
            moveTo(point = center + QTransform().rotate(angle).map(from - center));
        release(point);
    }
};

TEST_F(MiniTools, TheToolbarShowsEachOneCentred)
{
    for (int id = 0; id < MiniToolManager::TOOL_COUNT; ++id) {
        click(findByName("miniTools"));
        // The buttons are collected anew on each pass and narrowed to those inside the flyout, so
        // that the index matches the tool id.
        auto buttons = findAll<ZdButton>();
        std::erase_if(buttons,
                      [&](const auto& button) { return !app->myDrawToolbar->miniToolsFlyout()->contains(button); });
        click(buttons.at(id));
        EXPECT_TRUE(buttons.at(id)->checked());
        EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLARROW);
        EXPECT_LT(QLineF(centerOf(find<MiniTool>()), {683, 384}).length(), 2);
        // One resting place per tool id, in stage coordinates. The array has to hold at least
        // TOOL_COUNT entries. Moving each tool away from the centre keeps them apart for the
        // screenshot.
        const QPointF places[] = {{420, 310}, {100, 690}, {1230, 680}, {1030, 310}, {850, 380}};
        find<MiniTool>()->setPosition(app->myMiniToolsManager->getMiniToolsLayer()->globalToLocal(places[id]));
    }
    saveScreenshot("instruments");

    // Closed from the list, each one takes the list away as opening it did.
    for (int id = 0; id < MiniToolManager::TOOL_COUNT; ++id) {
        click(findByName("miniTools"));
        ASSERT_TRUE(app->myDrawToolbar->miniToolsFlyout()->visibleStatus());
        auto buttons = findAll<ZdButton>();
        std::erase_if(buttons,
                      [&](const auto& button) { return !app->myDrawToolbar->miniToolsFlyout()->contains(button); });
        click(buttons.at(id));
        EXPECT_FALSE(buttons.at(id)->checked());
        EXPECT_FALSE(app->myDrawToolbar->miniToolsFlyout()->visibleStatus()) << id;
        EXPECT_EQ(app->myToolManager->getActiveTool(), ToolManager::TOOLARROW);
        // Opened again so that every instrument is on the stage for the resize below.
        app->myMiniToolsManager->activateTool(id);
    }

    resize({1000, 600});
    // One unit of slack is allowed on every side of the 1000 by 600 stage.
    for (const auto& tool : findAll<MiniTool>())
        EXPECT_TRUE(QRectF(-1, -1, 1002, 602).contains(tool->getBounds(stage)));
    app->logoutUser();
    EXPECT_EQ(findAll<MiniTool>().size(), 1);
}

TEST_F(MiniTools, OneThatComesUpUnderAPointerAtRestLightsItsHandleOnlyOnceThePointerMoves)
{
    struct Case {
        MiniToolManager::Id id;
        const char* handle;
        /// Whether the handle shows lit.
        std::function<bool(const MiniTool&)> lit;
    };
    const auto framed = [](const MiniTool& tool) { return tool.find<MovieClip>("dragArea")->currentFrame() == 2; };
    // The ruler and set square show the lit handle by the frame of the handle itself, the
    // protractor by a separate icon becoming visible.
    const std::vector<Case> cases{
        {MiniToolManager::RULER, "dragArea", framed},
        {MiniToolManager::SETSQUARE, "dragArea", framed},
        {MiniToolManager::PROTRACTOR, "moveHitArea",
         [](const MiniTool& tool) { return tool.find<MovieClip>("iconMove")->visible(); }},
    };
    for (const auto& each : cases) {
        // This first opening only serves to learn where the handle lies. The tool is closed again
        // so that the pointer can be put there before it comes up.
        app->myMiniToolsManager->activateTool(each.id);
        const auto tool = find<MiniTool>();
        const QPointF handle = centerOf(tool->find<MovieClip>(each.handle));
        app->myMiniToolsManager->deactiveateTool(each.id);
        advance(100ms);
        // The pointer rests where the handle comes up.
        moveTo(handle);
        app->myMiniToolsManager->activateTool(each.id);
        advance(500ms);
        // Checks the object found at the first opening, so this relies on the second activation
        // bringing the same instance back.
        EXPECT_FALSE(each.lit(*tool)) << each.handle;
        moveTo(handle + QPointF(2, 0));
        advance(100ms);
        EXPECT_TRUE(each.lit(*tool)) << each.handle;
        moveTo({683, 740});
        advance(100ms);
        EXPECT_FALSE(each.lit(*tool)) << each.handle;
        app->myMiniToolsManager->deactiveateTool(each.id);
        advance(100ms);
    }
}

TEST_F(MiniTools, ALineStaysOnTheEdgeOfATurnedRulerOverAZoomedPage)
{
    resize({1920, 1080});
    app->myZoomPan->zoomIn();
    advance(2s);
    const auto ruler = open<RulerMain>(MiniToolManager::RULER);
    // The second angle lies between whole degrees on purpose: -20.4 has to come to rest at -20.
    swing(centerOf(findByName("rotateArea")), ruler->localToGlobal({}), {-10, -20.4});
    EXPECT_EQ(ruler->rotation(), -20);
    app->myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
    drag(ruler->localToGlobal({100, -5}), ruler->localToGlobal({600, 90}));
    // Both ends land on y = 1 in the ruler's space and keep their x, although the pen went from y
    // = -5 to y = 90. Once begun on the edge, a stroke stays there however far the pen strays.
    EXPECT_THAT(lastStroke(ruler), testing::ElementsAre(IsAt(QPointF(100, 1)), IsAt(QPointF(600, 1))));
    EXPECT_EQ(strokeCount(), 1);
    app->myDocumentManager->currentUndoQueue()->undo();
    EXPECT_EQ(strokeCount(), 0);
    // The numbers above the marks are not the edge: a drag there moves the ruler.
    const QPointF before = centerOf(ruler);
    drag(ruler->localToGlobal({100, -22}), ruler->localToGlobal({100, -52}));
    EXPECT_EQ(strokeCount(), 0);
    EXPECT_GT(QLineF(before, centerOf(ruler)).length(), 20);

    app->myToolManager->setActiveToolTo(ToolManager::TOOLMARKER);
    // With the marker chosen, the close button can no longer be found, and a drag over the ruler's
    // face draws instead of moving it.
    EXPECT_FALSE(findByName("buttonDelete"));
    drag(ruler->localToGlobal({100, -50}), ruler->localToGlobal({300, -50}));
    EXPECT_EQ(strokeCount(), 1);
}

TEST(StraightEdge, SnapsToRightAnglesAndWholeDegrees)
{
    // A right angle catches what lies 1.5 degrees away, as 88.5 and 1.5 show, but not 1.9: that
    // goes to the nearest whole degree, so 91.9 becomes 92 and not 90.
    for (const auto [released, rest] : {std::pair{88.5, 90.}, {1.5, 0}, {1.9, 2}, {91.9, 92}, {-88.9, -90}})
        EXPECT_EQ(StraightEdge::snappedRotation(released), rest);
}

TEST_F(MiniTools, AClosedToolKeepsItsScaleForAMinute)
{
    const auto square = open<SetSquareMain>(MiniToolManager::SETSQUARE);
    drag(square->localToGlobal({200, -190}), square->localToGlobal({-100, -420}));
    // The slanted edge is the line x - y = 395 in the square's space: 205 + 190 and -25 + 420.
    // Each point keeps the pen's y and is shifted sideways onto it, so 200 becomes 205 and -100
    // becomes -25.
    EXPECT_THAT(lastStroke(square), testing::ElementsAre(IsAt(QPointF(205, -190)), IsAt(QPointF(-25, -420))));
    drag(centerOf(findByName("scaleArea")), square->localToGlobal({0, -10}));
    click(findByName("buttonDelete"));
    EXPECT_FALSE(find<MiniTool>());
    advance(50s);
    EXPECT_EQ(open<SetSquareMain>(MiniToolManager::SETSQUARE)->scaleX(), 0.5);
    // Seventy seconds after the first closing the reopened square must still be there for its
    // button to be clicked. The minute then starts afresh with the second closing, and 61 seconds
    // later the scale of 0.5 is forgotten.
    advance(20s);
    click(findByName("buttonDelete"));
    advance(61s);
    EXPECT_EQ(open<SetSquareMain>(MiniToolManager::SETSQUARE)->scaleX(), 0.75);
}

TEST_F(MiniTools, TheOneOpenedLastLiesOverTheOthers)
{
    const auto layer = app->myMiniToolsManager->getMiniToolsLayer();
    const auto ruler = open<RulerMain>(MiniToolManager::RULER);
    const auto protractor = open<Protractor>(MiniToolManager::PROTRACTOR);
    EXPECT_GT(layer->getChildIndex(protractor), layer->getChildIndex(ruler));
    // Closed and opened again within the minute, the same ruler comes back over the protractor.
    app->myMiniToolsManager->deactiveateTool(MiniToolManager::RULER);
    // Compares the instances: reopening has to return the very ruler that was closed, not a new
    // one.
    EXPECT_EQ(open<RulerMain>(MiniToolManager::RULER), ruler);
    EXPECT_GT(layer->getChildIndex(ruler), layer->getChildIndex(protractor));
}

TEST_F(MiniTools, TheProtractorDrawsOnItsRimAndEdge)
{
    const auto protractor = open<Protractor>(MiniToolManager::PROTRACTOR);
    // Angles here run anticlockwise from the right, as on the protractor's scale, hence the minus
    // sign for a stage whose y grows downwards.
    const auto at = [&](double radius, double angle) { return protractor->localToGlobal(polarPoint(radius, -angle)); };
    swing(at(330, 60), at(0, 0), {-1.5});
    // A small turn anticlockwise reads as 358 and not as a negative angle.
    EXPECT_THAT(shownTexts(), Contains(QString("358") + QChar(0xB0)));
    swing(at(410, 30), at(0, 0), {-45, -90, -60});
    // The pen starts at 30, reaches 120 and comes back to 90. The arc keeps its widest reach, with
    // one point per degree from 30 to 120 inclusive, which makes 91. It lies at radius 419, though
    // the pen went round at 410.
    ASSERT_EQ(lastStroke(protractor).size(), 91);
    EXPECT_THAT(lastStroke(protractor).front(), IsAt(polarPoint(419, -120)));
    drag(at(100, 180), at(600, 10));
    // The pen ends at radius 600, but the line stops at 419, the radius of the rim.
    EXPECT_THAT(lastStroke(protractor).back(), IsAt(QPointF(419, 2)));

    // A click on the rim without a move leaves no stroke, so only the arc and the line count.
    click(at(410, 50));
    EXPECT_EQ(strokeCount(), 2);
    click(findByName("mcModeButton"));
    swing(at(235, 0), at(0, 0), {90});
    EXPECT_NEAR(findByName("endAngle")->rotation(), 90, 0.01);
    // Through 359 to 1 the arc goes the long way round, from 359 down to 1.
    swing(at(410, 350), at(0, 0), {-9, -11});
    // One point for each degree from 1 to 359.
    ASSERT_EQ(lastStroke(protractor).size(), 359);
    EXPECT_THAT(lastStroke(protractor).front(), IsAt(polarPoint(419, -359)));
    EXPECT_THAT(lastStroke(protractor).back(), IsAt(polarPoint(419, -1)));
    drag(at(235, 130), at(20, 130));
    // The handle is pulled from radius 235 to 20, less than a tenth of the way out, yet the scale
    // goes no lower than 0.4.
    EXPECT_EQ(protractor->scaleX(), 0.4);
    protractor->setScale(0.65);
    saveScreenshot("protractor");
    click(findByName("mcModeButton"));
    // 180 and -180 are the same direction, so the sign is dropped.
    EXPECT_NEAR(std::abs(findByName("endAngle")->rotation()), 180, 0.01);

    // With the pencil too, an arc is one stroke and one step to undo.
    app->myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
    const int before = strokeCount();
    swing(at(410, 30), at(0, 0), {-20, -40});
    EXPECT_EQ(strokeCount(), before + 1);
    app->myDocumentManager->currentUndoQueue()->undo();
    EXPECT_EQ(strokeCount(), before);
}

TEST_F(MiniTools, ATurnedProtractorShownAgainIsCentredAsAnUnturnedOne)
{
    auto protractor = open<Protractor>(MiniToolManager::PROTRACTOR);
    // Taken before any turn, as the position to return to. A turned half circle has other bounds
    // than an upright one, so centring by the turned bounds would give a different position.
    const QPointF centred = protractor->position();
    swing(protractor->localToGlobal(polarPoint(330, -60)), protractor->localToGlobal({}), {45});
    ASSERT_NEAR(protractor->getAngle(), 45, 0.5);
    click(findByName("protractorDelete"));
    advance(10s);
    protractor = open<Protractor>(MiniToolManager::PROTRACTOR);
    EXPECT_NEAR(protractor->getAngle(), 45, 0.5) << "it keeps its turn";
    EXPECT_EQ(protractor->position(), centred);
}

TEST_F(MiniTools, TheCompassDrawsWhereItsPenGoes)
{
    const auto compass = open<MathCompass>(MiniToolManager::COMPASS);
    const QPointF needle = compass->localToGlobal({});
    const QPointF leg = compass->localToGlobal({220, 15});
    drag(leg, leg + QPointF(170, 10), 30);
    ASSERT_GT(compass->getLegDistance(), 100);
    EXPECT_THAT(shownTexts(), Contains(toFixed(DataHelper::roundToDecimal(compass->getLegDistance(), 1, false), 1)));
    swing(centerOf(findByName("rotateButton")), needle, {20});
    // Turning the compass by its button moves it without drawing.
    EXPECT_EQ(strokeCount(), 0);

    click(findByName("flip"));
    app->myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
    app->myDraw->setLineColor(0xFF3700);
    const auto tip = findByName("tip");
    // Read before the swing, because the tip travels with the compass.
    const QPointF start = tip->localToGlobal({});
    swing(tip->localToGlobal({-25, 0}), needle, {90, -10});
    const auto arc = lastStroke(stage);
    // Unlike the protractor's arc, this one keeps the whole path, back over itself: 90 degrees out
    // and 100 back at one point per degree, plus the starting point, make 191.
    EXPECT_EQ(arc.size(), 191);
    EXPECT_THAT(arc.front(), IsAt(start));
    EXPECT_THAT(arc.back(), IsAt(tip->localToGlobal({})));
    // The reading counts from where the pen turned round: from 90 to -10 is -100.
    EXPECT_THAT(shownTexts(), Contains(QString("-100.0") + QChar(0xB0)));
    EXPECT_EQ(pixel(tip->localToGlobal({-70, 0})), 0xFF3700);

    press(tip->localToGlobal({-25, 0}));
    moveTo(needle + QPointF(-100, 100));
    // Changing the tool in mid-stroke, with the pointer still down, ends the arc and keeps it as
    // the second stroke.
    app->myToolManager->setActiveToolTo(ToolManager::TOOLMARKER);
    EXPECT_EQ(strokeCount(), 2);
}

TEST_F(MiniTools, CloseCrossesStayUprightAsTheInstrumentsTurn)
{
    // A cross looks the same after any quarter turn, so only the deviation from the nearest
    // multiple of 90 degrees counts.
    const auto upright = [](const Ref<DisplayObject>& cross) {
        const QLineF across(cross->localToGlobal({}), cross->localToGlobal({10, 0}));
        return std::abs(std::remainder(across.angle(), 90.0)) < 0.5;
    };
    // Each is turned by 45 degrees with its own handle.
    const auto check = [&, this]<class Tool>(int id, const QString& handle, QPointF grip, const QString& close) {
        auto tool = open<Tool>(id);
        const double before = tool->rotation();
        if (!handle.isEmpty())
            grip = tool->globalToLocal(centerOf(tool->template find<DisplayObject>(handle)));
        swing(tool->localToGlobal(grip), tool->localToGlobal({}), {45});
        // Taking the remainder by 360 lets a rotation that has wrapped round, such as -315 for 45,
        // pass as well.
        EXPECT_NEAR(std::remainder(tool->rotation() - before - 45, 360), 0, 1) << close.toStdString();
        EXPECT_TRUE(upright(tool->template find<DisplayObject>(close))) << close.toStdString();
        return tool;
    };
    check.operator()<MathCompass>(MiniToolManager::COMPASS, "rotateButton", {}, "closeButton");
    // Each tool comes up at the centre, so the previous one is closed first to keep it from taking
    // the next press.
    app->myMiniToolsManager->deactiveateTool(MiniToolManager::COMPASS);
    check.operator()<RulerMain>(MiniToolManager::RULER, "rotateArea", {}, "buttonDelete");
    app->myMiniToolsManager->deactiveateTool(MiniToolManager::RULER);
    check.operator()<SetSquareMain>(MiniToolManager::SETSQUARE, "rotateArea", {}, "buttonDelete");
    app->myMiniToolsManager->deactiveateTool(MiniToolManager::SETSQUARE);
    const auto protractor =
        check.operator()<Protractor>(MiniToolManager::PROTRACTOR, {}, {0, -330}, "protractorDelete");
    click(protractor->find<DisplayObject>("mcModeButton"));
    EXPECT_TRUE(upright(protractor->find<DisplayObject>("protractorDelete"))) << "in the full circle";
    EXPECT_EQ(strokeCount(), 0);
}

class GermanMiniTools : public MiniTools {
protected:
    void SetUp() override { startBoard({.locale = "de_DE"}); }
};

TEST_F(GermanMiniTools, TheCompassHeadWritesTheDecimalCommaOfTheLanguage)
{
    const auto compass = open<MathCompass>(MiniToolManager::COMPASS);
    const QPointF needle = compass->localToGlobal({});
    const QPointF leg = compass->localToGlobal({220, 15});
    drag(leg, leg + QPointF(170, 10), 30);
    // The expected text is built with a point and then given the comma, so the test does not
    // depend on the formatter knowing the language.
    const auto withComma = [](double value) { return toFixed(value, 1).replace('.', ','); };
    EXPECT_THAT(shownTexts(), Contains(withComma(DataHelper::roundToDecimal(compass->getLegDistance(), 1, false))));

    app->myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
    swing(findByName("tip")->localToGlobal({-25, 0}), needle, {30, 60, 90});
    // Accepts any angle with one decimal, such as 90,0 followed by the degree sign, but not 90.0.
    // Only the notation matters here, not the value.
    const QRegularExpression drawnAngle(QString("^-?[0-9]+,[0-9]") + QChar(0xB0) + "$");
    EXPECT_THAT(shownTexts(),
                Contains(testing::Truly([&](const QString& text) { return drawnAngle.match(text).hasMatch(); })));
}

TEST_F(MiniTools, TheStopwatchReadsTheClockAndGoesOnAfterAPause)
{
    const auto watch = open<MiniToolStopwatch>(MiniToolManager::STOPWATCH);
    // The buttons lie in a row, 32 units apart: place 0 starts and pauses, place 1 resets.
    const auto pressButton = [&](int place) { click(watch->localToGlobal({69.0 + 32 * place, 263})); };
    pressButton(0);
    // The clock jumps by 61.2 seconds at once and frames run only afterwards, so the time has to
    // come from the clock and not from counting frames.
    Clock::advance(61200);
    advanceFrames();
    pressButton(0);
    advance(5s);
    // One full minute turns the minute hand by 6 degrees. The remaining 1.2 seconds put the other
    // hand near 7.2. The five seconds after the pause would have added 30 degrees had they
    // counted.
    EXPECT_EQ(findByName("minuteHand")->rotation(), 6);
    EXPECT_NEAR(findByName("secondsHand")->rotation(), 7.3, 0.15);
    pressButton(2);
    pressButton(0);
    advance(2s);
    // 61.2 seconds before the pause and 2 after it make 63.2, shown as 01:03.
    EXPECT_THAT(shownTexts(), Contains("01:03"));
    saveScreenshot("stopwatch");
    pressButton(1);
    advance(2s);
    // Reset while running, the watch also stops: two seconds later it still shows zero. The
    // hundredths are a text of their own.
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"00:00", ".00"}));
}

} // namespace

} // namespace vistrel
