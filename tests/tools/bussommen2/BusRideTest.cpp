/*
 * Checks the rules of a bus ride in which passengers get on and off at up to four stops, then the
 * saved texts and the street scene. A ride is a list of signed changes whose running total must
 * fit the seats; it is made at random, written out as sums, and stored as fields that each end in
 * a semicolon. Reading is tested with absurd input as well, since the results must stay within
 * what the bus and the panel can show.
 */
#include "tools/bussommen2/BusRide.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "tools/bussommen2/BusScene.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using SumType = BusRide::SumType;

TEST(BusRide, PracticeAsksForChangesThatTheBusCanHold)
{
    // A fixed seed makes the 3600 rides the same on each run, so a failure can be repeated.
    Random::seed(574);
    for (const int seats : {10, 20})
        for (const auto type : {SumType::Plus, SumType::Minus, SumType::Both})
            for (int stops = 2; stops <= 4; ++stops)
                for (int ride = 0; ride < 200; ++ride) {
                    const auto changes = BusRide::randomStop(seats, type, stops);
                    ASSERT_EQ(int(changes.size()), stops);
                    int aboard = 0;
                    for (std::size_t stop = 0; stop < changes.size(); ++stop) {
                        const int change = changes.at(stop);
                        EXPECT_NE(change, 0);
                        if (type == SumType::Plus)
                            EXPECT_GT(change, 0);
                        if (type == SumType::Minus && stop > 0)
                            EXPECT_LT(change, 0);
                        // No more get off than got on at the stop before: after +3 the change is
                        // at least -3. After -2 it must be at least 2, so two stops in a row never
                        // both let people off.
                        if (type == SumType::Both && stop > 0)
                            EXPECT_GE(change, -changes.at(stop - 1));
                        aboard += change;
                        // When passengers only get off, someone must still be aboard before the
                        // last stop; the last one may empty the bus.
                        EXPECT_GE(aboard, type == SumType::Minus && stop + 1 < changes.size() ? 1 : 0);
                        EXPECT_LE(aboard, seats);
                    }
                    if (type == SumType::Plus) {
                        EXPECT_LE(changes.front(), seats - stops);
                        EXPECT_GE(changes.back(), 2);
                    }
                    // With four stops at least 4 get on at first, enough for one to leave at each
                    // of the other three.
                    if (type == SumType::Minus)
                        EXPECT_GE(changes.front(), stops);
                }
    EXPECT_EQ(BusRide::sumType(true, false), SumType::Plus);
    EXPECT_EQ(BusRide::sumType(true, true), SumType::Both);
    EXPECT_EQ(BusRide::sumType(false, true), SumType::Minus);
    // With neither kind chosen the ride falls back to Minus.
    EXPECT_EQ(BusRide::sumType(false, false), SumType::Minus);
}

TEST(BusRide, WritesTheRideAsAChainOfSums)
{
    // From the third change on, the sum so far is closed and its result starts the next: 3 - 1 =
    // 2, then 2+ 4. The uneven spaces are part of the expected text.
    const std::array<int, 4> ride{3, -1, 4, 0};
    EXPECT_EQ(BusRide::chain(ride, 1), "3");
    EXPECT_EQ(BusRide::chain(ride, 2), "3 - 1");
    EXPECT_EQ(BusRide::chain(ride, 3), "3 - 1 = 2 , 2+ 4");
    EXPECT_EQ(BusRide::chain(ride, 4), "3 - 1 = 2 , 2+ 4 = 6 , 6+ 0");
    EXPECT_EQ(BusRide::total(ride, 3), 6);
}

