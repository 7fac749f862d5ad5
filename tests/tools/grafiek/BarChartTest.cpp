/*
 * Checks the bar chart's number rules directly and then the placed chart tools 290 and 374 through
 * simulated input. The rule tests call plain functions for percentages, axis bounds and presses.
 * The tool tests go through the BarCharts fixture, whose host member holds the tool under test:
 * open places one, retype and pressPlot act on it, and state and load pass its saved state through
 * XML and JSON. After a reopen, host has to be replaced by the tool that comes back, because
 * buttons, state and load work on whatever host holds.
 */
#include "board/controller/UIController.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/grafiek/rules/BarChartRules.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vistrel {
namespace {

using namespace BarChartRules;

TEST(BarChartRules, PercentagesAreCutAndUnreadableValuesGiveNone)
{
    // Shares are cut after one decimal, not rounded: 2 of 3 is 66.66…, which rounding would turn
    // into 66.7%. The texts may therefore add up to 99.9%.
    EXPECT_EQ(percentageTexts({2, 1}), QStringList({"66.6%", "33.3%"}));
    EXPECT_EQ(percentageTexts({1, 1, 1}), QStringList({"33.3%", "33.3%", "33.3%"}));
    // A total of zero must not be divided by, so every share reads 0%.
    EXPECT_EQ(percentageTexts({0, 0}), QStringList({"0%", "0%"}));
    // One unreadable value is not a number, and it makes the whole total unusable: the 3 beside it
    // also reads 0%.
    EXPECT_EQ(percentageTexts({readValue("2..5"), 3}), QStringList({"0%", "0%"}));
    EXPECT_EQ(readValue("2,5"), 2.5);
    EXPECT_EQ(readValue(""), 0);
    EXPECT_TRUE(std::isnan(readValue(",")));
    EXPECT_EQ(percentageTexts({2, 1}, "nl_NL"), QStringList({"66,6%", "33,3%"}));
    EXPECT_EQ(percentageTexts({1, 1e308, 2}), QStringList({"0%", "100%", "0%"}));
    // The plain sum of these two exceeds the largest double and would be infinite, yet each share
    // has to come out as half.
    EXPECT_EQ(percentageTexts({1e308, 1e308}), QStringList({"50%", "50%"}));
}

TEST(BarChartRules, TheAxisStaysWithinItsInputsAndLabelsFromItsMinimum)
{
    for (const char* typed : {"", "0", "00"})
        EXPECT_EQ(maximumFromText(typed), 1) << typed;
    EXPECT_EQ(maximumFromText("1500"), 999);
    EXPECT_EQ(minimumFromText("1500"), 999);
    const Axis fifteen{0, 15};
    // The axis has ten steps, so label n stands at minimum + n * (maximum - minimum) / 10: for 0
    // to 15, label 3 is 3 * 1.5 = 4.5.
    EXPECT_EQ(QStringList({fifteen.label(1), fifteen.label(3), fifteen.label(9)}), QStringList({"1.5", "4.5", "13.5"}));
    EXPECT_EQ(fifteen.label(9, "sv_SE"), "13,5");
    const Axis raised = Axis::bounded(5, 10);
    EXPECT_EQ(QStringList({raised.label(0), raised.label(1), raised.label(9), raised.label(10)}),
              QStringList({"5", "5.5", "9.5", "10"}));
    // A share is the part of the axis below a value: (7.5 - 5) / (10 - 5) = 0.5. Values under the
    // minimum give 0 rather than a negative height.
    EXPECT_EQ(raised.share(7.5), 0.5);
    EXPECT_EQ(raised.share(2), 0);
    // The minimum is held at least one below the maximum, so 12 under a maximum of 10 becomes 9
    // and the range can't be empty or reversed.
    EXPECT_EQ(Axis::bounded(12, 10).minimum, 9);
    EXPECT_EQ(Axis::bounded(-3, -5).maximum, 1);
    EXPECT_EQ(Axis::bounded(0, 1e9).maximum, 999);
    // The third argument replaces the cap of 999 that applies to typed maximums, so that a larger
    // saved maximum can be kept.
    EXPECT_EQ(Axis::bounded(0, 1e12, MAX_SAVED_AXIS).maximum, MAX_SAVED_AXIS);
}

TEST(BarChartRules, APressSetsTheColumnUnderIt)
{
    struct Case {
        QPointF at;
        RoundMode mode;
        int column;
        const char* text;
    };
    const Axis axis;
    // The expected values fit a plot 400 high with y growing downwards: y 310 is (400 - 310) / 400
    // * 10 = 2.25, a tie that goes up to 2.5 in halves and down to 2 in whole numbers, while y 300
    // is 2.5 and becomes 3. At x 400 the press still counts for the last of the four columns,
    // index 3.
    for (const auto& [at, mode, column, text] :
         {Case{{150, 280}, RoundMode::Halves, 1, "3"}, Case{{150, 310}, RoundMode::Halves, 1, "2.5"},
          Case{{400, 0}, RoundMode::Halves, 3, "10"}, Case{{150, 310}, RoundMode::WholeNumbers, 1, "2"},
          Case{{150, 300}, RoundMode::WholeNumbers, 1, "3"}}) {
        const auto value = dragged(at, 4, axis, mode);
        ASSERT_TRUE(value);
        EXPECT_EQ(std::pair(value->column, value->text), std::pair(column, QString(text)));
    }
    EXPECT_EQ(dragged({150, 310}, 4, axis, RoundMode::Halves, "de_DE")->text, "2,5");
    // A press on the very left edge belongs to no column and gives no value at all.
    EXPECT_FALSE(dragged({0, 200}, 4, axis, RoundMode::Halves));
    // The foot of the plot stands for the axis minimum, here 5, not for zero.
    EXPECT_EQ(dragged({10, 400}, 4, Axis{5, 10}, RoundMode::Halves)->text, "5");
    EXPECT_EQ(storedText(QJsonValue::Null), "0");
    EXPECT_EQ(storedText(-4), "0");
    EXPECT_EQ(storedText(2.5, "da_DK"), "2,5");
    // What the value inputs take: digits and a decimal sign, never an exponent, and the same number read back.
    for (const double stored : {1e308, 1.5e21, 1.25e-7, 123456789e25}) {
        // The value goes to text and back, so the digits written out must be enough to give
        // exactly the same double, however long the text gets.
        const QString text = storedText(stored);
        EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
        EXPECT_EQ(readValue(text), stored) << text.toStdString();
    }
    EXPECT_EQ(storedText(1e308).size(), 309);
    EXPECT_EQ(storedText(1.25e-7, "nl_NL"), "0,000000125");
    // JSON has no way to write NaN, so it is saved as null, which storedText reads back as "0".
    EXPECT_TRUE(savedValue(NAN).isNull());
}

class BarCharts : public ToolTest {
protected:
    void open(int id) { host = placeTool(id); }
    // Throws when no text field has this name, so a wrong name ends the test with that name in the
    // message instead of a null reference.
    Ref<TextField> field(const QString& name) const
    {
        auto found = findByName(name).as<TextField>();
        if (!found)
            throw std::runtime_error("No field " + name.toStdString());
        return found;
    }
    QString text(const QString& name) const { return field(name)->text(); }
    // The click gives the field the focus, and the old text is selected and deleted before typing.
    // The separate delete matters when text is empty, since typing nothing would leave the
    // selection standing.
    void retype(const QString& name, const QString& text)
    {
        click(field(name));
        key('A', Qt::ControlModifier);
        key(Keyboard::BACKSPACE);
        type(text);
    }
    /// Presses land on whole pixels, so ties are tried in the rules alone.
    void pressPlot(QPointF at) { click(findByName("overlay")->localToGlobal(at)); }
    // The board has buttons of its own, so only those inside the tool are taken. The tests rely on
    // their order: 0 removes a column, 1 adds one, 2 shows bars and pie, 3 the pie alone and 4 the
    // bars alone.
    std::vector<Ref<ZdButton>> buttons() const
    {
        std::vector<Ref<ZdButton>> found;
        std::ranges::copy_if(findAll<ZdButton>(), std::back_inserter(found),
                             [&](const auto& button) { return host->tool()->contains(button); });
        return found;
    }
    QJsonObject state() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    // Takes JSON for readability but hands the tool XML, as a saved page does. Text that is not
    // valid JSON parses to an empty object, so a typing error here loads an empty state without a
    // message.
    void load(const char* json) const
    {
        host->tool()->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(QJsonDocument::fromJson(json).object())));
    }

    Ref<StageObjectTool> host;
};

