/*
 * Checks the thermometer in two layers: first the scale's arithmetic by direct calls, then the
 * tool on a board, through clicks, drags and saved states. On the scale, y 13 is the upper end and
 * y 413 the lower, so 400 units are shared out over the range and the temperature falls as y
 * grows. Locale and configuration must be set before the tool is placed, so the tests place it
 * themselves. The last part drags the tool against the sides of the page on several screen sizes.
 */
#include "board/logic/canvas/ZoomPan.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"
#include "tools/thermometer/ThermometerScale.h"
#include "widgets/ui/choices/ZdCheckbox.h"

#include <QJsonDocument>

namespace vistrel {
namespace {

using ThermometerScale::Ends;

TEST(ThermometerScale, ReadingsSnapsLabelsAndTicksFollowTheEnds)
{
    // Forty degrees over 400 units make 10 units a degree. At y 215 that is 30 - 202 / 10 = 9.8,
    // which snaps to 10 degrees at y 213.
    const Ends celsius{.min = -10, .max = 30};
    EXPECT_EQ(ThermometerScale::reading(215, celsius, 1), 9.8);
    EXPECT_EQ(ThermometerScale::snappedY(215, celsius), 213);
    EXPECT_EQ(ThermometerScale::reading(213, {.min = -30, .max = 30}, 1), 0);
    // Halves go up, also below zero.
    EXPECT_EQ(ThermometerScale::snappedY(13 + 12.5 * 10, celsius), 13 + 12 * 10);
    // This height means -2.5 degrees. Going up gives -2, at 32 degrees below the top; rounding
    // away from zero would give -3.
    EXPECT_EQ(ThermometerScale::snappedY(13 + 32.5 * 10, celsius), 13 + 32 * 10);
    // A height above the scale is held at its upper end.
    EXPECT_EQ(ThermometerScale::snappedY(-50, celsius), 13);

    struct Row {
        Ends ends;
        double spacing, perTick, ticks;
        int labels;
        double pitch;
    };
    // The tick picture is 400 * 80 / (range / perTick) high: for -20 to 80 with 2 degrees a tick,
    // 32000 / 50 = 640. The label count is the range divided by the spacing, here 100 / 20 = 5,
    // which puts the labels 400 / 5 = 80 apart.
    for (const Row& row : {Row{celsius, 10, 1, 800, 4, 100}, Row{{.min = -30, .max = 50}, 10, 1, 400, 8, 50},
                           Row{{.min = -20, .max = 80}, 20, 2, 640, 5, 80}}) {
        EXPECT_EQ(ThermometerScale::tickArtHeight(row.ends, row.perTick), row.ticks);
        EXPECT_EQ(ThermometerScale::labelCount(row.ends, row.spacing), row.labels);
        EXPECT_EQ(ThermometerScale::labelY(1, row.labels) - ThermometerScale::labelY(0, row.labels), row.pitch);
        // Labels are numbered from 0 at the upper end, so the label whose number equals the count
        // stands at the lower end. A scale with a count of 4 therefore has five labels.
        EXPECT_EQ(ThermometerScale::labelValue(row.labels, row.ends, row.spacing), row.ends.min);
    }
    // Equal, reversed, not-a-number, huge and infinite ends must be refused, since the arithmetic
    // divides by the range between them.
    for (const Ends bad :
         {Ends{.min = 20, .max = 20}, Ends{.min = 30, .max = -10}, Ends{.min = NAN, .max = 1},
          Ends{.min = 0, .max = 1e300}, Ends{.min = -1e12, .max = 30}, Ends{.min = 0, .max = INFINITY}})
        EXPECT_FALSE(bad.valid());
}

TEST(ThermometerScale, TheDifferenceIsCutToOneDecimal)
{
    struct Row {
        double first, second;
        const char* text;
    };
    // 1.25 is cut to 1.2, yet 10.7 - 10, which comes out just below 0.7 in floating point, must
    // still read 0.7. The singular word goes by the cut value: 1.05 becomes 1 and takes it, 1.1
    // does not. Equal readings get no word, but a difference cut to 0 keeps its own.
    for (const Row& row :
         {Row{20, 25, "5 colder"}, Row{25, 20, "5 warmer"}, Row{20, 20, "0"}, Row{21.5, 20.25, "1.2 warmer"},
          Row{10, 10.7, "0.7 colder"}, Row{-0.04, 0, "0 colder"}, Row{-3.5, 2.25, "5.7 colder"},
          Row{21, 20, "1 warmer one"}, Row{20, 21.05, "1 colder one"}, Row{20, 21.1, "1.1 colder"}})
        EXPECT_EQ(ThermometerScale::differenceText(row.first, row.second,
                                                   {" warmer", " colder", " warmer one", " colder one"}),
                  row.text)
            << row.first << ' ' << row.second;
    // Negative zero must not show a minus sign.
    EXPECT_EQ(ThermometerScale::readingText(-0.0, "C"), "0 °C");
    EXPECT_EQ(ThermometerScale::readingText(21.5, "F"), "21.5 °F");
    // Pupils read the decimal sign of their language.
    EXPECT_EQ(ThermometerScale::readingText(-2.5, "C", "de_DE"), "-2,5 °C");
    EXPECT_EQ(ThermometerScale::differenceText(21.5, 20.25, {" warmer", " colder", "", ""}, "nl_NL"), "1,2 warmer");
}

// Works in the coordinates of the container that holds the movers, in which the scale runs from y
// 13 to 413. A test that places or reopens the tool again must renew host and content.
class Thermometer : public ToolTest {
protected:
    void place()
    {
        host = placeTool(296);
        content = findByName("moverMC")->parent();
    }
    QPointF at(double x, double y) const { return content->localToGlobal({x, y}); }
    // Goes through the XML that the tool really saves, and load takes the same way back, so the
    // conversion is tested along with the state.
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    void load(const QJsonObject& json)
    {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(json)));
    }
    double labelY(int label) const { return findByName(QString("textLabel%1").arg(label))->y(); }
    // Leaves the pointer down, so a test can look at the reading during the drag and release it
    // later. The first mover goes to the pointer's own height wherever it was gripped: moved to
    // 215 it reads 9.8.
    void dragFirst(double y)
    {
        press(at(40, findByName("moverMC")->y() + 9));
        moveTo(at(40, y));
    }

