/*
 * Checks the rules that turn a template such as "[1..10]{x}[3,5]" into a sum with one right and
 * several wrong answers. The SumRules tests take the steps one by one: scanning tokens, expanding
 * lists, finding whole divisions, calculating and turning signs. The fixture then runs the whole
 * path through SumGenerator, which reads its options from a settings object shared with the test.
 * Draws are random, so those tests repeat them and check what must hold for each outcome. The last
 * test also limits the processor time per question.
 */
#include "core/util/math/SumGenerator.h"
#include "platform/time/Clock.h"
#include "support/ProcessorTime.h"
#include "support/StageTest.h"

#include <set>

namespace vistrel {

namespace {

using namespace SumRules;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Ge;

// Both ends are included when whole steps of 1 reach the upper one; a start above the end gives an
// empty list.
std::vector<double> range(double from, double to)
{
    std::vector<double> values;
    for (double value = from; value <= to; ++value)
        values.push_back(value);
    return values;
}

TEST(SumRules, ExpandsListsAndRanges)
{
    // Ranges step by 1 from their first number in either direction and never pass the end: 0.5..3
    // stops at 2.5. An empty entry counts as 0, while text that isn't a number is dropped, along
    // with a range that has such an end. Doubles are kept.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"1..10,20,50", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 50}},
        {"10..1", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"0.5..3", {0.5, 1.5, 2.5}},
        {"1,,3", {1, 0, 3}},
        {"", {0}},
        {"-3..-1,7", {-3, -2, -1, 7}},
        {"5..5", {5}},
        {" 2 .. 4 , 9 ", {2, 3, 4, 9}},
        {"a,2,1..b", {2}},
        {"3,3,4", {3, 3, 4}},
    };
    for (const auto& [items, expected] : cases)
        EXPECT_THAT(expandList(QString(items)), ElementsAreArray(expected)) << items;
}

TEST(SumRules, ScansTokensUntilTheFirstStrayCharacter)
{
    using Kind = Token::Kind;
    // The brackets tell the kind: square ones hold numbers, curly ones operators. The text inside
    // is passed on as it stands, to be expanded later.
    EXPECT_THAT(scanTemplate(u"[1..10]{x:}[2,3]"),
                ElementsAre(Token{Kind::Number, "1..10"}, Token{Kind::Operator, "x:"}, Token{Kind::Number, "2,3"}));
    // Even a space between two groups ends the scan. What was read before it stays valid, and the
    // rest is ignored without an error.
    EXPECT_THAT(scanTemplate(u"[1..10] {+} [1..10]"), ElementsAre(Token{Kind::Number, "1..10"}));
    EXPECT_THAT(scanTemplate(u"[1]{+}[2"), ElementsAre(Token{Kind::Number, "1"}, Token{Kind::Operator, "+"}));
    EXPECT_TRUE(scanTemplate(u"").empty());
    // The template holds 160 groups, so the scan has to stop at its limit.
    EXPECT_EQ(scanTemplate(QString("[1]{+}").repeated(80)).size(), std::size_t(MAX_TOKENS));
}

TEST(SumRules, FindsTheWholeDivisionPairs)
{
    // Divisions by 1 and those with outcome 1 are left out as too plain to be candidates, so 5 is
    // missing although 5 : 5 is whole.
    const auto candidates = divisionCandidates(range(1, 20), range(2, 5));
    std::vector<double> dividends;
    dividends.reserve(candidates.size());
    for (const auto& candidate : candidates)
        dividends.push_back(candidate.dividend);
    EXPECT_THAT(dividends, ElementsAre(4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20));
    EXPECT_THAT(candidates.at(5).divisors, ElementsAre(2, 3, 4));
    EXPECT_THAT(candidates.at(10).divisors, ElementsAre(2, 4, 5));

    // Zero is neither a dividend nor a divisor here, which leaves 4 : 2 alone.
    EXPECT_THAT(divisionCandidates(range(0, 4), range(0, 4)), ElementsAre(DivisionCandidate{4, {2}}));
    // Dividends come out sorted and keep their doubles. Divisors are listed with the positive ones
    // first, then the negative ones by size; 12 drops out because its outcome would be 1 or -1.
    EXPECT_THAT(divisionCandidates({12, -12, 12}, {-3, 2, 3, 12, -2}),
                ElementsAre(DivisionCandidate{-12, {2, 3, -2, -3}}, DivisionCandidate{12, {2, 3, -2, -3}},
                            DivisionCandidate{12, {2, 3, -2, -3}}));
    // Zero, 1, -1 and the primes have no divisor besides 1 and themselves, whatever their sign.
    EXPECT_TRUE(divisionCandidates({0, 1, -1, 7, 13}, range(-20, 20)).empty());
}

TEST(SumRules, ComputesMultiplicationFirst)
{
    // Equal ranks go from left to right: 6 : 3 : 2 is 2 : 2 = 1, not 6 : 1.5. In the third row 2 *
    // 3 ÷ 2 / 1 gives 3 before it is taken from 20. Two numbers with no operator between them give
    // the first, or the second when the first is zero.
    const std::pair<Sum, double> cases[] = {
        {{2.0, u'x', 3.0, u'+', 4.0, u'x', 5.0}, 26},
        {{6.0, u':', 3.0, u':', 2.0}, 1},
        {{20.0, u'-', 2.0, u'*', 3.0, u'÷', 2.0, u'/', 1.0}, 17},
        {{7.0, u'-', 10.0}, -3},
        {{7.0, u':', 2.0}, 3.5},
        {{5.0, 3.0}, 5},
        {{0.0, 3.0}, 3},
        {{5.0}, 5},
        {{}, 0},
    };
    for (const auto& [sum, outcome] : cases)
        EXPECT_EQ(calculateResult(sum), outcome);
    // An unknown operator is an error and must not pass for a number.
    EXPECT_THROW(calculateResult({1.0, u'?', 2.0}), std::runtime_error);
}

TEST(SumRules, KeepsTheOutcomeOfTwoNumbersAboveZero)
{
    // A subtraction below zero swaps its numbers; times and divide lose their minus signs. Two
    // negative terms both turn positive, but 3 + -7 stays as it is, and so do sums of more than
    // two numbers.
    const std::pair<Sum, Sum> cases[] = {
        {{4.0, u'-', 9.0}, {9.0, u'-', 4.0}},   {{-3.0, u'x', 5.0}, {3.0, u'x', 5.0}},
        {{3.0, u'+', -7.0}, {3.0, u'+', -7.0}}, {{-3.0, u'+', -7.0}, {3.0, u'+', 7.0}},
        {{-8.0, u':', 2.0}, {8.0, u':', 2.0}},  {{4.0, u'-', 9.0, u'+', 1.0}, {4.0, u'-', 9.0, u'+', 1.0}},
    };
    // Taken by value, because the check changes the sum in place.
    for (auto [sum, expected] : cases) {
        checkForPositiveOutcome(sum);
        EXPECT_EQ(sum, expected);
    }
}

TEST(SumGeneratorSettings, RaisesTheRangesAboveTheWrongAnswers)
{
    const auto settings = make<SumGeneratorSettings>();
    EXPECT_EQ(settings->wrongAnswerMaxRange(), 5);
    EXPECT_EQ(settings->wrongAnswerMaxRangeDivide(), 5);
    settings->setNrOfWrongAnswers(6);
    settings->setWrongAnswerMaxRange(10);
    EXPECT_EQ(settings->wrongAnswerMaxRange(), 10);
    // Six wrong answers need more room than a range of 5 offers, so the range for divisions has
    // gone up to 8. Setting the ordinary range to 10 doesn't touch it.
    EXPECT_EQ(settings->wrongAnswerMaxRangeDivide(), 8);
    settings->setNrOfWrongAnswers(2);
    // Asking for fewer answers doesn't lower a range that was raised.
    EXPECT_EQ(settings->wrongAnswerMaxRangeDivide(), 8);
}

class SumGeneratorTest : public testing::Test {
protected:
    // A fixed seed before each test makes its draws repeatable and independent of the tests run
    // earlier.
    SumGeneratorTest() { Random::seed(7); }