TEST_F(BarCharts, ColumnsComeAndGoWithTheirValues)
{
    open(290);
    EXPECT_EQ(state()["columnCount"], 6);
    EXPECT_EQ(text("gval1") + " " + text("gval9"), "1 9");
    ASSERT_EQ(buttons().size(), 5U);
    EXPECT_TRUE(buttons()[2]->checked());
    retype("value1", "2");
    retype("value2", "1");
    EXPECT_EQ(text("percentage1") + " " + text("percentage2"), "66.6% 33.3%");
    saveScreenshot("grafiek-290-both");
    // Seven presses from six columns would pass zero, so this also shows that one column always
    // stays. The twelve presses below do the same for the upper limit of ten.
    for (int press = 0; press < 7; ++press)
        click(buttons()[0]);
    EXPECT_EQ(state()["columnCount"], 1);
    EXPECT_FALSE(findByName("value2"));
    for (int press = 0; press < 12; ++press)
        click(buttons()[1]);
    EXPECT_EQ(state()["columnCount"], 10);
    // The second column was hidden and came back with its 1: removing a column keeps its value.
    EXPECT_EQ(state()["columnValue"].toArray().at(1), 1);

    click(buttons()[3]);
    EXPECT_TRUE(buttons()[3]->checked());
    host = reopen(host);
    EXPECT_TRUE(buttons()[3]->checked());
    EXPECT_EQ(state()["pieChart"], true);
    EXPECT_EQ(state()["staafMC"], false);
    EXPECT_EQ(text("value2"), "1");
    saveScreenshot("grafiek-290-pie");
}