TEST(BusRide, KeepsASavedRideWithinWhatTheBusCanBe)
{
    BusRide ride;
    ride.counts = {3, -1, 2, 0};
    ride.targets = {3, -1, 2, 0};
    ride.characterType = 2;
    const BusRide back = readInitValue(saveInitValue(ride), 10);
    EXPECT_EQ(back.counts, ride.counts);
    EXPECT_EQ(back.targets, ride.targets);
    EXPECT_EQ(back.characterType, 2);
    EXPECT_EQ(saveInitValue(ride), "3;-1;2;0;0;3;-1;2;0;2;");

    BusStatus status;
    status.labelText.at(0) = "5";
    status.prompt = "Get on; now";
    status.answerPanel = true;
    const QString saved = status.save();
    // The semicolon in the prompt is saved as a comma; left as it was, it would add a separator
    // and shift the fields after it.
    EXPECT_EQ(saved.count(';'), 34);
    const BusStatus read = BusStatus::read(saved);
    EXPECT_EQ(read.prompt, "Get on, now");
    EXPECT_EQ(read.labelText.at(0), "5");
    EXPECT_TRUE(read.answerPanel);
    EXPECT_EQ(BusSettings{}.save(), "true;false;false;true;false;true;false;false;-1;false;");

    // Absurd numbers are brought within bounds, and short fields read as false and 0.
    const BusSettings huge = BusSettings::read("false;true;true;true;false;false;false;true;2147483647;true;");
    EXPECT_EQ(huge.stop, 4);
    EXPECT_EQ(huge.seats(), 20);
    EXPECT_TRUE(huge.fourStops);
    const BusSettings none = BusSettings::read("x;");
    EXPECT_EQ(none.stop, 0);
    EXPECT_EQ(none.seats(), 10);
    EXPECT_TRUE(none.twoStops);
    const BusRide wild = readInitValue("99999999999;-40;abc;1;0;0;0;0;0;7;", 10);
    // Counts are held between minus and plus the 10 seats, even where the number is too large for
    // an int, and text that is no number becomes 0.
    EXPECT_EQ(wild.counts, (std::array<int, 4>{10, -10, 0, 1}));
    EXPECT_EQ(wild.characterType, 3);

    // Texts longer than any a ride writes would run across the page; the chain of four stops is kept.
    BusStatus longTexts;
    const QString chain = "20 - 20 = 0 , 0+ 20 = 20 , 20- 20 = 0 , 0+ 20 = ?";
    longTexts.labelText = {"-20", QString(10'000, 'x'), "!?", "0", "0", "0", "0", chain};
    longTexts.prompt = QString(10'000, 'x');
    const BusStatus bounded = BusStatus::read(longTexts.save());
    EXPECT_EQ(bounded.labelText.at(0), "-20");
    // A text that is too long is dropped whole, not cut short. The last label has a higher limit
    // because it carries the chain.
    EXPECT_EQ(bounded.labelText.at(1), "");
    EXPECT_EQ(bounded.labelText.at(2), "!?");
    EXPECT_EQ(bounded.labelText.at(7), chain);
    EXPECT_EQ(bounded.prompt, "");
    longTexts.labelText.at(7) = QString(10'000, '1');
    EXPECT_EQ(BusStatus::read(longTexts.save()).labelText.at(7), "");

    // The panel shows the shapes or the line: a state that shows both, with both buttons, shows the shapes.
    BusStatus both;
    both.shapeRow = both.sumLineRow = both.plusMinusButton = both.rectCircleButton = true;
    const BusStatus one = BusStatus::read(both.save());
    EXPECT_TRUE(one.shapeRow);
    EXPECT_FALSE(one.sumLineRow);
    EXPECT_TRUE(one.plusMinusButton);
    EXPECT_FALSE(one.rectCircleButton);
}

TEST(BusScene, TheStreetRepeatsAtItsOwnSpeedAndBoxesSignTheirChange)
{
    const auto clouds = make<Sprite>(), platforms = make<Sprite>();
    const auto street = make<Paralax2>();
    street->addLayer(clouds, 0.15, 850);
    street->addLayer(platforms, 1, 13000);
    street->setScrollX(9200);
    // 9200 times 0.15 is 1380; less one width of 850 that leaves 530, and the layer moves left by
    // it.
    EXPECT_DOUBLE_EQ(clouds->x(), -530);
    street->setScrollX(4 * 2600);
    // 10400 is still short of the 13000 width, so nothing is taken off.
    EXPECT_DOUBLE_EQ(platforms->x(), -10400);

    // A rectangle shows a change and puts a plus before a positive number; zero and question marks
    // stay bare. getText() gives the text without the added sign.
    for (const auto& [text, box, circle] :
         {std::tuple{"3", "+3", "3"}, {"-2", "-2", "-2"}, {"0", "0", "0"}, {"?", "?", "?"}, {"!?", "!?", "!?"}}) {
        const auto change = make<labelBus>("rectangle", text), total = make<labelBus>("circle", text);
        EXPECT_EQ(change->shownText(), box);
        EXPECT_EQ(change->getText(), text);
        EXPECT_EQ(total->shownText(), circle);
    }
}

} // namespace
} // namespace vistrel
