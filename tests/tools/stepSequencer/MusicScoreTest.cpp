/*
 * Checks the rules of the score without a stage or sound. Cells set in a grid of 240 columns and
 * 22 rows become notes with a length in seconds and a loop length in columns. The same grid goes
 * to JSON text and back, and songs combine such text with a tempo. Bad input is expected to give a
 * default, a bound value or no result.
 */
#include "tools/stepSequencer/rules/MusicScore.h"
#include "platform/data/Values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

// Each run is row, first column, last column, both ends included. The score keeps cells and not
// runs, so {3, 4, 6} and {3, 7, 9} become one run from 4 to 9.
MusicScore withRuns(std::initializer_list<std::tuple<int, int, int>> runs)
{
    MusicScore score;
    for (const auto& [row, from, to] : runs)
        for (int column = from; column <= to; ++column)
            score.set(column, row, true);
    return score;
}

// The loop runs to the end of the last note, rounded up to a multiple of eight columns. A run up
// to column 99 ends at 100 and gives 104; one up to column 9 ends at 10 and gives 16.
TEST(MusicScore, NotesLastTheirRunAndTheLoopEndsWithTheNoteThatEndsLast)
{
    struct Case {
        const char* what;
        MusicScore score;
        int loopLength;
    };
    const std::vector<Case> cases{
        {"empty", {}, 0},
        {"one cell in the last column", withRuns({{21, 239, 239}}), 240},
        {"a long note and a later short one", withRuns({{0, 0, 99}, {5, 10, 10}}), 104},
        {"two runs that touch", withRuns({{3, 4, 6}, {3, 7, 9}}), 16},
        {"a late short note under an earlier long one", withRuns({{2, 200, 230}, {4, 231, 231}}), 232},
    };
    for (const auto& [what, score, loopLength] : cases)
        EXPECT_EQ(score.sequence(0.125).loopLength, loopLength) << what;

    const auto sequence = withRuns({{0, 0, 99}, {5, 10, 10}, {3, 4, 6}, {3, 7, 9}}).sequence(0.125);
    ASSERT_EQ(sequence.columns.size(), 240U);
    // A note stands only in the column where its run starts, and lasts its cells times the step:
    // 100 * 0.125 = 12.5 s. The joined run 4 to 9 gives 6 * 0.125 = 0.75 s at column 4, and column
    // 7 stays empty.
    EXPECT_EQ(sequence.columns.at(0), (std::vector<MusicScore::Note>{{"a4", 12.5}}));
    EXPECT_EQ(sequence.columns.at(4), (std::vector<MusicScore::Note>{{"f_4", 0.75}}));
    EXPECT_TRUE(sequence.columns.at(7).empty());
    EXPECT_EQ(sequence.columns.at(10), (std::vector<MusicScore::Note>{{"e4", 0.125}}));
}

TEST(MusicScore, TheSavedScoreIsColumnsOfZerosAndOnesAndBadTextGivesNothing)
{
    const QString empty = escape(MusicScore{}.toJson());
    // One bracket for the whole list and one for each of the 240 columns, both in escaped form.
    EXPECT_EQ(empty.count("%5B"), 241);
    EXPECT_EQ(empty.count("%5D"), 241);
    EXPECT_EQ(QString(empty).remove("%5B").remove("%5D").remove("%2C").remove('0'), "");

    const MusicScore score = withRuns({{0, 0, 2}, {21, 239, 239}});
    const auto read = MusicScore::fromJson(score.toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toJson(), score.toJson());
    EXPECT_EQ(read->countOn(), 4);

    // Elements outside the grid, and anything but 1, are no notes.
    const auto odd = MusicScore::fromJson(R"([[1,2,"1"],[0,1],[],[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]])");
    ASSERT_TRUE(odd);
    // Column 0 gives only its first element, as 2 and the text "1" do not count. Column 1 gives
    // row 1. The 1 in the last column stands past the last row.
    EXPECT_EQ(odd->countOn(), 2);
    EXPECT_TRUE(odd->on(0, 0) && odd->on(1, 1));
    // Text that is no list of columns gives no score at all, which a caller can tell from an empty
    // one.
    for (const QString& bad : {QString("{}"), QString("[[1"), QString(), QString("12")})
        EXPECT_FALSE(MusicScore::fromJson(bad)) << bad.toStdString();
}

TEST(MusicScore, TempoIsBoundAndStepsAreWholeMilliseconds)
{
    for (const auto& [tempo, period] :
         std::vector<std::pair<int, int>>{{10, 750}, {60, 125}, {70, 107}, {75, 100}, {120, 62}, {180, 41}})
        EXPECT_EQ(MusicScore::stepPeriod(tempo), period) << tempo;
    for (const auto& [value, tempo] :
         std::vector<std::pair<double, int>>{{NAN, 60}, {INFINITY, 60}, {0, 10}, {-5, 10}, {500, 180}, {60.7, 60}})
        EXPECT_EQ(MusicScore::boundTempo(value), tempo) << value;
    // Text that is no number becomes NaN, which boundTempo() then turns into 60.
    EXPECT_TRUE(std::isnan(tempoValue(QJsonValue("fast"))));
    EXPECT_EQ(tempoValue(QJsonValue("90")), 90);
    EXPECT_EQ(MusicScore::displayName("c_4"), "C#4");
}

TEST(MusicScore, SongsThatDoNotParseGiveNone)
{
    EXPECT_TRUE(parseSongs("").empty());
    EXPECT_TRUE(parseSongs("%7Bnot json").empty());
    const auto songs = parseSongs(escape(QString(R"({"object":[{"title":"A","songData":"[[1]]","bpm":0},)"
                                                 R"({"title":"B","songData":"nonsense","bpm":"x"}]})")));
    // A song with unreadable data stays in the list, with an empty score and tempo 60.
    ASSERT_EQ(songs.size(), 2U);
    EXPECT_EQ(songs.at(0).tempo, 10);
    EXPECT_TRUE(songs.at(0).score.on(0, 0));
    EXPECT_EQ(songs.at(1).tempo, 60);
    EXPECT_EQ(songs.at(1).score.countOn(), 0);
}

} // namespace
} // namespace vistrel
