#pragma once

#include <QJsonValue>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

namespace vistrel {

/// The music paper's score: 240 time steps of an eighth of a beat by 22 notes from A4 down to C3, each cell on or
/// off. It turns itself into the note lists that the sequencer plays and into the text that a document keeps.
class MusicScore {
public:
    static constexpr int COLUMNS = 240;
    static constexpr int ROWS = 22;
    static constexpr int STEPS_PER_MEASURE = 8;
    static constexpr int DEFAULT_TEMPO = 60;
    static constexpr int MIN_TEMPO = 10;
    static constexpr int MAX_TEMPO = 180;
    /// The names that the sound bank plays, top row first; an underscore stands for a sharp.
    static constexpr std::array<const char*, ROWS> NOTE_NAMES{"a4",  "g_4", "g4",  "f_4", "f4",  "e4",  "d_4", "d4",
                                                              "c_4", "c4",  "b3",  "a_3", "a3",  "g_3", "g3",  "f_3",
                                                              "f3",  "e3",  "d_3", "d3",  "c_3", "c3"};

    struct Note {
        QString note;
        /// Seconds.
        double length = 0;
        bool operator==(const Note&) const = default;
    };
    struct Sequence {
        /// The notes that start in each column.
        std::vector<std::vector<Note>> columns;
        /// Whole measures, up to the end of the note that ends last; 0 when there is no note.
        int loopLength = 0;
    };

    bool on(int column, int row) const;
    /// Cells outside the grid are ignored.
    void set(int column, int row, bool on);
    void clear() { _cells = {}; }
    int countOn() const;

    /// The notes of the grid, each as long as its run of on cells, at `noteTime` seconds a column.
    Sequence sequence(double noteTime) const;

    /// An array of 240 columns of 22 zeros and ones, without spaces.
    QString toJson() const;
    /// Turns on the cells that equal 1; elements outside the grid are ignored. Text that is no JSON array gives
    /// nothing.
    static std::optional<MusicScore> fromJson(const QString& text);

    /// A saved or offered tempo as a whole number of beats a minute within the tempo list's range; anything that is no
    /// number gives the default.
    static int boundTempo(double tempo);
    /// Seconds a column.
    static double noteTime(int tempo) { return 60.0 / tempo / STEPS_PER_MEASURE; }
    /// The sequencer's step period: the note time in whole milliseconds.
    static int stepPeriod(int tempo);
    /// "c_4" as the keyboard shows it: "C#4".
    static QString displayName(const QString& note);

private:
    std::array<std::bitset<ROWS>, COLUMNS> _cells{};
};

/// A preset song of the song list.
struct Song {
    QString title;
    MusicScore score;
    int tempo = MusicScore::DEFAULT_TEMPO;
};

/// A tempo from a state or a song: a number or number text, else NaN.
double tempoValue(const QJsonValue& value);
/// The songs of the language file's escape-encoded list; text that does not parse gives none.
std::vector<Song> parseSongs(const QString& escaped);

} // namespace vistrel