    // The reference points into the result held by the generator, so callers finish with it before
    // they draw the next sum.
    const SumGeneratorResult& generate(const QString& sumTemplate)
    {
        EXPECT_TRUE(generator->generateSum(sumTemplate)) << sumTemplate.toStdString();
        return *generator->getResult();
    }

    /// The answers after the right one.
    std::set<double> wrongAnswersOf(const QString& sumTemplate, int questions = 40)
    {
        std::set<double> wrong;
        for (int i = 0; i < questions; ++i) {
            const auto& answers = generate(sumTemplate).allAnswers;
            // The right answer stands first and is skipped. The set gathers the values over many
            // draws, so a test can compare it with the full list of possible ones.
            wrong.insert(answers.begin() + 1, answers.end());
        }
        return wrong;
    }

    // Members are built in the order of their declaration, so the settings must come before the
    // generator that takes them. Both hold the same object, so a change made in a test counts from
    // the next sum.
    Ref<SumGeneratorSettings> settings = make<SumGeneratorSettings>();
    Ref<SumGenerator> generator = make<SumGenerator>(settings);
};

TEST_F(SumGeneratorTest, DrawsTheQuestionsOfTheTemplates)
{
    struct Case {
        const char* sumTemplate;
        const char* text;
        double answer;
    };
    // A group with one number leaves nothing to chance, so text and answer can be compared
    // exactly. Zero may be divided, and 7 ÷ 3 keeps its fraction because no other draw is
    // possible.
    const Case cases[] = {
        {"[5]", "5  =", 5},
        {"[0]{:}[1]", "0 : 1  =", 0},
        {"[0]{:}[5]", "0 : 5  =", 0},
        {"[6]{:}[3]{:}[2]", "6 : 3 : 2  =", 1},
        {"[2]{x}[3]{+}[4]{x}[5]", "2 x 3 + 4 x 5  =", 26},
        {"[7]{÷}[3]", "7 ÷ 3  =", 7.0 / 3},
        {"[-5]{-}[0.5]", "-5 - 0.5  =", -5.5},
    };
    for (const auto& [sumTemplate, text, answer] : cases) {
        const auto& result = generate(sumTemplate);
        EXPECT_EQ(result.getSumString(), text) << sumTemplate;
        EXPECT_DOUBLE_EQ(result.rightAnswer, answer) << sumTemplate;
        EXPECT_EQ(result.allAnswers.front(), result.rightAnswer);
        EXPECT_EQ(result.originalString, sumTemplate);
    }
    // The space ends the template after its first group, and a sum of one number is still a valid
    // question.
    EXPECT_EQ(generate("[1..10] {+} [1..10]").originalSum.size(), 1u);
    const auto written = make<SumGeneratorResult>();
    // A result filled by hand shows that the text is built from originalSum alone.
    written->originalSum = {12.0, u':', 4.0};
    EXPECT_EQ(written->getSumString(), "12 : 4  =");
    EXPECT_EQ(written->getSumString().size(), 9);
    EXPECT_EQ(generate("[0.5]{x}[3]").getSumString("nl_NL"), "0,5 x 3  =");
    EXPECT_EQ(generate("[0.5]{x}[3]").getSumString("en_GB"), "0.5 x 3  =");
}

TEST_F(SumGeneratorTest, MakesDivisionsComeOutWhole)
{
    std::set<double> dividends;
    for (int i = 0; i < 300; ++i) {
        const auto& sum = generate("[1..20]{:}[2..5]").originalSum;
        const double dividend = std::get<double>(sum.at(0));
        const double divisor = std::get<double>(sum.at(2));
        EXPECT_TRUE(isWhole(dividend / divisor));
        EXPECT_THAT(divisor, testing::AllOf(Ge(2), testing::Le(5)));
        dividends.insert(dividend);
    }
    // The draws that come out whole at once, and the candidates of the others.
    EXPECT_THAT(dividends, ElementsAre(2, 3, 4, 5, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20));
    for (int i = 0; i < 50; ++i) {
        // Both groups contain zero, so a draw may start with a divisor of 0 and has to be
        // replaced.
        const auto& result = generate("[0..4]{:}[0..4]");
        EXPECT_TRUE(isWhole(result.rightAnswer)) << result.getSumString().toStdString();
        EXPECT_NE(std::get<double>(result.originalSum.at(2)), 0);
    }
}

TEST_F(SumGeneratorTest, NeverDividesByZero)
{
    // With 0 ruled out 3 is the one divisor left, and it is used although 7 : 3 isn't whole.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(std::get<double>(generate("[7]{:}[0,3]").originalSum.at(2)), 3);
    // These leave no sum to ask: divisors that are all zero, no number at all, or a list without a
    // readable one. The call answers false and the result is emptied, so the previous question
    // can't be shown again.
    for (const char* sumTemplate : {"[7]{:}[0]", "[0]{:}[0,0]", "", "{+}", "[a]"}) {
        EXPECT_FALSE(generator->generateSum(sumTemplate)) << sumTemplate;
        EXPECT_TRUE(generator->getResult()->allAnswers.empty());
        EXPECT_TRUE(generator->getResult()->originalSum.empty());
    }
    EXPECT_THROW(generator->generateSum("[1]{?}[2]"), std::runtime_error);
}

TEST_F(SumGeneratorTest, InventsWrongAnswersNearTheRightOne)
{
    const auto five = wrongAnswersOf("[5]");
    // The default range of 5 around the answer 5 gives 0 to 10, without 5 itself.
    EXPECT_THAT(five, Each(testing::AllOf(Ge(0), testing::Le(10), testing::Ne(5))));
    // For a division the wrong answers are multiples of the right one: 6 times 2, 3, 4 and 5.
    EXPECT_THAT(wrongAnswersOf("[18]{:}[3]"), ElementsAre(12, 18, 24, 30));
    // Multiples of 0 would all equal the right answer, so the numbers 1 to 5 take their place.
    EXPECT_THAT(wrongAnswersOf("[0]{:}[5]"), ElementsAre(1, 2, 3, 4, 5));

    settings->setForcePositiveWrongAnswers(true);
    const auto times = wrongAnswersOf("[7]{x}[3]", 100);
    EXPECT_THAT(times, Each(Ge(0)));
    EXPECT_TRUE(times.contains(14)) << "7 x -2 counts as 14";
    // Positive here means not negative: 0 remains a possible wrong answer.
    EXPECT_TRUE(times.contains(0));

    settings->setForcePositiveWrongAnswers(false);
    settings->setNrOfWrongAnswers(6);
    // Six wrong answers and the right one.
    EXPECT_EQ(generate("[20]{+}[20]").allAnswers.size(), 7u);
}

TEST_F(SumGeneratorTest, TurnsTwoNumbersForAPositiveOutcome)
{
    settings->setForcePositiveOutcome(true);
    // The same turns as in the SumRules test, now through the setting, with the question text
    // built from the turned sum.
    for (const auto& [sumTemplate, text] : {std::pair("[4]{-}[9]", "9 - 4  ="),
                                            {"[-3]{x}[5]", "3 x 5  ="},
                                            {"[3]{+}[-7]", "3 + -7  ="},
                                            {"[4]{-}[9]{+}[1]", "4 - 9 + 1  ="}})
        EXPECT_EQ(generate(sumTemplate).getSumString(), text);
}

TEST_F(SumGeneratorTest, GivesEverySumItsDistinctWholeAnswers)
{
    settings->setForcePositiveWrongAnswers(true);
    // Templates where nearby answers easily coincide or aren't whole: 0 x 0 stays 0 whichever
    // factor changes, and 0.5 + 1 has the right answer 1.5. The generator has to find other whole
    // numbers and must not search forever.
    for (const char* sumTemplate : {"[0]{x}[0]", "[0.5]{+}[1]", "[7]{:}[3]", "[0]{:}[0..1]", "[2.5..3]{x}[0.5]"}) {
        for (int i = 0; i < 20; ++i) {
            const auto& answers = generate(sumTemplate).allAnswers;
            ASSERT_EQ(answers.size(), 4u) << sumTemplate;
            EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), 4u) << sumTemplate;
            // The right answer at the front may have a fraction, so the check starts after it.
            EXPECT_TRUE(std::all_of(answers.begin() + 1, answers.end(), [](double v) { return isWhole(v) && v >= 0; }))
                << sumTemplate;
        }
    }
}