    Ref<StageObjectTool> host;
    Ref<DisplayObject> content;
};

// Follows the first mover through a drag, clicks on the glass, a changed lower end and the switch
// to readings between whole degrees.
TEST_F(Thermometer, TheMoverReadsSnapsAndTheGlassSetsIt)
{
    place();
    for (int label = 1; label <= 5; ++label)
        EXPECT_EQ(labelY(label), 9 + 100 * (label - 1));
    EXPECT_TRUE(findByText("-10"));
    EXPECT_FALSE(findByName("textLabel6"));
    EXPECT_EQ(findByName("meterScale")->height(), 800);
    EXPECT_TRUE(findByText("12 °C"));
    EXPECT_FALSE(findByName("moverMC2"));

    dragFirst(215);
    // The exact reading shows while the pointer is down; the snap to a whole degree comes with the
    // release.
    EXPECT_TRUE(findByText("9.8 °C"));
    release(at(40, 215));
    EXPECT_EQ(findByName("moverMC")->y(), 213);
    EXPECT_TRUE(findByText("10 °C"));

    // Clicks exactly on the two ends of the scale leave the mover where it is.
    for (const double edge : {13.0, 413.0}) {
        click(at(116, edge));
        EXPECT_EQ(findByName("moverMC")->y(), 213);
    }
    // y 62 means 25.1 degrees, which snaps to 25 at y 63.
    click(at(116, 62));
    EXPECT_EQ(findByName("moverMC")->y(), 63);
    EXPECT_TRUE(findByText("25 °C"));
    EXPECT_EQ(findByName("quickLevelMask")->y(), 72);

    click(findByText("Min."));
    click(findByText("-30"));
    EXPECT_TRUE(findByText("-30"));
    // The range is now 60 degrees, so the picture of 80 ticks shrinks to about 533.
    EXPECT_EQ(findByName("meterScale")->height(), 400 * 80 / 60.0);
    click(findByName("settingsButton"));
    // Turns the snapping off, so the mover stays where it is let go: 30 - 287 * 60 / 400 = -13.05,
    // shown as -13.1.
    click(findByText("Whole numbers"));
    dragFirst(300);
    release(at(40, 300));
    EXPECT_NEAR(findByName("moverMC")->y(), 300, 1e-9);
    EXPECT_TRUE(findByText("-13.1 °C"));
    saveScreenshot("thermometer-296-menu");
}

