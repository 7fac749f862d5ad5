/*
 * Plays the music paper as a user would: painting cells, pressing keys, choosing songs and
 * scrolling, with simulated time moving the sequencer on. The sequencer's position is the column
 * that comes next, while the playhead of the score stands on the column being played, so during
 * play it is usually one behind. Checks of time are placed between two steps. The buttons, fields
 * and saved state have to follow the sequencer and the score through all of this.
 */
#include "tools/stepSequencer/sound/StepSequencer.h"
#include "board/loadSave/RecoveryCopies.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "tools/stepSequencer/StepSequencerDocClass_491.h"
#include "tools/stepSequencer/sound/PianoSoundBank.h"
#include "tools/stepSequencer/view/PianoKeyboard.h"
#include "tools/stepSequencer/view/ScoreView.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"
#include "widgets/ui/lists/ZdDropDown.h"

namespace vistrel {
namespace {

class MusicPaper : public ToolTest {
protected:
    // Takes a tool that was just placed, read or reopened, and makes it the current host. The tool
    // can be ready before the piano is built, so both are waited for.
    Ref<StepSequencerDocClass_491> start(const Ref<StageObjectTool>& placed)
    {
        host = onceReady(placed);
        if (!waitFor([&] { return host->tool().as<StepSequencerDocClass_491>()->built(); }))
            throw std::runtime_error("The piano does not load");
        return host->tool().as<StepSequencerDocClass_491>();
    }
    /// The middle of a cell that stands in the window.
    QPointF cell(const StepSequencerDocClass_491& tool, int column, int row) const
    {
        // The cell's middle is reckoned on the whole score, then moved left by the scrolled
        // distance. For a cell scrolled out of view the point would lie outside the window.
        const auto& score = tool.scoreView();
        return score->localToGlobal(
            {(column + 0.5) * ScoreView::CELL - score->offset(), (row + 0.5) * ScoreView::CELL});
    }
    // Keys are found by their note names, such as "c_4", where the underscore marks a sharp.
    QPointF key(const StepSequencerDocClass_491& tool, const char* note) const
    {
        EXPECT_TRUE(tool.keyboard());
        return centerOf(findByName(note));
    }
    // Gives only the file names of channels that are still playing, so a url ending in "/c4.mp3"
    // counts as "c4.mp3".
    static QStringList sounding()
    {
        QStringList names;
        for (const auto& channel : SoundChannel::active())
            if (channel->playing())
                names.append(channel->sound()->url().section('/', -1));
        return names;
    }
    /// Sounds play in real time: a check starts from silence.
    static void hush()
    {
        for (const auto& channel : SoundChannel::active())
            channel->stop();
    }
    // Adds half a period so that a check falls between two steps and not on one: steps(1) is 125 +
    // 62 = 187 ms, after the first step and before the second.
    Duration steps(int count, int period = 125) { return std::chrono::milliseconds(count * period + period / 2); }

    Ref<StageObjectTool> host;
};

TEST_F(MusicPaper, ANewPaperIsEmptyAtTempoSixtyAndAStrokePaintsOrErasesThroughout)
{
    const auto tool = start(addTool(491));
    EXPECT_EQ(tool->tempo(), 60);
    // At tempo 60 a step takes 7500 / 60 = 125 ms.
    EXPECT_EQ(tool->sequencer()->period(), 125);
    EXPECT_TRUE(tool->loop());
    EXPECT_TRUE(tool->stopButton()->checked());
    EXPECT_FALSE(tool->playButton()->checked());
    EXPECT_EQ(tool->tempoField()->inputFieldSelect()->text(), "60");
    EXPECT_GE(tool->songs().size(), 3U);
    const QString empty = tool->saveState();
    // The score is saved as escaped JSON; the text begins with "[[0,0".
    EXPECT_TRUE(empty.startsWith(R"(<saveState><sequenceData tempo="60">%5B%5B0%2C0)"));
    // One zero for each of the 240 * 22 = 5280 cells, and one more from the tempo "60".
    EXPECT_EQ(unescape(empty).count('0'), 240 * 22 + 1);

    // Columns 2 to 6 of row 9 make five notes. The squares are counted too, as the drawing has to
    // keep up with the score.
    drag(cell(*tool, 2, 9), cell(*tool, 6, 9), 8);
    EXPECT_EQ(tool->scoreView()->score().countOn(), 5);
    EXPECT_EQ(tool->scoreView()->squareCount(), 5U);
    // A stroke that starts on a note erases, also over cells that were off.
    drag(cell(*tool, 4, 9), cell(*tool, 4, 12), 6);
    EXPECT_FALSE(tool->scoreView()->score().on(4, 9));
    EXPECT_FALSE(tool->scoreView()->score().on(4, 11));
    EXPECT_EQ(tool->scoreView()->score().countOn(), 4);
    saveScreenshot("music-paper-491-painted");

    const auto reopened = start(reopen(host));
    EXPECT_EQ(reopened->scoreView()->squareCount(), 4U);
    EXPECT_TRUE(reopened->scoreView()->score().on(6, 9));
}

TEST_F(MusicPaper, PlaysItsStepsAtTheTempoAndLoopsOrStopsAtTheEnd)
{
    const auto tool = start(addTool(491));
    // Three cells side by side in row 9 are one c4 of three steps. It ends at column 3, so the
    // loop is eight columns long.
    drag(cell(*tool, 0, 9), cell(*tool, 2, 9), 4);
    hush();
    click(tool->playButton());
    // A second click on the pressed button must neither release it nor disturb the playing.
    click(tool->playButton());
    EXPECT_TRUE(tool->playButton()->checked());
    advance(steps(1));
    EXPECT_EQ(tool->sequencer()->sequencePosition, 1);
    EXPECT_EQ(sounding(), QStringList{"c4.mp3"});
    // Exactly 250 ms, so 437 ms have passed in all: the third step came at 375 ms and the fourth
    // is due at 500 ms.
    advance(steps(2) - 62ms);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 3);

