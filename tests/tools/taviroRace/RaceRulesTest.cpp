/*
 * Checks the race's rules by calling them directly, with no board and no sockets: when a race
 * ends, how a score grows, how sum templates are spelled, and how questions and their answers are
 * made. Fixed tables cover the rules that have one result per input. The rules that draw at random
 * run over many seeds and are held to properties that must be true of each draw, such as four
 * distinct answers with the solution among them exactly once.
 */
#include "tools/taviroRace/RaceRules.h"
#include "core/util/math/SumGenerator.h"
#include "platform/time/Clock.h"
#include "tools/taviroRace/models/RaceSettingsModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vistrel {
namespace {

// A set drops repeats, so the sizes match only when no value occurs twice: {3, 3, 5} gives 2
// against 3.
bool distinct(const std::vector<double>& values)
{
    return std::set<double>(values.begin(), values.end()).size() == values.size();
}

// Compares doubles exactly, which works here because the answers are whole numbers.
long count(const std::vector<double>& values, double value)
{
    return std::count(values.begin(), values.end(), value);
}

TEST(RaceRules, TheRaceEndsWhenAllOrMoreThanHalfOfTheRespondersFinished)
{
    // Pairs of responders and the finishers needed. One or two responders must all finish; from
    // three on it is more than half but at least 3, so 4 needs 3 and 10 needs 6. With no
    // responders the threshold is still 3.
    const std::pair<int, int> table[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3},  {4, 3},  {5, 3},
                                         {6, 4}, {7, 4}, {8, 5}, {10, 6}, {20, 11}};
    for (const auto& [responders, winners] : table) {
        EXPECT_EQ(RaceRules::finishersToEnd(responders), winners) << responders;
        EXPECT_FALSE(RaceRules::raceIsOver(winners - 1, responders, 0, 0)) << responders;
        EXPECT_TRUE(RaceRules::raceIsOver(winners, responders, 0, 0)) << responders;
    }
    // Two devices that confirmed too late for the count still end their race by finishing.
    EXPECT_FALSE(RaceRules::raceIsOver(1, 0, 2, 1));
    EXPECT_TRUE(RaceRules::raceIsOver(2, 0, 2, 2));
    // The responders' count is enough by itself: one of one has finished, although the last two
    // arguments, 3 and 1, differ.
    EXPECT_TRUE(RaceRules::raceIsOver(1, 1, 3, 1));
}

TEST(RaceRules, AScoreReachesOneAtTheLastQuestionAndStaysThere)
{
    // The score due one right answer before the end. Each answer adds 1.01 divided by the number
    // of questions: with 10 questions that is 0.101, so nine answers give 0.909.
    const std::pair<int, double> table[] = {{10, 0.909}, {20, 0.9595}, {40, 0.98475}, {50, 0.9898}};
    for (const auto& [questions, beforeLast] : table) {
        RaceClientModel pupil("Ann");
        for (int right = 1; right < questions; ++right)
            pupil.setScore(pupil.score() + RaceRules::correctIncrement(questions));
        EXPECT_NEAR(pupil.score(), beforeLast, 1e-9) << questions;
        pupil.setScore(pupil.score() + RaceRules::correctIncrement(questions));
        // The exact comparison holds because the score is capped: ten steps of 0.101 would add up
        // to 1.01.
        EXPECT_EQ(pupil.score(), 1) << questions;
    }
    RaceClientModel over("Bob");
    over.setScore(1.0505);
    EXPECT_EQ(over.score(), 1);
    over.setScore(over.score() + 0.0505);
    EXPECT_NEAR(over.score(), 1, 0);
    over.destroy();
    EXPECT_TRUE(over.username.isEmpty());
}

