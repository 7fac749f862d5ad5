/*
 * Plays the rules of the game without a view or a clock. A round keeps one order: addSteps
 * lengthens the sequence and shortens the interval, openInput lets presses count, and press
 * compares them one by one until the sequence is repeated or a press is wrong. nextPlayer clears
 * the turn but keeps the bests, from which winners is read. The last test reads the options from
 * JSON and writes them back.
 */
#include "tools/simon/rules/SimonGame.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

/// Draws the buttons 0, 1, 2, … in turn.
std::function<int(int)> inTurn()
{
    // The counter lives in the closure, so a new inTurn() starts at 0 again: two steps added at
    // once are buttons 0 and 1, while steps added one at a time are button 0 each time.
    return [next = 0](int count) mutable { return next++ % count; };
}

/// Presses the whole sequence right.
SimonGame::Press repeat(SimonGame& game, int level)
{
    game.openInput();
    // With an empty sequence nothing is pressed, and this value is what comes back.
    SimonGame::Press last = SimonGame::Press::Wrong;
    for (const int button : std::vector<int>(game.sequence()))
        last = game.press(button, level);
    return last;
}

TEST(SimonGame, TheSequenceSpeedsUpToHalfASecondAndInputOpensAfterTheLastStep)
{
    SimonGame game;
    game.addSteps(1, 4, inTurn());
    // A sequence takes 0.05 times the level off the interval, which starts at 1. The first step
    // stands at 1 second and the input opens one interval after the last step, so at 1 + 0.95.
    EXPECT_DOUBLE_EQ(game.interval(), 0.95);
    EXPECT_DOUBLE_EQ(game.stepAt(0), 1);
    EXPECT_DOUBLE_EQ(game.inputAt(), 1.95);
    EXPECT_NEAR(game.flashDuration(), 0.76, 1e-9);
    for (int repeated = 0; repeated < 3; ++repeated) {
        EXPECT_EQ(repeat(game, 1), SimonGame::Press::Repeated);
        game.addSteps(1, 4, inTurn());
    }
    EXPECT_EQ(game.sequence().size(), 4U);
    // Four sequences took off 4 x 0.05. The steps then stand 0.8 apart: the fourth at 1 + 3 x 0.8
    // = 3.4, and the input one interval later at 4.2.
    EXPECT_NEAR(game.interval(), 0.8, 1e-9);
    for (const auto& [step, at] : std::vector<std::pair<int, double>>{{1, 1.8}, {2, 2.6}, {3, 3.4}})
        EXPECT_NEAR(game.stepAt(step), at, 1e-9);
    EXPECT_NEAR(game.inputAt(), 4.2, 1e-9);

    // Level 3: 0.85 for the first sequence, the shortest from the fourth on, and it stays there.
    SimonGame fast;
    // Level 3 takes off 0.15 each time. The fourth interval would come to 0.4 and is held at 0.5.
    const std::vector<double> intervals{0.85, 0.7, 0.55, 0.5, 0.5, 0.5};
    for (std::size_t sequence = 0; sequence < intervals.size(); ++sequence) {
        fast.addSteps(3, 8, inTurn());
        EXPECT_NEAR(fast.interval(), intervals.at(sequence), 0.01) << sequence;
        EXPECT_LE(fast.interval(), SimonGame::START_INTERVAL);
        EXPECT_GT(fast.interval(), 0.49);
        repeat(fast, 3);
    }
    // Six sequences of level 3 add three steps and three points each.
    EXPECT_EQ(fast.score(), 18);
    EXPECT_EQ(fast.sequence().size(), 18U);
    // A drawn button outside the count is kept inside it.
    SimonGame bounded;
    // The 9 becomes 3, the last of the four buttons; taking the remainder would have given 1.
    bounded.addSteps(2, 4, [](int) { return 9; });
    EXPECT_EQ(bounded.sequence(), (std::vector<int>{3, 3}));
}

