#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel::wordsearch {

/// A cell of the grid: column from the left, row from the top.
struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

/// What the editor hands to the puzzle.
struct WordSearchSettingsModel {
    /// The typed words of 1 to 30 characters, in the order typed; there may be more than the puzzle uses.
    QStringList inputWords;
    /// 10, 15, 20 or 25 cells.
    int boardSize = 10;
    /// 0 capitals, 1 small letters.
    int letters = 0;
    /// 0 the ordinary typeface, 1 the school typeface.
    int letterType = 0;
    /// 0 alphabetic, 1 as typed, 2 random.
    int orderList = 0;
    bool searchDirectionHorizontal = true;
    bool searchDirectionHorizontalInverted = false;
    bool searchDirectionDiagonal = false;
    bool searchDirectionDiagonalInverted = false;
};

/// One word hidden in the grid.
struct WordSearchModel {
    QString word;
    Cell startPosition;
    Cell endPosition;
    bool found = false;
};

/// A square grid of one-letter texts, by column, with the words hidden in it.
struct Grid {
    int size = 0;
    /// [x][y]
    std::vector<std::vector<QString>> letters;
    std::vector<WordSearchModel> usedWords;

    const QString& at(Cell cell) const { return letters.at(std::size_t(cell.x)).at(std::size_t(cell.y)); }
    bool inside(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size; }
};

/// The rules of the word search, apart from the views.
namespace rules {

inline constexpr int MAX_WORDS = 30;
inline constexpr int MAX_WORD_LENGTH = 30;

/// What the cells of a word hold: each a character as the reader sees it, such as a letter with its accent or an
/// emoji, which is never split over two cells.
QStringList lettersOf(const QString& word);
/// Cuts a typed list at every run of spaces, commas and line ends.
QStringList cutWords(const QString& text);
/// What the puzzle hides of the settings' words: the first 30, without white space.
QStringList puzzleWords(const WordSearchSettingsModel& settings);
/// A new grid in which every word is hidden; it grows where a word does not fit. Draws from Random.
Grid generate(const WordSearchSettingsModel& settings);
/// The end of a selection from the start towards the cell: along a row, a column or a diagonal, inside the grid.
Cell closestValidPoint(Cell start, Cell cell, int size);
/// Every cell from the start to a snapped end.
std::vector<Cell> cellsBetween(Cell start, Cell end);
/// The letters read forwards and backwards.
std::pair<QString, QString> wordBetween(const Grid& grid, Cell start, Cell end);
/// The index of the used word that a selection finds, if any.
std::optional<std::size_t> checkIfWordFound(const Grid& grid, Cell start, Cell end);
/// The words in the order of the list beside the grid. Draws from Random for the random order.
QStringList orderedList(const QStringList& words, int order);
/// For each entry of the list, the used word that it stands for: repeated words pair off in order.
std::vector<std::optional<std::size_t>> pairLabels(const QStringList& shownList, const Grid& grid);
QString applyCase(const QString& word, int letters);
/// The words that a restored grid lists: the settings' words when they are the hidden ones, else the hidden ones, so
/// that a damaged file never lists a word that cannot be found.
QStringList restoredWords(const WordSearchSettingsModel& settings, const Grid& grid);

} // namespace rules
} // namespace vistrel::wordsearch
