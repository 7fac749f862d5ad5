/*
 * Makes word search grids, judges what the player selects in them and prepares the word list
 * beside them. Generator takes the words from puzzleWords, places them longest first on a board
 * that grows after a failed attempt, and fills the free cells last. A selection takes another
 * path: closestValidPoint straightens it, cellsBetween lists its cells, wordBetween reads them and
 * checkIfWordFound picks the used word. The list functions compare texts with usedWords, so both
 * sides must have gone through applyCase with the same setting. The functions keep no state
 * between calls; everything lasting is in the Grid that the caller holds.
 */
#include "tools/wordSearch/rules/WordSearchGrid.h"

#include "platform/time/Clock.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <set>

namespace vistrel::wordsearch::rules {
namespace {

// Marks a free cell while words are being placed. A word that held this character would have a
// cell that looks free to fits and that fill overwrites.
const QString EMPTY = QStringLiteral("#");
/// Beyond it a grid would not be legible; no list of 30 words of 30 letters needs it.
constexpr int LARGEST_GRID = 60;
// Caps both the words tried in one attempt and the passes over the words left over. With at most
// 30 words from puzzleWords, neither cap cuts a list short.
constexpr int MAX_STEPS = 100;

int sign(int value)
{
    return (value > 0) - (value < 0);
}

class Generator {
public:
    // Works on a copy, so turning the forward direction on here does not reach the caller's
    // settings. It ensures that tryToPlaceWordAt always has lines to choose from, even with every
    // direction off.
    explicit Generator(const WordSearchSettingsModel& settings) : _settings(settings)
    {
        if (!_settings.searchDirectionHorizontal && !_settings.searchDirectionHorizontalInverted)
            _settings.searchDirectionHorizontal = true;
    }

    Grid run(const QStringList& words, int size)
    {
        _grid.size = std::clamp(size, 1, LARGEST_GRID);
        QStringList queue;
        for (const QString& word : words) {
            if (!word.isEmpty())
                queue.append(applyCase(word, _settings.letters));
        }
        // Longest first, the earliest among equals.
        std::stable_sort(queue.begin(), queue.end(),
                         [](const QString& a, const QString& b) { return lettersOf(a).size() > lettersOf(b).size(); });
        // Each failed attempt starts again on a board one cell wider. A longest word of 12 letters
        // on a board of 10 fails at 10 and 11 and is first placed at 12.
        while (!queue.isEmpty() && !attempt(queue) && _grid.size < LARGEST_GRID)
            ++_grid.size;
        // With no words the loop never calls attempt, so the cells must be made here before fill
        // can run.
        if (queue.isEmpty())
            clear();
        fill();
        // Moves the member out, so a Generator serves for one run.
        return std::move(_grid);
    }

private:
    void clear()
    {
        _grid.letters.assign(std::size_t(_grid.size), std::vector<QString>(std::size_t(_grid.size), EMPTY));
        _grid.usedWords.clear();
    }

    // Returns true only when all words are in place. After false the grid is half filled, and the
    // clear of the next attempt throws that away.
    bool attempt(const QStringList& queue)
    {
        clear();
        QStringList missing;
        for (int step = 0; step < std::min<int>(MAX_STEPS, int(queue.size())); ++step) {
            const QString& word = queue.at(step);
            // Counts cells, not QChars. As the queue is sorted, a word that is too long shows up
            // at the first step, before anything is written.
            if (lettersOf(word).size() > _grid.size)
                return false;
            // The first word has no letters to cross, so it goes along an edge; later words look
            // for a shared letter first.
            if (step == 0)
                placeFirst(word);
            else if (!placeCrossing(word))
                missing.append(word);
        }
        // Words without a crossing wait until all the others are placed, then take the first place
        // that fits. Each success removes one word, so 100 passes are enough for the at most 29
        // that can be waiting.
        for (int pass = 0; pass < MAX_STEPS && !missing.isEmpty(); ++pass) {
            if (placeAnywhere(missing.first()))
                missing.removeFirst();
        }
        return missing.isEmpty();
    }

