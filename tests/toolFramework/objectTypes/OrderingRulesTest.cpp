/*
 * Tests the rules of an ordering exercise without any display: where holders stand, which names
 * are drawn, when a row is right, and how a state is written and read. The state keeps each
 * placement twice, as the card a holder names and as the holder a card lies on, with -1 for none,
 * and much of the testing is about the two agreeing. Reading refuses a state whose structure does
 * not fit, but only frees a placement that makes no sense. fourCards() is the valid state that
 * those tests change one key at a time.
 */
#include "toolFramework/objectTypes/serieren/OrderingRules.h"
#include "platform/time/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

using namespace OrderingRules;

// The first series has exactly as many names as there are cards at most, the second has two more,
// so a choice has to be made from it.
const std::vector<Series> OWN{{"a1", "a2", "a3", "a4", "a5"}, {"b1", "b2", "b3", "b4", "b5", "b6", "b7"}};

TEST(OrderingRules, RowsAreCentredOnTheContent)
{
    // Holders stand 160 apart around 425. With four, the first is 1.5 steps to the left: 425 - 240
    // = 185.
    EXPECT_EQ((std::vector{holderX(5, 0), holderX(5, 1), holderX(5, 2), holderX(5, 3), holderX(5, 4)}),
              (std::vector<double>{105, 265, 425, 585, 745}));
    EXPECT_EQ((std::vector{holderX(4, 0), holderX(4, 3)}), (std::vector<double>{185, 665}));
    EXPECT_EQ((std::vector{holderX(3, 0), holderX(3, 1), holderX(3, 2)}), (std::vector<double>{265, 425, 585}));
}

TEST(OrderingRules, EverySeriesAndEveryNameHasTheSameChance)
{
    // A fixed seed gives the same draws on each run, so the tolerances below cannot fail by chance
    // now and then.
    Random::seed(33);
    constexpr int DRAWS = 30000;
    for (const int seriesCount : {2, 3, 5}) {
        std::vector<int> seen(seriesCount);
        // A draw outside the series makes at() throw and fails the test.
        for (int draw = 0; draw < DRAWS; ++draw)
            ++seen.at(drawSeries(seriesCount));
        for (const int times : seen)
            EXPECT_NEAR(double(times) / DRAWS, 1.0 / seriesCount, 0.015) << seriesCount;
    }
    EXPECT_EQ(drawSeries(1), 0);

    std::map<QString, int> picked;
    for (int draw = 0; draw < DRAWS; ++draw) {
        const QStringList names = pickNames(OWN[1]);
        ASSERT_EQ(names.size(), CARD_MAX);
        // Five of the seven, still in series order.
        EXPECT_TRUE(std::ranges::is_sorted(names));
        for (const QString& name : names)
            ++picked[name];
    }
    ASSERT_EQ(picked.size(), 7U);
    // Five of seven names are picked each time, so each name should turn up in about 0.714 of the
    // draws.
    for (const auto& [name, times] : picked)
        EXPECT_NEAR(double(times) / DRAWS, 5.0 / 7, 0.015) << name.toStdString();
    // With just enough names there is nothing to choose, and the order stays too.
    EXPECT_EQ(pickNames(OWN[0]), OWN[0]);
}

TEST(OrderingRules, CardsShowTheFirstNamesInTheAskedDirection)
{
    const QStringList& names = OWN[0];
    EXPECT_EQ((QStringList{cardName(names, 3, 0, 1), cardName(names, 3, 1, 1), cardName(names, 3, 2, 1)}),
              (QStringList{"a1", "a2", "a3"}));
    // The first three names are taken and then turned round, so the row starts with a3 and not
    // with a5.
    EXPECT_EQ((QStringList{cardName(names, 3, 0, -1), cardName(names, 3, 1, -1), cardName(names, 3, 2, -1)}),
              (QStringList{"a3", "a2", "a1"}));
    EXPECT_EQ(cardName(names, 5, 0, -1), "a5");
}

