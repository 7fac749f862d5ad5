/*
 * Checks the sentence rules as plain functions, with no board or view: text is split into words,
 * words are laid out on lines, signs over them get a row, and words move together with the spans
 * drawn over them. The expected values are literal numbers, so a changed gap, row limit or tie
 * rule fails here.
 */
#include "tools/ontleden/rules/SentenceRules.h"

#include <gtest/gtest.h>

namespace vistrel::ontleden {
namespace {

TEST(SentenceRules, SetsApartTheFirstOfEachClosingMark)
{
    // The result is as if a blank were put before the first occurrence of each mark and the text
    // then cut at blanks: "2.5" becomes "2" and ".5", and "sliep." keeps its full stop because
    // "las." had the first. "!!" stays one word, and two blanks in a row leave an empty word
    // between them.
    const std::vector<std::pair<QString, QStringList>> cases{
        {"Wat? Nee.", {"Wat", "?", "Nee", "."}},
        {"Jan las. Piet sliep.", {"Jan", "las", ".", "Piet", "sliep."}},
        {"Het kost 2.5 euro.", {"Het", "kost", "2", ".5", "euro."}},
        {"  Echt?! ", {"Echt", "?", "!"}},
        {"Nee!! Ja!", {"Nee", "!!", "Ja!"}},
        {"a  b.", {"a", "", "b", "."}},
        {"Regel\reen.", {"Regel", "een", "."}},
    };
    for (const auto& [sentence, words] : cases)
        EXPECT_EQ(splitSentence(sentence), words) << sentence.toStdString();
}

TEST(SentenceRules, CompletesOnlyOnTheLastCharacter)
{
    EXPECT_TRUE(completes("Ja."));
    EXPECT_TRUE(completes("Ja\r"));
    EXPECT_FALSE(completes("Ja. Nee"));
    EXPECT_FALSE(completes(""));
    EXPECT_EQ(withClosingMark("Ja"), "Ja.");
    EXPECT_EQ(withClosingMark("Ja!"), "Ja!");
    // Enter pressed after the mark in the editor ends the text in a line break: no second mark comes.
    EXPECT_EQ(withClosingMark("Ja.\r"), "Ja.");
    EXPECT_EQ(withClosingMark("Ja \n\r"), "Ja.");
}

TEST(SentenceRules, WidensShortWordsButTheLast)
{
    EXPECT_TRUE(isWidened("de", false));
    EXPECT_FALSE(isWidened("de", true));
    EXPECT_FALSE(isWidened("nu,", false));
    EXPECT_FALSE(isWidened("uitleg", false));
    EXPECT_TRUE(isWidened("", false));
}

TEST(SentenceRules, LaysWordsOutOnLines)
{
    const WordLayout layout = layOut({300, 300, 300, 100}, {.limit = 750, .margin = 30});
    // Words stand 10 apart: the second starts at 30 + 300 + 10 = 340. The third would run from 650
    // to 950, past the limit of 750, so it starts the next line at the margin.
    EXPECT_EQ(layout.lines, 2);
    EXPECT_EQ(layout.places[1], QPointF(340, 0));
    EXPECT_EQ(layout.places[2], QPointF(30, LINE_HEIGHT));
    EXPECT_EQ(layout.places[3], QPointF(340, LINE_HEIGHT));

    const WordLayout skipped = layOut({50, 50, 50, 50}, {.skipFrom = 1, .skipTo = 2, .breakBefore = 3});
    EXPECT_EQ(skipped.places[3], QPointF(30, LINE_HEIGHT));
    // A word wider than any line leaves no empty line before it.
    EXPECT_EQ(layOut({900}).lines, 1);
}

TEST(SentenceRules, ConflictsOnlyByMoreThanTouching)
{
    EXPECT_FALSE(conflicts({0, 10}, {10, 20}));
    EXPECT_TRUE(conflicts({0, 10}, {5, 20}));
    // An extent without width still conflicts when it starts where the other one does.
    EXPECT_TRUE(conflicts({0, 0}, {0, 20}));
    EXPECT_FALSE(conflicts({0, 10}, {20, 30}));
}

TEST(SentenceRules, PrimarySignsTakeTheFirstFreeRow)
{
    const auto laid = [](int row, double left, double right) {
        return LaidSign{.type = 3, .row = row, .extent = {left, right}};
    };
    const LaidSign sign{.type = 4, .extent = {0, 40}};
    // Type 1 lies on row 0 even over a sign already there. Type 4 looks for room from row 1 to row
    // 3 and gets no row when those are taken.
    EXPECT_EQ(rowForNewSign(PRIMARY, {.type = 1, .extent = {0, 40}}, {laid(0, 0, 40)}), 0);
    EXPECT_EQ(rowForNewSign(PRIMARY, sign, {}), 1);
    EXPECT_EQ(rowForNewSign(PRIMARY, sign, {laid(1, 0, 40)}), 2);
    EXPECT_EQ(rowForNewSign(PRIMARY, sign, {laid(1, 0, 40), laid(2, 0, 40), laid(3, 0, 40)}), std::nullopt);
    // Neighbouring words share a row, and another word line does not count.
    EXPECT_EQ(rowForNewSign(PRIMARY, sign, {laid(1, 50, 90)}), 1);
    EXPECT_EQ(rowForNewSign(PRIMARY, sign, {{.type = 3, .row = 1, .textY = LINE_HEIGHT, .extent = {0, 40}}}), 1);
}

TEST(SentenceRules, SecondaryBracketsLieOnTheWordsWhileRowOneIsEmpty)
{
    const LaidSign bracket{.type = 3, .extent = {0, 40}};
    const LaidSign bar{.type = 2, .row = 0, .extent = {0, 40}};
    EXPECT_EQ(rowForNewSign(SECONDARY, bracket, {}), 0);
    EXPECT_EQ(rowForNewSign(SECONDARY, bracket, {bar}), 0);
    // The sign in row 1 lies at 100 to 140, clear of the bracket, yet it is enough to lift the
    // bracket off the words.
    EXPECT_EQ(rowForNewSign(SECONDARY, bracket, {{.type = 10, .row = 1, .extent = {100, 140}}}), 1);
    EXPECT_EQ(rowForNewSign(SECONDARY, bracket, {{.type = 3, .row = 0, .extent = {0, 40}}}), 1);
    EXPECT_EQ(rowForNewSign(SECONDARY, {.type = 12, .extent = {0, 40}}, {}), 1);
    EXPECT_EQ(signY(SECONDARY, 12, 1, 0), 39);
    EXPECT_EQ(signY(SECONDARY, 10, 1, LINE_HEIGHT), 126);
    EXPECT_EQ(signY(PRIMARY, 1, 0, LINE_HEIGHT), 97);
}

TEST(SentenceRules, StretchedSignsMoveRowsOrAreUndone)
{
    const auto laid = [](int row, double left, double right) {
        return LaidSign{.type = 3, .row = row, .extent = {left, right}};
    };
    const LaidSign stretched{.type = 4, .row = 2, .extent = {0, 90}};
    EXPECT_EQ(rowAfterStretch(PRIMARY, stretched, {laid(1, 200, 240)}), 1);
    EXPECT_EQ(rowAfterStretch(PRIMARY, {.type = 4, .row = 1, .extent = {0, 90}},
                              {laid(1, 50, 90), laid(2, 50, 90), laid(3, 50, 90)}),
              std::nullopt);
    // A new bracket would go to row 1 here; a stretched one stays on row 0 although it overlaps
    // another.
    EXPECT_EQ(rowAfterStretch(SECONDARY, {.type = 3, .row = 0, .extent = {0, 90}}, {laid(0, 0, 40)}), 0);
}

TEST(SentenceRules, SnapsToTheNearestEdgeAndTheLaterWordOnATie)
{
    const std::vector<IndexedExtent> line{{0, {30, 70}}, {1, {80, 120}}, {2, {130, 170}}};
    EXPECT_EQ(nearestEdge(line, 150), 2);
    // 125 is 5 from the right edge of word 1 and 5 from the left edge of word 2.
    EXPECT_EQ(nearestEdge(line, 125), 2);
    EXPECT_EQ(nearestEdge(line, 40), 0);
    EXPECT_EQ(nearestEdge(line, 5000), std::nullopt);
}

TEST(SentenceRules, WordMovesKeepEverySpanInsideTheList)
{
    // A B C D E with a bar over B and C.
    EXPECT_EQ(moveWords(5, {1, 2}, 4, {{1, 2}}).order, (std::vector<int>{0, 3, 1, 2, 4}));
    // The order lists old indices by new place, and the target is an old index too: B and C go
    // before old word 4, which puts them and their bar at 2 and 3.
    EXPECT_EQ(moveWords(5, {1, 2}, 4, {{1, 2}}).spans, (std::vector<Span>{{2, 3}}));
    EXPECT_EQ(moveWords(5, {1, 2}, 0, {{1, 2}}).order, (std::vector<int>{1, 2, 0, 3, 4}));
    EXPECT_EQ(moveWords(5, {1, 2}, 0, {{1, 2}}).spans, (std::vector<Span>{{0, 1}}));
    // A bar round all five keeps all five.
    const WordMove nested = moveWords(5, {1, 2}, 0, {{1, 2}, {0, 4}, {3, 4}});
    EXPECT_EQ(nested.spans, (std::vector<Span>{{0, 1}, {0, 4}, {3, 4}}));
    for (const Span span : nested.spans)
        EXPECT_TRUE(isValid(span, 5));
}

TEST(SentenceRules, WordMoveTargetsOnlyFreeWords)
{
    const std::vector<QPointF> corners{{30, 0}, {80, 0}, {130, 0}, {180, 0}, {230, 0}};
    EXPECT_EQ(moveTarget(corners, {1, 2}, {{1, 2}}, {225, 3}), 4);
    // Inserting before word 4 would split the second span, so the nearest target left is word 3,
    // where that span begins.
    EXPECT_EQ(moveTarget(corners, {1, 2}, {{1, 2}, {3, 4}}, {225, 3}), 3);
    EXPECT_EQ(moveTarget(corners, {0, 4}, {{0, 4}}, {100, 0}), std::nullopt);
}

} // namespace
} // namespace vistrel::ontleden
