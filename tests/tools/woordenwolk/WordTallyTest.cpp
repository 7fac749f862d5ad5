/*
 * Checks the counting behind the word cloud without a board: what add() takes or refuses, which
 * word gives way when the cloud is full, how a count becomes a size and colour, and how a stored
 * state is read within bounds. The optional second argument of add() is the word's turn, its place
 * among the words of its sender, and it matters once the cloud is full.
 */
#include "tools/woordenwolk/WordTally.h"
#include "WordPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vistrel {
namespace {

TEST(WordTally, CountsEachWordAsItWasSentAndSortsTheFrequentFirst)
{
    WordTally tally;
    for (const char* word : {"kat", "Kat", "kat", " kat", "kat", "", "12345678901234567890"})
        EXPECT_TRUE(tally.add(word)) << word;
    // One character more than the 20 that were just accepted; the empty word was accepted too.
    EXPECT_FALSE(tally.add("123456789012345678901"));
    tally.add("Kat");
    tally.sortByCount();
    using Word = WordTally::Word;
    // The loop gives Kat one count and the later call a second. Words that came once keep the
    // order in which they were added.
    EXPECT_EQ(tally.words(), (std::vector<Word>{{.text = "kat", .count = 3},
                                                {.text = "Kat", .count = 2},
                                                {.text = " kat"},
                                                {.text = ""},
                                                {.text = "12345678901234567890"}}));

    WordTally full;
    for (int word = 0; word < WordTally::MAX_WORDS; ++word)
        full.add(QString::number(word));
    // A full cloud refuses a new word but still counts one it already holds.
    EXPECT_FALSE(full.add("one more"));
    EXPECT_TRUE(full.add("7"));
}

TEST(WordTally, AFullCloudTakesAPupilsFirstWordInPlaceOfAnotherPupilsLaterOne)
{
    // Ten names of one device fill the cloud, the first word of each said again by a classmate.
    WordTally tally;
    // Turns run from 1 to 50 and start over for the next name, so w0 and w50 are both first words
    // with turn 1.
    for (int word = 0; word < WordTally::MAX_WORDS; ++word)
        tally.add("w" + QString::number(word), word % 50 + 1);
    tally.add("w0", 1);
    // Turn 50 is no earlier than the latest turn in the cloud, so no word gives way to it.
    EXPECT_FALSE(tally.add("late", 50));
    EXPECT_TRUE(tally.add("muis", 1));
    EXPECT_TRUE(tally.add("kaas", 2));
    const auto& words = tally.words();
    ASSERT_EQ(words.size(), std::size_t(WordTally::MAX_WORDS));
    for (const char* kept : {"muis", "kaas", "w0", "w50"})
        EXPECT_EQ(std::ranges::count(words, QString(kept), &WordTally::Word::text), 1) << kept;
    // The words that gave way were last words of their senders, and one that came twice stays.
    EXPECT_EQ(std::ranges::count(words, 50, &WordTally::Word::turn), 8);

    // Here each word came twice, so even a first word finds none that may give way.
    WordTally repeated;
    for (int word = 0; word < WordTally::MAX_WORDS; ++word) {
        repeated.add("w" + QString::number(word), 2);
        repeated.add("w" + QString::number(word), 2);
    }
    EXPECT_FALSE(repeated.add("muis", 1));
}

TEST(WordTally, GrowsAndWarmsAWordUpToTenTimes)
{
    struct Case {
        int count;
        double size;
        Rgb color;
    };
    // The size is 30 + 4.5 × count up to ten: 9 gives 70.5, while 10 and 15 both give 75.
    for (const Case& look : {Case{1, 34.5, 0x6350A1}, Case{2, 39, 0xEC1D24}, Case{3, 43.5, 0x00B04C},
                             Case{9, 70.5, 0xFBA512}, Case{10, 75, 0xFFD411}, Case{15, 75, 0xFFD411}}) {
        EXPECT_DOUBLE_EQ(WordTally::fontSize(look.count), look.size) << look.count;
        EXPECT_EQ(WordTally::color(look.count), look.color) << look.count;
    }
}

TEST(WordTally, ReadsAStoredCloudWithinBounds)
{
    const auto read = WordCloudState::fromJson(QJsonObject{
        {"wordData",
         QJsonArray{QJsonObject{{"text", "zon"}, {"count", 4}}, QJsonObject{{"text", "maan"}, {"count", "1e12"}},
                    QJsonObject{{"text", "ster"}, {"count", -3}}, QJsonObject{{"text", 12}, {"count", 2}},
                    QJsonObject{{"text", "veel te lang voor een woord"}}, QJsonObject{{"text", "zon"}, {"count", 1}},
                    "zon"}},
        {"page", 7}});
    ASSERT_TRUE(read.words);
    using Word = WordTally::Word;
    // The two entries for zon add up to 4 + 1 = 5, the huge count stops at a million and -3
    // becomes 1. Entries with a number as text, too long a text or no object are skipped.
    EXPECT_EQ(read.words->words(),
              (std::vector<Word>{{.text = "zon", .count = 5}, {.text = "maan", .count = 1000000}, {.text = "ster"}}));
    // Page 7 is brought back to the last page, 3.
    EXPECT_EQ(read.page, 3);
    EXPECT_FALSE(read.question);
    EXPECT_FALSE(WordCloudState::fromJson({}).holdsAnything());

    WordCloudState saved{.words = read.words, .question = "Wat zie je?", .page = WordCloudState::SPHERE_CLOUD};
    const auto again = WordCloudState::fromJson(saved.toJson());
    EXPECT_EQ(again.words->words(), read.words->words());
    EXPECT_EQ(again.question, "Wat zie je?");
    EXPECT_EQ(again.page, 2);
}

} // namespace
} // namespace vistrel
