/*
 * Checks the grid whose counts are typed into two inputs, first the reading of the text in
 * GridCounts and then the placed tool 482. The inputs take text at once, but the grid and its
 * saved state follow after a pause. Unlike a tool that takes its state once, this one applies each
 * state it is given.
 */
#include "boardSupport/ToolTest.h"
#include "platform/events/InputEvents.h"
#include "tools/grid/GridCounts.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {
namespace {

TEST(GridCounts, ReadTheInputsAsTheGridDrawsThem)
{
    struct Case {
        QString typed;
        QString shown;
        int count;
    };
    // Shown text and count are separate: 250 is replaced by 100 in the input, while an empty text,
    // "0" and "007" stay as typed and count as 1, 1 and 7.
    for (const auto& [typed, shown, count] : {Case{"250", "100", 100}, Case{"100", "100", 100}, Case{"7", "7", 7},
                                              Case{"", "", 1}, Case{"0", "0", 1}, Case{"007", "007", 7}}) {
        EXPECT_EQ(GridCounts::shownText(typed), shown) << typed.toStdString();
        EXPECT_EQ(GridCounts::count(shown), count) << typed.toStdString();
    }
    // A restored number may be 0, since the count read from it is still at least 1. That is how a
    // saved -4 ends as 1 in the restore test.
    EXPECT_EQ(GridCounts::restored(-3), 0);
    EXPECT_EQ(GridCounts::restored(1000000), 100);
    EXPECT_EQ(GridCounts::stateText(12, 8), R"(<saveState><xint val="12" /><yint val="8" /></saveState>)");
}

class Grid : public ToolTest {
protected:
    std::vector<Ref<ZdInputField>> inputs() const { return findAll<ZdInputField>(); }
    void retype(const Ref<ZdInputField>& input, const QString& text)
    {
        click(input);
        key('A', Qt::ControlModifier);
        key(Keyboard::BACKSPACE);
        type(text);
    }
    QString state() const { return host->tool()->saveState(); }

    Ref<StageObjectTool> host;
};

TEST_F(Grid, RedrawsAPauseAfterTypingWithinItsLimits)
{
    host = placeTool(482);
    ASSERT_EQ(inputs().size(), 2U);
    EXPECT_EQ(state(), GridCounts::stateText(10, 10));
    // The counts read from the back of the room, whole inside their inputs: a line of 20 pixels is text of 15 or more.
    const auto readable = [](const Ref<ZdInputField>& input) {
        const auto field = input->textField();
        // An input without a character gives an empty box, whose height of 0 fails the check below
        // instead of throwing.
        const QRectF one = field->getCharBoundaries(0).value_or(QRectF());
        EXPECT_GE(QLineF(field->localToGlobal(one.topLeft()), field->localToGlobal(one.bottomLeft())).length(), 20)
            << qPrintable(input->text());
        EXPECT_LE(field->textWidth(), field->width());
        EXPECT_LE(field->textHeight(), field->height());
    };
    for (const auto& input : inputs())
        readable(input);
    retype(inputs()[0], "250");
    // Half a second after typing the old counts still stand, and by 700 milliseconds the new ones
    // apply, so the pause ends in between.
    advance(500ms);
    EXPECT_EQ(state(), GridCounts::stateText(10, 10));
    advance(200ms);
    EXPECT_EQ(inputs()[0]->text(), "100");
    EXPECT_EQ(state(), GridCounts::stateText(100, 10));
    retype(inputs()[1], "");
    advance(1s);
    EXPECT_EQ(state(), GridCounts::stateText(100, 1));
    // The emptied input counts as 1 but is left blank, so the user can go on typing without having
    // to delete a digit first.
    EXPECT_EQ(inputs()[1]->text(), "");
    saveScreenshot("grid-482-typed");
    readable(inputs()[0]);
}

TEST_F(Grid, EveryRestoreApplies)
{
    host = placeTool(482);
    host->tool()->loadState(Xml::parse(GridCounts::stateText(12, 8)));
    EXPECT_EQ(inputs()[0]->text(), "12");
    EXPECT_EQ(inputs()[1]->text(), "8");
    host->tool()->loadState(Xml::parse(R"(<saveState><xint val="1000000" /><yint val="-4" /></saveState>)"));
    EXPECT_EQ(state(), GridCounts::stateText(100, 1));
    host = reopen(host);
    EXPECT_EQ(state(), GridCounts::stateText(100, 1));
}

} // namespace
} // namespace vistrel
