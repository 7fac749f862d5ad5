/*
 * Tests the cells of a value table, how pairs are sorted, and the table widget in which they are
 * typed and paged. Typed text becomes a cell, the pair is reported after a pause with its old and
 * new values, and the columns are then sorted by x again. A column can therefore move while it is
 * being edited, and a cell index used before an edit may name another cell after it. The tests
 * read the cells from the stage in the order in which they are shown.
 */
#include "../../Gallery.h"
#include "core/config/UserConfig.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/math/ZdTable.h"

namespace vistrel {

namespace {

TEST(TableCells, ReadBlanksAndSortThemLast)
{
    // Anything that is not a whole number reads as blank, including a lone minus and digits behind
    // the dots.
    for (const char* text : {"..", "", "-", "--1", "..3", " "})
        EXPECT_FALSE(TableCell::typed(text).filled()) << text;
    EXPECT_EQ(TableCell::typed("-12").value(), -12);
    EXPECT_EQ(TableCell::typed("007").value(), 7);
    EXPECT_FALSE(TableCell::number(NAN).filled());
    // Two forms of one number: the stored text keeps the point in every language, while the shown
    // text follows the locale.
    EXPECT_EQ(TableCell::number(2.5).storedText(), "2.5");
    UserConfig::locale = "de_DE";
    EXPECT_EQ(TableCell::number(2.5).shownText(), "2,5");
    EXPECT_EQ(TableCell::typed("..").shownText(), "..");

    std::vector<TablePair> pairs{{TableCell::blank(), TableCell::number(1)},
                                 {TableCell::number(5), TableCell::number(2)},
                                 {TableCell::typed("-"), TableCell::blank()},
                                 {TableCell::typed("-3"), TableCell::blank()},
                                 {TableCell::number(5), TableCell::number(0)}};
    // Sorts by x alone and keeps the order of equals: (5, 2) stays before (5, 0), and the pairs
    // without an x stay in their order at the end.
    sortPairs(pairs);
    QStringList order;
    for (const auto& pair : pairs)
        order.push_back(pair.x.storedText() + "|" + pair.y.storedText());
    EXPECT_THAT(order, testing::ElementsAre("-3|..", "5|2", "5|0", "..|1", "-|.."));
}

class ValueTable : public WidgetTest {
protected:
    // Fills exactly the size of an arrow. The two colours tell the active arrows from the inactive
    // ones.
    static Ref<Sprite> look(Rgb color)
    {
        auto sprite = make<Sprite>();
        sprite->graphics().fillRect({{0, 0}, ZdTable::ARROW_SIZE}, color);
        return sprite;
    }

    Ref<ZdTable> table(double width = 230, int maxValues = 2)
    {
        return show(make<ZdTable>(ZdTable::Options{
                        .arrowLeft = look(0x2266AF),
                        .arrowLeftOff = look(0x90B2D7),
                        .arrowRight = look(0x2266AF),
                        .arrowRightOff = look(0x90B2D7),
                        .tableMaxWidth = width,
                        .onChange = {unowned, [this](const QString& a, const QString& b, const QString& c,
                                                     const QString& d) { changes.push_back({a, b, c, d}); }},
                        .maxValues = maxValues}),
                    {30, 30});
    }

    /// The cells as they are shown, column by column: x, then y.
    QStringList cells(const Ref<ZdTable>& shown)
    {
        QStringList texts;
        for (const auto& field : findAll<ZdInputField>()) {
            // Takes just the fields that sit two levels below the given table, so other inputs on
            // the stage are left out.
            if (field->parent() && field->parent()->parent() == shown)
                texts.push_back(field->textField()->text());
        }
        return texts;
    }

    // Counts over all the fields on the stage, so it needs a single table there. Even numbers are
    // x cells and odd ones y cells. Look the cell up again after an edit, since sorting may have
    // moved it.
    Ref<ZdInputField> cell(int index) { return findAll<ZdInputField>().at(std::size_t(index)); }

    void typeInto(int index, const QString& text)
    {
        click(cell(index));
        // Selects what is there, so the new text replaces it, dots included.
        key('A', Qt::ControlModifier);
        type(text);
        // Outlasts the pause before a report, so the change has been made when this returns.
        advance(600ms);
    }

