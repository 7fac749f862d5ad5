/*
 * Lays out tables, coordinate systems and sum rows in labelled rows, brings some of them into a
 * later state with keyboard and mouse, and saves one picture per test. The expectations check that
 * the input had its effect before the picture is taken. Widgets are added to a row before they are
 * clicked or dragged, since the input goes to places on the stage. The helpers build widgets from
 * two asset libraries that the fixture loads.
 */
#include "../../widgets/Gallery.h"
#include "MathSamples.h"
#include "core/config/UserConfig.h"
#include "toolFramework/objectTypes/mathQuestion/ZdMathQuestion.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/math/ZdCoordinateSystem.h"
#include "widgets/ui/math/ZdTable.h"

namespace vistrel {

namespace {

/// The math widgets in their states, for a person to look at.
class MathWidgetsGallery : public Gallery {
protected:
    // Takes new arrow sprites from the library for each table, so no two tables share a display
    // object.
    Ref<ZdTable> table(double width, int maxValues = 2)
    {
        return make<ZdTable>(ZdTable::Options{.arrowLeft = arrows->instanceSprite("Symbol_arrow_left"),
                                              .arrowLeftOff = arrows->instanceSprite("Symbol_arrow_left_off"),
                                              .arrowRight = arrows->instanceSprite("Symbol_arrow_right"),
                                              .arrowRightOff = arrows->instanceSprite("Symbol_arrow_right_off"),
                                              .tableMaxWidth = width,
                                              .maxValues = maxValues});
    }

    Ref<ZdMathQuestion> sum(const MathQuestionInformation& question, const ZdMathQuestion::Options& options = {},
                            int hidden = -1)
    {
        const auto row = make<ZdMathQuestion>(*assets, question, options);
        // The constructor draws the hidden part at random. Loading a record with just the part
        // number fixes it, so the picture comes out the same on each run; -1 keeps the draw.
        if (hidden >= 0)
            row->loadMathQuestion({{"vlekSomNumber", hidden}});
        return row;
    }

    Ref<AssetLibraryLoader> assets = mathSamples();
    Ref<AssetLibraryLoader> arrows = tableArrows();
};

TEST_F(MathWidgetsGallery, Tables)
{
    // Set before the widgets are built, so the picture does not depend on the locale that was set
    // before.
    UserConfig::locale = "nl_NL";
    const auto empty = table(230);
    const auto typed = table(230);
    const auto pairs = table(230);
    pairs->addValue(-2, 0.5);
    pairs->addValue(1, 4);
    const auto wide = table(290, 10);
    const auto paged = table(290, 10);
    // Both tables have the same width and number of pairs, but the second has longer numbers, 10
    // to 60 and 100 to 600 against 1 to 6 and -9 to 6. That makes it the one to page.
    for (int x = 1; x <= 6; ++x) {
        wide->addValue(x, 3 * x - 12);
        paged->addValue(x * 10, x * 100);
    }
    const auto named = table(230);
    named->addValue(2, 3);
    named->setLabelX("t");
    named->setLabelY("s");
    named->setInputEnabled(false);
    addRow("new, typed", {empty, typed});
    addRow("pairs, read-only", {pairs, named});
    addRow("six pairs", {wide});
    addRow("paged", {paged});

    // Typing and erasing go through the keyboard, paging through the arrows.
    // The cells of the second table come third and fourth.
    click(findAll<ZdInputField>().at(2));
    // Selects what the cell holds, so typing replaces it.
    key('A', Qt::ControlModifier);
    type("-12");
    advance(600ms);
    click(findAll<ZdInputField>().at(3));
    key('A', Qt::ControlModifier);
    // The 7 is erased again before the 9, so the cell must end as 9 and not 79.
    type("7");
    key(Keyboard::BACKSPACE);
    type("9");
    advance(600ms);
    const auto arrows = findAll<ZdButton>();
    click(arrows.back());
    // Searched anew, because turning the page may have replaced the buttons.
    click(findAll<ZdButton>().back());
    EXPECT_EQ(typed->getValueWithId(0), QPointF(-12, 9));
    // Paging changes what is shown and not the numbering: id 0 is still the first pair.
    EXPECT_EQ(paged->getValueWithId(0), QPointF(10, 100));
    save("math-tables");
}

TEST_F(MathWidgetsGallery, CoordinateSystems)
{
    UserConfig::locale = "nl_NL";
    int drags = 0;
    const auto plane = make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{
        .draggingEnabled = true, .maxDots = 3, .onSystemDragged = {unowned, [&] { ++drags; }}});
    // A line is given by two of its points; these two make y = 2x.
    plane->addLineairLine({0, 0}, {1, 2});
    plane->addDot(1, 1);
    plane->addDot(3, 5);
    plane->addDirectionInfoLine(plane->getAllDots().at(0), plane->getAllDots().at(1));
    // These two dots are made apart and not added to the plane, so a direction line can also join
    // places without a dot of their own.
    plane->addDirectionInfoLine(make<CsDot>(-8, 4), make<CsDot>(-5.5, 1));
    plane->drawLines();

