/*
 * Tests the coordinate plane tool at three levels. Plain tests call the geometry, the settings
 * text and the figure text directly; the CoordinatePlane tests put the tool on the stage, drive it
 * by taps and presses, and mostly read the result back from its saved state; the tablet tests
 * check where its row of controls may lie. Both texts are positional, so expectations pick values
 * out with section() and depend on the order of the fields. One unit of extent is 100 grid units,
 * so an extent of 4 reaches grid coordinate 400.
 */
#include "board/logic/canvas/CanvasEngine.h"
#include "board/view/MainSystemHolder.h"
#include "boardSupport/ToolTest.h"
#include "platform/data/Values.h"
#include "tools/xySimple/rules/FigureRecord.h"
#include "tools/xySimple/rules/XYSettings.h"
#include "widgets/ui/bars/ZdBarItem.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/pickers/PickerSlot.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

using namespace XYSettings;

// Nineteen fields parted by blanks. Fields 4 to 7 and the last are flags for one choice, the step
// of the numbers; fields 13 to 16 are the extents in the order right, up, left, down; field 17 is
// the coordinates flag. A field inserted before the end would shift those that the section() calls
// below read.
const QString START_SETTINGS =
    "true true true true true false false false true true false false false 4 2 4 2 false false";

TEST(XYSettings, GeometryTapsAndLabels)
{
    // The start plane is 800 by 400 in the grid. Its origin lies 400 * 0.95625 = 382.5 right of
    // the corner and 200 * 0.95625 = 191.25 below it, which gives 425 and 267.5.
    const Geometry start = Geometry::of({});
    EXPECT_DOUBLE_EQ(start.scale, 0.95625);
    EXPECT_EQ(start.corner(), QPointF(42.5, 76.25));
    EXPECT_EQ(start.origin(), QPointF(425, 267.5));
    // The tallest plane does not fill 90 % of the tool's height, which would lay its lowest line under the strip.
    const Geometry tallest = Geometry::of({8, 8, 6, 6});
    // 0.40125 is what 90 % of the height would give: 0.9 * 535 / 1200, for six units up and six
    // down. The next check keeps the lowest line at least 10 above the strip, which begins at 500.
    EXPECT_LT(tallest.scale, 0.40125);
    EXPECT_LE(tallest.corner().y() + tallest.height() * tallest.scale, 490);
    EXPECT_DOUBLE_EQ(numberSize(10, 0.40125), 9.63);
    EXPECT_EQ(Geometry::of({1000000, 4, 2, 2}).extents.right, 8);

    // Turns a grid point into a pixel and back, so the cases can be written in grid units. Results
    // snap to multiples of 10, and a tie in x goes to the larger value: 15 gives 20, while -15
    // gives -10. The edge is judged before the snapping, since 400.2 is refused although it would
    // round to 400.
    const auto tapAt = [&](double x, double y) { return start.tap(start.pixel({x, y})); };
    EXPECT_EQ(tapAt(14.9, 0), QPoint(10, 0));
    EXPECT_EQ(tapAt(15, 0), QPoint(20, 0));
    EXPECT_EQ(tapAt(-15, -15.1), QPoint(-10, -20));
    EXPECT_EQ(tapAt(396, 0), QPoint(400, 0));
    EXPECT_FALSE(tapAt(400.2, 0));
    EXPECT_FALSE(Geometry::of({0, 4, 2, 2}).tap(Geometry::of({0, 4, 2, 2}).pixel({-0.5, 0})));

    // A label shows grid value * step / 100: with step 5, 100 becomes 5 and 50 becomes 2.5.
    EXPECT_EQ(coordinateLabel({100, 50}, divisor(5)), "(5,2.5)");
    EXPECT_EQ(coordinateLabel({100, 50}, divisor(1)), "(1,0.5)");
    EXPECT_EQ(coordinateLabel({100, 50}, divisor(100)), "(100,50)");
    EXPECT_EQ(coordinateLabel({50, -30}, divisor(5)), "(2.5,-1.5)");
    // Norwegian and German use the comma as decimal mark, so a semicolon parts the two numbers.
    // The German case shows that this holds for whole numbers too.
    EXPECT_EQ(coordinateLabel({50, -30}, divisor(5), "nb_NO"), "(2,5;-1,5)");
    EXPECT_EQ(coordinateLabel({100, 0}, divisor(5), "de_DE"), "(5;0)");
}