    // One entry for each report: old x, old y, new x, new y.
    std::vector<QStringList> changes;
};

TEST_F(ValueTable, OffersAnEmptyColumnUntilThePairsAreThere)
{
    const auto shown = table();
    EXPECT_THAT(cells(shown), testing::ElementsAre("..", ".."));
    for (const char* name : {"x", "y"})
        EXPECT_TRUE(shownTexts().contains(name));
    EXPECT_EQ(shown->getRect().height(), ZdTable::HEIGHT);

    shown->addValue(2, 6);
    shown->addValue(1, 4);
    EXPECT_THAT(cells(shown), testing::ElementsAre("1", "4", "2", "6"));
    // The table is full at two values, so this pair is dropped without an error. The last argument
    // below lifts that limit and lets the same pair in twice.
    shown->addValue(3, 3);
    EXPECT_EQ(shown->getNrOfValues(false), 2);
    shown->addValue(3, 3, true);
    shown->addValue(3, 3, true);
    EXPECT_EQ(shown->pairCount(), 4);
    shown->removeValue(3, 3);
    // Both copies of (3, 3) went with one call, which leaves the ids 0 and 1.
    EXPECT_EQ(shown->getValueWithId(1), QPointF(2, 6));
    EXPECT_THROW(shown->getValueWithId(2), std::out_of_range);
    shown->removeAllValues();
    EXPECT_THAT(cells(shown), testing::ElementsAre("..", ".."));
}

TEST_F(ValueTable, ReportsWhatIsTypedAndKeepsThePairsSorted)
{
    const auto shown = table();
    typeInto(0, "3");
    ASSERT_EQ(changes.size(), 1u);
    // The cell that was edited reports its old blank as "NaN", its untouched neighbour as the
    // dots.
    EXPECT_THAT(changes[0], testing::ElementsAre("NaN", "..", "3", ".."));
    // With true half-filled pairs count as well, with false just the complete ones.
    EXPECT_EQ(shown->getNrOfValues(true), 1);
    EXPECT_EQ(shown->getNrOfValues(false), 0);
    // A new pair pushes the half-filled one out.
    shown->addValue(1, 4);
    shown->addValue(2, 6);
    EXPECT_THAT(cells(shown), testing::ElementsAre("1", "4", "2", "6"));

    // Only digits and a minus, at most three.
    changes.clear();
    typeInto(0, "5x.1234");
    // The "x" and the point are dropped, then 5, 1 and 2 fill the three places and 3 and 4 find no
    // room.
    EXPECT_THAT(changes.back(), testing::ElementsAre("1", "4", "512", "4"));
    EXPECT_THAT(cells(shown), testing::ElementsAre("2", "6", "512", "4"));
    // The focus followed the cell to its new column, with the caret at its end.
    const auto focused = stage->focus().as<TextField>();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, cell(2)->textField());
    EXPECT_EQ(focused->caretIndex(), 3);

    // An erased cell is blank: the pair is half-filled and the dots come back once the focus leaves.
    key(Keyboard::BACKSPACE);
    key(Keyboard::BACKSPACE);
    key(Keyboard::BACKSPACE);
    advance(600ms);
    // While the focus is in the cell, the erased text is reported as empty and not as dots.
    EXPECT_THAT(changes.back(), testing::ElementsAre("512", "4", "", "4"));
    EXPECT_EQ(shown->getNrOfValues(true), 2);
    EXPECT_EQ(shown->getNrOfValues(false), 1);
    click({20, 300});
    EXPECT_THAT(cells(shown), testing::ElementsAre("2", "6", "..", "4"));
    EXPECT_TRUE(std::isnan(shown->getValueWithId(1).x()));
}

TEST_F(ValueTable, TypingBehindTheDotsMakesNoNumber)
{
    const auto shown = table();
    // A tap on the dots takes them, so that a number replaces them.
    click(cell(1));
    type("4");
    advance(600ms);
    EXPECT_THAT(changes.at(0), testing::ElementsAre("..", "NaN", "..", "4"));
    changes.clear();
    click(cell(0));
    // Puts the caret behind the dots, so the digit is added to them. The text "..3" is reported as
    // typed but does not make the pair complete.
    key(Keyboard::END);
    type("3");
    advance(600ms);
    EXPECT_THAT(changes.at(0), testing::ElementsAre("NaN", "4", "..3", "4"));
    EXPECT_EQ(shown->getNrOfValues(false), 0);
}

TEST_F(ValueTable, PagesThroughWhatDoesNotFit)
{
    // Each case gives the width, the columns that fit and whether arrows are made. Six pairs and
    // the empty column make seven, more than either width can show.
    for (const auto& [width, columns, arrow] : {std::tuple(230.0, 4, false), {290.0, 5, true}}) {
        const auto shown = table(width, 10);
        EXPECT_EQ(shown->columnsThatFit(), columns);
        for (int x = 1; x <= 6; ++x)
            shown->addValue(x, x * x);
        const auto buttons = findAll<ZdButton>();
        // On the first page there is nothing to the left, so the right arrow stands alone.
        ASSERT_EQ(buttons.size(), std::size_t(arrow));
        EXPECT_EQ(cells(shown).size(), std::size_t(columns * 2));
        if (arrow) {
            EXPECT_EQ(buttons.back()->x(), width - 26);
            click(buttons.back());
            // A click moves on by one column, not by a page.
            EXPECT_EQ(cells(shown).front(), "2");
            // The empty column follows the sixth pair, so the right arrow stays.
            EXPECT_EQ(findAll<ZdButton>().size(), 2u);
            // The buttons are looked up again, as paging has changed them. The first one is now
            // the left arrow.
            click(findAll<ZdButton>().front());
            EXPECT_EQ(cells(shown).front(), "1");
        }
        shown->destroy();
        // The next pass searches the whole stage and must not find this table's cells and buttons.
        shown->removeFromParent();
    }
}

TEST_F(ValueTable, StaysReadOnlyWhenInputIsOff)
{
    const auto shown = table();
    shown->addValue(1, 2);
    shown->setInputEnabled(false);
    typeInto(0, "7");
    // The click and the keys still reach the table, but nothing is changed or reported. Names of
    // the axes can still be set from code.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(shown->getValueWithId(0), QPointF(1, 2));
    shown->setLabelX("t");
    EXPECT_TRUE(shownTexts().contains("t"));
}

} // namespace

} // namespace vistrel