TEST_F(BarCharts, TheAxisAndPressesOnThePlotSetValues)
{
    open(290);
    click(buttons()[4]);
    // Under the largest maximum the inner labels, such as 899.1, still fit their room beside the ticks.
    retype("gval10", "999");
    // Clicking another field takes the focus from the axis input, which is when its text is
    // brought within bounds.
    click(field("value1"));
    for (int line = 1; line < 10; ++line) {
        const auto label = field(QString("gval%1").arg(line));
        EXPECT_LE(label->textWidth() + 4, label->width()) << label->text().toStdString();
    }
    // An emptied input shows the maximum it gave once it loses the focus, in its box of before, to be typed into again.
    const double boxHeight = field("gval10")->height();
    // The order counts: 15 comes last because the labels checked after the loop, 1.5 and 13.5, are
    // those of an axis up to 15.
    for (const auto& [typed, shown] :
         {std::pair("1500", "999"), std::pair("00", "1"), std::pair("", "1"), std::pair("15", "15")}) {
        retype("gval10", typed);
        EXPECT_GE(field("gval10")->height(), boxHeight) << "while the user types " << typed;
        click(field("value1"));
        EXPECT_EQ(text("gval10"), shown) << typed;
        EXPECT_EQ(field("gval10")->height(), boxHeight) << typed;
    }
    EXPECT_EQ(text("gval1") + " " + text("gval9"), "1.5 13.5");
    // The numbers of the two axis inputs stand clear of their boxes' right frames, beside which the ticks begin.
    for (const char* axisInput : {"gval0", "gval10"}) {
        const auto input = field(axisInput);
        const auto last = input->getCharBoundaries(int(input->text().size()) - 1);
        ASSERT_TRUE(last) << axisInput;
        EXPECT_GE(input->width() - last->right(), 4) << axisInput;
    }
    retype("gval10", "10");
    // Two presses bring six columns down to four, so that x 150 lies in the second one, as in the
    // rule test.
    for (int press = 0; press < 2; ++press)
        click(buttons()[0]);
    pressPlot({150, 280});
    EXPECT_EQ(text("value2"), "3");
    // One pixel above the tie at 310: (400 - 309) / 400 * 10 = 2.275, which is nearer to 2.5 than
    // to 2.
    pressPlot({150, 309});
    EXPECT_EQ(text("value2"), "2.5");
    const QPointF placed = host->position();
    // A drag that starts on the plot sets values, so it must not move the tool along with it.
    drag(findByName("overlay")->localToGlobal({50, 100}), findByName("overlay")->localToGlobal({350, 300}));
    EXPECT_EQ(host->position(), placed);
    // The axis inputs keep their presses from the tool's drag, as the value inputs do.
    int reached = 0;
    // A press that bubbles up from an input would reach this listener on the host, where a drag of
    // the tool could begin.
    host->addEventListener(MouseEvent::MOUSE_DOWN, {unowned, [&] { ++reached; }});
    for (const char* axisInput : {"gval0", "gval10", "value1"}) {
        const QPointF at = field(axisInput)->localToGlobal({4, 4});
        press(at);
        release(at);
    }
    EXPECT_EQ(reached, 0);
    // No click follows here: the labels already follow the axis while the user is typing. From 5
    // to 10 a step is 0.5, so the first label reads 5.5.
    retype("gval0", "5");
    EXPECT_EQ(text("gval1"), "5.5");
    saveScreenshot("grafiek-290-bars");
    host = reopen(host);
    EXPECT_EQ(text("gval0") + " " + text("gval10"), "5 10");
}

