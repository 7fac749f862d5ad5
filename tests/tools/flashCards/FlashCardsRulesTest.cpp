/*
 * Runs the deck rules on plain values, with no board, tool or clock behind them. Text goes through
 * the word list cutter and the time fields, card lists through the description and the shuffle,
 * and JSON through the state reader, whose result is then written and read once more. The tests
 * share nothing but the random generator, which the shuffle test seeds itself.
 */
#include "platform/data/Json.h"
#include "platform/time/Clock.h"
#include "tools/flashCards/rules/FlashCards.h"

#include <gtest/gtest.h>

namespace vistrel::flashcards {
namespace {

// A line break and its neighbour count as one cut in "\r\n" and "\n,", whereas ",," and "\r\r" are
// two cuts with an empty card between them. One space on either side of a comma goes; spaces at
// the ends of the text stay.
TEST(FlashCardRules, CutsTheWordListAtLineBreaksAndCommas)
{
    const struct {
        const char* text;
        QStringList cards;
    } cases[] = {
        {"kat, hond\nkoe", {"kat", "hond", "koe"}},
        {"kat, hond\nkoe\n", {"kat", "hond", "koe", ""}},
        {"cat,,dog", {"cat", "", "dog"}},
        {"cat\r\rdog", {"cat", "", "dog"}},
        {"cat\r\ndog", {"cat", "dog"}},
        {"cat\n,dog", {"cat", "dog"}},
        {"  cat , dog  ", {"  cat", "dog  "}},
        {"ice cream", {"ice cream"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::cutWordList(c.text), c.cards) << c.text;
}

TEST(FlashCardRules, WorksOutTheTimesAndTheDescription)
{
    // A zero time per card becomes 1000, but a zero pause stays 0. The second field is a count of
    // milliseconds, not a decimal fraction: "2" and "5" give 2005.
    EXPECT_EQ(rules::timePerCard("0", "000"), 1000);
    EXPECT_EQ(rules::timePerCard("", ""), 1000);
    EXPECT_EQ(rules::timePerCard("2", "5"), 2005);
    EXPECT_EQ(rules::timeBetweenCards("1", "500"), 1500);
    EXPECT_EQ(rules::timeBetweenCards("0", ""), 0);
    EXPECT_EQ(rules::timeField("1x2345", 3), "123");

    const std::vector<FlashCard> deck{{.text = ""}, {.text = "cat", .imageUrl = "k1"}, {.text = "dog"}};
    EXPECT_EQ(rules::description("Words:", deck), "Words: cat, dog");
    EXPECT_EQ(rules::description("Words:", {{.imageUrl = "k1"}, {.imageUrl = "k2"}}), std::nullopt);

    EXPECT_EQ(deck.at(0).kind(), FlashCard::Kind::Text);
    EXPECT_EQ(deck.at(1).kind(), FlashCard::Kind::TextWithPicture);
    EXPECT_EQ(FlashCard{.imageUrl = "k"}.kind(), FlashCard::Kind::Picture);

    // The fixed seed keeps the shuffled order the same on each run, so the check that it differs
    // from the sorted one cannot fail by chance.
    Random::seed(4);
    std::vector<FlashCard> many;
    many.reserve(12);
    for (int i = 0; i < 12; ++i)
        many.push_back({.text = QString::number(i)});
    auto order = rules::shuffled(many);
    EXPECT_NE(order, many);
    std::ranges::sort(order, {}, [](const FlashCard& card) { return card.text.toInt(); });
    EXPECT_EQ(order, many) << "each card once";
}

TEST(FlashCardFile, RefusesWhatIsNoDeckAndBoundsEveryNumber)
{
    for (const char* refused : {"{}", R"({"settings":{}})", R"({"editView":{},"settings":3})", "[1]"})
        EXPECT_FALSE(FlashCardsState::read(parseJson(QString(refused)))) << refused;

    const auto state = FlashCardsState::read(parseJson(QString(R"({
        "mode": 7,
        "settings": {"timeCardVisible": -4, "timeBetweenCards": 1e12, "textColor": 99999999, "orderType": 1,
                     "useTime": false},
        "editView": {"inputType": 9, "txtInput": "kat", "inputTimePerCardSec": "12345", "inputTimePerCardMiliSec": "x9",
                     "inputCreateCombiView": {"cards": [{"text": "dog", "imageUrl": "key"}, 5]},
                     "inputCreateImageOnlyView": "none"}})")));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->mode, FlashCardsState::SHOWCARDS);
    EXPECT_EQ(state->settings.timeCardVisible, 1);
    EXPECT_EQ(state->settings.timeBetweenCards, 99'999);
    EXPECT_EQ(state->settings.textColor, 0xFFFFFFu);
    EXPECT_EQ(state->settings.orderType, FlashCardSettings::ORDERRANDOM);
    EXPECT_FALSE(state->settings.useTime);
    EXPECT_EQ(state->editView.inputType, EditRecord::INPUTTEXT);
    EXPECT_EQ(state->editView.timePerCardSec, "12");
    EXPECT_EQ(state->editView.timePerCardMiliSec, "9");
    EXPECT_EQ(state->editView.timeBetweenCardSec, "0");
    // The bare 5 in the card list still yields a row, whereas the text in place of the image view
    // yields none.
    ASSERT_EQ(state->editView.combiRows.size(), 2u);
    EXPECT_EQ(state->editView.combiRows.at(0).imageUrl, "key");
    EXPECT_TRUE(state->editView.imageRows.empty());

    const auto again = FlashCardsState::read(parseJson(jsonText(state->write())));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->write(), state->write());
    EXPECT_EQ(state->write()["version"], 1);
}

} // namespace
} // namespace vistrel::flashcards