TEST(XYSettings, TheSettingsTextReadsBackBounded)
{
    EXPECT_EQ(Settings{}.toText(), START_SETTINGS);
    // The flag in field 5 selects step index 1 and the one in field 12 tick style 3; the extents
    // 1000000 and -3 are bounded to 8 and 0. The false passed as second argument does not override
    // the true in field 17.
    const Settings read = Settings::fromText("true false true true false true false false true false false false true "
                                             "1000000 -3 0 6 true",
                                             false);
    EXPECT_EQ(std::tuple(read.millimeter, read.stepIndex, read.tickStyle, read.coord), std::tuple(false, 1, 3, true));
    EXPECT_EQ(std::tuple(read.extents.right, read.extents.up, read.extents.left, read.extents.down),
              std::tuple(8, 0, 0, 6));
    // Keeping fields 0 to 16 cuts off the coordinates flag, so the second argument supplies it.
    EXPECT_TRUE(Settings::fromText(START_SETTINGS.section(' ', 0, 16), true).coord);
    // None of the flags in fields 4 to 7 is set; the last field alone selects step index 4.
    EXPECT_EQ(Settings::fromText(
                  "true true true true false false false false true true false false false 4 2 4 2 false true", false)
                  .stepIndex,
              4);
}

TEST(FigureRecord, WritesItsFieldsAndReadsOnlyWholePointLists)
{
    FigureRecord line = FigureRecord::startingAt({-100, 50}, 8, 0, 0, false);
    line.addPoint({200, 50});
    EXPECT_EQ(line.toText(), "-100;50;1;1;0;1;obj;-100 50 200 50;8;0;0;0.8;false;1");
    EXPECT_EQ(FigureRecord::fromText(line.toText())->toText(), line.toText());
    // Each text lacks a usable point list: no eighth field, an odd count of numbers, a word that
    // is no number, no text at all, an empty list. Such a record is refused as a whole, while a
    // bad value in another field is only bounded, as the next case shows.
    for (const char* broken : {"1;2;1;1;0;1;obj", "1;2;1;1;0;1;obj;10 20 30;8;0;0;0.8;false;1",
                               "1;2;1;1;0;1;obj;10 x;8;0;0;0.8;false;1", "", "1;2;1;1;0;1;obj;;8"})
        EXPECT_FALSE(FigureRecord::fromText(broken)) << broken;
    // Empty fields take 1, 1 and 0. The coordinate 1e12 comes down to 100000, 5000 to 32 and 7 to
    // 1, while -1 rises to 0 and 33554431 becomes 16777215. What follows the fourteenth field is
    // dropped, and a single point is enough for a list.
    const auto bounded = FigureRecord::fromText("1;2;;;;1;obj;10 1e12;5000;-1;33554431;7;true;1;extra");
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->toText(), "1;2;1;1;0;1;obj;10 100000;32;0;16777215;1;true;1");
}

class CoordinatePlane : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        host = placeTool(567);
    }
    Ref<ToolAppBase> tool() const { return host->tool(); }
    /// A tap at a grid point of the current extents.
    void tap(QPointF point, const Extents& extents = {})
    {
        // The pixel is worked out from the extents passed in and not read from the tool. Once a
        // test has changed the extents it must pass the new ones, or the tap lands on another grid
        // point.
        click(tool()->localToGlobal(contentOrigin() + Geometry::of(extents).pixel(point)));
    }
    /// The page lies at the origin of the content area, which the menu strip's row does not move.
    QPointF contentOrigin() const { return tool()->globalToLocal(findByName("xyPage")->localToGlobal({0, 0})); }
    // Saves and parses anew on each call, so a check sees what would be stored at that moment.
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(tool()->saveState())); }
    QStringList figures() const
    {
        QStringList texts;
        for (const auto& figure : state()["objDraw"].toArray())
            texts.append(figure.toString());
        return texts;
    }
    std::vector<Ref<ZdButton>> buttons() const
    {
        // Tests address the result by position: 2 draws two-point figures, 3 and 4 shapes with
        // several corners, and back() opens the settings. A button added or moved in the tool
        // changes what those numbers mean.
        std::vector<Ref<ZdButton>> found;
        std::ranges::copy_if(findAll<ZdButton>(), std::back_inserter(found),
                             [&](const auto& button) { return tool()->contains(button); });
        return found;
    }
    void load(const QJsonObject& object) { tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(object))); }

    Ref<StageObjectTool> host;
};