TEST_F(BarCharts, TheAxisNumbersBesideThePieReadAsLargeAsBesideTheBarsAlone)
{
    // A 4:3 page stands smaller on the screen, and the plot beside the pie smaller again.
    app->myUIcontroller->canvasMode43();
    open(290);
    advance(1s);
    // The height on the screen of a line of an inner number and of the top input.
    const auto shown = [this] {
        // Both corners are converted to the stage before subtracting, so the result includes the
        // scaling of the page and of the plot, which a font size would not show.
        std::vector<double> heights;
        for (const char* name : {"gval5", "gval10"}) {
            const auto label = field(name);
            const auto glyph = label->getCharBoundaries(0);
            heights.push_back(
                glyph ? label->localToGlobal(glyph->bottomLeft()).y() - label->localToGlobal(glyph->topLeft()).y() : 0);
        }
        return heights;
    };
    const auto beside = shown();
    saveScreenshot("grafiek-290-both-4-3");
    // Grown, each number is whole: its line is not cut at the foot of its field.
    for (int line = 1; line <= 10; ++line) {
        const auto label = field(QString("gval%1").arg(line));
        EXPECT_LE(label->textHeight() + TextField::GUTTER, label->height() + 0.5) << line;
    }
    click(buttons()[4]);
    const auto alone = shown();
    for (std::size_t number = 0; number < beside.size(); ++number)
        EXPECT_GE(beside[number], alone[number] * 0.95) << number;
    click(buttons()[2]);
    // Switching to the bars alone and back has to give exactly the first sizes, so they can't
    // build on the sizes of the previous mode.
    EXPECT_EQ(shown(), beside);
    // Long numbers still take a smaller size together rather than run into the ticks or out of their boxes.
    retype("gval10", "999");
    click(field("value1"));
    for (int line = 1; line <= 10; ++line) {
        const auto label = field(QString("gval%1").arg(line));
        EXPECT_LE(label->textWidth() + 4, label->width()) << label->text().toStdString();
    }
}