// Both the comparison box and the difference box can show or hide the difference, and the one
// clicked last wins.
TEST_F(Thermometer, ComparesTheSecondMoverAndTheLastBoxDecides)
{
    place();
    click(findByText("Comparison"));
    EXPECT_TRUE(findByName("moverMC2"));
    EXPECT_TRUE(findByText("6 °C"));
    EXPECT_TRUE(findByText("6 degrees warmer"));
    // The second mover keeps its grip.
    press(at(250, 253 + 3));
    // Gripped 3 units below its y, the second mover keeps that distance and lands on 103, not 106.
    // That is 21 degrees, so the first mover at 12 is 9 colder.
    moveTo(at(250, 103 + 3));
    release(at(250, 103 + 3));
    EXPECT_EQ(findByName("moverMC2")->y(), 103);
    EXPECT_TRUE(findByText("9 degrees colder"));
    saveScreenshot("thermometer-296-comparison");

    click(findByName("settingsButton"));
    click(findByText("Show difference"));
    EXPECT_FALSE(findByText("9 degrees colder"));
    // Unticking and ticking the comparison brings the difference back although its own box was
    // unticked before.
    click(findByText("Comparison"));
    click(findByText("Comparison"));
    EXPECT_TRUE(findByText("9 degrees colder"));
    click(findByText("Comparison"));
    click(findByText("Show difference"));
    EXPECT_TRUE(findByText("9 degrees colder"));
    EXPECT_FALSE(findByName("moverMC2"));
    click(findByText("Show temperature"));
    EXPECT_FALSE(findByText("12 °C"));

    host = reopen(host);
    // The old container belonged to the tool before it was reopened, so it is looked up again.
    content = findByName("moverMC")->parent();
    EXPECT_FALSE(findByText("12 °C"));
    // The comparison box, unticked, decides on reopening.
    EXPECT_FALSE(findByText("9 degrees colder"));
    EXPECT_EQ(state()["mover2"], 103);
}

