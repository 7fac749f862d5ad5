/*
 * Checks the place value rules and the stored settings as plain calculations, with no tool on a
 * stage. Numbers are split into counts of blocks, laid out in columns and added up again, so that
 * one rule is checked against another. Counts are ordered from ones to thousands, and the same
 * index serves as the block's kind and as its place. Settings are read from JSON with unfit values
 * and must come out as values the tool offers.
 */
#include "tools/mab/rules/PlaceValue.h"
#include "platform/time/Clock.h"
#include "tools/mab/models/MABSettings.h"

#include <gtest/gtest.h>

#include <QJsonObject>

#include <set>

namespace vistrel {
namespace {

using PlaceValue::Kind;

TEST(PlaceValue, NumbersBecomeBlocksAndBack)
{
    // Read from the right: 7 ones, 4 tens, no hundreds, 3 thousands.
    EXPECT_EQ(PlaceValue::blocksOf(3047), (std::array{7, 4, 0, 3}));
    EXPECT_EQ(PlaceValue::blocksOf(-5), (std::array{0, 0, 0, 0}));
    // Four places hold at most 9999, so larger numbers are cut to that; a negative one gives no
    // blocks.
    EXPECT_EQ(PlaceValue::blocksOf(123456), PlaceValue::blocksOf(9999));
    EXPECT_EQ(PlaceValue::valueOf({30, 0, 0, 0}), PlaceValue::valueOf({0, 3, 0, 0}));
    // Carrying: ten of a kind make one of the next place; borrowing: a block breaks into ten of the next smaller.
    EXPECT_EQ(PlaceValue::carries(9), 0);
    EXPECT_EQ(PlaceValue::carries(10), 1);
    // 23 ones give two tens, with three ones left over.
    EXPECT_EQ(PlaceValue::carries(23), 2);
    EXPECT_EQ(PlaceValue::smaller(Kind::Hundred), Kind::Ten);
    // The row of kinds ends here: a one cannot be broken, and thousands are not gathered into
    // anything larger.
    EXPECT_FALSE(PlaceValue::smaller(Kind::One));
    EXPECT_FALSE(PlaceValue::bigger(Kind::Thousand));
}

TEST(PlaceValue, ColumnsShareTheWidthAndSnapKeepsBlocksIn)
{
    const QRectF area(0, 0, 850, 310);
    EXPECT_TRUE(PlaceValue::columns(area, 0).empty());
    const auto thousands = PlaceValue::columns(area, 3);
    // Must hold before front() and back() are used, which are undefined on an empty list.
    ASSERT_EQ(thousands.size(), 4u);
    EXPECT_EQ(thousands.front().left(), 0);
    EXPECT_EQ(thousands.back().right(), 850);
    for (std::size_t column = 1; column < thousands.size(); ++column)
        EXPECT_EQ(thousands[column].left(), thousands[column - 1].right());
    // Columns run from the largest place on the left, while places count from the ones. So x = 10
    // is place 3 and x = 849 is place 0.
    EXPECT_EQ(PlaceValue::placeAt(10, area, 3), 3);
    EXPECT_EQ(PlaceValue::placeAt(849, area, 3), 0);
    // Scheme 1 splits 850 at 425, so 600 falls among the ones.
    EXPECT_EQ(PlaceValue::placeAt(600, area, 1), 0);
    EXPECT_FALSE(PlaceValue::placeAt(400, area, 0));
    EXPECT_FALSE(PlaceValue::placeAt(900, area, 2));
    // Corners go to a grid of 14: 20 becomes 14 and 33 becomes 28.
    EXPECT_EQ(PlaceValue::snap({20, 33}, {14, 14}, area), QPointF(14, 28));
    // The edge comes before the grid: a block 140 high in an area of 310 stops at 170, which is no
    // multiple of 14.
    EXPECT_EQ(PlaceValue::snap({-40, 300}, {14, 140}, area), QPointF(0, 170));
    for (const auto [max, scheme] : {std::pair{20, 1}, {99, 1}, {100, 2}, {999, 2}, {1000, 3}, {9999, 3}})
        EXPECT_EQ(PlaceValue::schemeFor(max), scheme) << max;
}

TEST(PlaceValue, LaidNumbersCountRightAndStayInside)
{
    for (const int scheme : {0, 1, 2, 3}) {
        for (const int value : {0, 7, 90, 999, 4321, 9999}) {
            const QRectF area(0, 28, 850, 225);
            std::array<int, PlaceValue::KINDS> counts{};
            for (const auto& [kind, corner] : PlaceValue::layoutNumber(value, area, scheme)) {
                // at() throws on a kind outside the four, where plain indexing would write past
                // the array.
                ++counts.at(std::size_t(kind));
                const QRectF block(corner, PlaceValue::blockSize(kind));
                EXPECT_TRUE(area.contains(block)) << value << ' ' << scheme;
            }
            // Adding up the laid blocks must give the number back, so none was lost for want of
            // room.
            EXPECT_EQ(PlaceValue::valueOf(counts), value);
        }
    }
    // Nine hundreds in one column overlap, and step down so that each edge shows.
    const auto hundreds = PlaceValue::layoutKind(PlaceValue::Kind::Hundred, 9, {0, 28, 212, 317});
    ASSERT_EQ(hundreds.size(), 9u);
    for (std::size_t index = 1; index < hundreds.size(); ++index) {
        // Right and down are added together, so a step may go either way as long as 20 pixels show
        // in all.
        const QPointF step = hundreds.at(index) - hundreds.at(index - 1);
        EXPECT_GE(step.x() + step.y(), 20) << index;
    }
}

TEST(PlaceValue, ExercisesDifferUnlessThereAreMoreThanNumbers)
{
    // A fixed seed gives the same draws on each run.
    Random::seed(7);
    const auto five = PlaceValue::drawNumbers(5, 10);
    EXPECT_EQ(std::set<int>(five.begin(), five.end()).size(), 5u);
    // Fifteen draws from ten numbers must repeat some, so only their amount and range are checked.
    const auto all = PlaceValue::drawNumbers(15, 10);
    EXPECT_EQ(all.size(), 15u);
    for (const int number : all) {
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 10);
    }
    for (const int type : {0, 1, 2}) {
        for (const auto& sum : PlaceValue::drawSums(50, 999, type)) {
            EXPECT_GE(sum.answer(), 1);
            EXPECT_LE(sum.answer(), 999);
            EXPECT_LE(sum.first, 999);
            // Type 0 adds and type 1 subtracts. Type 2 may do either, so its sign is left open.
            if (type != 2)
                EXPECT_EQ(sum.subtract, type == 1);
        }
    }
    EXPECT_EQ((PlaceValue::Sum{.first = 12, .second = 5, .subtract = true}).text(), "12 - 5 =");
}

TEST(MABSettings, StoredValuesAreBroughtToTheChoices)
{
    const MABSettings fresh;
    EXPECT_EQ(fresh.mode, 1u);
    EXPECT_EQ(fresh.maxValue, 10);
    EXPECT_EQ(fresh.nrOfSums, 10);
    const auto read = MABSettings::fromState(QJsonObject{{"mode", 2},
                                                         {"maxValue", 9999},
                                                         {"nrOfSums", 1e9},
                                                         {"blockType", 7},
                                                         {"positionScheme", true},
                                                         {"help", "yes"},
                                                         {"sumType", -3}});
    EXPECT_EQ(read.mode, 2u);
    // Too large a value comes down to the highest choice, here 999, just as 1e9 sums become 25.
    EXPECT_EQ(read.maxValue, 999);
    EXPECT_EQ(read.nrOfSums, 25);
    EXPECT_EQ(read.blockType, 1u);
    EXPECT_TRUE(read.positionSchemeEnabled);
    // A word is not taken for a yes: help needs a real boolean, as the position scheme has above.
    EXPECT_FALSE(read.helpEnabled);
    EXPECT_EQ(read.sumType, 0u);
    // 7 and 12 lie within the range but are not among the choices, and both end at 10.
    const auto odd = MABSettings::fromState(QJsonObject{{"mode", "x"}, {"maxValue", 7}, {"nrOfSums", 12}});
    EXPECT_EQ(odd.mode, 1u);
    EXPECT_EQ(odd.maxValue, 10);
    EXPECT_EQ(odd.nrOfSums, 10);
    // Reading what was saved changes nothing more, so corrected settings stay stable over repeated
    // saves.
    EXPECT_EQ(MABSettings::fromState(odd.saveState()).saveState(), odd.saveState());
}

} // namespace
} // namespace vistrel