TEST_F(BarCharts, TheAxisInputsStandInsideThePlotsFrame)
{
    open(290);
    const auto menu = findByName("mainMenu");
    ASSERT_TRUE(menu);
    // Beside the pie the inputs grow; alone the plot fills the room down to the menu bar.
    for (const auto& [mode, frameName] : {std::pair(2U, "frameBesidePie"), std::pair(4U, "frame")}) {
        click(buttons()[mode]);
        const auto frame = findByName(frameName);
        ASSERT_TRUE(frame && frame->visible()) << frameName;
        // Frame, menu and inputs are all measured in the host's coordinates, since they sit in
        // different parents and their own positions can't be compared.
        const QRectF around = frame->getBounds(host);
        EXPECT_LT(around.bottom(), menu->getBounds(host).top()) << frameName;
        EXPECT_GE(around.top(), host->tool()->getFixedBounds().top()) << frameName;
        for (const char* maximum : {"10", "999"}) {
            retype("gval10", maximum);
            click(field("value1"));
            for (const char* name : {"gval0", "gval10"}) {
                const QRectF input = field(name)->getBounds(host);
                EXPECT_TRUE(around.contains(input))
                    << frameName << " " << maximum << " " << name << ": " << input.top() << " to " << input.bottom()
                    << " in " << around.top() << " to " << around.bottom();
            }
            // Nor do they touch the numbers on the lines next to theirs.
            const auto glyph = [this](const char* name) {
                // Takes the box of the first digit rather than of the field, whose empty margin
                // may overlap a neighbour without anything touching on the screen.
                const auto label = field(name);
                const QRectF boundaries = label->getCharBoundaries(0).value();
                return QRectF(label->localToGlobal(boundaries.topLeft()),
                              label->localToGlobal(boundaries.bottomRight()));
            };
            // y grows downwards: label 9 lies just below the top input and label 1 just above the
            // bottom one, so both differences are positive while there is a gap.
            const double clearAbove = glyph("gval9").top() - field("gval10")->getBounds(stage).bottom();
            const double clearBelow = field("gval0")->getBounds(stage).top() - glyph("gval1").bottom();
            EXPECT_GE(clearAbove, 3) << frameName << " " << maximum;
            EXPECT_GE(clearBelow, 3) << frameName << " " << maximum;
        }
    }
}

TEST_F(BarCharts, TheChartAloneKeepsItsInputsInsideItsPanel)
{
    open(374);
    // The panel is the chart's outline, drawn with a line 2 wide round the tool's area.
    const QRectF panel = host->tool()->getFixedBounds().adjusted(1, 1, -1, -1);
    std::vector<QString> inputs{"gval0", "gval10"};
    for (int column = 1; column <= 10; ++column)
        inputs.push_back(QString("value%1").arg(column));
    for (const char* maximum : {"10", "999"}) {
        retype("gval10", maximum);
        click(field("value1"));
        for (const QString& name : inputs) {
            const QRectF input = field(name)->getBounds(host);
            EXPECT_TRUE(panel.contains(input)) << maximum << " " << name.toStdString() << ": " << input.top() << " to "
                                               << input.bottom() << " in " << panel.top() << " to " << panel.bottom();
        }
    }
}

TEST_F(BarCharts, NumbersReadWithTheDecimalSignOfTheClass)
{
    UserConfig::locale = "de_DE";
    open(290);
    retype("gval10", "15");
    EXPECT_EQ(text("gval1") + " " + text("gval9"), "1,5 13,5");
    retype("value1", "1");
    // On an axis to 15 this is (400 - 305) / 400 * 15 = 3.56, which goes to 3.5. With the 1 beside
    // it the shares are 1 / 4.5 and 3.5 / 4.5, cut to 22,2% and 77,7%.
    pressPlot({100, 305});
    EXPECT_EQ(text("value2"), "3,5");
    EXPECT_EQ(text("percentage1") + " " + text("percentage2"), "22,2% 77,7%");
    host = reopen(host);
    EXPECT_EQ(text("value2"), "3,5");
}

