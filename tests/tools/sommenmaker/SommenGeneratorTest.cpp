/*
 * Draws hundreds of sums from the generator and checks the rules on each, as a single draw proves
 * little about a random source. The draw helper turns the texts of a question back into numbers,
 * so the tests judge what a pupil would read. The settings of a generator hold for the draws after
 * them: ranges, allowed operators, decimals and whether divisions may leave a remainder. The last
 * test covers the rules for typed ranges and column widths, which need no generator.
 */
#include "tools/sommenmaker/sommenGenerator.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"
#include "tools/sommenmaker/SommenmakerRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace vistrel {
namespace {

// One question as numbers to calculate with, next to the original result for checks on how it was
// written.
struct Drawn {
    double a, b, answer;
    QString sign;
    sommenGeneratorResult result;
};

/// Reads the texts back as numbers, the comma as the decimal point.
std::vector<Drawn> draw(sommenGenerator& generator, int count = 400)
{
    std::vector<Drawn> sums;
    const auto number = [](QString text) { return parseNumber(text.replace(',', '.')); };
    for (int index = 0; index < count; ++index) {
        const sommenGeneratorResult result = generator.getQuestion();
        // Only the part of the answer before the first space is a number: "3 rest 1" is read as 3.
        sums.push_back({number(result.firstNumber), number(result.secondNumber),
                        number(result.mathAnswer.section(' ', 0, 0)), result.mathOperator, result});
    }
    return sums;
}

class SommenGenerator : public testing::Test {
protected:
    // A fixed seed gives the same draws on each run, so a failure can be repeated and the counts
    // expected below do not vary by chance.
    void SetUp() override { Random::seed(523); }
};

TEST_F(SommenGenerator, KeepsEachOperatorWithinItsRules)
{
    sommenGenerator generator;
    for (const Drawn& sum : draw(generator, 2000)) {
        SCOPED_TRACE(
            (sum.result.firstNumber + sum.sign + sum.result.secondNumber + "=" + sum.result.mathAnswer).toStdString());
        if (sum.sign == "+") {
            // Also 10 + 10, where neither number alone can make room, comes out at most 10.
            EXPECT_LE(sum.answer, 10);
            EXPECT_GE(std::min(sum.a, sum.b), 1);
            EXPECT_EQ(sum.answer, sum.a + sum.b);
        } else if (sum.sign == "-") {
            // Subtractions do not go below zero, although both numbers come from ranges of their
            // own.
            EXPECT_GE(sum.answer, 0);
            EXPECT_EQ(sum.answer, sum.a - sum.b);
        } else if (sum.sign == "x") {
            EXPECT_LE(sum.answer, 100);
            EXPECT_EQ(sum.answer, sum.a * sum.b);
        } else {
            ASSERT_EQ(sum.sign, ":");
            // A division gives the whole quotient and the rest apart: 10 : 3 is 3 with remainder
            // 1, written "3 rest 1". Without a remainder the text is the bare number.
            EXPECT_EQ(sum.answer, std::floor(sum.a / sum.b));
            const double remainder = std::fmod(sum.a, sum.b);
            EXPECT_EQ(sum.result.mathDividedRemainder, remainder);
            EXPECT_EQ(sum.result.mathAnswer, remainder == 0
                                                 ? numberText(sum.answer)
                                                 : numberText(sum.answer) + " rest " + numberText(remainder));
        }
    }

    // The operators are switched in the order plus, minus, times, divide. With all four off the
    // generator still gives additions, as the last row shows.
    const struct {
        std::array<bool, 4> operators;
        const char* sign;
    } only[] = {{{true, false, false, false}, "+"},
                {{false, true, false, false}, "-"},
                {{false, false, true, false}, "x"},
                {{false, false, false, true}, ":"},
                {{false, false, false, false}, "+"}};
    for (const auto& row : only) {
        sommenGenerator one;
        one.questionTypes(row.operators[0], row.operators[1], row.operators[2], row.operators[3]);
        for (const Drawn& sum : draw(one, 50))
            EXPECT_EQ(sum.sign, row.sign);
    }
}

TEST_F(SommenGenerator, AdditionsStayUnderTheCeilingAndCrossNoTenWhenAsked)
{
    sommenGenerator generator;
    generator.setFirstNumber(1, 100);
    generator.setSecondNumber(1, 10);
    // The ceiling for additions has followed the first range's maximum up to 100.
    EXPECT_EQ(generator.mathSolutionMax, 100);
    generator.questionTypes(true, true, true, false);
    double largestProduct = 0;
    for (const Drawn& sum : draw(generator, 1000)) {
        if (sum.sign == "+")
            EXPECT_LE(sum.answer, 100);
        if (sum.sign == "x")
            largestProduct = std::max(largestProduct, sum.answer);
    }
    // Shows that the ceiling binds additions only: with these ranges a product can reach 100 x 10.
    EXPECT_GT(largestProduct, 100);

    // Where the larger number cannot come down far enough within its range, the other one makes room.
    const struct {
        // In the first row the first number is at least 8, so for 8 + 5 the second must come down
        // to 2. In the last row only 5 + 5 fits.
        double firstMin, firstMax, secondMin, secondMax;
    } tight[] = {{8, 10, 1, 10}, {1, 10, 8, 10}, {5, 5, 5, 10}};
    for (const auto& ranges : tight) {
        sommenGenerator sums;
        sums.questionTypes(true, false, false, false);
        sums.setFirstNumber(ranges.firstMin, ranges.firstMax);
        sums.setSecondNumber(ranges.secondMin, ranges.secondMax);
        for (const Drawn& sum : draw(sums, 300)) {
            SCOPED_TRACE((sum.result.firstNumber + "+" + sum.result.secondNumber).toStdString());
            EXPECT_LE(sum.answer, 10);
            // Making room must not push a number below the minimum of its range.
            EXPECT_GE(sum.a, ranges.firstMin);
            EXPECT_GE(sum.b, ranges.secondMin);
        }
    }

    // A first number below the ceiling is never drawn again, so the rule shows alone.
    generator.setFirstNumber(1, 50);
    generator.setSecondNumber(1, 100);
    generator.outcomeLargerThenTen = false;
    for (const Drawn& sum : draw(generator, 1000)) {
        SCOPED_TRACE((sum.result.firstNumber + sum.sign + sum.result.secondNumber).toStdString());
        // The units of the first number and the whole second number make at most ten: 23 + 7 is
        // allowed, 23 + 8 is not.
        if (sum.sign == "+")
            EXPECT_LE(std::fmod(sum.a, 10) + sum.b, 10);
        if (sum.sign == "-" && std::max(sum.a, sum.b) < 10)
            EXPECT_LE(std::min(sum.a, sum.b), std::max(sum.a, sum.b));
        if (sum.sign == "-" && sum.a >= 10)
            EXPECT_LE(sum.b, 10 - std::fmod(sum.a, 10));
    }
}

TEST_F(SommenGenerator, ExactDivisionsComeOutWholeAndWidenATooLowFirstRange)
{
    sommenGenerator generator;
    generator.questionTypes(false, false, false, true);
    // Without remainders the first number has to be a multiple of the second, and the answer
    // carries no remainder text, hence no space.
    generator.remainderByDevision = false;
    for (const Drawn& sum : draw(generator)) {
        EXPECT_EQ(std::fmod(sum.a, sum.b), 0);
        EXPECT_LE(sum.a, 10);
        EXPECT_LE(sum.b, 10);
        EXPECT_EQ(sum.answer, sum.a / sum.b);
        EXPECT_FALSE(sum.result.mathAnswer.contains(' '));
    }

    sommenGenerator widened;
    widened.questionTypes(false, false, false, true);
    widened.remainderByDevision = false;
    // No number from 1 to 5 is a multiple of one from 10 to 20, so the first range has to give
    // way.
    widened.setFirstNumber(1, 5);
    widened.setSecondNumber(10, 20);
    // The range is adjusted while a question is drawn, so one draw is needed before it can be
    // read.
    widened.getQuestion();
    EXPECT_EQ(widened.firstRange(), std::pair(10.0, 20.0));
}

TEST_F(SommenGenerator, DecimalsAreWrittenShortWithTheLocalesSeparator)
{
    sommenGenerator generator;
    // Decimals need both settings: this one allows them, the next says how many at most.
    generator.roundNumbers = true;
    generator.numbersBehindComma = 1;
    generator.decimalSign = ".";
    generator.remainderWord = "r";
    // Guards the checks in the loop, which would all pass unnoticed if no decimal were ever drawn.
    bool sawDecimal = false;
    for (const Drawn& sum : draw(generator)) {
        // A product of two numbers of one decimal has up to two.
        const qsizetype answerDecimals = sum.sign == "x" ? 2 : 1;
        for (const auto& [text, most] : {std::pair{sum.result.firstNumber, qsizetype(1)},
                                         {sum.result.secondNumber, 1},
                                         {sum.result.mathAnswer, answerDecimals}}) {
            EXPECT_FALSE(text.contains(',')) << text.toStdString();
            // Leaves out the remainder part, so that only the number itself is measured.
            const QString number = text.section(' ', 0, 0);
            if (number.contains('.')) {
                sawDecimal = true;
                EXPECT_LE(number.section('.', 1).size(), most) << text.toStdString();
                // Closing zeros are dropped: 2.5, not 2.50.
                EXPECT_FALSE(number.endsWith('0')) << text.toStdString();
            }
        }
        if (sum.result.mathDividedRemainder != 0)
            EXPECT_TRUE(sum.result.mathAnswer.contains(" r ")) << sum.result.mathAnswer.toStdString();
    }
    EXPECT_TRUE(sawDecimal);

    // A divisor of 0 from a range that reaches it is never set.
    sommenGenerator zero;
    zero.questionTypes(false, false, false, true);
    zero.setSecondNumber(0, 4);
    std::set<double> divisors;
    for (const Drawn& sum : draw(zero, 200))
        divisors.insert(sum.b);
    // The equality asks for two things: 0 is absent, and each of the other four divisors turns up
    // within the 200 draws.
    EXPECT_EQ(divisors, (std::set<double>{1, 2, 3, 4}));
}

TEST_F(SommenGenerator, DecimalProductsAndExactDivisionsGiveTheTrueAnswer)
{
    // An answer sheet's products and exact divisions hold: 8.3 x 4.2 is 34.86, not 34.9, and 2.6 is never the answer
    // of 10.1 : 3.9. A product has up to twice the decimals of its numbers; a division keeps every number to the
    // sheet's decimals with a whole divisor, 7.5 : 3 = 2.5, and its answers are not all whole.
    const auto decimalsOf = [](const QString& text) { return text.contains('.') ? text.section('.', 1).size() : 0; };
    for (const int decimals : {1, 2, 3}) {
        SCOPED_TRACE(decimals);
        sommenGenerator generator;
        generator.questionTypes(false, false, true, true);
        generator.remainderByDevision = false;
        generator.roundNumbers = true;
        generator.numbersBehindComma = decimals;
        generator.decimalSign = ".";
        generator.setFirstNumber(1, 20);
        generator.setSecondNumber(1, 10);
        // Counts the quotients with a decimal part. A generator that made exact divisions only
        // from whole answers would pass the other checks but fail this count.
        int decimalAnswers = 0;
        for (const Drawn& sum : draw(generator)) {
            SCOPED_TRACE((sum.result.firstNumber + sum.sign + sum.result.secondNumber + "=" + sum.result.mathAnswer)
                             .toStdString());
            EXPECT_LE(decimalsOf(sum.result.secondNumber), decimals);
            if (sum.sign == "x") {
                EXPECT_LE(decimalsOf(sum.result.firstNumber), decimals);
                // The tolerance only absorbs floating-point error; an answer rounded to one
                // decimal, 0.04 off, would fail.
                EXPECT_NEAR(sum.answer, sum.a * sum.b, 1e-9);
                EXPECT_LE(decimalsOf(sum.result.mathAnswer), 2 * decimals);
            } else {
                EXPECT_LE(decimalsOf(sum.result.firstNumber), decimals);
                EXPECT_EQ(decimalsOf(sum.result.secondNumber), 0);
                EXPECT_LE(decimalsOf(sum.result.mathAnswer), decimals);
                decimalAnswers += decimalsOf(sum.result.mathAnswer) > 0 ? 1 : 0;
                // Multiplying back exposes a rounded quotient: 2.6 x 3.9 is 10.14, not 10.1.
                EXPECT_NEAR(sum.answer * sum.b, sum.a, 1e-9);
                EXPECT_LE(sum.a, 20);
                EXPECT_EQ(sum.result.mathDividedRemainder, 0);
            }
        }
        EXPECT_GT(decimalAnswers, 50);
    }
}

TEST(SommenmakerRules, ReadTypedRangesAndKeepTheMaximumAboveTheMinimum)
{
    // An empty or too low entry becomes 1 for a minimum and 10 for a maximum. The lowest maximum
    // is 2, so "1" turns into 10 there. Higher entries stop at 99999, even one with too many
    // digits for a 64-bit integer.
    const struct {
        const char* text;
        bool maximum;
        int value;
    } typed[] = {{"", false, 1},
                 {"0", false, 1},
                 {"7", false, 7},
                 {"", true, 10},
                 {"0", true, 10},
                 {"1", true, 10},
                 {"2", true, 2},
                 {"00012", true, 12},
                 {"99999", true, 99999},
                 {"100000", true, 99999},
                 {"99999999999999999999", false, 99999}};
    for (const auto& row : typed)
        EXPECT_EQ(SommenmakerRules::typedValue(row.text, row.maximum), row.value) << row.text;

    // The minimum comes first. A maximum below it is raised to twice the minimum, so 20 against 10
    // gives 40; an equal one is left alone, which the empty result says.
    EXPECT_EQ(SommenmakerRules::raisedMaximum(100, 10), 200);
    EXPECT_EQ(SommenmakerRules::raisedMaximum(20, 10), 40);
    EXPECT_EQ(SommenmakerRules::raisedMaximum(10, 10), std::nullopt);

    // The longer number sets the width at 10 per digit: 1000 beside 99 takes 40. Decimals add 10,
    // so 10 beside 10 goes from 20 to 30.
    const struct {
        int first, second;
        bool decimals;
        int width;
    } widths[] = {
        {9, 5, false, 10}, {10, 10, false, 20}, {10, 10, true, 30}, {99999, 1, false, 50}, {1000, 99, false, 40}};
    for (const auto& row : widths)
        EXPECT_EQ(SommenmakerRules::numberWidth(row.first, row.second, row.decimals), row.width) << row.first;
}

} // namespace
} // namespace vistrel