TEST(SimonGame, ARepeatedSequenceScoresTheLevelAndAWrongPressEndsTheTurn)
{
    SimonGame game;
    game.addSteps(2, 4, inTurn());
    game.openInput();
    EXPECT_EQ(game.press(0, 2), SimonGame::Press::Expected);
    EXPECT_EQ(game.press(1, 2), SimonGame::Press::Repeated);
    EXPECT_EQ(game.score(), 2);
    EXPECT_EQ(game.best(0), 2);
    EXPECT_TRUE(game.newHighScore());
    game.addSteps(2, 4, inTurn());
    game.openInput();
    // The sequence is now 0, 1, 0, 1, so its first press should be 0. The wrong press also closes
    // the input, which is why even the right button fails next.
    EXPECT_EQ(game.press(3, 2), SimonGame::Press::Wrong);
    // Only once the input opens again are presses expected.
    EXPECT_EQ(game.press(0, 2), SimonGame::Press::Wrong);
    EXPECT_TRUE(game.newHighScore());

    // The argument is the number of players, at which the turn wraps round to player 0. Score,
    // sequence and interval start afresh for the new turn.
    game.nextPlayer(2);
    EXPECT_EQ(game.currentPlayer(), 1);
    EXPECT_EQ(game.score(), 0);
    EXPECT_TRUE(game.sequence().empty());
    EXPECT_DOUBLE_EQ(game.interval(), 1);
    EXPECT_FALSE(game.newHighScore());
    // A turn that does not beat the player's best is no new best.
    game.addSteps(1, 4, inTurn());
    repeat(game, 1);
    EXPECT_TRUE(game.newHighScore());
    game.nextPlayer(2);
    EXPECT_EQ(game.currentPlayer(), 0);
    game.addSteps(1, 4, inTurn());
    // This turn scores 1 against the best of 2 from the first turn, so the best stays.
    repeat(game, 1);
    EXPECT_FALSE(game.newHighScore());
    EXPECT_EQ(game.best(0), 2);
    game.reset();
    EXPECT_EQ(game.best(0), 0);
    EXPECT_EQ(game.best(1), 0);
}

TEST(SimonGame, TheWinnersAreTheHighestBestsAboveNothingInPlayerOrder)
{
    // Lets the players reach their scores one after another with sequences worth one point. A
    // score of 0 plays nothing, and the turn passes on all the same.
    const auto bests = [](const std::vector<int>& scores) {
        SimonGame game;
        for (const int score : scores) {
            while (game.score() < score) {
                game.addSteps(1, 4, inTurn());
                repeat(game, 1);
            }
            game.nextPlayer(int(scores.size()));
        }
        return game;
    };
    EXPECT_EQ(bests({6, 4}).winners(2), (std::vector<int>{0}));
    EXPECT_EQ(bests({5, 5}).winners(2), (std::vector<int>{0, 1}));
    EXPECT_EQ(bests({0, 0}).winners(2), (std::vector<int>{}));
    EXPECT_EQ(bests({2, 0, 3, 3}).winners(4), (std::vector<int>{2, 3}));
    // Only the players in play count.
    EXPECT_EQ(bests({2, 0, 3, 3}).winners(2), (std::vector<int>{0}));
}

TEST(SimonOptions, ReadsWholeNumbersInTheirRangeAndFallsBackToPaletteZero)
{
    // The fields hold the index of the choice, not its value: nrOfButtons 1 stands for 8 buttons
    // and nrOfPlayers 2 for 3 players. None of them is 0, so a kept choice can be told from a
    // first choice.
    const SimonOptions current{.nrOfButtons = 1, .nrOfPlayers = 2, .level = 1, .colorPalette = 2};
    const QJsonObject good{{"version", 1}, {"nrOfButtons", 1}, {"nrOfPlayers", 2}, {"level", 1}, {"colorPalette", 2}};
    const SimonOptions read = SimonOptions::read(good, {});
    EXPECT_EQ(read.buttons(), 8);
    EXPECT_EQ(read.players(), 3);
    EXPECT_EQ(read.level, 1);
    EXPECT_EQ(read.colorPalette, 2);
    EXPECT_EQ(read.save(), good);

    struct Case {
        QJsonValue value;
        int buttons, players, level, palette;
    };
    // A value that is not a whole number in range keeps the current choice; a bad palette becomes palette 0.
    for (const auto& [value, buttons, players, level, palette] : std::vector<Case>{
             {QJsonValue(7), 1, 2, 1, 0},
             {QJsonValue(-1), 1, 2, 1, 0},
             {QJsonValue(0.5), 1, 2, 1, 0},
             {QJsonValue("1"), 1, 2, 1, 0},
             {QJsonValue(QJsonValue::Null), 1, 2, 1, 0},
             {QJsonValue(0), 0, 0, 0, 0},
         }) {
        const QJsonObject data{
            {"nrOfButtons", value}, {"nrOfPlayers", value}, {"level", value}, {"colorPalette", value}};
        const SimonOptions bounded = SimonOptions::read(data, current);
        EXPECT_EQ(bounded.nrOfButtons, buttons) << value.toVariant().toString().toStdString();
        EXPECT_EQ(bounded.nrOfPlayers, players);
        EXPECT_EQ(bounded.level, level);
        EXPECT_EQ(bounded.colorPalette, palette);
    }
    // What is missing counts as the first choice.
    const SimonOptions empty = SimonOptions::read({}, current);
    EXPECT_EQ(std::tuple(empty.nrOfButtons, empty.nrOfPlayers, empty.level, empty.colorPalette),
              std::tuple(0, 0, 0, 0));
}

} // namespace
} // namespace vistrel