TEST(RaceRules, TemplatesFollowTheChoice)
{
    const QStringList all{"x", "-", "+", ":"};
    // The operators are joined in the order of the list, and the sign choice sets the range of
    // both numbers.
    EXPECT_EQ(RaceRules::mathTemplate(20, all, RaceSettingsModel::RACERESULTNUMBERPOSITIVE), "[0..20]{x-+:}[0..20]");
    EXPECT_EQ(RaceRules::mathTemplate(100, {"x"}, RaceSettingsModel::RACERESULTNUMBERNEGATIVE),
              "[-100..0]{x}[-100..0]");
    EXPECT_EQ(RaceRules::mathTemplate(100, {"x"}, RaceSettingsModel::RACERESULTNUMBERPOSITIVENEGATIVE),
              "[-100..100]{x}[-100..100]");
    // Without a sign choice the range spans both signs, as for RACERESULTNUMBERPOSITIVENEGATIVE.
    EXPECT_EQ(RaceRules::mathTemplate(50, {"+"}, std::nullopt), "[-50..50]{+}[-50..50]");
    EXPECT_EQ(RaceRules::tablesTemplate({"3", "7"}), "[1..10]{x}[3,7]");
    // The first two arguments are the lower bounds of the left and right number; the third is the
    // upper bound of both.
    EXPECT_EQ(RaceRules::rangeTemplate(2, 0, 20, {"+", "-"}), "[2..20]{+-}[0..20]");
}

TEST(RaceRules, TheDuplicateCheckRaisesLaterAnswersUntilAllDiffer)
{
    // Positions are kept and only later values move. In {5, 5, 6, 6} the second 5 becomes 6, so
    // the first 6 must go to 7 and the last to 8.
    const std::pair<std::vector<double>, std::vector<double>> table[] = {
        {{0, 0, 0, 0}, {0, 1, 2, 3}}, {{5, 5, 6, 6}, {5, 6, 7, 8}}, {{9, 3, 4, 2}, {9, 3, 4, 2}}};
    // Each row is copied, since the check changes the answers in place and the table is const.
    for (auto [answers, wanted] : table) {
        RaceRules::checkForDuplicateAnswers(answers);
        EXPECT_EQ(answers, wanted);
    }
}

TEST(RaceRules, AStainHidesOneNumberAndLeavesFourDistinctAnswersWithTheSolution)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // Seeding before each draw makes a failure repeatable from the seed it prints.
        Random::seed(seed);
        for (int hidden = 0; hidden < 3; ++hidden) {
            RaceQuestionModel question;
            question.question = "4 + 3  =";
            question.solution = 7;
            // Answers near both numbers, so that replacing the new solution can meet another answer.
            question.answers = {7, 4, 5, 3};
            RaceRules::stainQuestion(question, hidden);
            // Index 0 hides the result, 1 the first number and 2 the second; the hidden number
            // becomes the solution.
            const double wanted[] = {7, 4, 3};
            EXPECT_EQ(question.solution, wanted[hidden]);
            EXPECT_TRUE(distinct(question.answers)) << seed << ' ' << question.question.toStdString();
            EXPECT_EQ(count(question.answers, question.solution), 1) << seed;
            const char* lines[] = {"4 + 3  = @", "@ + 3  = 7", "4 + @  = 7"};
            EXPECT_EQ(question.question, lines[hidden]);
        }
    }
    Random::seed(3);
    RaceQuestionModel zero;
    zero.question = "0 x 6  =";
    zero.answers = {0, 6, 12, 18};
    RaceRules::stainQuestion(zero, 1);
    EXPECT_GE(zero.solution, 1);
    EXPECT_LE(zero.solution, 9);
    // A hidden 0 is replaced by a number from 1 to 9 and the result is worked out again: if 4 is
    // drawn, the line ends in "= 24".
    EXPECT_TRUE(zero.question.endsWith("= " + QString::number(zero.solution * 6))) << zero.question.toStdString();
    EXPECT_EQ(count(zero.answers, zero.solution), 1);
}