TEST_F(CoordinatePlane, StartsWithItsAxesAndDrawsEachKindOfFigure)
{
    for (const char* number : {"-20", "-15", "-10", "-5", "5", "10", "15", "20", "O"})
        EXPECT_TRUE(findByText(number)) << number;
    EXPECT_EQ(state()["settings"], START_SETTINGS);
    EXPECT_FALSE(findByText("New shape"));
    tap({100, 50});
    // -14.9 snaps to -10. Before any button is chosen, each tap makes a figure of its own with one
    // point.
    tap({-14.9, 0});
    EXPECT_EQ(figures().join('|'),
              "100;50;1;1;0;1;obj;100 50;8;0;0;0.8;false;1|-10;0;1;1;0;1;obj;-10 0;8;0;0;0.8;false;1");

    // Two taps complete a segment, so the third starts figure 3, which stays at one point when the
    // next button is chosen. It still counts as a figure, also after reopening.
    click(buttons()[2]);
    tap({-100, 50});
    tap({200, 50});
    tap({0, -100});
    EXPECT_EQ(figures().at(2), "-100;50;1;1;0;1;obj;-100 50 200 50;8;0;0;0.8;false;1");
    EXPECT_EQ(figures().at(3).section(';', 7, 7), "0 -100");

    click(buttons()[3]);
    EXPECT_TRUE(findByText("New shape"));
    for (const QPointF corner : {QPointF(-300, -100), QPointF(-200, -150), QPointF(-300, -190)})
        tap(corner);
    EXPECT_EQ(figures().at(4).section(';', 7, 7), "-300 -100 -200 -150 -300 -190");
    // Both points lie past the right edge at 400, so neither may start a figure.
    tap({400.2, 0});
    tap({500, 0});
    EXPECT_EQ(figures().size(), 5);
    saveScreenshot("xySimple-567-figures");

    host = reopen(host);
    EXPECT_EQ(figures().size(), 5);
    EXPECT_EQ(figures().at(2), "-100;50;1;1;0;1;obj;-100 50 200 50;8;0;0;0.8;false;1");
}

TEST_F(CoordinatePlane, ExtentsStayInRangeAndFiguresKeepTheirPoints)
{
    tap({-300, 50});
    click(buttons().back());
    saveScreenshot("xySimple-567-settings");
    // Left starts at 4, so the fourth press reaches 0 and turns the button off. Up starts at 2 and
    // reaches its bound of 6 after four presses; the two left over must change nothing.
    for (int press = 0; press < 4; ++press)
        click(findByName("leftDecrease"));
    EXPECT_FALSE(findByName("leftDecrease").as<ZdButton>()->buttonEnabled());
    EXPECT_TRUE(findByText("-0"));
    for (int press = 0; press < 6; ++press)
        click(findByName("upIncrease"));
    EXPECT_FALSE(findByName("upIncrease").as<ZdButton>()->buttonEnabled());
    EXPECT_EQ(state()["settings"].toString().section(' ', 13, 16), "4 6 0 2");
    // The point now lies outside a plane that ends at 0 on the left, yet narrowing the plane
    // neither deletes nor moves it. Its label is still worked out from the stored point: -300 * 5
    // / 100 = -15 and 50 * 5 / 100 = 2.5.
    EXPECT_EQ(figures().at(0).section(';', 7, 7), "-300 50");
    click(findByText("Show coordinates"));
    EXPECT_TRUE(findByText("(-15,2.5)"));
    saveScreenshot("xySimple-567-shrunk");
}

