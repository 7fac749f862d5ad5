/*
 * Tests the dice tool 438 at two levels: the rules for results, speeds, walls and collisions on
 * plain values, and the whole tool on the stage. The fixture's open waits until a placed or read
 * tool is ready, and settle lets a throw roll out before faces and positions are compared. Dice
 * are named by number, while counts and colour modes work along the stacking order, so the tests
 * translate between the two with shownInOrder. Saved states, both sound and malformed, go in
 * through readTool and are judged by the dice they lead to.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/time/Clock.h"
#include "tools/dobbelstenen/DiceRules.h"
#include "tools/dobbelstenen/DobbelstenenDocClass_438.h"
#include "widgets/anim/DisplayCube.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {
namespace {

using Dice = DobbelstenenDocClass_438;

class Dobbelstenen : public ToolTest {
protected:
    void open(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        tool = host->tool().as<Dice>();
    }
    void settle() { advance(8s); }
    /// The face that looks at the viewer: the holder stacked on top.
    static int faceShown(const Ref<DisplayCube>& die)
    {
        // The face value on each of the cube's sides, in the order of die->sides: side 0 carries
        // the 6 and side 2 the 1. The order has to match that of the cube's sides.
        constexpr std::array<int, 6> VALUE{6, 2, 1, 5, 4, 3};
        const auto top = die->stackedSides().back();
        for (std::size_t side = 0; side < die->sides.size(); ++side) {
            if (die->sides.at(side) == top)
                return VALUE.at(side);
        }
        // 0 is no face of a die, so a top holder that is not among the sides fails the comparison
        // in the test.
        return 0;
    }
    // Leaves out the hidden dice but keeps the stack's order, bottom first, so an index here is a
    // place in the stack and the value found there is the die's number.
    std::vector<int> shownInOrder() const
    {
        std::vector<int> shown;
        for (const int number : tool->stackingOrder()) {
            if (tool->dice().at(std::size_t(number))->visible())
                shown.push_back(number);
        }
        return shown;
    }

    Ref<StageObjectTool> host;
    Ref<Dice> tool;
};

TEST(DiceRules, FairFacesFlightsAndCollisions)
{
    // A fixed seed makes the draws the same on each run, so the tolerance below cannot pass one
    // day and fail the next.
    Random::seed(7);
    std::array<int, 6> counts{};
    constexpr int DRAWS = 60000;
    for (int draw = 0; draw < DRAWS; ++draw)
        ++counts.at(std::size_t(DiceRules::newResult()));
    for (const int count : counts)
        EXPECT_NEAR(double(count) / DRAWS, 1.0 / 6, 0.01);

    // Fewer dice are thrown harder: a single one gets 48 to 60 along each axis, five get 16 to 20.
    // The sign is the direction, which may be either, so the size alone is compared.
    for (const auto& [shown, low, high] : {std::tuple{1, 48, 60}, {5, 16, 20}, {3, 32, 40}}) {
        for (int draw = 0; draw < 200; ++draw) {
            const QPointF velocity = DiceRules::throwVelocity(shown);
            for (const double part : {velocity.x(), velocity.y()}) {
                EXPECT_GE(std::abs(part), low);
                EXPECT_LE(std::abs(part), high);
            }
        }
    }

    // Dice on one spot part sideways, to touch, and keep finite speeds.
    DiceRules::Die a{{100, 100}, {3, 0}};
    DiceRules::Die b{{100, 100}, {-3, 0}};
    // Both centres coincide, so the line between them has length zero and gives no direction to
    // part along. Dividing by that length would make the speeds not finite, which the last check
    // of this case would catch.
    DiceRules::collide(a, b);
    EXPECT_DOUBLE_EQ(b.position.x() - a.position.x(), DiceRules::DIE_WIDTH);
    EXPECT_EQ(a.position.y(), 100);
    EXPECT_TRUE(std::isfinite(a.velocity.x()) && std::isfinite(b.velocity.x()));

    DiceRules::Die wall{{40, 100}, {20, -5}};
    // A move subtracts the speed: y goes from 100 to 100 - (-5) = 105, and x would go from 40 to
    // 20 but is held at X_MIN. The bounce turns the x speed round and keeps nine tenths of it, 20
    // to -18.
    DiceRules::move(wall);
    EXPECT_EQ(wall.position, QPointF(DiceRules::X_MIN, 105));
    EXPECT_DOUBLE_EQ(wall.velocity.x(), -18);

    std::vector<DiceRules::Die> tray{{{100, 100}, {30, 20}}, {{150, 120}, {-30, 10}}};
    int frames = 0;
    // step tells whether the dice still move. The limit of 1000 frames turns a tray that never
    // comes to rest into a failed test instead of an endless loop.
    while (DiceRules::step(tray) && frames < 1000)
        ++frames;
    EXPECT_LT(frames, 1000);
    for (const auto& die : tray) {
        EXPECT_GE(die.position.x(), DiceRules::X_MIN);
        EXPECT_LE(die.position.x(), DiceRules::X_MAX);
        EXPECT_GE(die.position.y(), DiceRules::Y_MIN);
        EXPECT_LE(die.position.y(), DiceRules::Y_MAX);
    }
}

TEST_F(Dobbelstenen, ThrowsOnceByItselfAndComesToRestOnTheFacesThrown)
{
    open(addTool(438));
    EXPECT_TRUE(tool->moving());
    for (int number = 0; number < 5; ++number) {
        const auto& die = tool->dice().at(std::size_t(number));
        EXPECT_TRUE(die->visible());
        // 16 is the lowest speed for five dice. The bound allows for two slowdowns by 0.94 since
        // the throw, which gives 16 * 0.94 * 0.94 = 14.1376.
        EXPECT_GE(std::abs(*die->nSpeedX), 16 * 0.94 * 0.94);
        EXPECT_GE(tool->lastResult(number), 0);
    }
    advance(0.4s);
    saveScreenshot("dobbelstenen-rolling");
    // A die that tumbles against a wall goes under the tray's rim, and shows nowhere outside the tray.
    const auto mask = tool->find("dice")->mask();
    ASSERT_TRUE(mask);
    EXPECT_TRUE(QRectF(0, 0, 450, 250).contains(mask->getBounds(tool->find("tray"))));
    settle();
    EXPECT_FALSE(tool->moving());
    for (int number = 0; number < 5; ++number) {
        const auto& die = tool->dice().at(std::size_t(number));
        EXPECT_GE(die->x(), DiceRules::X_MIN);
        EXPECT_LE(die->x(), DiceRules::X_MAX);
        EXPECT_GE(die->y(), DiceRules::Y_MIN);
        EXPECT_LE(die->y(), DiceRules::Y_MAX);
        // A result is an index from 0 to 5 and not the number of pips, so faceFor has to translate
        // it before it is compared with the side on top.
        EXPECT_EQ(faceShown(die), DiceRules::faceFor(tool->lastResult(number)));
    }
    const auto order = shownInOrder();
    const auto fromCentre = [&](int number) {
        return std::abs(tool->dice().at(std::size_t(number))->x() - DiceRules::CENTER_LINE);
    };
    // Along the stack the distance to the centre line may only stay equal or shrink, so the die
    // nearest the middle lies on top.
    for (std::size_t index = 1; index < order.size(); ++index)
        EXPECT_GE(fromCentre(order.at(index - 1)), fromCentre(order.at(index)));
    saveScreenshot("dobbelstenen-five");
}

TEST_F(Dobbelstenen, RestoresTheLastThrowAndTheColoursButNotTheMode)
{
    UserConfig::locale = "de_DE";
    open(readTool(438, QJsonObject{{"version", 2},
                                   {"numBalls", 5},
                                   {"lastRandomNumber", QJsonArray{0, 1, 2, 3, 4}},
                                   {"diceColors", QJsonArray{1, 2, 1, 2, 2}},
                                   {"diceVisibility", QJsonArray{1, 1, 1, 1, 1}}}));
    settle();
    // The faces that the saved results 0 to 4 stand for. Result 2 is a 4 and result 4 a 3, so the
    // order of the results is not that of the pips.
    const std::array<int, 5> faces{1, 2, 4, 5, 3};
    for (int number = 0; number < 5; ++number) {
        EXPECT_EQ(faceShown(tool->dice().at(std::size_t(number))), faces.at(std::size_t(number)));
        // The frame equals the saved colour number: dice 0 and 2 were stored as 1, the other three
        // as 2.
        EXPECT_EQ(tool->dice().at(std::size_t(number))->getCurrentFrame(), number % 2 == 0 && number < 3 ? 1 : 2);
    }
    saveScreenshot("dobbelstenen-restored");

    // Three while they roll: the first three of the stack are thrown.
    tool->rollenClicked();
    advance(0.2s);
    // Taken before the count changes, because the dice that stay are the first three of the stack
    // as it was during the roll, whatever their numbers are.
    const auto bottom = shownInOrder();
    click(centerOf(tool->countButton()));
    ASSERT_TRUE(tool->countFlyout()->visible());
    click(centerOf(tool->countChoices().at(2)));
    EXPECT_FALSE(tool->countFlyout()->visible());
    EXPECT_EQ(tool->shownCount(), 3);
    EXPECT_EQ(shownInOrder(), std::vector<int>(bottom.begin(), bottom.begin() + 3));
    EXPECT_TRUE(tool->moving());
    settle();

    tool->setDiceCount(1);
    advance(0.2s);
    saveScreenshot("dobbelstenen-one");
    tool->setDiceCount(4);
    settle();
    click(centerOf(tool->colorButton()));
    ASSERT_TRUE(tool->colorFlyout()->visible());
    saveScreenshot("dobbelstenen-colours-de");
    click(centerOf(tool->colorChoices().at(1)));
    const auto four = shownInOrder();
    ASSERT_EQ(four.size(), 4U);
    // The choice splits the shown dice by their place in the stack: of four, the lower two turn
    // blue and the upper two red.
    EXPECT_EQ(tool->color(four.at(0)), Dice::BLUE);
    EXPECT_EQ(tool->color(four.at(1)), Dice::BLUE);
    EXPECT_EQ(tool->color(four.at(2)), Dice::RED);
    EXPECT_EQ(tool->color(four.at(3)), Dice::RED);
    saveScreenshot("dobbelstenen-blue-red");

    std::array<int, 5> colors{};
    for (int number = 0; number < 5; ++number)
        colors.at(std::size_t(number)) = tool->color(number);
    host = reopen(host);
    tool = host->tool().as<Dice>();
    settle();
    EXPECT_EQ(tool->shownCount(), 4);
    // Compares all five dice, so the colour of the one that is hidden at a count of 4 has to
    // survive the reopening too.
    for (int number = 0; number < 5; ++number)
        EXPECT_EQ(tool->color(number), colors.at(std::size_t(number)));
    // The mode is not saved: another count keeps every colour as it was.
    tool->setDiceCount(5);
    EXPECT_EQ(tool->color(four.at(3)), Dice::RED);
}

TEST_F(Dobbelstenen, BoundsWhatAStateBrings)
{
    const std::vector<QJsonObject> states{
        {{"version", 3}, {"numBalls", 2}},
        {{"numBalls", 2}},
        {{"version", 2},
         {"numBalls", 99},
         {"lastRandomNumber", QJsonArray{9, -4, "two", 5.7, -1}},
         {"diceColors", QJsonArray{0, 7, "x", 1, 2}}},
        {{"version", 2}, {"numBalls", -3}, {"diceVisibility", QJsonArray{0, 0, 0, 0, 0}}},
        {{"version", 1}, {"numBalls", 2.4}, {"colorMode", "blue"}},
    };
    // The counts expected for the states above, in the same order: version 3, a missing version
    // and 99 dice all lead to 5, -3 is raised to 1, and 2.4 becomes 2.
    const std::vector<int> counts{5, 5, 5, 1, 2};
    for (std::size_t index = 0; index < states.size(); ++index) {
        SCOPED_TRACE(index);
        open(readTool(438, states.at(index)));
        EXPECT_TRUE(tool->moving());
        settle();
        EXPECT_EQ(tool->shownCount(), counts.at(index));
        for (int number = 0; number < 5; ++number) {
            // A die in view must have a result to show, while a hidden one may still have none,
            // which is -1.
            EXPECT_GE(tool->lastResult(number), tool->dice().at(std::size_t(number))->visible() ? 0 : -1);
            EXPECT_LE(tool->lastResult(number), 5);
            EXPECT_TRUE(tool->color(number) == Dice::BLUE || tool->color(number) == Dice::RED);
        }
        host->destroy();
    }
    open(readTool(438, states.at(2)));
    // Die 3 was stored as 5.7, which is cut to 5, with colour 1, which is blue. Die 1 was stored
    // with colour 7, outside the known ones, and becomes red.
    EXPECT_EQ(tool->lastResult(3), 5);
    EXPECT_EQ(tool->color(3), Dice::BLUE);
    EXPECT_EQ(tool->color(1), Dice::RED);
    host->destroy();

    // A short list of colours still colours the dice it names.
    open(readTool(438, QJsonObject{{"version", 2}, {"numBalls", 2}, {"diceColors", QJsonArray{1, 1}}}));
    EXPECT_EQ(tool->color(0), Dice::BLUE);
    EXPECT_EQ(tool->color(1), Dice::BLUE);
    // The list names two dice, so die 2 gets its colour from the default, red.
    EXPECT_EQ(tool->color(2), Dice::RED);
}

} // namespace
} // namespace vistrel
