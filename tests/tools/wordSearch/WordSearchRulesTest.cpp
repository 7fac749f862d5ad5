/*
 * Tests the rules behind a word search without any view: cutting a typed list into words, hiding
 * them in a grid, snapping and judging a marked line, ordering the list and keeping the state as
 * JSON. Most grids come from rules::generate, and wordBetween and checkIfWordFound then read them
 * back. Where an exact place matters, the grid is set by hand. A grid's letters are indexed by
 * column first and row second, both from 0.
 */
#include "platform/data/Json.h"
#include "platform/time/Clock.h"
#include "tools/wordSearch/rules/WordSearchFile.h"

#include <gtest/gtest.h>

namespace vistrel::wordsearch {
namespace {

using rules::checkIfWordFound;
using rules::closestValidPoint;

/// Every used word lies in a line of the grid and spells itself there.
void expectPlaced(const Grid& grid)
{
    // The word is spelled anew from the cells between its ends, so a later word that overwrote a
    // shared cell with another letter would show here.
    for (const WordSearchModel& used : grid.usedWords)
        EXPECT_EQ(rules::wordBetween(grid, used.startPosition, used.endPosition).first, used.word)
            << used.word.toStdString();
}

TEST(WordSearchRules, CutsTheListAtRunsOfBlanksCommasAndLineEnds)
{
    EXPECT_EQ(rules::cutWords("cat, dog  bird\nfish"), (QStringList{"cat", "dog", "bird", "fish"}));
    // A tab does not cut, so it stays in front of the c, and the repeated a is kept as a second
    // word.
    EXPECT_EQ(rules::cutWords("a\r\rb,\tc,a"), (QStringList{"a", "b", "\tc", "a"}));
    EXPECT_TRUE(rules::cutWords(" , ,, ").isEmpty());
}

TEST(WordSearchRules, HidesEveryWordGrowingTheGridWhereNeeded)
{
    Random::seed(7);
    for (int round = 0; round < 20; ++round) {
        const bool small = round % 2 == 1;
        // The remainders vary the directions without turning both straight ones off, since no
        // round leaves both 0 and 1 when divided by 3. Round 0 has the inverted straight direction
        // and both diagonals, round 1 only the plain straight one with small letters.
        const WordSearchSettingsModel settings{
            .inputWords = {"blackboard12", "pen", "chalk", "ruler", "a", "eraser", "map"},
            .letters = small ? 1 : 0,
            .searchDirectionHorizontal = round % 3 != 0,
            .searchDirectionHorizontalInverted = round % 3 != 1,
            .searchDirectionDiagonal = round % 4 == 0,
            .searchDirectionDiagonalInverted = round % 5 == 0};
        const Grid grid = rules::generate(settings);
        EXPECT_GE(grid.size, 12);
        ASSERT_EQ(grid.usedWords.size(), 7u);
        expectPlaced(grid);
        // The longest word goes first, along an edge.
        const WordSearchModel& first = grid.usedWords.front();
        EXPECT_EQ(first.word, small ? "blackboard12" : "BLACKBOARD12");
        const bool onEdge = (first.startPosition.y == first.endPosition.y &&
                             (first.startPosition.y == 0 || first.startPosition.y == grid.size - 1)) ||
                            (first.startPosition.x == first.endPosition.x &&
                             (first.startPosition.x == 0 || first.startPosition.x == grid.size - 1));
        EXPECT_TRUE(onEdge);
        for (const auto& column : grid.letters) {
            for (const QString& letter : column) {
                ASSERT_EQ(letter.size(), 1);
                EXPECT_TRUE(letter.front().isLetterOrNumber()) << letter.toStdString();
                if (letter.front().isLetter())
                    EXPECT_EQ(letter.front().isLower(), small);
            }
        }
    }
    // An emoji or a letter with a combining accent takes one cell and is found either way.
    const QString cat = QString::fromUtf8("\xF0\x9F\x90\xB1"), accented = QString::fromUtf8("e\xCC\x81");
    // The emoji is a surrogate pair, so the first word has seven code units but five cells, and
    // the second has five units but four cells.
    for (int round = 0; round < 10; ++round) {
        const Grid grid = rules::generate({.inputWords = {cat + "kat" + cat, "caf" + accented},
                                           .boardSize = 10,
                                           .letters = 1,
                                           .searchDirectionHorizontalInverted = true,
                                           .searchDirectionDiagonal = true});
        ASSERT_EQ(grid.usedWords.size(), 2u);
        expectPlaced(grid);
        for (const WordSearchModel& used : grid.usedWords) {
            const Cell from = used.startPosition, to = used.endPosition;
            // The larger of the two distances plus one counts the cells on straight and diagonal
            // lines alike: from (1, 1) to (5, 5) it is 4 + 1 = 5.
            EXPECT_EQ(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) + 1,
                      used.word.startsWith(cat) ? 5 : 4);
            // The word's index comes from its address in the vector, so the loop has to take it by
            // reference. The line is given from the last cell to the first and must still find the
            // same word.
            EXPECT_EQ(checkIfWordFound(grid, to, from), std::optional<std::size_t>(&used - grid.usedWords.data()));
        }
        for (const auto& column : grid.letters)
            for (const QString& letter : column)
                EXPECT_TRUE(letter == cat || letter == accented ||
                            (letter.size() == 1 && !letter.front().isSurrogate()));
    }
    // Without words the grid keeps its size, and more than thirty give thirty.
    EXPECT_EQ(rules::generate({.boardSize = 15}).size, 15);
    QStringList many;
    for (int i = 0; i < 31; ++i)
        many.append(QString("w%1").arg(i));
    EXPECT_EQ(rules::generate({.inputWords = many, .boardSize = 25}).usedWords.size(), 30u);
}

TEST(WordSearchRules, SnapsTheEndToARowAColumnOrADiagonalInsideTheGrid)
{
    // An offset of 4 by 3 goes to the diagonal and one of 4 by 2 to the row, although the diagonal
    // cell (8, 8) lies nearer to (9, 7) than (9, 5) does. The length depends on the direction as
    // well: 4 right and 3 down gives four steps, 4 left and 3 down gives three.
    const struct {
        Cell start, cell, end;
    } cases[] = {
        {{5, 5}, {9, 8}, {9, 9}},
        {{5, 5}, {1, 8}, {2, 8}},
        {{5, 5}, {9, 7}, {9, 5}},
        {{0, 0}, {4, 2}, {4, 0}},
        {{0, 0}, {2, 4}, {0, 4}},
        {{0, 0}, {4, 3}, {4, 4}},
        {{7, 5}, {9, 2}, {9, 3}},
        {{2, 2}, {2, 9}, {2, 9}},
        // Near the bottom edge too, the diagonal is pulled back onto the grid.
        {{5, 7}, {8, 9}, {7, 9}},
    };
    // Size 10 allows coordinates 0 to 9. From (7, 5) three steps up and right would reach x 10, so
    // that line stops after two, at (9, 3).
    for (const auto& c : cases)
        EXPECT_EQ(closestValidPoint(c.start, c.cell, 10), c.end) << c.cell.x << "," << c.cell.y;
}

TEST(WordSearchRules, FindsAWordEitherWayButNotInsideAnother)
{
    // B A N A N A in row 0, A at (0, 2), N A N in column 9 from the top: "NAN" also lies inside "BANANA".
    Grid grid{.size = 10, .letters = std::vector(10, std::vector<QString>(10, "X"))};
    const QString banana = "BANANA";
    for (int x = 0; x < 6; ++x)
        grid.letters.at(std::size_t(x)).at(0) = banana.at(x);
    grid.letters.at(0).at(2) = "A";
    for (int y = 0; y < 3; ++y)
        grid.letters.at(9).at(std::size_t(y)) = QString("NAN").at(y);
    grid.usedWords = {{"BANANA", {0, 0}, {5, 0}}, {"NAN", {9, 0}, {9, 2}}, {"A", {0, 2}, {0, 2}}};

    EXPECT_EQ(checkIfWordFound(grid, {5, 0}, {0, 0}), 0u) << "backwards";
    // Columns 2 to 4 spell NAN too, but they do not count for it while BANANA is listed.
    EXPECT_EQ(checkIfWordFound(grid, {2, 0}, {4, 0}), std::nullopt) << "inside the longer word";
    EXPECT_EQ(checkIfWordFound(grid, {9, 2}, {9, 0}), 1u);
    EXPECT_EQ(checkIfWordFound(grid, {1, 0}, {1, 0}), std::nullopt) << "a letter of the longer word";
    EXPECT_EQ(checkIfWordFound(grid, {0, 2}, {0, 2}), 2u);
    EXPECT_EQ(checkIfWordFound(grid, {0, 0}, {3, 0}), std::nullopt);

    // A lone candidate counts wherever its letters are formed by chance.
    grid.usedWords = {{"NAN", {9, 0}, {9, 2}}};
    // The same cells that were refused above now match, since no other listed word contains NAN.
    EXPECT_EQ(checkIfWordFound(grid, {2, 0}, {4, 0}), 0u);
    grid.usedWords.front().found = true;
    EXPECT_EQ(checkIfWordFound(grid, {9, 0}, {9, 2}), std::nullopt) << "found once";
}

TEST(WordSearchRules, OrdersTheListAndPairsRepeatedWords)
{
    // Order 0 puts the capital Z before the small a, so it does not ignore case.
    EXPECT_EQ(rules::orderedList({"pen", "Zebra", "apple"}, 0), (QStringList{"Zebra", "apple", "pen"}));
    EXPECT_EQ(rules::orderedList({"pen", "Zebra"}, 1), (QStringList{"pen", "Zebra"}));
    QStringList shuffled = rules::orderedList({"a", "b", "c", "d", "e"}, 2);
    shuffled.sort();
    EXPECT_EQ(shuffled, (QStringList{"a", "b", "c", "d", "e"}));

    const Grid grid{.size = 10, .usedWords = {{"CAT"}, {"DOG"}, {"CAT"}}};
    // Each hidden word is given out once: the first CAT takes index 0, the second index 2, and
    // OWL, which is not hidden, gets none.
    EXPECT_EQ(rules::pairLabels({"CAT", "CAT", "DOG", "OWL"}, grid),
              (std::vector<std::optional<std::size_t>>{0, 2, 1, std::nullopt}));

    // A restored grid lists the typed words when they are the hidden ones, else the hidden ones.
    WordSearchSettingsModel typed{.inputWords = {"dog", "Cat", "cat"}};
    // Case and order do not count in this comparison, so dog, Cat, cat matches CAT, DOG, CAT and
    // the typed spelling is kept.
    EXPECT_EQ(rules::restoredWords(typed, grid), typed.inputWords);
    typed.inputWords = {"cat", "dog", "owl"};
    EXPECT_EQ(rules::restoredWords(typed, grid), (QStringList{"CAT", "DOG", "CAT"}));
}

TEST(WordSearchFile, KeepsAPuzzleAndItsEditorAndReadsTheOldestForm)
{
    Random::seed(3);
    // The editor's boardSize is the index of a choice, while the one given to generate is a number
    // of cells.
    WordSearchState state{.isInEditMode = false,
                          .edit = {.inputText = "cat\rdog", .boardSize = 2, .order = 2, .directionDiagonal = true},
                          .puzzle = rules::generate({.inputWords = {"cat", "dog"}, .boardSize = 20})};
    state.puzzle->usedWords.at(1).found = true;
    const QJsonObject written = state.write();
    EXPECT_EQ(written["edit"].toObject()["boardSize"], 2);
    const auto read = WordSearchState::read(parseJson(jsonText(written)));
    ASSERT_TRUE(read && read->puzzle);
    EXPECT_FALSE(read->isInEditMode);
    EXPECT_EQ(read->puzzle->letters, state.puzzle->letters);
    EXPECT_EQ(read->puzzle->usedWords.at(1).found, true);
    EXPECT_EQ(read->edit.order, 2);
    EXPECT_EQ(read->edit.write(), state.edit.write());

    // Written in edit mode, there is no puzzle.
    state.isInEditMode = true;
    EXPECT_FALSE(state.write().contains("puzzle"));

    // The oldest form has no version. Its # is taken out, the empty entry is skipped, the number
    // becomes text, and each word kept is followed by a line end.
    const auto old = WordSearchState::read(parseJson(QString(R"({"words":["ca#t","",3]})")));
    ASSERT_TRUE(old && old->wordsOnly);
    EXPECT_EQ(old->edit.inputText, "cat\n3\n");

    for (const char* refused : {"{}", "[]", R"({"version":0})", R"({"words":"cat"})"})
        EXPECT_FALSE(WordSearchState::read(parseJson(QString(refused)))) << refused;
}

TEST(WordSearchFile, ReadsDamagedPartsLeniently)
{
    const auto read = [](const char* text) { return *WordSearchState::read(parseJson(QString(text))); };
    const WordSearchState bare = read(R"({"version":1})");
    EXPECT_TRUE(bare.isInEditMode) << "play mode without a puzzle";
    EXPECT_EQ(bare.edit.boardSize, std::nullopt);
    EXPECT_EQ(bare.edit.letters, 0);
    EXPECT_FALSE(bare.edit.directionHorizontal);

    // The numbers 7 and 5 name no choice and 1.5 is not whole, so all three are left unset instead
    // of being moved to a near value.
    const WordSearchState odd =
        read(R"({"version":1,"isInEditMode":true,"edit":{"inputText":"a#b","boardSize":7,"order":5,"letters":1.5}})");
    EXPECT_EQ(odd.edit.inputText, "ab");
    EXPECT_EQ(odd.edit.boardSize, std::nullopt);
    EXPECT_EQ(odd.edit.order, std::nullopt);
    EXPECT_EQ(odd.edit.letters, std::nullopt);

    // A puzzle that does not hold together is dropped, and the state opens in the editor.
    Grid grid = rules::generate({.inputWords = {"owl"}});
    // The grid is captured by reference and written afresh on each call, so one damage does not
    // carry over to the next, and the grid assigned further down is the one the later calls write.
    const auto puzzleWith = [&](const std::function<void(QJsonObject&)>& change) {
        QJsonObject puzzle = file::writePuzzle(grid);
        change(puzzle);
        return QJsonObject{{"version", 1}, {"isInEditMode", false}, {"puzzle", puzzle}};
    };
    const std::function<void(QJsonObject&)> damages[] = {
        [](QJsonObject& p) { p["puzzleSize"] = 100000; },
        [](QJsonObject& p) { p["puzzleSize"] = 11; },
        [](QJsonObject& p) {
            // toArray gives a copy, so the changed array has to be put back into the object.
            QJsonArray columns = p["letters"].toArray();
            columns.removeLast();
            p["letters"] = columns;
        },
        [](QJsonObject& p) {
            QJsonArray columns = p["letters"].toArray();
            columns.replace(0, QJsonArray{"A"});
            p["letters"] = columns;
        },
        [](QJsonObject& p) { p["usedWords"] = QJsonArray{QJsonObject{{"word", "OWL"}, {"startPositionX", 40}}}; },
        [](QJsonObject& p) {
            // The line has four cells inside the grid, as many as the word has letters, so only
            // the spelling speaks against it.
            p["usedWords"] = QJsonArray{QJsonObject{{"word", "ZZZZ"},
                                                    {"startPositionX", 0},
                                                    {"startPositionY", 0},
                                                    {"endPositionX", 3},
                                                    {"endPositionY", 0}}};
        },
    };
    for (const auto& damage : damages) {
        const auto state = WordSearchState::read(puzzleWith(damage));
        ASSERT_TRUE(state);
        EXPECT_TRUE(state->isInEditMode);
        EXPECT_FALSE(state->puzzle);
    }
    // The undamaged puzzle is read, which shows that the refusals above come from the damages and
    // not from the way the object is built.
    EXPECT_TRUE(WordSearchState::read(puzzleWith([](QJsonObject&) {}))->puzzle);

    // A puzzle with an emoji or an accented letter in a cell comes back, the words it found included.
    grid =
        rules::generate({.inputWords = {QString::fromUtf8("\xF0\x9F\x90\xB1kat"), QString::fromUtf8("cafe\xCC\x81")}});
    grid.usedWords.at(0).found = true;
    const auto back = WordSearchState::read(puzzleWith([](QJsonObject&) {}));
    ASSERT_TRUE(back && back->puzzle);
    EXPECT_EQ(back->puzzle->letters, grid.letters);
    EXPECT_TRUE(back->puzzle->usedWords.at(0).found);
    // A cell of more than one character is not read.
    EXPECT_FALSE(WordSearchState::read(puzzleWith([](QJsonObject& p) {
                     QJsonArray columns = p["letters"].toArray();
                     QJsonArray first = columns.at(0).toArray();
                     // AB is two characters, while an e with its combining accent, also two code
                     // units, is one and was accepted above.
                     first.replace(0, "AB");
                     columns.replace(0, first);
                     p["letters"] = columns;
                 }))->puzzle);
}

} // namespace
} // namespace vistrel::wordsearch
