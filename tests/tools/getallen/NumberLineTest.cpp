/*
 * Checks the number line first as plain data and then through the tool that draws it. NumberLine
 * holds columns, steps and width, and works out tick positions from them; the tool's four buttons
 * change those values and a saved state sets them. Many checks concern limits, because a state may
 * hold missing, negative or huge numbers.
 */
#include "boardSupport/ToolTest.h"
#include "platform/display/Shape.h"
#include "tools/getallen/GetallenlijnDocClass_371.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {
namespace {

TEST(NumberLineRules, ColumnsStepsAndBoundedStates)
{
    NumberLine line;
    // Eleven columns have twelve borders, and the last one lies at the line's full width. A single
    // step per column leaves nothing to divide, hence no short ticks.
    EXPECT_EQ(line.tallTicks().size(), 12U);
    EXPECT_DOUBLE_EQ(line.tallTicks().back(), 413.65);
    EXPECT_TRUE(line.shortTicks().empty());
    line.addColumns(1);
    EXPECT_EQ(line.columns, 12);
    // Once the column count changes, the width is 40 per column: 12 * 40 = 480. The starting width
    // of 413.65 does not come back.
    EXPECT_EQ(line.width, 480);
    line.addColumns(-2);
    EXPECT_EQ(line.width, 400);
    line.addSteps(1);
    // Two steps halve each column, so every short tick lies 20 past a tall one: 20, 60, and so on
    // for ten columns.
    EXPECT_EQ(line.shortTicks(), (std::vector<double>{20, 60, 100, 140, 180, 220, 260, 300, 340, 380}));
    // Twelve presses are more than the ten columns and two steps allow, so the line must stop at
    // one column and zero steps.
    for (int press = 0; press < 12; ++press) {
        line.addColumns(-1);
        line.addSteps(-1);
    }
    EXPECT_EQ(line.columns, 1);
    EXPECT_EQ(line.width, 40);
    EXPECT_EQ(line.steps, 0);

    struct Case {
        QJsonObject state;
        int columns, steps;
        double width;
    };
    // Columns are held to at least 1 and steps to at least 0; a text such as six reads as 0 and
    // becomes 1, and 2.9 steps are cut to 2. Where the width is lost it follows from the columns,
    // 7 * 40 = 280, unless they are lost too.
    const std::vector<Case> cases{
        {{{"kolommen", 20}, {"width", 800}, {"tussenStappen", 5}}, 20, 5, 800},
        {{{"kolommen", 0}, {"width", 0}, {"tussenStappen", -3}}, 1, 0, 40},
        {{{"kolommen", 1e9}, {"width", -5}, {"tussenStappen", 1e9}},
         NumberLine::MAX_COLUMNS,
         NumberLine::MAX_STEPS,
         NumberLine::MAX_WIDTH},
        {{{"kolommen", "six"}, {"width", 1e12}, {"tussenStappen", 2.9}}, 1, 2, NumberLine::MAX_WIDTH},
        // A lost key is as at the start, and the others stay.
        {{{"kolommen", 3}, {"width", 120}}, 3, 1, 120},
        {{{"kolommen", 7}, {"tussenStappen", 2}}, 7, 2, 280},
        {{{"width", 500}, {"tussenStappen", 4}}, 11, 4, 500},
        {{{"tussenStappen", 4}}, 11, 4, 413.65},
    };
    for (const auto& [state, columns, steps, width] : cases) {
        const auto read = NumberLine::fromState(state);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->columns, columns);
        EXPECT_EQ(read->steps, steps);
        EXPECT_EQ(read->width, width);
    }
    // A state with none of the three keys gives no line at all, so a caller can tell it from one
    // that holds defaults.
    EXPECT_FALSE(NumberLine::fromState({{"teacherNote", "kept"}}));

    // However many ticks a state asks for, no two share a pixel.
    NumberLine crowded{.columns = NumberLine::MAX_COLUMNS, .steps = NumberLine::MAX_STEPS, .width = 100};
    EXPECT_LE(crowded.tallTicks().size(), 101U);
    EXPECT_LE(crowded.shortTicks().size(), 100U);
}

class NumberLineTool : public ToolTest {
protected:
    Ref<GetallenlijnDocClass_371> toolOf(const Ref<StageObjectTool>& host)
    {
        return onceReady(host)->tool().as<GetallenlijnDocClass_371>();
    }
};

TEST_F(NumberLineTool, ArrowsChangeTheLineAndAStateComesBackWithWhatElseItHeld)
{
    const auto host = placeTool(371);
    const auto tool = toolOf(host);
    EXPECT_EQ(tool->line().columns, 11);
    saveScreenshot("getallenlijn-new");
    // The buttons are taken by index: 0 removes a column and 1 adds one, 2 removes a step and 3
    // adds one.
    click(centerOf(tool->buttons().at(1)));
    EXPECT_EQ(tool->line().columns, 12);
    EXPECT_EQ(tool->line().width, 480);
    click(centerOf(tool->buttons().at(3)));
    click(centerOf(tool->buttons().at(3)));
    EXPECT_EQ(tool->line().steps, 3);
    // Three steps put two short ticks in each of the 12 columns, which makes 24.
    EXPECT_EQ(tool->line().shortTicks().size(), 24U);
    click(centerOf(tool->buttons().at(0)));
    click(centerOf(tool->buttons().at(2)));
    EXPECT_EQ(tool->line().columns, 11);
    EXPECT_EQ(tool->line().width, 440);
    EXPECT_EQ(tool->line().steps, 2);

    const QJsonObject state{{"kolommen", 20}, {"width", 800}, {"tussenStappen", 5}, {"kleur", "rood"}};
    const auto restored = toolOf(readTool(371, state));
    EXPECT_EQ(restored->line().columns, 20);
    // Five steps give four short ticks per column, so 20 columns have 80.
    EXPECT_EQ(restored->line().shortTicks().size(), 80U);
    EXPECT_NEAR(restored->bar()->getBounds(restored->bar()).width(), 800, 3);
    saveScreenshot("getallenlijn-restored");
    const auto saved = ToolAppBase::XMLtoJsonObject(Xml::parse(restored->saveState()));
    // The whole object must match, so the key kleur, which the line does not use, has to be kept
    // and the numbers must come back as numbers.
    EXPECT_EQ(saved, state);

    // A state that comes after the start is shown at once, and only one is taken.
    tool->loadState(Xml::parse(ToolAppBase::jsonObjectToXMLstring(state)));
    EXPECT_EQ(tool->line().columns, 20);
    // This second state asks for three columns and must be ignored, so the count stays at 20.
    tool->loadState(Xml::parse(
        ToolAppBase::jsonObjectToXMLstring(QJsonObject{{"kolommen", 3}, {"width", 120}, {"tussenStappen", 0}})));
    EXPECT_EQ(tool->line().columns, 20);
}

} // namespace
} // namespace vistrel