TEST(RaceRules, TablesQuestionsAreWholeWithFourDistinctAnswers)
{
    RaceRules::TablesChoice choice{
        .tables = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, .operators = {"x", ":"}, .divideSign = "÷"};
    bool sawDivision = false, sawProduct = false;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Random::seed(seed);
        const auto question = RaceRules::tablesQuestion(choice);
        // The text ends in a space, so "3 x 7 = " splits into five parts, the last one empty. The
        // assertion on the size must come before the parts are read by index.
        const QStringList parts = question->question.split(' ');
        ASSERT_EQ(parts.size(), 5) << question->question.toStdString();
        EXPECT_EQ(parts.at(3), "=");
        EXPECT_EQ(parts.at(4), "");
        EXPECT_TRUE(distinct(question->answers));
        EXPECT_EQ(count(question->answers, question->solution), 1);
        const int first = parts.at(0).toInt(), table = parts.at(2).toInt();
        if (parts.at(1) == "÷") {
            sawDivision = true;
            EXPECT_NE(table, 0);
            EXPECT_EQ(first % table, 0);
            EXPECT_EQ(question->solution, first / table);
            for (const double answer : question->answers)
                EXPECT_TRUE(answer >= 1 && answer <= 9) << answer;
        } else {
            ASSERT_EQ(parts.at(1), "x");
            sawProduct = true;
            EXPECT_EQ(question->solution, first * table);
            // Table 0 is left out because its answers are raised to 0, 1, 2 and 3, and a remainder
            // by 0 is undefined.
            if (table > 0) {
                for (const double answer : question->answers)
                    EXPECT_EQ(int(answer) % table, 0) << question->question.toStdString();
            }
        }
    }
    // Without this the checks in either branch could pass by never having run.
    EXPECT_TRUE(sawDivision && sawProduct);

    // Four zeros leave the check as 0, 1, 2 and 3.
    Random::seed(11);
    const auto zero = RaceRules::tablesQuestion({.tables = {"0"}, .operators = {"x"}});
    // Sorted so that the order in which the answers are offered does not matter.
    auto sorted = zero->answers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<double>{0, 1, 2, 3}));
    EXPECT_TRUE(zero->question.endsWith(" x 0 = ")) << zero->question.toStdString();

    // With a factor of 0 a hidden factor has no single answer: the result is hidden instead.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Random::seed(seed);
        const auto stained = RaceRules::tablesQuestion({.tables = {"0"}, .operators = {"x"}, .stains = true});
        EXPECT_TRUE(stained->question.endsWith("= @")) << stained->question.toStdString();
        EXPECT_EQ(stained->solution, 0);
        EXPECT_TRUE(distinct(stained->answers));
    }
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Random::seed(seed);
        const auto stained = RaceRules::tablesQuestion({.tables = {"7"}, .operators = {"x", ":"}, .stains = true});
        EXPECT_EQ(stained->question.count('@'), 1);
        EXPECT_TRUE(distinct(stained->answers));
        EXPECT_EQ(count(stained->answers, stained->solution), 1);
        // This pattern matches only when the second number is hidden, as in "3 x @ = 21", and that
        // number is the table itself.
        if (stained->question.contains(" @ ="))
            EXPECT_EQ(stained->solution, 7);
    }
}

TEST(RaceRules, ASumWithoutWholeWrongAnswersIsDrawnWithoutHanging)
{
    const auto settings = make<SumGeneratorSettings>();
    settings->setForcePositiveWrongAnswers(true);
    settings->setForcePositiveOutcome(true);
    SumGenerator generator(settings);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        // The template allows only 0 x 0, so drawing again can never bring another sum. The call
        // must still return, with the solution 0 first and three different wrong answers after it.
        ASSERT_TRUE(generator.generateSum("[0..0]{x}[0..0]"));
        const auto answers = generator.getResult()->allAnswers;
        EXPECT_EQ(answers.size(), 4u);
        EXPECT_TRUE(distinct(answers));
        EXPECT_EQ(answers.front(), 0);
    }
}

} // namespace
} // namespace vistrel