TEST(OrderingRules, JudgesOnlyAFullRow)
{
    struct Case {
        // Indexed by holder with the card it names, and by card with the holder it lies on.
        // Entries from count onwards stand outside the exercise, so their -1 does not make a row
        // of three incomplete.
        std::array<int, CARD_MAX> holders, cards;
        int count;
        Verdict verdict;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 5, Verdict::Right},
        {{1, 0, 2, 3, 4}, {1, 0, 2, 3, 4}, 5, Verdict::Wrong},
        {{0, 1, 2, -1, 4}, {0, 1, 2, -1, 4}, 5, Verdict::NotComplete},
        {{0, 1, 2, -1, -1}, {0, 1, 2, -1, -1}, 3, Verdict::Right},
        {{2, 1, 0, -1, -1}, {2, 1, 0, -1, -1}, 3, Verdict::Wrong},
        // A holder that still names a card that has been lifted off it.
        {{0, 1, 2, -1, -1}, {0, 1, -1, -1, -1}, 3, Verdict::NotComplete},
    };
    for (const Case& test : cases)
        EXPECT_EQ(judge(test.holders, test.cards, test.count), test.verdict);
}

TEST(OrderingRules, ATakenHolderRefusesOtherCards)
{
    // The first two numbers are the card the holder names and the card offered, then comes where
    // the named card lies, and last the holder. An empty holder accepts, and so does one that
    // names the offered card or a card that has left it. Card 1 still lying on holder 0 makes it
    // refuse card 2.
    EXPECT_TRUE(accepts(-1, 2, -1, 0));
    EXPECT_TRUE(accepts(2, 2, 0, 0));
    EXPECT_TRUE(accepts(1, 2, -1, 0));
    EXPECT_FALSE(accepts(1, 2, 0, 0));
    EXPECT_EQ(backFromRefusal({300, 410}), QPointF(300, 410));
    // A card that came from the row keeps its x but gets another height, while the loose card
    // above returns exactly to where it was.
    EXPECT_EQ(backFromRefusal({265, 180}), QPointF(265, BACK_FROM_ROW_Y));
}

QJsonObject fourCards()
{
    Exercise exercise{.direction = -1, .names = {"b1", "b3", "b4", "b6"}, .series = OWN, .serie = 1, .count = 4};
    // Holder 0 names card 0 and holder 2 names card 1; onCardID below says the same from the
    // cards' side, and x 185 and 505 are the places of those holders in a row of four. The arrays
    // keep five entries though four cards are in play.
    exercise.holders = {0, -1, 1, -1, -1};
    exercise.cards = {Card{.x = 185, .y = 180, .onCardID = 0}, Card{.x = 505, .y = 180, .onCardID = 2},
                      Card{.x = 330, .y = 398.5, .rotation = -12.5}, Card{.x = 650, .y = 392, .rotation = 19},
                      Card{.x = 745, .y = 440}};
    return write(exercise);
}

TEST(OrderingRules, AStateReadsBackAsItWasWritten)
{
    const auto read = OrderingRules::read(fourCards(), OWN);
    ASSERT_TRUE(read);
    EXPECT_EQ(write(*read), fourCards());
    // Checked apart from the round trip, which would still agree if writing and reading both
    // dropped the fraction.
    EXPECT_EQ(read->cards[2].rotation, -12.5);

    QJsonObject withoutSeries = fourCards();
    withoutSeries.remove("series");
    // Numbers out of range are pulled to the nearest limit, 1e9 to the content width and 900 to
    // 180, and text in place of a number reads as 0. The places still match the holders, so
    // nothing is freed.
    withoutSeries["cards"] = QJsonDocument::fromJson(R"([{"xPos": 1e9, "yPos": "x", "rotation": 900, "onCardID": 0},
        {"onCardID": 2}, {"onCardID": -1}, {"onCardID": -1}, {"onCardID": -1}])")
                                 .array();
    const auto tidied = OrderingRules::read(withoutSeries, OWN);
    ASSERT_TRUE(tidied);
    EXPECT_EQ(tidied->series, OWN);
    EXPECT_EQ((std::tuple{tidied->cards[0].x, tidied->cards[0].y, tidied->cards[0].rotation}),
              (std::tuple{CONTENT_WIDTH, 0.0, 180.0}));
}

