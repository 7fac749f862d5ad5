/*
 * Holds the grid of cells, derives the list of timed notes from it, and converts it to and from
 * JSON text. The conversions reach the cells through the bounds-checked on and set, so they can
 * look past an edge or read input of the wrong size. Tempos from saved data pass through
 * tempoValue and boundTempo, which turn unusable values into the default. A song list is parsed
 * with the same pieces, song by song.
 */
#include "tools/stepSequencer/rules/MusicScore.h"

#include "platform/data/Json.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

bool MusicScore::on(int column, int row) const
{
    return column >= 0 && column < COLUMNS && row >= 0 && row < ROWS && _cells.at(column).test(row);
}

void MusicScore::set(int column, int row, bool on)
{
    if (column >= 0 && column < COLUMNS && row >= 0 && row < ROWS)
        _cells.at(column).set(row, on);
}

int MusicScore::countOn() const
{
    int count = 0;
    for (const auto& column : _cells)
        count += static_cast<int>(column.count());
    return count;
}

MusicScore::Sequence MusicScore::sequence(double noteTime) const
{
    Sequence result{.columns = std::vector<std::vector<Note>>(COLUMNS)};
    int loopEnd = 0;
    for (int column = 0; column < COLUMNS; ++column)
        for (int row = 0; row < ROWS; ++row) {
            // A note starts where a cell is on and the one to its left is off. Column -1 reads as
            // off, so a run that begins in column 0 counts too.
            if (!on(column, row) || on(column - 1, row))
                continue;
            int length = 1;
            // Ends at the right edge as well, because on gives false for column 240.
            while (on(column + length, row))
                ++length;
            result.columns.at(column).push_back({NOTE_NAMES.at(row), length * noteTime});
            // The loop runs until the last note has ended, not only the one that starts last.
            loopEnd = std::max(loopEnd, column + length);
        }
    // Rounds up to whole measures: a last note that ends at 17 gives (17 + 7) / 8 * 8 = 24, while
    // 16 stays 16.
    result.loopLength = (loopEnd + STEPS_PER_MEASURE - 1) / STEPS_PER_MEASURE * STEPS_PER_MEASURE;
    return result;
}

QString MusicScore::toJson() const
{
    QString text;
    // Room for 22 digits, 21 commas, two brackets and a separating comma a column, plus the outer
    // brackets.
    text.reserve(COLUMNS * (ROWS * 2 + 2) + 2);
    text += '[';
    for (int column = 0; column < COLUMNS; ++column) {
        if (column > 0)
            text += ',';
        text += '[';
        for (int row = 0; row < ROWS; ++row) {
            if (row > 0)
                text += ',';
            text += on(column, row) ? '1' : '0';
        }
        text += ']';
    }
    text += ']';
    return text;
}

std::optional<MusicScore> MusicScore::fromJson(const QString& text)
{
    const QJsonValue parsed = parseJson(text);
    if (!parsed.isArray())
        return std::nullopt;
    MusicScore score;
    const QJsonArray columns = parsed.toArray();
    for (int column = 0; column < std::min<int>(COLUMNS, static_cast<int>(columns.size())); ++column) {
        // A column that is no array becomes an empty one and leaves its cells off.
        const QJsonArray rows = columns.at(column).toArray();
        for (int row = 0; row < std::min<int>(ROWS, static_cast<int>(rows.size())); ++row)
            if (rows.at(row).toDouble() == 1)
                score.set(column, row, true);
    }
    return score;
}

int MusicScore::boundTempo(double tempo)
{
    // Must come before the cast, since NaN would pass through clamp and has no int value.
    if (!std::isfinite(tempo))
        return DEFAULT_TEMPO;
    return static_cast<int>(std::clamp(std::trunc(tempo), double{MIN_TEMPO}, double{MAX_TEMPO}));
}

int MusicScore::stepPeriod(int tempo)
{
    // Truncates: tempo 60 gives 125 ms, 180 gives 41 ms. Bounding first also keeps a tempo of 0
    // from dividing by zero.
    return static_cast<int>(noteTime(boundTempo(tempo)) * 1000);
}

QString MusicScore::displayName(const QString& note)
{
    return note.toUpper().replace('_', '#');
}

double tempoValue(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    // NaN rather than 0, because boundTempo would clamp 0 to the slowest tempo instead of choosing
    // the default.
    return value.isString() ? parseNumber(value.toString()) : NAN;
}

std::vector<Song> parseSongs(const QString& escaped)
{
    std::vector<Song> songs;
    const QJsonValue list = parseJson(unescape(escaped)).toObject().value("object");
    for (const QJsonValue entry : list.toArray()) {
        const QJsonObject song = entry.toObject();
        // A song whose notes cannot be read stays in the list with an empty score, so later songs
        // keep their index.
        songs.push_back({.title = toText(song.value("title")),
                         .score = MusicScore::fromJson(toText(song.value("songData"))).value_or(MusicScore{}),
                         .tempo = MusicScore::boundTempo(tempoValue(song.value("bpm")))});
    }
    return songs;
}

} // namespace vistrel