// Loads states with missing keys, null boxes, impossible ends and a mover off the scale, and
// compares what the tool then saves with its start state.
TEST_F(Thermometer, AStateOpensWhatItHoldsWithSoundEnds)
{
    place();
    const QJsonObject start = state();
    QJsonObject saved = QJsonDocument::fromJson(R"({"verschilZichtbaarCheckbox": true, "heleGetallenCheckbox": false,
        "tempZichtbaarCheckbox": true, "warmKoudZichtbaarCheckbox": true, "minValue": 0, "maxValue": 20,
        "mover1": 260.4, "mover2": -900})")
                            .object();
    // A state without any of its keys opens the start view; one that lacks a key keeps only that one at its start.
    load(QJsonObject{{"teacher", "kept"}});
    EXPECT_EQ(state()["mover1"], start["mover1"]);
    EXPECT_EQ(state()["teacher"], "kept");
    host->destroy();
    for (const char* key : {"mover2", "verschilZichtbaarCheckbox", "maxValue"}) {
        place();
        // A fresh copy for each pass, so that only one key is missing at a time.
        QJsonObject lacking = saved;
        lacking.remove(key);
        load(lacking);
        QJsonObject expected = saved;
        expected[key] = start[key];
        // The saved -900 lies above the scale and comes back as 13, its upper end. Only when the
        // key itself is missing does the start value apply.
        expected["mover2"] = key == QString("mover2") ? start["mover2"] : QJsonValue(13);
        EXPECT_EQ(jsonText(state()), jsonText(expected)) << key;
        // Removes the tool so that the lookups by name in the next pass find the new one.
        host->destroy();
    }
    // A box saved as null is one the state lacks: it takes its start value, not an untick.
    for (const char* key :
         {"verschilZichtbaarCheckbox", "heleGetallenCheckbox", "tempZichtbaarCheckbox", "warmKoudZichtbaarCheckbox"}) {
        place();
        QJsonObject nulled = saved;
        nulled[key] = QJsonValue::Null;
        load(nulled);
        EXPECT_EQ(state()[key].toBool(), start[key].toBool()) << key;
        host->destroy();
    }

    // Ends that make no scale keep the start scale; the movers and the check boxes open as saved all the same.
    for (const auto& [low, high] : {std::pair{20.0, 20.0}, {30.0, -10.0}, {0.0, 1e300}}) {
        place();
        QJsonObject odd = saved;
        odd["minValue"] = low;
        odd["maxValue"] = high;
        load(odd);
        EXPECT_EQ(state()["minValue"], start["minValue"]) << low << " " << high;
        EXPECT_EQ(state()["maxValue"], start["maxValue"]) << low << " " << high;
        EXPECT_EQ(state()["mover1"], 260.4) << low << " " << high;
        EXPECT_EQ(state()["verschilZichtbaarCheckbox"], true) << low << " " << high;
        EXPECT_EQ(state()["heleGetallenCheckbox"], false) << low << " " << high;
        // On the start scale of -10 to 30, y 260.4 reads 30 - 24.74, shown as 5.3. The second
        // mover, held at the top, reads 30, which makes the difference 24.7.
        EXPECT_TRUE(findByText("5.3 °C")) << low << " " << high;
        EXPECT_TRUE(findByText("24.7 degrees colder")) << low << " " << high;
        host->destroy();
    }

    place();
    saved["teacher"] = "kept";
    load(saved);
    EXPECT_EQ(state()["mover1"], 260.4);
    EXPECT_EQ(state()["mover2"], 13);
    EXPECT_EQ(state()["teacher"], "kept");
    EXPECT_TRUE(findByText("7.6 °C"));
    EXPECT_TRUE(findByText("20 °C"));
    // The difference is taken from the rounded readings: 20 - 7.6 = 12.4. The unrounded 12.37
    // would have been cut to 12.3.
    EXPECT_TRUE(findByText("12.4 degrees colder"));
}

TEST_F(Thermometer, AStateWithAnEndFarPastAnyScaleKeepsTheStartView)
{
    place();
    const QJsonObject start = state();
    load(QJsonDocument::fromJson(R"({"verschilZichtbaarCheckbox": true, "heleGetallenCheckbox": false,
        "tempZichtbaarCheckbox": true, "warmKoudZichtbaarCheckbox": true, "minValue": 0, "maxValue": 1e300,
        "mover1": 13, "mover2": 413})")
             .object());
    EXPECT_EQ(state()["maxValue"], start["maxValue"]);
    EXPECT_FALSE(findByText("1e+300 °C"));
    EXPECT_TRUE(findByText("30"));
}

// The starting scale runs from -20 to 80 with two degrees a tick, hence the height of 640 and
// labels 80 apart.
TEST_F(Thermometer, ReadsFahrenheitInTheUnitedStates)
{
    UserConfig::locale = "en_US";
    place();
    EXPECT_EQ(findByName("meterScale")->height(), 640);
    EXPECT_EQ(labelY(6) - labelY(5), 80);
    EXPECT_TRUE(findByText("-20"));
    EXPECT_TRUE(findByText("35 °F"));
    click(findByText("Max."));
    click(findByText("120"));
    // The mover keeps its height when an end changes and is read anew. At y 193 it gave 80 - 45 =
    // 35; with 120 as the upper end it gives 120 - 180 * 140 / 400 = 57.
    EXPECT_TRUE(findByText("57 °F"));
    saveScreenshot("thermometer-296-fahrenheit");
}