    const auto big = make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{
        .xPositive = 6, .yPositive = 6, .xNegative = 6, .yNegative = 6, .draggingEnabled = true});
    // Both points have x 3, so the line is vertical and has no slope to calculate with.
    big->addLineairLine({3, -6}, {3, 6}, 0x2266AF);
    big->addLineairLine({0, 2}, {1, 2}, 0x009600);
    big->addDot(-2, 3);
    big->setLabelX("tijd");
    big->setLabelY("afstand");

    const auto eight = make<ZdCoordinateSystem>(
        ZdCoordinateSystem::Options{.xPositive = 8, .yPositive = 8, .xNegative = 8, .yNegative = 8});
    eight->addLineairLine({-1, -3}, {2, 3}, 0xFE6500);
    const auto lower = make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{.height = 150});
    // The default axis ends at 10, so this dot lies outside the part that is shown.
    lower->addDot(12, 0);
    const auto huge = make<ZdCoordinateSystem>(
        ZdCoordinateSystem::Options{.xPositive = 1e6, .yPositive = 1e6, .xNegative = 1e6, .yNegative = 1e6});
    huge->addLineairLine({0, 0}, {1, 1});
    // With 0 units on both sides the x axis has no length, a width that a tile size cannot be
    // divided from.
    const auto none = make<ZdCoordinateSystem>(ZdCoordinateSystem::Options{.xPositive = 0, .xNegative = 0});

    addRow("tile 15, dragged", {plane, big});
    addRow("tile 18.75, 300 x 150", {eight, lower});
    addRow("a million, no axes", {huge, none});

    // Two tiles right and one up: the origin follows by whole units.
    const QPointF start = big->localToGlobal({150, 150});
    // Twelve units on 300 pixels make a tile of 25, so 55 right counts as 2 and 30 up as 1. The
    // left side grows from 6 to 8 and the top shrinks from 6 to 5.
    drag(start, start + QPointF(55, -30), 4);
    EXPECT_EQ(big->xNegative(), 8);
    EXPECT_EQ(big->yPositive(), 5);
    EXPECT_TRUE(big->didDrag());
    const QPointF middle = plane->localToGlobal({150, 150});
    // Here a tile is 300 / 20 = 15 pixels, so 20 to the left is one whole unit and 10 becomes 9.
    drag(middle, middle + QPointF(-20, 0), 1);
    EXPECT_EQ(plane->xNegative(), 9);
    EXPECT_GT(drags, 0);
    save("math-planes");
}

TEST_F(MathWidgetsGallery, SumRows)
{
    const MathQuestionInformation division{"12", ":", "4", "3"};
    const MathQuestionInformation decimals{"2,75", "x", "4", "11"};
    std::vector<Ref<DisplayObject>> blotted;
    blotted.reserve(4);
    // One row for each part, with the blot on the first number, the operator, the second number
    // and the answer in turn.
    for (int part = 0; part < 4; ++part)
        blotted.push_back(sum(division, {.size = 16, .operatorWidth = 15}, part));
    addRow("blot on each part", blotted);

    const auto revealed = sum(division, {.size = 16, .operatorWidth = 15}, 2);
    const auto answer = sum(division, {.size = 16, .operatorWidth = 15, .vlekSommen = false});
    const auto printed = sum(division, {.size = 16, .operatorWidth = 15}, 0);
    const auto answerPrinted = sum(division, {.size = 16, .operatorWidth = 15, .vlekSommen = false});
    addRow("revealed", {revealed, answer});
    addRow("printed", {printed, answerPrinted});
    addRow("decimals, 12 pt", {sum(decimals, {.aantalKommaGetallen = 2}, 3), sum({"7", "-", "2", "5"}, {}, 0)});

    click(revealed->blot(2));
    click(answer->showIcon());
    // The icons go first and the answers are printed after that, the order in which a worksheet
    // prints. The rows stay in that state for the picture.
    for (const auto& row : {printed, answerPrinted}) {
        row->showIconState(false);
        row->showPrintAnswers(true);
    }
    EXPECT_EQ(revealed->field(2)->textColor(), ZdMathQuestion::REVEALED_COLOR);
    save("math-sums");
}

} // namespace

} // namespace vistrel