    // A new tempo keeps the place; the next step comes a whole new period later.
    tool->setTempo(10);
    EXPECT_EQ(tool->sequencer()->period(), 750);
    // At 700 ms the period of 750 ms is not over yet; the next 100 ms take it past the step.
    advance(700ms);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 3);
    advance(100ms);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 4);

    // Looping, the eight columns of the measure come round again, and the playhead stands on each for its time.
    tool->setTempo(60);
    advance(steps(3));
    EXPECT_EQ(tool->sequencer()->sequencePosition, 7);
    // Position 7 is the column to come, so the playhead is still on 6. One step later the position
    // has already gone back to 0 while the playhead stands on 7.
    EXPECT_EQ(tool->scoreView()->playhead(), 6);
    advance(125ms);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 0);
    EXPECT_EQ(tool->scoreView()->playhead(), 7) << "the last column of the loop";
    advance(125ms);
    EXPECT_EQ(tool->scoreView()->playhead(), 0);
    EXPECT_TRUE(tool->sequencer()->playing());

    click(findByName("loopButton"));
    EXPECT_FALSE(tool->loop());
    // Columns 1 to 7 are left, so the time of eight steps is enough to reach the end and come to
    // rest.
    advance(steps(8));
    EXPECT_FALSE(tool->sequencer()->playing());
    EXPECT_TRUE(tool->stopButton()->checked());
    EXPECT_FALSE(tool->playButton()->checked());
    EXPECT_EQ(tool->scoreView()->playhead(), 7);
    // Played again after the end, it takes one silent step on and stops; back replays from the start.
    hush();
    // The position is past the end of the loop here, and playing does not put it back by itself;
    // only the back button does.
    click(tool->playButton());
    advance(steps(1));
    EXPECT_EQ(tool->scoreView()->playhead(), 8);
    EXPECT_TRUE(sounding().isEmpty());
    EXPECT_FALSE(tool->sequencer()->playing());
    EXPECT_TRUE(tool->stopButton()->checked());
    click(findByName("backButton"));
    click(tool->playButton());
    advance(steps(1));
    EXPECT_EQ(tool->sequencer()->sequencePosition, 1);
    EXPECT_EQ(sounding(), QStringList{"c4.mp3"});
    click(tool->stopButton());
    EXPECT_FALSE(tool->sequencer()->playing());
}