TEST_F(Thermometer, AScaleOfHalfStepsReadsWithTheGermanDecimalComma)
{
    UserConfig::locale = "de_DE";
    // Must come before the tool is placed. With a spacing of 2.5, the label below 30 is 27.5,
    // which needs a decimal sign.
    changeConfig(296, [](QJsonObject& config) { config["labelSpacing"] = 2.5; });
    place();
    EXPECT_TRUE(findByText("27,5"));
    EXPECT_FALSE(findByText("27.5"));
}

TEST_F(Thermometer, ItsMenuFitsTheToolInEveryLanguage)
{
    for (const char* locale : {"da_DK", "de_DE", "nb_NO", "nl_NL", "sv_SE"}) {
        UserConfig::locale = locale;
        place();
        const QRectF tool = host->getBounds(stage);
        EXPECT_LE(findByName("settingsButton")->getBounds(stage).right(), tool.right()) << locale;
        if (UserConfig::locale == "de_DE") {
            // Found by name, because the visible text changes with the language.
            click(findByName("verschilZichtbaar"));
            click(findByName("settingsButton"));
            saveScreenshot("thermometer-296-german");
        }
        host->destroy();
    }
}

struct Screen {
    QSize size;
    Variant variant;
};

// Sets the screen size before it starts the board, so that the board is laid out for that size. It
// starts the board itself and does not call ToolTest::SetUp.
class ThermometerOnAScreen : public ToolTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        resize(GetParam().size);
        startBoard({.variant = GetParam().variant});
    }
};

TEST_P(ThermometerOnAScreen, DraggedPastAnySideOfThePageItsRowOfControlsStopsAtTheSide)
{
    const auto host = placeTool(296);
    // Measured anew at each call, because the row moves with the tool. Without controls it gives
    // an empty rectangle, which the assertion below rules out.
    const auto row = [&] { return host->controlsOnStage().value_or(QRectF()); };
    ASSERT_FALSE(row().isEmpty());
    const QRectF page = app->myZoomPan->pageOnStage().value_or(QRectF());
    key('S');
    // Held by the middle of the row and let go at the screen's right side, then at its left.
    drag(row().center(), {stage->stageWidth() - 2.0, row().center().y()});
    // Half a unit past the side is allowed for rounding. The check after it asks that the row
    // comes within 3 units, so stopping far too early fails as well.
    EXPECT_LE(row().right(), page.right() + 0.5);
    EXPECT_GT(row().right(), page.right() - 3) << "it goes as far as it can";
    saveScreenshot(QString("thermometer-296-at-the-right-%1").arg(stage->stageWidth()));
    drag(row().center(), {2, row().center().y()});
    EXPECT_GE(row().left(), page.left() - 0.5);
    EXPECT_LT(row().left(), page.left() + 3);
    // Carried up over the tabs, where the place held stops just below them, the row stops at the page's top.
    drag(row().center(), {row().center().x(), 2});
    EXPECT_GE(row().top(), page.top() - 0.5);
    EXPECT_LT(row().top(), page.top() + 3);
    // Moving the tool up must not push the row out at the left, where the drag before had left it.
    EXPECT_GE(row().left(), page.left() - 0.5);
}

// Runs the test once for each of the three screens, two with the desktop variant and one with the
// tablet's.
INSTANTIATE_TEST_SUITE_P(Screens, ThermometerOnAScreen,
                         testing::Values(Screen{{1366, 768}, Variant::Desktop}, Screen{{1920, 1080}, Variant::Desktop},
                                         Screen{{1280, 800}, Variant::Tablet}));

} // namespace
} // namespace vistrel