TEST(OrderingRules, RefusesAStateThatDoesNotFit)
{
    const auto changed = [](const char* key, const char* json) {
        QJsonObject state = fourCards();
        // An empty text stands for a missing key.
        if (*json == 0)
            state.remove(key);
        else
            state[key] = QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
        return state;
    };
    // Besides wrong versions and missing keys, these are counts that are out of range, fractional
    // or at odds with the names, names that the series lacks, series that do not fit, and arrays
    // with four entries instead of five.
    const std::pair<const char*, const char*> cases[] = {
        {"version", "2"},
        {"version", ""},
        {"cards", ""},
        {"cardHolders", ""},
        {"currentCardCount", "6"},
        {"currentCardCount", "2"},
        {"currentCardCount", "3.5"},
        {"currentReeksArray", R"(["b1", "b3", "b4"])"},
        {"currentReeksArray", R"(["b1", "b3", "b4", "serieren_content"])"},
        {"currentReeksArray", R"(["a1", "a2", "a3", "a4", "a5", "b1"])"},
        {"series", R"([["a1", "a2", "a3", "a4", "x"]])"},
        {"series", R"([["a1", "a2", "a3"]])"},
        {"cardHolders", "[0, -1, 1, -1]"},
        {"cards", R"([{"onCardID": 0}, {"onCardID": 2}, {"onCardID": -1}, {"onCardID": -1}])"},
    };
    for (const auto& [key, json] : cases)
        EXPECT_FALSE(read(changed(key, json), OWN)) << key << ' ' << json;
}

TEST(OrderingRules, AHolderOrCardThatNamesNoPlaceIsFreedAndTheRestComesBack)
{
    // Of fourCards(): card 0 on holder 0, card 1 on holder 2, the others loose.
    struct Case {
        const char* key;
        const char* json;
        std::array<int, CARD_MAX> holders;
        std::array<int, CARD_MAX> on;
    };
    // A placement survives when holder and card name each other. In the fifth case holders 0 and 1
    // both name card 0, which says it lies on 0, so holder 1 is freed. In the third no holder
    // names card 0, so the card becomes loose.
    const Case cases[] = {
        {"cardHolders", "[0, -1, 1, -1, 7]", {0, -1, 1, -1, -1}, {0, 2, -1, -1, -1}},
        {"cardHolders", "[0, -1, 1, -1, 3]", {0, -1, 1, -1, -1}, {0, 2, -1, -1, -1}},
        {"cardHolders", "[-1, -1, 1, -1, -1]", {-1, -1, 1, -1, -1}, {-1, 2, -1, -1, -1}},
        {"cardHolders", R"(["x", -1, 1, -1, -1.5])", {-1, -1, 1, -1, -1}, {-1, 2, -1, -1, -1}},
        {"cardHolders", "[0, 0, 1, -1, -1]", {0, -1, 1, -1, -1}, {0, 2, -1, -1, -1}},
        {"cardHolders", "[0, 3, 1, -1, -1]", {0, -1, 1, -1, -1}, {0, 2, -1, -1, -1}},
        {"cards",
         R"([{"onCardID": 0}, {"onCardID": 2}, {"onCardID": 1}, {"onCardID": -1}, {"onCardID": 3}])",
         {0, -1, 1, -1, -1},
         {0, 2, -1, -1, -1}},
        {"cards",
         R"([{"onCardID": 9}, {"onCardID": 2}, "x", {"onCardID": -1}, {"onCardID": -1}])",
         {-1, -1, 1, -1, -1},
         {-1, 2, -1, -1, -1}},
    };
    const auto original = read(fourCards(), OWN);
    ASSERT_TRUE(original);
    for (const Case& test : cases) {
        QJsonObject state = fourCards();
        state[test.key] = QJsonDocument::fromJson(test.json).array();
        const auto restored = read(state, OWN);
        ASSERT_TRUE(restored) << test.key << ' ' << test.json;
        EXPECT_EQ(restored->holders, test.holders) << test.json;
        std::array<int, CARD_MAX> on{};
        for (int index = 0; index < CARD_MAX; ++index)
            on.at(index) = restored->cards.at(index).onCardID;
        EXPECT_EQ(on, test.on) << test.json;
        EXPECT_EQ(
            (std::tuple{restored->names, restored->direction, restored->series, restored->serie, restored->count}),
            (std::tuple{original->names, original->direction, original->series, original->serie, original->count}))
            << test.json;
        // The cases that replace the cards give no positions, so the old ones can be compared just
        // when the holders were changed.
        if (std::string_view(test.key) == "cardHolders")
            EXPECT_EQ((std::tuple{restored->cards[3].x, restored->cards[3].rotation}), (std::tuple{650.0, 19.0}));
    }
}

} // namespace
} // namespace vistrel