    void placeFirst(const QString& word)
    {
        const int n = _grid.size, length = int(lettersOf(word).size());
        // The coin counts only when both straight directions are on; otherwise the one that is on
        // decides.
        bool reversed = Random::next() < 0.5;
        if (!_settings.searchDirectionHorizontalInverted)
            reversed = false;
        else if (!_settings.searchDirectionHorizontal)
            reversed = true;
        const bool horizontal = Random::next() < 0.5;
        const int edge = Random::next() < 0.5 ? 0 : n - 1;
        // Keeps the whole word on the board, given that attempt has checked its length. With n 10
        // and length 7, a forward word starts at 0 to 3 and ends at 9 at most; a reversed one
        // starts at 6 to 9 and ends at 0 at least.
        const int from = reversed ? Random::between(length - 1, n - 1) : Random::between(0, n - length);
        const int step = reversed ? -1 : 1;
        const Cell start = horizontal ? Cell{from, edge} : Cell{edge, from};
        const Cell delta = horizontal ? Cell{step, 0} : Cell{0, step};
        write(word, start, delta);
    }

    // Tries the letters in order and, for each, the cells column by column; the first equal letter
    // through which some line fits wins.
    bool placeCrossing(const QString& word)
    {
        const QStringList letters = lettersOf(word);
        for (int i = 0; i < letters.size(); ++i) {
            for (int x = 0; x < _grid.size; ++x) {
                for (int y = 0; y < _grid.size; ++y) {
                    if (_grid.letters.at(std::size_t(x)).at(std::size_t(y)) == letters.at(i) &&
                        tryToPlaceWordAt(word, x, y, i))
                        return true;
                }
            }
        }
        return false;
    }

    // Puts the first letter on each cell in turn, so false means that the word fits nowhere on
    // this board in the chosen directions.
    bool placeAnywhere(const QString& word)
    {
        for (int x = 0; x < _grid.size; ++x) {
            for (int y = 0; y < _grid.size; ++y) {
                if (tryToPlaceWordAt(word, x, y, 0))
                    return true;
            }
        }
        return false;
    }

    // Lays the word so that its letter i falls on (x, y), by starting i steps back against the
    // direction. For i 2 at (5, 3), the line to the right starts at (3, 3) and the line to the
    // left at (7, 3).
    bool tryToPlaceWordAt(const QString& word, int x, int y, int i)
    {
        struct Line {
            Cell start, step;
        };
        std::vector<Line> lines;
        // The settings called horizontal cover columns too: inverted gives upwards and leftwards,
        // the plain one below gives rightwards and downwards.
        if (_settings.searchDirectionHorizontalInverted) {
            lines.push_back({{x, y + i}, {0, -1}});
            lines.push_back({{x + i, y}, {-1, 0}});
        }
        // Plain diagonals read to the right, up or down; the inverted ones read to the left.
        if (_settings.searchDirectionDiagonal) {
            lines.push_back({{x - i, y + i}, {1, -1}});
            lines.push_back({{x - i, y - i}, {1, 1}});
        }
        if (_settings.searchDirectionDiagonalInverted) {
            lines.push_back({{x + i, y - i}, {-1, 1}});
            lines.push_back({{x + i, y + i}, {-1, -1}});
        }
        if (_settings.searchDirectionHorizontal) {
            lines.push_back({{x - i, y}, {1, 0}});
            lines.push_back({{x, y - i}, {0, 1}});
        }
        std::erase_if(lines, [&](const Line& line) { return !fits(word, line.start, line.step); });
        if (lines.empty())
            return false;
        const Line& chosen = lines.at(std::size_t(Random::between(0, int(lines.size()) - 1)));
        write(word, chosen.start, chosen.step);
        return true;
    }

    /// Inside the grid, on free cells or equal letters, and not wholly over letters already there.
    bool fits(const QString& word, Cell start, Cell step) const
    {
        // Requires at least one new cell. Without it a repeated word could lie exactly on its
        // twin, or CAT wholly within a CATS already placed.
        bool onFreeCell = false;
        const QStringList letters = lettersOf(word);
        for (int k = 0; k < letters.size(); ++k) {
            const Cell cell{start.x + k * step.x, start.y + k * step.y};
            if (!_grid.inside(cell))
                return false;
            const QString& held = _grid.at(cell);
            if (held == EMPTY)
                onFreeCell = true;
            else if (held != letters.at(k))
                return false;
        }
        return onFreeCell;
    }

    // Does no checking of its own: callers pass only lines that are free or match. The recorded
    // start is the cell of the first letter, so a reversed word ends left of it or above it.
    void write(const QString& word, Cell start, Cell step)
    {
        const QStringList letters = lettersOf(word);
        const int last = int(letters.size()) - 1;
        for (int k = 0; k <= last; ++k) {
            const int x = start.x + k * step.x, y = start.y + k * step.y;
            _grid.letters.at(std::size_t(x)).at(std::size_t(y)) = letters.at(k);
        }
        _grid.usedWords.push_back(
            {.word = word, .startPosition = start, .endPosition = {start.x + last * step.x, start.y + last * step.y}});
    }