TEST_F(MusicPaper, TheScoreScrollsWithThePlayheadAndBackRewinds)
{
    const auto tool = start(addTool(491));
    tool->setTempo(180);
    // These notes make the loop 32 columns long, so the playhead can reach column 24 without going
    // round.
    drag(cell(*tool, 30, 0), cell(*tool, 31, 0), 2);
    tool->play();
    // The period at tempo 180 is 41 ms. Twenty-five steps play the columns 0 to 24, by which time
    // the score has begun to scroll.
    advance(steps(25, 41));
    EXPECT_EQ(tool->scoreView()->playhead(), 24);
    EXPECT_DOUBLE_EQ(tool->scoreView()->offset(), 100);
    tool->stop();
    click(findByName("backButton"));
    EXPECT_DOUBLE_EQ(tool->scoreView()->offset(), 0);
    EXPECT_EQ(tool->scoreView()->playhead(), 0);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 0);

    // Dragging the scroll bar's handle to its end shows the last columns and puts the playhead on the first of them.
    const auto handle = findByName("scrollHandle");
    const QPointF grab = centerOf(handle.as<Sprite>()->getChildAt(1));
    // Goes far beyond the bar on purpose: the handle has to stop at its end and the offset at its
    // maximum.
    drag(grab, {grab.x() + 2000, grab.y()}, 10);
    EXPECT_DOUBLE_EQ(tool->scoreView()->offset(), ScoreView::MAX_OFFSET);
    // Column 202 is the first in the window at the greatest offset, with 240 - 202 = 38 columns
    // from there to the end. Playing would go on from it, as the position moves along.
    EXPECT_EQ(tool->scoreView()->playhead(), 202);
    EXPECT_EQ(tool->sequencer()->sequencePosition, 202);
    saveScreenshot("music-paper-491-scrolled");
}

TEST_F(MusicPaper, AKeyShowsItsNameAndEndsOnAnyRelease)
{
    const auto tool = start(addTool(491));
    hush();
    // Pressed without a release, so that the key stays held while its sound and label are checked.
    press(key(*tool, "c_4"));
    EXPECT_EQ(sounding(), QStringList{"c_4.mp3"});
    ASSERT_TRUE(tool->noteLabel()->visible());
    EXPECT_EQ(tool->noteLabel()->find<TextField>("note")->text(), "C#4");
    // The bounds are taken in the space of the label's parent, because the label's x and y are
    // given in that space.
    const QRectF keyBounds = findByName("c_4")->getBounds(tool->noteLabel()->parent());
    EXPECT_DOUBLE_EQ(tool->noteLabel()->x(), keyBounds.right() + 10);
    EXPECT_DOUBLE_EQ(tool->noteLabel()->y(), keyBounds.center().y());
    EXPECT_TRUE(tool->keyboard()->heldKey());
    saveScreenshot("music-paper-491-key");
    // Let go over the score: the note still ends.
    moveTo(cell(*tool, 10, 10));
    release(cell(*tool, 10, 10));
    EXPECT_FALSE(tool->keyboard()->heldKey());
    // The sound is given a short time to end. The release must not paint the cell it happened
    // over, either.
    advance(300ms);
    EXPECT_EQ(sounding(), QStringList{});
    EXPECT_EQ(tool->scoreView()->score().countOn(), 0);
    // The label may outlast the note, but it has to be gone 1.4 s after the release.
    advance(1.1s);
    EXPECT_FALSE(tool->noteLabel()->visible());
}

TEST_F(MusicPaper, ASongPlaysFromTheStartAndClearingAsksFirst)
{
    const auto tool = start(addTool(491));
    drag(cell(*tool, 100, 3), cell(*tool, 101, 3), 2);
    // Choosing a song replaces the score and the tempo and starts playing at once, with the play
    // button showing it.
    tool->chooseSong(1);
    EXPECT_TRUE(tool->sequencer()->playing());
    EXPECT_TRUE(tool->playButton()->checked());
    EXPECT_EQ(tool->sequencer()->sequencePosition, 0);
    EXPECT_FALSE(tool->scoreView()->score().on(100, 3));
    EXPECT_EQ(tool->scoreView()->score().countOn(), tool->songs().at(1).score.countOn());
    EXPECT_EQ(tool->tempo(), tool->songs().at(1).tempo);
    // A title longer than the closed list is shortened before its arrow.
    const auto shown = tool->songList()->txtLabel()->textField();
    for (const Song& song : tool->songs()) {
        // The index comes from the song's address within the list, which works only because
        // songs() gives the same list at each call.
        tool->chooseSong(int(&song - tool->songs().data()));
        EXPECT_LE(shown->x() + shown->textWidth(), 120 - 23);
        // A shortened title ends in an ellipsis character. That is taken off before comparing,
        // while a title that fits is compared whole.
        EXPECT_TRUE(song.title.startsWith(shown->text().chopped(shown->text().endsWith(QChar(0x2026)) ? 1 : 0)));
    }
    tool->chooseSong(1);
    // Proves that at least this title is really cut; otherwise the checks above could pass without
    // any shortening.
    EXPECT_TRUE(shown->text().endsWith(QChar(0x2026))) << shown->text().toStdString();
    for (const Song& song : tool->songs()) {
        // parseSongs() keeps a song with unreadable data as an empty score, so a damaged song
        // would show up here.
        EXPECT_GT(song.score.countOn(), 20) << song.title.toStdString();
        EXPECT_FALSE(song.title.isEmpty());
    }

    click(findByName("clearButton"));
    ASSERT_TRUE(ZdAlert::alertVisible());
    saveScreenshot("music-paper-491-clear");
    // The notes go and the playing stops only with this answer, not with the click on the clear
    // button.
    click(findByText("Yes"));
    EXPECT_EQ(tool->scoreView()->score().countOn(), 0);
    EXPECT_FALSE(tool->sequencer()->playing());
}