TEST_F(BarCharts, AStateIsBoundedAndAppliesOnce)
{
    open(290);
    load(R"({"columnCount": 12, "columnValue": [1, null, 2.5], "maxValueY": 0, "pieChart": true, "staafMC": true})");
    // A chart takes its state once, so nothing of this second one may show. From the first, 12
    // columns became 10 and the maximum 0 became 1, while 2.5 stays although it is above that
    // maximum.
    load(R"({"columnCount": 2, "columnValue": [], "maxValueY": 20})");
    EXPECT_EQ(state()["columnCount"], 10);
    EXPECT_EQ(text("value3"), "2.5");
    EXPECT_EQ(text("gval10"), "1");
    EXPECT_TRUE(buttons()[2]->checked());

    host->destroy();
    open(374);
    EXPECT_EQ(state()["columnValue"].toArray().size(), 10);
    retype("value7", "6");
    // Four values for ten columns: the columns past the end of the list keep what they had, such
    // as the 6 typed in the seventh. Keys the chart doesn't know are carried along into the next
    // save.
    load(R"({"columnValue": [1, 2, 3, 4], "maxValueY": 20, "extra": "kept"})");
    EXPECT_EQ(text("value4") + " " + text("value7") + " " + text("gval1"), "4 6 2");
    EXPECT_EQ(state()["extra"], "kept");
    EXPECT_FALSE(state().contains("columnLabel")) << "no key that the state did not have";
    host->tool()->closeTool();
    host->tool()->resumeTool();
    retype("gval10", "10");
    // This chart works in whole numbers: y 310 is 2.25 and gives 2, y 299 is 2.525 and gives 3.
    pressPlot({30, 310});
    EXPECT_EQ(text("value1"), "2");
    pressPlot({30, 299});
    EXPECT_EQ(text("value1"), "3");
    saveScreenshot("grafiek-374");
}

TEST_F(BarCharts, ValuesComeBackWhenTheirMaximumOrCountWasLost)
{
    const QString values = R"("columnValue": [4, 5.5, 3, 3.5, 0, 7.5])";
    for (const QString& rest :
         {QString(R"("columnCount": 6)"), QString(R"("maxValueY": 20)"),
          QString(R"("columnCount": -1, "maxValueY": 20)"), QString(R"("columnCount": "x", "maxValueY": 20)")}) {
        open(290);
        // A count that is absent, negative or no number is taken from the length of the value
        // list, here 6, and an absent maximum becomes 10. The temporary bytes live until the call
        // returns, so the pointer into them stays valid.
        load(("{" + values + ", " + rest + "}").toUtf8().constData());
        EXPECT_EQ(jsonText(state()["columnValue"]), "[4,5.5,3,3.5,0,7.5]") << rest.toStdString();
        EXPECT_EQ(state()["columnCount"], 6) << rest.toStdString();
        EXPECT_EQ(text("value6"), "7.5") << rest.toStdString();
        EXPECT_EQ(state()["maxValueY"], rest.contains("maxValueY") ? 20 : 10) << rest.toStdString();
        host->destroy();
    }
    // Names, count, maximum and mode that lost their values come back with the values as at the start, and so does
    // the count the chart starts with when it was lost with them.
    for (const auto& [count, columns, zeros] :
         {std::tuple{R"("columnCount": 4, )", 4, "[0,0,0,0]"}, std::tuple{"", 6, "[0,0,0,0,0,0]"}}) {
        open(290);
        load((QString("{") + count +
              R"("columnLabel": ["Mon", "Tue", "Wed", "Thu"], "maxValueY": 2000, "staafMC": true})")
                 .toUtf8()
                 .constData());
        EXPECT_EQ(state()["columnCount"], columns);
        EXPECT_EQ(state()["maxValueY"], 2000);
        // The four saved names are filled up to ten with the column numbers, although fewer
        // columns are shown.
        EXPECT_EQ(jsonText(state()["columnLabel"]), R"(["Mon","Tue","Wed","Thu","5","6","7","8","9","10"])");
        EXPECT_EQ(jsonText(state()["columnValue"]), zeros);
        EXPECT_EQ(state()["pieChart"], false);
        host->destroy();
    }
}