    // Must come after all placing, since it removes the marks of free cells. The filler has the
    // same case as the words, or they would stand out.
    void fill()
    {
        const char first = _settings.letters == 1 ? 'a' : 'A';
        for (auto& column : _grid.letters) {
            for (QString& letter : column) {
                if (letter == EMPTY)
                    letter = QChar(first + Random::between(0, 25));
            }
        }
    }

    WordSearchSettingsModel _settings;
    Grid _grid;
};

// The sorted set gives the same result for either direction of dragging and meets the sorted order
// that std::includes needs.
std::set<std::pair<int, int>> cellSet(Cell start, Cell end)
{
    std::set<std::pair<int, int>> cells;
    for (const Cell& cell : cellsBetween(start, end))
        cells.insert({cell.x, cell.y});
    return cells;
}

} // namespace

// Cuts at grapheme boundaries: an e followed by a combining accent is two QChars but one entry. An
// empty word gives an empty list.
QStringList lettersOf(const QString& word)
{
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1) {
        letters.append(word.mid(from, finder.position() - from));
        from = finder.position();
    }
    return letters;
}

// Capitals can be longer than the typed word: straße becomes STRASSE, seven cells instead of six.
// That is why the case has to be applied before lengths are compared.
QString applyCase(const QString& word, int letters)
{
    return letters == 1 ? word.toLower() : word.toUpper();
}

QStringList cutWords(const QString& text)
{
    // A tab is no separator here; it stays in the word until puzzleWords drops it. Empty parts are
    // skipped, so "cat,, dog" gives two words.
    static const QRegularExpression separators(QStringLiteral("[ ,\r\n]+"));
    return text.split(separators, Qt::SkipEmptyParts);
}

QStringList puzzleWords(const WordSearchSettingsModel& settings)
{
    QStringList words;
    for (const QString& word : settings.inputWords.mid(0, MAX_WORDS)) {
        QString bare;
        for (const QChar c : word) {
            if (!c.isSpace())
                bare.append(c);
        }
        words.append(bare);
    }
    return words;
}

Grid generate(const WordSearchSettingsModel& settings)
{
    return Generator(settings).run(puzzleWords(settings), settings.boardSize);
}

// Expects a start inside the grid. A cell already on the row, column or diagonal is returned as it
// is; otherwise the smallest of dx, dy and their difference tells which of the three is nearest.
Cell closestValidPoint(Cell start, Cell cell, int size)
{
    const int dx = std::abs(cell.x - start.x), dy = std::abs(cell.y - start.y), skew = std::abs(dy - dx);
    if (cell.x == start.x || cell.y == start.y || dx == dy)
        return cell;
    // From (2, 2) to (3, 6), dx is 1, dy 4 and skew 3, so the end snaps to the column, at (2, 6).
    if (dx <= dy && dx <= skew)
        return {start.x, cell.y};
    if (dy <= skew)
        return {cell.x, start.y};
    const int sx = sign(cell.x - start.x), sy = sign(cell.y - start.y);
    // Diagonals to the right take the longer side and those to the left the shorter. From (2, 2),
    // cell (6, 5) gives (6, 6); from (6, 6), cell (2, 3) gives (3, 3).
    const int length = cell.x > start.x ? std::max(dx, dy) : std::min(dx, dy);
    Cell end{start.x + sx * length, start.y + sy * length};
    // Back towards the start, by as many steps as it lies outside.
    const auto pullBack = [&](int steps) {
        end.x -= sx * steps;
        end.y -= sy * steps;
    };
    // The longer side can run off the board: in a grid of 10, from (5, 6) to (9, 9) gives (9, 10),
    // pulled back to (8, 9). Both coordinates move together, so the end stays on the diagonal.
    if (end.x > size - 1)
        pullBack(end.x - (size - 1));
    else if (end.x < 0)
        pullBack(-end.x);
    if (end.y > size - 1)
        pullBack(end.y - (size - 1));
    else if (end.y < 0)
        pullBack(-end.y);
    return end;
}

