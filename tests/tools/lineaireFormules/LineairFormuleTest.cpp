/*
 * Checks the rules for a line y = slope·x + b without a stage: which slopes are taken, whether
 * points and answers are right, and how far the line runs within given bounds. read() gives an
 * empty result for input it refuses, and the other methods are called on a line that was read.
 * Fractions are judged exactly, so 0.33 does not pass for 1/3.
 */
#include "tools/lineaireFormules/rules/LineairFormule.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Throws on a refused slope, so the test that needed the line fails with the text of that slope.
LineairFormule formula(const QString& slope, double b)
{
    const auto read = LineairFormule::read(slope, b);
    if (!read)
        throw std::runtime_error("refused: " + slope.toStdString());
    return *read;
}

TEST(LineairFormule, ReadsSlopesAndRefusesThoseThatCannotBeSolved)
{
    const auto half = formula("-1/2", 3);
    // The sign lives in the numerator and in slope(), while slopeText() leaves it out. The 4/2
    // below keeps its text unreduced although its slope is the whole number 2.
    EXPECT_EQ(std::tuple(half.slope(), half.numerator(), half.denominator(), half.isFraction(), half.slopeText()),
              std::tuple(-0.5, -1LL, 2LL, true, QString("1/2")));
    const auto whole = formula("4/2", 1);
    EXPECT_EQ(std::tuple(whole.slope(), whole.isFraction(), whole.slopeText()), std::tuple(2.0, false, QString("4/2")));
    // An older state's decimal reads as its fraction, with the sign on the numerator.
    const auto fifth = formula("-0.2", 0);
    EXPECT_EQ(std::tuple(fifth.numerator(), fifth.denominator()), std::tuple(-1LL, 5LL));
    const auto negativeBelow = formula("1/-5", 0);
    EXPECT_EQ(std::tuple(negativeBelow.numerator(), negativeBelow.denominator()), std::tuple(-1LL, 5LL));
    for (const char* refused : {"0", "0/5", "0/0", "3/0", "3/", "-", "", "1/2/3", "/3", "x", "99999"})
        EXPECT_FALSE(LineairFormule::read(refused, 1)) << refused;
    EXPECT_FALSE(LineairFormule::read("2", 0.5));
    EXPECT_FALSE(LineairFormule::read("2", std::nan("")));
    EXPECT_EQ(formula("2", 0).getFormuleString(), "y = 2x - 0");
    EXPECT_EQ(formula("-1/2", 3).getFormuleString(), "y = -0.5x + 3");
}

TEST(LineairFormule, PointsAndAnswersAreJudgedExactly)
{
    // 7/3 · 27 - 10 = 63 - 10 = 53 is whole, whereas x = 28 gives 196/3 - 10, so 28 has no exact
    // point.
    const auto sevenThirds = formula("7/3", -10);
    EXPECT_TRUE(sevenThirds.isOnLine(27, 53));
    EXPECT_TRUE(sevenThirds.checkIfXIsExactPoint(27));
    EXPECT_FALSE(sevenThirds.isOnLine(27, 54));
    EXPECT_FALSE(sevenThirds.checkIfXIsExactPoint(28));
    EXPECT_TRUE(formula("1/2", 1).isOnLine(0.5, 1.25));
    EXPECT_FALSE(formula("1/2", 1).isOnLine(std::nan(""), 1));

    // Direction: the rise over the run L, and the single step, which may be a fraction.
    EXPECT_TRUE(formula("1/49", 0).directionRight(49, "1", "1/49"));
    EXPECT_TRUE(formula("1/3", 1).directionRight(3, "1", "1/3"));
    EXPECT_TRUE(formula("1/3", 1).directionRight(6, "2", "2/6"));
    EXPECT_FALSE(formula("1/3", 1).directionRight(6, "2", "0.33"));
    // The distance is answered without its sign: a fall of 2 is typed as 2, and at a run of 1 the
    // step may stay empty.
    EXPECT_TRUE(formula("-2", 1).directionRight(1, "2", ""));
    EXPECT_FALSE(formula("-2", 1).directionRight(1, "-2", ""));
    EXPECT_FALSE(formula("1/3", 1).directionRight(3, "", "1/3"));
    EXPECT_FALSE(formula("1/3", 1).directionRight(3, "1", "1/0"));

    // Rise over run, sign included.
    const auto down = formula("-2", 4);
    EXPECT_TRUE(down.riseOverRunRight(2, -1));
    EXPECT_TRUE(down.riseOverRunRight(-2, 1));
    EXPECT_FALSE(down.riseOverRunRight(2, 1));
    EXPECT_TRUE(formula("1/3", 0).riseOverRunRight(2, 6));
    EXPECT_FALSE(formula("1/3", 0).riseOverRunRight(33, 100));
    EXPECT_FALSE(formula("1/3", 0).riseOverRunRight(0, 0));
}

TEST(LineairFormule, NextExactPointsAndExtents)
{
    const auto third = formula("1/3", 1);
    // An x that is already exact is returned itself. Otherwise the start goes to the multiple of 3
    // nearer zero and then one step right: -4 goes to -3 and gives 0, -1 goes to 0 and gives 3.
    for (const auto& [from, next] : {std::pair(1, 3), {-1, 3}, {-2, 3}, {-4, 0}, {-5, 0}, {0, 0}, {3, 3}})
        EXPECT_EQ(third.findXExactPoint(from), next) << from;
    EXPECT_EQ(formula("2/4", 1).findXExactPoint(1), 2);
    EXPECT_EQ(formula("-3/5", 1).findXExactPoint(1), 5);
    // A negative denominator steps the same way as a positive one.
    EXPECT_EQ(formula("1/-5", 1).findXExactPoint(1), 5);
    EXPECT_EQ(formula("-0.2", 1).findXExactPoint(1), 5);
    EXPECT_EQ(formula("3", 1).findXExactPoint(7), 7);

    struct Case {
        const char* slope;
        int b, positive, negative;
    };
    // For y = 2x + 3 between -8 and 8 the right end is (8 - 3) / 2 = 2.5, cut to 2, and the left
    // end is -11 / 2 = -5.5, given as the length 5. With slope -2 the two bounds change sides.
    for (const Case& c : {Case{"2", 3, 2, 5}, Case{"1", -10, 18, -2}, Case{"1", 10, 0, 18}, Case{"-2", 3, 5, 2},
                          Case{"1/2", 0, 16, 16}}) {
        const auto line = formula(c.slope, c.b);
        EXPECT_EQ(line.getPositiveXWithMaxY(8, 8), c.positive) << c.slope << " " << c.b;
        EXPECT_EQ(line.getNegativeXWithMaxY(8, 8), c.negative) << c.slope << " " << c.b;
    }
}

} // namespace
} // namespace vistrel
