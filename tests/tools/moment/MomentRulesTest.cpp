/*
 * Checks the rules behind the balance without a screen: rounding, moments, the arm's angle, the
 * fewest weights that balance, drawn exercises and saved stacks. They share KnobLists, one stack
 * of masses per knob with 1000 for a weight of 1, which onKnobs builds for the tests. Left knobs 0
 * to 7 stand at places 8 down to 1 and right knobs 8 to 15 at places 1 up to 8, with 0.25 m to a
 * place. Tests that draw at random set the seed first, so their outcome repeats.
 */
#include "tools/moment/Models/MomentRules.h"
#include "platform/time/Clock.h"
#include "tools/moment/Models/ExerciseDataModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace vistrel::moment {
namespace {

// Knobs not named stay empty, a knob named twice keeps the later stack, and a number outside the
// arm throws from at.
KnobLists onKnobs(std::initializer_list<std::pair<int, std::vector<int>>> stacks)
{
    KnobLists lists;
    for (const auto& [knob, masses] : stacks)
        lists.at(std::size_t(knob)) = masses;
    return lists;
}

TEST(MomentRules, TrimNumberRoundsHalvesUpAndRandomRangeKeepsBothEnds)
{
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2. A negative number of places
    // leaves the value as it is.
    for (const auto& [number, places, trimmed] : std::vector<std::tuple<double, int, double>>{{19.612, 2, 19.61},
                                                                                              {2.4515, 2, 2.45},
                                                                                              {1.1142, 2, 1.11},
                                                                                              {2.5, 0, 3},
                                                                                              {-2.5, 0, -2},
                                                                                              {0.12345, 4, 0.1235},
                                                                                              {7.777, -1, 7.777},
                                                                                              {294.18, 2, 294.18}})
        EXPECT_DOUBLE_EQ(UtilsController::trimNumber(number, places), trimmed) << number << ' ' << places;
    Random::seed(7);
    std::set<int> seen;
    // Four hundred draws over four values leave ample room to meet both ends of the range.
    for (int draw = 0; draw < 400; ++draw) {
        const int value = UtilsController::randomRange(3, 6);
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
}

TEST(MomentRules, MomentsInKilogramsPoundsAndPlaces)
{
    struct Case {
        KnobLists lists;
        QString left, right, leftPounds, virtualLeft;
        double angle;
        int direction;
    };
    // The fifth row has a 2 and a 1, both at place 1. On the left that is 2 × 9.806 × 0.25 =
    // 4.903, read as 4.9, and in pounds 2 × 4.4568 × 0.25 = 2.2284, read as 2.23.
    const std::vector<Case> cases{
        {{}, "0", "0", "0", "0", 0, EnumModel::BALANCED},
        {onKnobs({{0, {1000}}}), "19.61", "0", "8.91", "8", -10, EnumModel::LEFT},
        {onKnobs({{7, {1000}}}), "2.45", "0", "1.11", "1", -10, EnumModel::LEFT},
        {onKnobs({{6, {1000}}, {8, {2000}}}), "4.9", "4.9", "2.23", "2", 0, EnumModel::BALANCED},
        {onKnobs({{7, {2000}}, {8, {1000}}}), "4.9", "2.45", "2.23", "2", -20.0 / 3, EnumModel::LEFT},
        {onKnobs({{15, {5000, 5000, 5000}}}), "0", "294.18", "0", "0", 10, EnumModel::RIGHT},
    };
    for (const Case& sample : cases) {
        const MomentModel model = MomentModel::calculate(sample.lists);
        EXPECT_EQ(sideReading(model, EnumModel::LEFT, Reading::Kilograms), sample.left);
        EXPECT_EQ(sideReading(model, EnumModel::RIGHT, Reading::Kilograms), sample.right);
        EXPECT_EQ(sideReading(model, EnumModel::LEFT, Reading::Pounds), sample.leftPounds);
        EXPECT_EQ(sideReading(model, EnumModel::LEFT, Reading::Virtual), sample.virtualLeft);
        // The expected tilt is 10 times the heavier side's share of the sum, negative to the left:
        // 2 against 1 gives 10 × 2 / 3. That share is above one half whenever the sides differ, so
        // 130 against 120, the last case of this test, still gives 5.2.
        EXPECT_NEAR(model.angle, sample.angle, 1e-9) << sample.left.toStdString();
        EXPECT_EQ(model.momentDirection, sample.direction);
    }
    const MomentModel pound = MomentModel::calculate(onKnobs({{8, {1000}}}));
    const auto& record = pound.knobData.at(8);
    EXPECT_DOUBLE_EQ(record.at(EnumModel::FORCE), 9.806);
    EXPECT_DOUBLE_EQ(record.at(EnumModel::FORCEFROMPOUNDS), 4.4568);
    EXPECT_DOUBLE_EQ(record.at(EnumModel::MOMENTFROMPOUNDS), 1.1142);
    EXPECT_DOUBLE_EQ(record.at(EnumModel::METERS), 0.25);
    EXPECT_EQ(record.at(EnumModel::SIDE), EnumModel::RIGHT);
    // The smallest imbalance still tilts by more than five degrees.
    EXPECT_GT(std::abs(MomentModel::calculate(
                           onKnobs({{0, {5000, 5000, 5000}}, {15, {5000, 5000}}, {14, {5000, 2000}}, {8, {1000}}}))
                           .angle),
              5);
}

TEST(MomentRules, TheForceArrowGrowsWithTheForce)
{
    int last = 0;
    for (const double force : {9.806, 19.612, 29.418, 49.03, 98.06, 147.09}) {
        const int length = ForceArrowModel::forceToPixels(force, ForceArrowModel::MAXIMUM_FORCE);
        EXPECT_GT(length, last) << force;
        last = length;
    }
    // The last force is that of three 5s on one knob, 15 × 9.806 = 147.09, and it takes the
    // longest arrow.
    EXPECT_EQ(last, ForceArrowModel::LONGEST);
    EXPECT_EQ(ForceArrowModel::forceToPixels(0, ForceArrowModel::MAXIMUM_FORCE), 0);
}

TEST(MomentRules, TheLeastWeightsAreTheTrueLeast)
{
    // The taught rule's answer where it is least.
    EXPECT_EQ(leastWeights(10)->solution, onKnobs({{9, {5000}}}));
    EXPECT_EQ(leastWeights(13)->solution, onKnobs({{13, {2000}}, {8, {1000}}}));
    // A 1 at place 8 would also make 8 with one weight, so this fixes which of two equal answers
    // is given.
    EXPECT_EQ(leastWeights(8)->solution, onKnobs({{11, {2000}}}));
    EXPECT_EQ(leastWeights(190)->count, 5);
    // Where it is not, one weight fewer.
    for (const auto& [moment, count] :
         std::vector<std::pair<int, int>>{{49, 2}, {51, 2}, {89, 3}, {91, 3}, {129, 4}, {131, 4}, {164, 5}, {166, 5}})
        EXPECT_EQ(leastWeights(moment)->count, count) << moment;
    // One weight makes at most 5 × 8 = 40, so 49 needs two: 7 × 7.
    EXPECT_EQ(leastWeights(49)->solution, onKnobs({{14, {5000, 2000}}}));
    // Every moment an exercise can have: a valid hanging, no fewer weights possible by one knob less.
    for (int moment = 1; moment <= 190; ++moment) {
        // 190 is the most that five weights make: three 5s at place 8 give 120 and two at place 7
        // give 70.
        const auto least = leastWeights(moment);
        ASSERT_TRUE(least) << moment;
        EXPECT_EQ(virtualMoment(least->solution, EnumModel::RIGHT), moment);
        EXPECT_EQ(weightCount(least->solution, 0, HALF), 0);
        EXPECT_EQ(weightCount(least->solution, HALF, KNOBS), least->count);
        for (const auto& stack : least->solution)
            EXPECT_LE(stack.size(), 3U);
    }
    // No hanging makes a negative moment, so nothing comes back. For 0 there is an answer, with no
    // weights.
    EXPECT_FALSE(leastWeights(-1));
    EXPECT_EQ(leastWeights(0)->count, 0);
}

TEST(MomentRules, SavedKnobListsAreTakenAsFarAsTheyCanHang)
{
    // Knob 0 loses 3000, which is no kind of weight. Knob 1 keeps its first three, knob 2 reads
    // the text "1000" as a number and drops 2000.5, and knob 3 is no list and stays empty. The
    // padding to 20 shows that entries past the sixteenth are left out.
    QJsonArray knobs{QJsonArray{3000, 1000}, QJsonArray{1000, 1000, 2000, 5000, 1000}, QJsonArray{"1000", 2000.5},
                     QJsonValue("none")};
    while (knobs.size() < 20)
        knobs.append(QJsonArray{5000});
    const KnobLists lists = readKnobLists(knobs);
    EXPECT_EQ(lists.at(0), std::vector<int>{1000});
    EXPECT_EQ(lists.at(1), (std::vector<int>{1000, 1000, 2000}));
    EXPECT_EQ(lists.at(2), std::vector<int>{1000});
    EXPECT_TRUE(lists.at(3).empty());
    EXPECT_EQ(lists.at(15), std::vector<int>{5000});
    EXPECT_EQ(writeKnobLists(lists).size(), 16);
    EXPECT_EQ(readKnobLists(QJsonValue(3)), KnobLists{});
}

TEST(MomentRules, ExercisesHangOnTheLeftHalfWithTheChosenCountsAndKinds)
{
    Random::seed(3);
    for (int run = 0; run < 50; ++run) {
        const KnobLists only = drawExercise({.counts = {5}, .masses = {5000}});
        EXPECT_EQ(weightCount(only, 0, HALF), 5);
        EXPECT_EQ(weightCount(only, HALF, KNOBS), 0);
        for (const auto& stack : only) {
            EXPECT_LE(stack.size(), 3U);
            for (const int mass : stack)
                EXPECT_EQ(mass, 5000);
        }
        const KnobLists mixed = drawExercise({});
        const int count = weightCount(mixed, 0, HALF);
        EXPECT_GE(count, 1);
        EXPECT_LE(count, 4);
        // A drawn exercise has to stay within the moments for which leastWeights is known to have
        // an answer.
        EXPECT_LE(virtualMoment(mixed, EnumModel::LEFT), 190);
    }
    EXPECT_EQ(drawExercise({.counts = {}, .masses = {1000}}), KnobLists{});
}

TEST(MomentRules, AnExerciseIsJudgedByBalanceAndInTheLeastModeByCount)
{
    // A 2 at position 3 on the left: a 1 at position 6 or a 2 at position 3 both balance with one weight.
    ExerciseDataModel exercise{.knobs = onKnobs({{5, {2000}}, {13, {1000}}})};
    exercise.correctAmountOfWeights = 1;
    exercise.userAmountOfWeights = 1;
    EXPECT_TRUE(exercise.good(true));
    // The right half now makes 2 × 1 + 2 × 2 = 6, as much as the 2 at place 3, but with four
    // weights where one is enough.
    exercise.knobs = onKnobs({{5, {2000}}, {8, {1000, 1000}}, {9, {1000, 1000}}});
    exercise.userAmountOfWeights = 4;
    EXPECT_TRUE(exercise.balanced());
    EXPECT_FALSE(exercise.good(true));
    EXPECT_TRUE(exercise.good(false));
    EXPECT_EQ(mirrored(onKnobs({{0, {5000}}, {6, {1000, 2000}}})),
              onKnobs({{0, {5000}}, {6, {1000, 2000}}, {15, {5000}}, {9, {1000, 2000}}}));

    const ExerciseDataModel back = ExerciseDataModel::fromState(exercise.saveState());
    EXPECT_EQ(back.knobs, exercise.knobs);
    EXPECT_EQ(back.userAmountOfWeights, 4);
    // An example that was not set is written as null and stays unset when read back. A null moment
    // likewise does not turn into 0.
    EXPECT_FALSE(back.correctExampleKnobs);
    EXPECT_TRUE(exercise.saveState()["correctExampleKnobs"].isNull());
    const ExerciseDataModel open = ExerciseDataModel::fromState(
        QJsonObject{{"knobs", QJsonArray{QJsonValue(QJsonArray{1000})}}, {"correctMomentAmount", QJsonValue::Null}});
    EXPECT_FALSE(open.correctMomentAmount);
    EXPECT_EQ(open.knobs.at(0), std::vector<int>{1000});
}

} // namespace
} // namespace vistrel::moment