TEST_F(MusicPaper, ClearingAllNotesAnsweredAfterALookIsAChangeOfTheLesson)
{
    const auto tool = start(addTool(491));
    tool->chooseSong(1);
    const auto lesson = app->currentDocument();
    // Takes the chosen song into the lesson before it is marked as saved, so that only the
    // clearing can leave unsaved changes later.
    lesson->noteToolChanges();
    lesson->markSaved();
    click(findByName("clearButton"));
    // The lessons are looked at every few seconds, also while the question waits.
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    click(findByText("Yes"));
    // The look that came while the question was open found the notes still there. The next look
    // has to notice that they are gone.
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_TRUE(lesson->hasUnsavedChanges());
}

TEST_F(MusicPaper, TheGermanMenuFitsWithASongOpen)
{
    UserConfig::locale = "de_DE";
    const auto tool = start(addTool(491));
    click(tool->songList()->txtLabel());
    advance(500ms);
    saveScreenshot("music-paper-491-songs-de");
    // Stops the test here if the list did not open, as the click below needs the entry.
    ASSERT_TRUE(findByText(tool->songs().at(1).title));
    click(findByText(tool->songs().at(1).title));
    advance(1s);
    EXPECT_TRUE(tool->sequencer()->playing());
    tool->stop();
    EXPECT_EQ(tool->songList()->txtLabel()->text(), "Bruder Jakob");
    click(tool->tempoField()->inputFieldSelect());
    advance(500ms);
    saveScreenshot("music-paper-491-tempo-de");
    ASSERT_TRUE(findByText("90"));
    click(findByText("90"));
    advance(500ms);
    EXPECT_EQ(tool->tempo(), 90);
    EXPECT_EQ(tool->tempoField()->inputFieldSelect()->text(), "90");
    // Both edges are measured on the stage, since the two controls need not share a parent.
    EXPECT_LT(tool->songList()->getBounds(stage).right(), findByName("volume")->getBounds(stage).left());
    EXPECT_FALSE(findByName("info")) << "the strip offers no information screen, as none was written for the paper";
    saveScreenshot("music-paper-491-de");
}

TEST_F(MusicPaper, ASavedStateIsBounded)
{
    struct Case {
        QString state;
        int tempo;
        int notes;
    };
    MusicScore one;
    one.set(5, 5, true);
    const QString score = escape(one.toJson());
    // The tempo is held between 10 and 180, so 0 becomes 10 and 1e9 becomes 180. In the third
    // state the tempo is no number and gives 60, and the score unescapes to the unfinished "[[1",
    // which leaves the paper empty.
    const std::vector<Case> cases{
        {"<saveState><sequenceData tempo=\"75\">" + score + "</sequenceData></saveState>", 75, 1},
        {"<saveState><sequenceData tempo=\"0\">" + score + "</sequenceData></saveState>", 10, 1},
        {"<saveState><sequenceData tempo=\"fast\">%5B%5B1</sequenceData></saveState>", 60, 0},
        {"<saveState><sequenceData tempo=\"1e9\">" + score + "</sequenceData></saveState>", 180, 1},
    };
    for (const auto& [state, tempo, notes] : cases) {
        const auto tool = start(readTool(491, state));
        EXPECT_EQ(tool->tempo(), tempo) << state.left(60).toStdString();
        // The sequencer and the field must show the bound tempo too, not the one written in the
        // state.
        EXPECT_EQ(tool->sequencer()->period(), MusicScore::stepPeriod(tempo));
        EXPECT_EQ(tool->tempoField()->inputFieldSelect()->text(), QString::number(tempo));
        EXPECT_EQ(tool->scoreView()->score().countOn(), notes);
        host->destroy();
    }
}

} // namespace
} // namespace vistrel