TEST_F(BarCharts, ASavedMaximumAboveWhatTheInputTakesStays)
{
    open(290);
    load(R"({"columnCount": 2, "columnValue": [500, 1500], "maxValueY": 2000, "pieChart": false, "staafMC": true})");
    EXPECT_EQ(text("gval10"), "2000");
    EXPECT_EQ(text("gval1") + " " + text("gval2") + " " + text("gval9"), "200 400 1800");
    EXPECT_EQ(state()["maxValueY"], 2000);
    saveScreenshot("grafiek-290-saved-maximum");
    // Typing a bottom keeps the saved top, and one typed at the top is held to what the input takes.
    retype("gval0", "100");
    EXPECT_EQ(state()["maxValueY"], 2000);
    retype("gval10", "1500");
    EXPECT_EQ(state()["maxValueY"], 999);
}

TEST_F(BarCharts, NumbersTooLargeToAddUpKeepTheirSharesAndWedges)
{
    open(290);
    load(R"({"columnCount": 3, "columnValue": [1, 1e308, 2], "maxValueY": 10, "pieChart": true, "staafMC": false})");
    EXPECT_EQ(text("percentage1") + " " + text("percentage2") + " " + text("percentage3"), "0% 100% 0%");
    const QImage shown = screenshot();
    const QPointF middle = findByName("pie")->getBounds(stage).center();
    // The second value is practically the whole total, so its wedge fills the circle. The sample
    // is taken 30 pixels below the middle, away from the point where wedges meet.
    EXPECT_EQ(shown.pixelColor(QPoint(int(middle.x()), int(middle.y()) + 30)), QColor(0xFFC300)) << "second column";
}

TEST_F(BarCharts, AValueThatIsNoNumberReopensAsTheZeroItShows)
{
    for (const int id : {374, 290}) {
        SCOPED_TRACE(id);
        open(id);
        retype("value1", "7777777777");
        retype("value2", "3,53,5");
        EXPECT_EQ(state()["columnValue"].toArray().at(1), QJsonValue::Null);
        // The first reopening turns the saved null into 0, and the second shows that what was
        // saved then stays the same.
        for (int round = 0; round < 2; ++round) {
            host = reopen(host);
            EXPECT_EQ(text("value2"), "0");
            const QJsonArray saved = state()["columnValue"].toArray();
            EXPECT_EQ(saved.at(0), 7777777777.0);
            EXPECT_EQ(saved.at(1), 0) << "after reopening " << round + 1;
            EXPECT_EQ(saved.size(), id == 374 ? 10 : 6);
            for (const auto& value : saved)
                EXPECT_TRUE(value.isDouble());
        }
        // The chart counts what the table shows: the "0" of the value that was no number.
        if (id == 290) {
            // If the unreadable value still counted as no number, both shares would read 0%.
            EXPECT_EQ(text("percentage1"), "100%");
            EXPECT_EQ(text("percentage2"), "0%");
        }
        // Once the teacher sets the column, it holds what it shows.
        pressPlot({75, 200});
        EXPECT_TRUE(state()["columnValue"].toArray().at(1).isDouble());
        retype("value2", "3,53,5");
        host = reopen(host);
        retype("value2", "4");
        EXPECT_EQ(state()["columnValue"].toArray().at(1), 4);
        host->destroy();
    }
}

TEST_F(BarCharts, ARowLabelTakesWhatReopens)
{
    open(290);
    // Five times nine letters is 45, more than the 40 that a label takes. What is compared after
    // reopening is therefore the text as the field cut it.
    retype("tekst1", QString("Amsterdam").repeated(5));
    const QString typed = text("tekst1");
    EXPECT_LE(typed.size(), 40);
    host = reopen(host);
    EXPECT_EQ(text("tekst1"), typed);
}

} // namespace
} // namespace vistrel