TEST_F(CoordinatePlane, BrushChoicesReachOnlyTheOpenFigure)
{
    const auto item = [&](int index) {
        std::vector<Ref<ZdBarItem>> found;
        std::ranges::copy_if(findAll<ZdBarItem>(), std::back_inserter(found),
                             [&](const auto& bar) { return tool()->contains(bar); });
        return found.at(std::size_t(index));
    };
    // Opens the picker of one bar item and takes a slot by its position. The two counts make sure
    // that a single flyout was open while the slot was looked up, and that the choice closed it.
    const auto choose = [&](int index, int slot) {
        click(item(index));
        EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);
        click(findAll<PickerSlot>().at(std::size_t(slot)));
        EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
    };
    click(buttons()[3]);
    tap({0, 0});
    tap({100, 0});
    tap({100, 100});
    // Choosing another button ends the first shape, so the next taps build a second figure. Item 2
    // then turns its field 12 to true and item 0 takes its field 8 from 8 to 1, while the first
    // figure keeps both.
    click(buttons()[4]);
    tap({-100, 0});
    tap({-200, 0});
    tap({-200, -100});
    choose(2, 12);
    saveScreenshot("xySimple-567-filled");
    choose(0, 0);
    EXPECT_EQ(figures().at(0).section(';', 8, 12), "8;0;0;0.8;false");
    EXPECT_EQ(figures().at(1).section(';', 8, 8), "1");
    EXPECT_EQ(figures().at(1).section(';', 12, 12), "true");
    // Opening a second picker closes the first, so one remains. A press elsewhere closes that one
    // without waiting for the release.
    click(item(1));
    click(item(0));
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 1);
    press(tool()->localToGlobal(contentOrigin() + QPointF(600, 100)));
    EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
}

TEST_F(CoordinatePlane, TheSettingsFlyoutPointsAtItsButton)
{
    const auto page = ZdFlyoutArea::pageOnStage();
    ASSERT_TRUE(page);
    const auto button = findByName("settingsButton");
    // Where the tool was placed, and with the button just inside the page's right edge, where the box moves left to
    // stay on the page.
    for (const bool atEdge : {false, true}) {
        if (atEdge) {
            // The distance that brings the button's right edge to 4 inside the page: with the page
            // ending at 1000 and the button at 700 it is 296.
            const double way = page->right() - 4 - button->getBounds(stage).right();
            const auto holder = host->parent();
            // The host's x is in its parent's units. Taking the difference of two converted points
            // cancels the parent's offset and leaves only its scale.
            host->setX(host->x() + (holder->globalToLocal({way, 0}) - holder->globalToLocal({0, 0})).x());
        }
        click(button);
        const auto open = ZdFlyoutArea::openOnes();
        ASSERT_EQ(open.size(), 1U);
        const QRectF at = button->getBounds(stage);
        // The flyout's own origin serves as its tip. It has to stay within the button's width even
        // when the box, its last child, has been moved sideways.
        const double tip = open.front()->localToGlobal({0, 0}).x();
        EXPECT_TRUE(at.left() <= tip && tip <= at.right()) << tip << " beside " << at.left() << ", at edge " << atEdge;
        EXPECT_TRUE(page->contains(open.front()->back()->getBounds(stage))) << atEdge;
        if (atEdge)
            saveScreenshot("xySimple-567-settings-at-edge");
        // The flyout must be closed before the next pass, whose first click would otherwise close
        // it instead of opening it.
        click(button);
        EXPECT_EQ(ZdFlyoutArea::visibleItems(), 0);
    }
}