/// The templates of the race games, as their settings build them.
TEST_F(SumGeneratorTest, RunsTheRacesFastWithFourDistinctAnswers)
{
    struct Race {
        QString sumTemplate;
        bool positive;
    };
    std::vector<Race> races{{"[1..10]{x}[3,5,7]", true}, {"[1..10]{x}[1,2,3,4,5,6,7,8,9,10]", true}};
    for (const int max : {20, 100}) {
        const QString m = QString::number(max);
        // QString::arg fills both places marked %1, so the two groups get the same range.
        races.push_back({QString("[0..%1]{x-+:}[0..%1]").arg(m), true});
        // Ranges with negative numbers may have negative answers, so these races don't ask for
        // positive ones.
        races.push_back({QString("[-%1..0]{x-+:}[-%1..0]").arg(m), false});
        races.push_back({QString("[-%1..%1]{x-+:}[-%1..%1]").arg(m), false});
    }
    races.push_back({"[0..50]{÷}[0..50]", true});
    // Processor time, unlike the clock on the wall, doesn't grow when other programs keep the
    // machine busy.
    const auto before = processorTime();
    for (const auto& [sumTemplate, positive] : races) {
        settings->setForcePositiveWrongAnswers(positive);
        // The two races of plain multiplication start at 1 and can't go below zero, so just the
        // ranges from 0 need their outcome turned.
        settings->setForcePositiveOutcome(positive && sumTemplate.startsWith("[0.."));
        for (int i = 0; i < 10'000; ++i) {
            const auto& result = generate(sumTemplate);
            const auto& answers = result.allAnswers;
            ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4u) << result.getSumString().toStdString();
            // The right answer is included here: with whole numbers in the groups, a division must
            // be drawn so that it comes out whole too.
            ASSERT_TRUE(std::ranges::all_of(answers, isWhole)) << result.getSumString().toStdString();
            if (positive)
                ASSERT_TRUE(std::ranges::all_of(answers, [](double v) { return v >= 0; }));
        }
    }
    settings->setForcePositiveWrongAnswers(false);
    settings->setForcePositiveOutcome(false);
    for (const int max : {20, 100}) {
        for (int i = 0; i < 10'000; ++i) {
            // Each call to arg fills the lowest marker left, so the order is first start, second
            // start, shared end. The starts are drawn anew for each question, which makes each
            // template a possible surprise to the scanner.
            const QString sumTemplate =
                QString("[%1..%3]{+-}[%2..%3]").arg(Random::between(0, 3)).arg(Random::between(0, 3)).arg(max);
            const auto& answers = generate(sumTemplate).allAnswers;
            ASSERT_EQ(std::set(answers.begin(), answers.end()).size(), 4u) << sumTemplate.toStdString();
        }
    }
    // The nine races and the two loops after them make 11 * 10,000 = 110,000 questions, so the
    // limit of 500 µs allows 55 seconds of processor time in all.
    const auto spent = std::chrono::duration<double>(processorTime() - before).count();
    const auto questions = double(races.size() + 2) * 10'000;
    // A race asks twenty at a time; one takes some 15 µs of the processor in an unoptimised build, and a few times
    // that under the sanitizers.
    EXPECT_LT(spent / questions, 500e-6) << spent << " s for " << questions << " questions";
}

} // namespace

} // namespace vistrel
