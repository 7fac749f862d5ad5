/*
 * Turns the word search's state into JSON and back, checking shapes and ranges on the way in.
 * WordSearchState::read tells the versioned record from a bare list of words, then passes the
 * editor's part to EditRecord and the grid to readPuzzle. The editor's choices fail one by one,
 * each leaving just itself empty. A puzzle fails as a whole: one bad cell or word drops the grid,
 * and the state falls back to edit mode.
 */
#include "tools/wordSearch/rules/WordSearchFile.h"

#include "platform/data/Values.h"

#include <QJsonArray>

#include <cmath>

namespace vistrel::wordsearch {
namespace {

constexpr int SMALLEST_GRID = 10, LARGEST_GRID = 60;
/// Room for the longest emoji, a family joined by zero-width joiners.
constexpr qsizetype MAX_CELL_UNITS = 32;

/// A whole number within the bounds, or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    // Numbers and text are let through to toNumber; booleans, null and missing values give
    // nothing.
    if (!value.isDouble() && !value.isString())
        return {};
    const double number = toNumber(value);
    // Refuses 15.5 by its fraction, and NaN because it differs even from itself. The bounds are
    // tested before the cast, so int receives no value it cannot hold.
    if (std::floor(number) != number || number < low || number > high)
        return {};
    return int(number);
}

/// Missing is the first choice; a value outside the choices leaves the editor as it is.
std::optional<int> choice(const QJsonObject& record, const char* key, int count)
{
    if (!record.contains(key))
        return 0;
    // With a count of 3 the values 0, 1 and 2 pass, and 3 gives nothing.
    return wholeNumber(record.value(key), 0, count - 1);
}

std::optional<WordSearchModel> readUsedWord(const QJsonValue& value, const Grid& grid)
{
    const QJsonObject entry = value.toObject();
    const QString word = entry.value("word").toString();
    const auto x0 = wholeNumber(entry.value("startPositionX"), 0, grid.size - 1);
    const auto y0 = wholeNumber(entry.value("startPositionY"), 0, grid.size - 1);
    const auto x1 = wholeNumber(entry.value("endPositionX"), 0, grid.size - 1);
    const auto y1 = wholeNumber(entry.value("endPositionY"), 0, grid.size - 1);
    // No bound on the word's length beyond the grid's: capitals may lengthen a word ("ß" becomes "SS").
    if (word.isEmpty() || !x0 || !y0 || !x1 || !y1)
        return {};
    const Cell start{*x0, *y0}, end{*x1, *y1};
    const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    // A word runs along a row, a column or a true diagonal. From (2, 3) to (6, 7) both distances
    // are 4 and it passes; from (2, 3) to (6, 5) they are 4 and 2 and it is refused.
    if (dx != 0 && dy != 0 && dx != dy)
        return {};
    // The letters between the two ends must spell the stored word, so the grid has to be filled
    // before this is called.
    if (rules::wordBetween(grid, start, end).first != word)
        return {};
    return WordSearchModel{.word = word, .startPosition = start, .endPosition = end, .found = toBool(entry["found"])};
}

} // namespace

QString file::withoutHash(QString text)
{
    return text.remove(QLatin1Char('#'));
}

EditRecord EditRecord::read(const QJsonObject& record)
{
    // Unlike the other choices, a missing board size stays empty instead of becoming 0, so the
    // editor keeps the size it shows.
    return {.inputText = file::withoutHash(record.value("inputText").toString()),
            .boardSize = record.contains("boardSize") ? wholeNumber(record.value("boardSize"), 0, 3) : std::nullopt,
            .letters = choice(record, "letters", 2),
            .letterType = choice(record, "letterType", 2),
            .order = choice(record, "order", 3),
            .directionHorizontal = toBool(record["directionHorizontal"]),
            .directionHorizontalInverted = toBool(record["directionHorizontalInverted"]),
            .directionDiagonal = toBool(record["directionDiagonal"]),
            .directionDiagonalInverted = toBool(record["directionDiagonalInverted"])};
}