TEST_F(CoordinatePlane, TheStepNumbersStandClearOfTheNextCircle)
{
    click(findByName("settingsButton"));
    const auto open = ZdFlyoutArea::openOnes();
    ASSERT_EQ(open.size(), 1U);
    const auto radios = findAll<ZdRadioButton>();
    std::vector<QRectF> steps;
    for (const QString& label : {QString("1"), QString("5"), QString("10"), QString("20"), QString("100")}) {
        const auto found = std::ranges::find_if(
            radios, [&](const auto& radio) { return radio->label() == label && tool()->contains(radio); });
        ASSERT_NE(found, radios.end()) << label.toStdString();
        steps.push_back((*found)->getBounds(stage));
    }
    // The labels above are listed from left to right, because each gap is measured from the right
    // edge of the one before. A number wrapped onto a new row would give a negative gap and fail.
    for (std::size_t index = 1; index < steps.size(); ++index)
        EXPECT_GE(steps[index].left() - steps[index - 1].right(), 8) << index;
    EXPECT_TRUE(open.front()->back()->getBounds(stage).contains(steps.back()));
}

TEST_F(CoordinatePlane, NoPartOfThePlaneLiesUnderTheMenuStrip)
{
    // Right, up, left and down, with the numbers of step 1; a plane as tall as it may be, and a small one whose x axis
    // is its lowest line, with the numbers under it.
    for (const char* extents : {"1 2 0 2", "8 6 8 6", "1 1 0 0", "4 2 4 2", "0 6 1 0", "8 0 8 0"}) {
        SCOPED_TRACE(extents);
        const QString settings = QString("true true true true false false false false true true false false false %1 "
                                         "false true")
                                     .arg(extents);
        const auto read = onceReady(readTool(567, QJsonObject{{"settings", settings}, {"objDraw", QJsonArray{}}}));
        const auto tool = read->tool();
        // The fixture's own tool stands on the stage as well and has a page of the same name, so a
        // search by name alone could measure the wrong one.
        const auto plane = [&] {
            for (const auto& found : findAll<DisplayObject>())
                if (found->name() == "xyPage" && tool->contains(found))
                    return found;
            return Ref<DisplayObject>();
        }();
        ASSERT_TRUE(plane);
        const QRectF drawn = plane->getBounds(tool);
        // The tool's menu strip takes the last 35 of its 535.
        EXPECT_LE(drawn.bottom(), 500.01);
        EXPECT_GE(drawn.top(), -0.01);
        if (QString(extents) == "1 2 0 2")
            saveScreenshot("xySimple-567-tall");
        read->destroy();
    }
}

TEST_F(CoordinatePlane, FiguresThatLostTheirSettingsComeBackOnTheStartPlane)
{
    // The state has no settings at all. The tool falls back to the start settings and still takes
    // the figure, rather than dropping the whole state.
    load({{"objDraw", QJsonArray{"100;50;1;1;0;1;obj;100 50;8;0;0;0.8;false;1"}}});
    EXPECT_EQ(state()["settings"], START_SETTINGS);
    EXPECT_EQ(figures(), QStringList{"100;50;1;1;0;1;obj;100 50;8;0;0;0.8;false;1"});
}

TEST_F(CoordinatePlane, AStateIsBoundedAndAppliedOnce)
{
    // The extents 1000000 and -1 are bounded to 8 and 0, and the last field, absent here, is
    // written out as false. Of the three figures only the first has a point list, so one remains.
    load({{"settings", "true true true true false false false true true false false false true 1000000 6 0 -1 true"},
          {"objDraw", QJsonArray{"100;50;1;1;0;1;obj;100 50;8;0;0;0.8;false;1", "1;1;1;1;0;1;obj", "garbage"}},
          {"other", 7}});
    EXPECT_EQ(state()["settings"],
              "true true true true false false false true true false false false true 8 6 0 0 true false");
    EXPECT_EQ(figures().size(), 1);
    EXPECT_TRUE(findByText("(100,50)"));
    click(buttons().back());
    saveScreenshot("xySimple-567-loaded");
    // A state leaves the arrows as they were; one at its bound turns off at its first press and changes nothing.
    for (const char* arrow : {"rightIncrease", "upIncrease", "leftDecrease", "downDecrease"}) {
        const auto button = findByName(arrow).as<ZdButton>();
        EXPECT_TRUE(button->buttonEnabled()) << arrow;
        click(button);
        EXPECT_FALSE(button->buttonEnabled()) << arrow;
    }
    EXPECT_EQ(state()["settings"].toString().section(' ', 13, 16), "8 6 0 0");
    EXPECT_TRUE(findByName("rightDecrease").as<ZdButton>()->buttonEnabled());
    // Only the first state counts: if this second one were applied, its empty list would leave no
    // figure.
    load({{"settings", START_SETTINGS}, {"objDraw", QJsonArray{}}});
    EXPECT_EQ(figures().size(), 1);
    // The object returned by state() is not const, so Qt's operator[] puts a null under a missing
    // key. A key that was not saved therefore equals a default QJsonValue.
    EXPECT_EQ(state()["other"], QJsonValue());
}