// The end must lie on a row, column or true diagonal from the start, or the walk misses it. Both
// ends are included: (1, 1) to (4, 1) gives four cells, and equal ends give one.
std::vector<Cell> cellsBetween(Cell start, Cell end)
{
    const int sx = sign(end.x - start.x), sy = sign(end.y - start.y);
    const int count = std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)) + 1;
    std::vector<Cell> cells;
    cells.reserve(std::size_t(count));
    for (int k = 0; k < count; ++k)
        cells.push_back({start.x + k * sx, start.y + k * sy});
    return cells;
}

std::pair<QString, QString> wordBetween(const Grid& grid, Cell start, Cell end)
{
    QString forward, backward;
    for (const Cell& cell : cellsBetween(start, end)) {
        if (grid.inside(cell)) {
            forward += grid.at(cell);
            // Prepends whole cells instead of reversing the text, which would tear a combining
            // accent from its letter.
            backward.prepend(grid.at(cell));
        }
    }
    return {forward, backward};
}

// Gathers the words not yet found that contain the selected letters in either direction. A sole
// candidate needs only to be spelled in full, wherever the selection lies; with several, the
// placed cells decide first.
std::optional<std::size_t> checkIfWordFound(const Grid& grid, Cell start, Cell end)
{
    const auto [forward, backward] = wordBetween(grid, start, end);
    const auto spells = [&](const WordSearchModel& used) { return used.word == forward || used.word == backward; };
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < grid.usedWords.size(); ++i) {
        const WordSearchModel& used = grid.usedWords.at(i);
        if (!used.found && (used.word.contains(forward) || used.word.contains(backward)))
            candidates.push_back(i);
    }
    if (candidates.empty())
        return {};
    if (candidates.size() == 1)
        return spells(grid.usedWords.at(candidates.front())) ? std::optional(candidates.front()) : std::nullopt;
    const auto selection = cellSet(start, end);
    bool insideAnother = false;
    for (const std::size_t i : candidates) {
        const WordSearchModel& used = grid.usedWords.at(i);
        const auto placed = cellSet(used.startPosition, used.endPosition);
        // Suppose CAT and CATS are both open and the player selects the first three cells of CATS.
        // The selection lies inside CATS without spelling it, so it finds nothing, not even the
        // CAT hidden elsewhere.
        if (!std::includes(placed.begin(), placed.end(), selection.begin(), selection.end()))
            continue;
        if (spells(used))
            return i;
        insideAnother = true;
    }
    if (insideAnother)
        return {};
    // Reached when the selection lies inside no candidate: the letters happen to spell a word in
    // another place, and that counts.
    for (const std::size_t i : candidates) {
        if (spells(grid.usedWords.at(i)))
            return i;
    }
    return {};
}

QStringList orderedList(const QStringList& words, int order)
{
    QStringList list = words;
    if (order == 0) {
        std::stable_sort(list.begin(), list.end());
    } else if (order == 2) {
        // Swaps each entry, from the last down, with one at or before it, so entries already
        // settled are not moved again.
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, Random::between(0, int(i)));
    }
    return list;
}

// The result runs parallel to shownList; an entry without a free match gets an empty pair. A list
// of CAT, DOG, CAT against used words CAT, CAT, DOG gives 0, 2, 1.
std::vector<std::optional<std::size_t>> pairLabels(const QStringList& shownList, const Grid& grid)
{
    std::vector<bool> taken(grid.usedWords.size(), false);
    std::vector<std::optional<std::size_t>> pairs;
    for (const QString& shown : shownList) {
        std::optional<std::size_t> pair;
        for (std::size_t i = 0; i < grid.usedWords.size() && !pair; ++i) {
            if (!taken.at(i) && grid.usedWords.at(i).word == shown) {
                taken.at(i) = true;
                pair = i;
            }
        }
        pairs.push_back(pair);
    }
    return pairs;
}

QStringList restoredWords(const WordSearchSettingsModel& settings, const Grid& grid)
{
    QStringList listed, hidden;
    for (const QString& word : puzzleWords(settings))
        listed.append(applyCase(word, settings.letters));
    for (const WordSearchModel& used : grid.usedWords)
        hidden.append(used.word);
    // Sorting both sides compares the words regardless of order but with their repeats. The
    // unsorted hidden list is kept apart, since that is the one returned on a mismatch.
    listed.sort();
    QStringList sortedHidden = hidden;
    sortedHidden.sort();
    return listed == sortedHidden ? settings.inputWords : hidden;
}

} // namespace vistrel::wordsearch::rules