QJsonObject EditRecord::write() const
{
    // An empty choice is written as 0, so once saved it reads back as the first choice and no
    // longer as empty.
    return {{"inputText", inputText},
            {"boardSize", boardSize.value_or(0)},
            {"letters", letters.value_or(0)},
            {"letterType", letterType.value_or(0)},
            {"order", order.value_or(0)},
            {"directionHorizontal", directionHorizontal},
            {"directionHorizontalInverted", directionHorizontalInverted},
            {"directionDiagonal", directionDiagonal},
            {"directionDiagonalInverted", directionDiagonalInverted}};
}

std::optional<WordSearchState> WordSearchState::read(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    WordSearchState state;
    if (object.contains("version") && toNumber(object["version"]) >= 1) {
        state.isInEditMode = toBool(object["isInEditMode"]);
        state.edit = EditRecord::read(object["edit"].toObject());
        if (!state.isInEditMode) {
            state.puzzle = file::readPuzzle(object["puzzle"]);
            // Play mode needs a grid. When that cannot be read the state opens for editing, with
            // the words and choices still there.
            state.isInEditMode = !state.puzzle;
        }
        return state;
    }
    // Without a version there must be a list of words. A value that is no object counts as an
    // empty one and ends here too.
    if (!object["words"].isArray())
        return {};
    state.wordsOnly = true;
    // Puts each word on a line of its own and skips what is empty once "#" is removed: "kat", "#"
    // and "vis" become two lines.
    for (const auto& word : object["words"].toArray()) {
        const QString text = file::withoutHash(toText(word));
        if (!text.isEmpty())
            state.edit.inputText += text + '\n';
    }
    return state;
}

QJsonObject WordSearchState::write() const
{
    QJsonObject object{{"version", 1}, {"isInEditMode", isInEditMode}, {"edit", edit.write()}};
    if (!isInEditMode && puzzle)
        object.insert("puzzle", file::writePuzzle(*puzzle));
    return object;
}

QJsonObject file::writePuzzle(const Grid& grid)
{
    QJsonArray columns, used;
    // The outer list holds columns and each inner list one column's cells; readPuzzle relies on
    // the same order.
    for (const auto& column : grid.letters)
        columns.append(QJsonArray::fromStringList(QStringList(column.begin(), column.end())));
    for (const WordSearchModel& word : grid.usedWords)
        used.append(QJsonObject{{"word", word.word},
                                {"startPositionX", word.startPosition.x},
                                {"startPositionY", word.startPosition.y},
                                {"endPositionX", word.endPosition.x},
                                {"endPositionY", word.endPosition.y},
                                {"found", word.found}});
    return {{"letters", columns}, {"puzzleSize", grid.size}, {"usedWords", used}};
}

std::optional<Grid> file::readPuzzle(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const auto size = wholeNumber(object["puzzleSize"], SMALLEST_GRID, LARGEST_GRID);
    const QJsonArray columns = object["letters"].toArray();
    // The number of columns must equal the stated size, and below so must the cells in each: size
    // 10 takes ten columns of ten.
    if (!size || columns.size() != *size || !object["usedWords"].isArray())
        return {};
    Grid grid{.size = *size};
    for (const auto& column : columns) {
        const QJsonArray cells = column.toArray();
        if (cells.size() != *size)
            return {};
        auto& letters = grid.letters.emplace_back();
        for (const auto& cell : cells) {
            // A cell that is not text becomes an empty string and is refused with the empty ones.
            const QString letter = cell.toString();
            // One character as the reader sees it, such as an emoji, which may take more than one code unit.
            if (letter.isEmpty() || letter.size() > MAX_CELL_UNITS || letter.front().isSpace() ||
                (letter.size() > 1 && rules::lettersOf(letter).size() != 1))
                return {};
            letters.push_back(letter);
        }
    }
    const QJsonArray used = object["usedWords"].toArray();
    if (used.size() > rules::MAX_WORDS)
        return {};
    // Words are read after all the letters because each is checked against them; a single misfit
    // rejects the whole grid.
    for (const auto& entry : used) {
        const auto word = readUsedWord(entry, grid);
        if (!word)
            return {};
        grid.usedWords.push_back(*word);
    }
    return grid;
}

} // namespace vistrel::wordsearch