using PlaneOnTablet = OnTablet<ToolTest>;

TEST_F(PlaneOnTablet, ItsRowOfControlsStaysOnThePageAboveTheBar)
{
    // The tablet's screen is less wide than the page: the page ends above the bar, and the band below it hides what
    // lies there as the bar does.
    const double foot = app->plainFoot();
    // Unless the page ends more than 10 above the bar, a row stopping at the one could not be told
    // from a row stopping at the other.
    ASSERT_LT(foot, stage->stageHeight() - app->getMenuBarHeight() - 10);
    const auto host = placeTool(567);
    // A function and not a value, because the row moves during the drag and has to be measured
    // again. A tool without controls gives an empty rectangle, which the next check catches.
    const auto row = [&] { return host->controlsOnStage().value_or(QRectF()); };
    ASSERT_FALSE(row().isEmpty());
    EXPECT_LE(row().bottom(), foot + 0.5);
    dragRowDownOverTheBar(row);
    saveScreenshot("xySimple-567-tablet-at-the-foot");
    EXPECT_LE(row().bottom(), foot + 0.5);
    EXPECT_GT(row().bottom(), foot - 3) << "it goes down as far as it can";
}

TEST_F(PlaneOnTablet, ALessonKeepsItWhereItWasUnlessItsControlsLieBelowTheLowestWorkAreas)
{
    const auto readAt = [&](double y) {
        return onceReady(
            readTool(QString(R"(<object objectType="externalApplication" saveStateEnabled="false" scaleX="1" )"
                             R"(scaleY="1" x="60" y="%1" id="567"/>)")
                         .arg(y)));
    };
    const auto holder = app->mainSystemHolder;
    const auto rowInCanvas = [&](const Ref<StageObjectTool>& host) {
        const QRectF row = host->controlsOnStage().value_or(QRectF());
        return QRectF(holder->globalToLocal(row.topLeft()), holder->globalToLocal(row.bottomRight()));
    };
    // Placed at y = 0, the tool shows how far the top of its row lies below its own origin, and
    // each case subtracts that. If it were 300, a row top of 1000 would need y = 700.
    const auto atTop = readAt(0);
    const QRectF start = rowInCanvas(atTop);
    ASSERT_FALSE(start.isEmpty());
    atTop->destroy();
    // The lowest work areas end two heights of one below the middle one's top.
    const double gridFoot = 2.0 * app->myCanvasEngine->canvasHeight();
    const double underTheBar = holder->globalToLocal({0, stage->stageHeight() - app->getMenuBarHeight() + 2}).y();
    // Where the row's top comes to lie as saved, in the canvas, and whether the tool stays there.
    for (const auto& [top, kept] :
         {std::pair{underTheBar, true}, {gridFoot - 5, true}, {gridFoot, false}, {1e5, false}}) {
        SCOPED_TRACE(top);
        const double y = top - start.top();
        const auto host = readAt(y);
        // The row's top decides: 5 above the foot of the lowest work areas the tool stays as
        // saved, exactly at the foot it is raised until the row's bottom meets it. The x position
        // stays 60 either way.
        if (kept)
            EXPECT_DOUBLE_EQ(host->y(), y);
        else
            EXPECT_NEAR(rowInCanvas(host).bottom(), gridFoot, 0.01);
        EXPECT_DOUBLE_EQ(host->x(), 60);
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
