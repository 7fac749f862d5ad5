/*
 * Tests the rules of the balance puzzle without any display, on equations of the form ax + b = cx
 * + d held as four numbers. Drawing, validity and solution are checked against each other, then
 * the texts, the order in which boxes may leave the pans, the memo and the typed steps. The rules
 * take the task and the current counts as arguments, so each case stands alone; only the memo test
 * carries text on from step to step.
 */
#include "tools/wiskundeWeegschaal/rules/BalanceTask.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>
#include <set>

namespace vistrel {
namespace {

using namespace BalanceTask;

TEST(BalanceTask, DrawnTasksPassTheirOwnTestsInBothModes)
{
    // A fixed seed makes the 300 draws per kind and mode the same in every run, so a failure can
    // be repeated.
    Random::seed(7);
    for (int kind = FIRST_KIND; kind <= LAST_KIND; ++kind) {
        for (const bool balance : {true, false}) {
            std::set<int> solutions;
            for (int draw = 0; draw < 300; ++draw) {
                const Terms t = generate(kind, balance);
                ASSERT_TRUE(valid(t, kind, balance)) << kind << taskText(t).toStdString();
                const int x = solution(t);
                // Filling the solution in on both sides proves it without repeating the formula
                // that found it.
                EXPECT_EQ(t.a * x + t.b, t.c * x + t.d);
                solutions.insert(x);
                if (balance)
                    EXPECT_GT(x, 0);
            }
            // The set is sorted, so its first element is the smallest solution. Written mode has
            // to produce negative ones for kinds 1 to 3; on the balance a box cannot weigh less
            // than nothing.
            if (!balance && kind < 4)
                EXPECT_LT(*solutions.begin(), 0) << kind;
        }
    }
    // A stored task is taken only when drawing could have made it.
    EXPECT_TRUE(valid({6, 4, 4, 8}, 4, true));
    // Kind 2 has no loose units on the left, so b = 4 rules the task out there though it suits
    // kind 4.
    EXPECT_FALSE(valid({6, 4, 4, 8}, 2, true));
    EXPECT_FALSE(valid({5, 0, 5, 10}, 2, true));  // no solution
    EXPECT_FALSE(valid({3, 0, 2, 1}, 2, true));   // |a - c| < 2
    EXPECT_FALSE(valid({-3, -5, 0, 7}, 3, true)); // negative in balance mode
    EXPECT_TRUE(valid({-3, -5, 0, 7}, 3, false));
    EXPECT_FALSE(valid({100, 0, 0, 200}, 1, false)); // out of range
}

TEST(BalanceTask, TextsOfTaskAndPans)
{
    // A missing term leaves its space behind, which is why two spaces stand before and after the
    // sign here. The spacing is part of the expected text.
    EXPECT_EQ(taskText({6, 0, 0, 12}), "6x  =  12");
    EXPECT_EQ(taskText({6, 0, 4, 8}), "6x  = 4x + 8");
    EXPECT_EQ(taskText({6, 4, 0, 10}), "6x +4 =  10");
    EXPECT_EQ(taskText({6, 4, 4, 8}), "6x +4 = 4x + 8");
    EXPECT_EQ(taskText({-3, -5, 0, 7}), "-3x -5 =  7");
    EXPECT_EQ(balanceText({5, 2, 3, 8}), "5x + 2 = 3x + 8");
    // A coefficient of 1 is written as a space and x, and a zero term is left out, so empty pans
    // leave only the sign.
    EXPECT_EQ(balanceText({1, 0, 0, 4}), " x  = 4");
    EXPECT_EQ(balanceText({0, 0, 0, 0}), " = ");
    EXPECT_EQ(balanceText({0, 0, 1, 3}), " =  x + 3");
}

TEST(BalanceTask, RemovalsFollowTheOrderOfTheWrittenSteps)
{
    // The counts are what stands on the pans before the removal, while the task tells which steps
    // are due.
    struct Case {
        int kind;
        Terms task, counts;
        Box box;
        Side side;
        bool allowed;
    };
    // The solutions are x = 2 for k1, x = 4 for k2 and x = 2 for k4. With k2, {2, 0, 0, 8}
    // balances at 2 * 4 = 8 and a unit may go; at 7 the left is already heavier, so an x box must
    // go first.
    const Terms k1{6, 0, 0, 12}, k2{6, 0, 4, 8}, k4{6, 4, 4, 8};
    const Case cases[] = {
        {1, k1, {6, 0, 0, 12}, Box::X, Side::Left, true},
        {1, k1, {1, 0, 0, 12}, Box::X, Side::Left, false},
        {1, k1, {1, 0, 0, 2}, Box::Unit, Side::Right, false},
        // Kind 2: no unit off the right pan while x boxes stand there, however the balance stands.
        {2, k2, {6, 0, 4, 8}, Box::Unit, Side::Right, false},
        {2, k2, {6, 0, 4, 8}, Box::X, Side::Right, true},
        {2, k2, {2, 0, 0, 8}, Box::X, Side::Left, true},
        {2, k2, {2, 0, 0, 7}, Box::Unit, Side::Right, false}, // the left would outweigh
        {2, k2, {2, 0, 0, 8}, Box::Unit, Side::Right, true},
        {2, k2, {1, 0, 0, 8}, Box::X, Side::Left, false},
        // Kind 4: units first, then the right pan's x boxes, then the division.
        {4, k4, {6, 4, 4, 8}, Box::X, Side::Right, false},
        {4, k4, {6, 4, 4, 8}, Box::Unit, Side::Left, true},
        {4, k4, {6, 0, 4, 8}, Box::X, Side::Right, false},
        {4, k4, {6, 0, 4, 4}, Box::Unit, Side::Right, false},
        {4, k4, {6, 0, 4, 4}, Box::X, Side::Right, true},
        {4, k4, {2, 0, 0, 4}, Box::X, Side::Left, true},
        {4, k4, {2, 0, 0, 4}, Box::Unit, Side::Right, true},
        {4, k4, {2, 0, 0, 2}, Box::Unit, Side::Right, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mayRemove(c.kind, c.task, c.counts, c.box, c.side), c.allowed)
            << c.kind << " " << balanceText(c.counts).toStdString() << (c.box == Box::X ? " x" : " 1");
}

TEST(BalanceTask, MemoRecordsEachStepOnce)
{
    const Terms task{6, 4, 4, 8};
    QString memo = taskText(task);
    // The memo grows only when a step is reported, and the next call sees the longer text. That is
    // how the same counts, offered twice, give a step once.
    const auto level = [&](Terms counts) {
        auto step = memoStep(4, task, counts, memo);
        if (step)
            memo += "\n" + balanceText(counts);
        return step;
    };
    // The opening position is the task itself, not a step.
    EXPECT_FALSE(level({6, 4, 4, 8}));
    const auto units = level({6, 0, 4, 4});
    ASSERT_TRUE(units);
    EXPECT_EQ(std::tuple(units->arrow, units->operation, units->shiftDown, units->lastStepNext),
              std::tuple(0, QString("-4"), true, false));
    EXPECT_FALSE(level({6, 0, 4, 4}));
    // Taking 4x from both sides of 6x = 4x + 4 leaves 2x = 4, so only the division is still to
    // come.
    const auto xs = level({2, 0, 0, 4});
    ASSERT_TRUE(xs);
    EXPECT_EQ(std::tuple(xs->arrow, xs->operation, xs->lastStepNext), std::tuple(1, QString("-4x"), true));
    const auto division = level({1, 0, 0, 2});
    ASSERT_TRUE(division);
    EXPECT_EQ(std::tuple(division->arrow, division->operation), std::tuple(2, QString(":2")));
    EXPECT_EQ(memo, "6x +4 = 4x + 8\n6x  = 4x + 4\n2x  = 4\n x  = 2");

    const auto single = memoStep(1, {6, 0, 0, 12}, {1, 0, 0, 2}, "6x  =  12");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->operation, ":6");
}

TEST(BalanceTask, WrittenRowsHintsAndChecks)
{
    // Kind 1 needs a single division, 12 : 6 = 2, so the second row stays unused.
    const auto one = writtenRows(1, {6, 0, 0, 12});
    EXPECT_EQ(std::tuple(one[0].hintKey, one[0].hintValue, one[0].step, one[0].operation),
              std::tuple(QString("deel_beide_kanten_door"), QString("6"), QString("x = 2"), QString(":6")));
    EXPECT_FALSE(one[1].used());
    for (const char* right : {"1x=2", "x = 2", "x=2", " x =2 "})
        EXPECT_TRUE(answerMatches(right, one[0].step)) << right;
    for (const char* wrong : {"2=x", "21x=2", "x=21"})
        EXPECT_FALSE(answerMatches(wrong, one[0].step)) << wrong;
    // A coefficient 1 is dropped only where it stands alone.
    EXPECT_FALSE(answerMatches("21x=4", "2x = 4"));
    EXPECT_TRUE(answerMatches("2x=1x+3", "2x = x + 3"));

    // -3x - 5 = 7 becomes -3x = 12 by adding 5, then x = -4 by dividing by -3. A negative term
    // turns the hint from subtracting into adding.
    const auto three = writtenRows(3, {-3, -5, 0, 7});
    EXPECT_EQ(std::tuple(three[0].hintKey, three[0].hintValue, three[0].step, three[0].operation),
              std::tuple(QString("tel_bij_beide_kanten"), QString("5"), QString("-3x = 12"), QString("+5")));
    EXPECT_EQ(std::tuple(three[1].step, three[1].operation), std::tuple(QString("x = -4"), QString(":-3")));

    // 2x + 2 = -10x + 14 loses 2 on both sides; adding 10x then gives 12x = 12, so x = 1.
    const auto four = writtenRows(4, {2, 2, -10, 14});
    EXPECT_EQ(four[0].step, "2x = -10x +12");
    EXPECT_EQ(std::tuple(four[1].hintKey, four[1].hintValue, four[1].operation),
              std::tuple(QString("tel_bij_beide_kanten"), QString("10x"), QString("+10x")));
    EXPECT_EQ(four[2].step, "x = 1");
    EXPECT_EQ(writtenRows(4, {6, 4, 4, 2})[0].step, "6x = 4x -2");
}

} // namespace
} // namespace vistrel
