/*
 * Drives the whole tool on the stage by clicks and simulated time: the start button begins the
 * playback, the input opens after it, and the colored buttons are then pressed in the order held
 * by the tool's game. The helpers read the times and the sequence from that game, so the tests
 * need not know which buttons were drawn. What follows a wrong press, a stop, a change of options
 * or a reload is checked on the mode, the score panels and the alert.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "tools/simon/SimonDocClass_591.h"
#include "tools/simon/view/SimonButton.h"
#include "tools/simon/view/SimonFinishView.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/imageButtons/ZdButtonImage.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/ZdScoreView.h"
#include "widgets/ui/windows/ZdSlideout.h"

namespace vistrel {
namespace {

// Keeps the placed tool in host, so that a test can destroy or reopen it after start has handed
// out the tool itself.
class Simon : public ToolTest {
protected:
    Ref<SimonDocClass_591> start(const Ref<StageObjectTool>& placed)
    {
        // Sets host before the tool is asked for, as the tool is reached through it.
        host = onceReady(placed);
        advance(0.1s);
        return host->tool().as<SimonDocClass_591>();
    }
    void pressStart() { click(findByName("startButton")); }
    /// Waits for the input to open, then repeats the sequence.
    void repeatSequence(const SimonDocClass_591& tool)
    {
        // The extra 0.05 seconds puts the first click just after the input has opened; a click
        // before that would not count as a press.
        advance(std::chrono::duration<double>(tool.game().inputAt() + 0.05));
        // Works on a copy, because the last right click makes the game add steps to the sequence,
        // and growing a vector while looping over it breaks the loop.
        for (const int id : std::vector<int>(tool.game().sequence())) {
            click(tool.buttons().at(std::size_t(id)));
            advance(0.5s);
        }
    }
    void pressWrong(const SimonDocClass_591& tool)
    {
        advance(std::chrono::duration<double>(tool.game().inputAt() + 0.05));
        // Takes the button after the right one and wraps at the end: with four buttons and 3 as
        // the right one, it clicks 0.
        const int right = tool.game().sequence().front();
        click(tool.buttons().at(std::size_t((right + 1) % int(tool.buttons().size()))));
    }
    void choose(const QString& name)
    {
        click(findByName(name));
        advance(0.1s);
    }
    QString alertText()
    {
        // Collects the text of every field found, not just the alert's. The bar between them keeps
        // a search from matching across two fields.
        QString text;
        for (const auto& field : findAll<TextField>())
            text += field->text() + "|";
        return text;
    }

    Ref<StageObjectTool> host;
};

TEST_F(Simon, OnePlayerRepeatsSequencesUntilAWrongPress)
{
    const auto tool = start(addTool(591));
    ASSERT_EQ(tool->buttons().size(), 4U);
    for (std::size_t id = 0; id < 4; ++id)
        EXPECT_EQ(tool->buttons().at(id)->position(), SimonDocClass_591::BUTTON_POSITIONS.at(id));
    EXPECT_EQ(tool->turnPanel()->position(), QPointF(379, 80));
    // A player alone is called plainly "Player"; the number appears only with more players.
    EXPECT_EQ(tool->scorePlayers().at(0)->playerName(), "Player");
    EXPECT_FALSE(tool->scorePlayers().at(1)->visible());
    saveScreenshot("simon-591-start");
    // The bar's right group: information first, then sound and settings.
    ASSERT_TRUE(findByName("info"));
    EXPECT_EQ(findByName("info")->x(), 730);
    EXPECT_EQ(findByName("soundOn")->x(), 760);
    EXPECT_EQ(findByName("settingsButton")->x(), 790);

    pressStart();
    EXPECT_EQ(tool->mode(), SimonDocClass_591::PLAYING);
    // The first button is drawn as soon as the game starts, so it can be watched before it lights.
    const auto first = tool->buttons().at(std::size_t(tool->game().sequence().front()));
    // At 0.95 seconds the first step, due at 1 second, is still to come; 0.2 seconds later it is
    // lit and sounding.
    advance(0.95s);
    EXPECT_FALSE(first->lit());
    advance(0.2s);
    EXPECT_TRUE(first->lit());
    EXPECT_EQ(SoundChannel::active().size(), 1U);
    EXPECT_FALSE(first->buttonActive());
    // This makes 1.9 seconds, just short of the 1.95 at which the input opens. The next 0.1
    // seconds passes it.
    advance(0.75s);
    EXPECT_FALSE(first->buttonActive());
    advance(0.1s);
    EXPECT_TRUE(first->buttonActive());
    EXPECT_TRUE(tool->turnPanel()->active());
    advance(0.5s);
    EXPECT_FALSE(first->lit());

    // The player's own press lights the button as well. With one step in the sequence, it also
    // completes the round, so the score rises and a second step is added.
    click(first);
    advance(0.2s);
    EXPECT_TRUE(first->lit());
    EXPECT_EQ(tool->turnPanel()->score(), 1);
    EXPECT_EQ(tool->game().sequence().size(), 2U);
    saveScreenshot("simon-591-playing");
    // Two more rounds of one point each bring the score to 3.
    repeatSequence(*tool);
    repeatSequence(*tool);
    EXPECT_EQ(tool->scorePlayers().at(0)->score(), 3);

    // A wrong press silences and darkens everything at once and stops the game while the alert is
    // open.
    pressWrong(*tool);
    EXPECT_TRUE(SoundChannel::active().empty());
    for (const auto& button : tool->buttons())
        EXPECT_FALSE(button->lit());
    EXPECT_TRUE(ZdAlert::alertVisible());
    EXPECT_EQ(tool->mode(), SimonDocClass_591::STOPPED);
    EXPECT_TRUE(alertText().contains("Well done, that is your best turn so far!"));
    EXPECT_TRUE(alertText().contains("Try again!"));
    saveScreenshot("simon-591-wrong");
    // Continue begins the next turn directly, without the start button: one new step and the
    // interval back at 0.95, while the panel goes on showing the best of 3.
    click(findByText("Continue"));
    EXPECT_EQ(tool->mode(), SimonDocClass_591::PLAYING);
    EXPECT_EQ(tool->game().sequence().size(), 1U);
    EXPECT_DOUBLE_EQ(tool->updateTime(), 0.95);
    EXPECT_EQ(tool->scorePlayers().at(0)->score(), 3);

    // Stopping during the playback lights nothing more, and the input never opens.
    advance(0.5s);
    // The same button stops a running game. This is 0.5 seconds into the turn, before its first
    // step lights, and the 3 seconds that follow go well past the moment the input would have
    // opened.
    pressStart();
    EXPECT_EQ(tool->mode(), SimonDocClass_591::STOPPED);
    advance(3s);
    for (const auto& button : tool->buttons()) {
        EXPECT_FALSE(button->lit());
        EXPECT_FALSE(button->buttonActive());
    }
    EXPECT_EQ(tool->scorePlayers().at(0)->score(), 0);
}

TEST_F(Simon, TwoPlayersTakeTurnsAndTheBestIsCelebrated)
{
    // Both numbers are indexes: nrOfPlayers 1 means two players, and level 1 is the second level,
    // at which each sequence adds two steps and two points.
    const auto tool = start(readTool(591, QJsonObject{{"version", 1}, {"nrOfPlayers", 1}, {"level", 1}}));
    EXPECT_EQ(tool->scorePlayers().at(0)->playerName(), "Player 1");
    EXPECT_TRUE(tool->scorePlayers().at(1)->visible());
    pressStart();
    // Three sequences of two points make the 6 that player 1 must beat the 4 of player 2 with.
    for (int sequence = 0; sequence < 3; ++sequence)
        repeatSequence(*tool);
    pressWrong(*tool);
    // The alert names the player who comes next, and only Continue makes that player active.
    EXPECT_TRUE(alertText().contains("Now it is player 2's turn."));
    click(findByText("Continue"));
    EXPECT_TRUE(tool->scorePlayers().at(1)->active());
    repeatSequence(*tool);
    repeatSequence(*tool);
    pressWrong(*tool);
    // Player 2's 4 is a new best of theirs, and player 1 plays next.
    EXPECT_TRUE(alertText().contains("Well done"));
    EXPECT_TRUE(alertText().contains("Now it is player 1's turn."));
    click(findByText("Continue"));
    EXPECT_EQ(tool->scorePlayers().at(0)->score(), 6);
    EXPECT_EQ(tool->scorePlayers().at(1)->score(), 4);

    // Stopping with a best above nothing leads to the finish view instead of straight to the
    // stopped state.
    pressStart();
    EXPECT_EQ(tool->mode(), SimonDocClass_591::FINISHVIEW);
    EXPECT_FALSE(tool->turnPanel()->visible());
    // After 0.4 seconds the cup still stands at its first place. The 2 seconds below bring it to
    // its final place at 0.6 of its size, and the figure is there a second after that.
    advance(0.4s);
    ASSERT_EQ(tool->finishView()->cups().size(), 1U);
    EXPECT_EQ(tool->finishView()->cups().front()->position(), QPointF(425, 280));
    EXPECT_EQ(tool->finishView()->label()->text(), "Player 1");
    EXPECT_EQ(tool->finishView()->label()->y(), 170);
    advance(2s);
    EXPECT_EQ(tool->finishView()->cups().front()->position(), QPointF(162, 180));
    EXPECT_DOUBLE_EQ(tool->finishView()->cups().front()->scaleX(), 0.6);
    advance(1s);
    ASSERT_TRUE(tool->finishView()->finishGuy());
    EXPECT_EQ(tool->finishView()->finishGuy()->position(), QPointF(326, 166));
    EXPECT_DOUBLE_EQ(tool->finishView()->finishGuy()->alpha(), 1);
    saveScreenshot("simon-591-winners");

    // From the finish view the button goes back to the stopped state and clears the bests.
    pressStart();
    EXPECT_EQ(tool->mode(), SimonDocClass_591::STOPPED);
    EXPECT_FALSE(tool->finishView()->visible());
    EXPECT_EQ(tool->scorePlayers().at(0)->score(), 0);
    // With both still at nothing, stop resets at once.
    pressStart();
    // The first press started a game and this one stops it. Nobody has scored, so there is no
    // winner to show and the finish view is skipped.
    pressStart();
    EXPECT_EQ(tool->mode(), SimonDocClass_591::STOPPED);
}

TEST_F(Simon, TheOptionsAskFirstDuringAGameAndAreSavedAlone)
{
    // Set before the tool is made, so that its texts come out in German.
    UserConfig::locale = "de_DE";
    const auto tool = start(addTool(591));
    pressStart();
    advance(0.3s);
    click(findByName("settingsButton"));
    EXPECT_TRUE(findByText("Einstellungen öffnen?"));
    click(findByText("Nein"));
    EXPECT_EQ(tool->mode(), SimonDocClass_591::PLAYING);
    EXPECT_FALSE(tool->optionsPanel()->isOpen());
    // Together with the 0.3 seconds above this passes the 1.95 at which the input opens, so the
    // playback went on after the refusal.
    advance(2s);
    EXPECT_TRUE(tool->buttons().front()->buttonActive());

    click(findByName("settingsButton"));
    // Agreeing ends the game first and then opens the panel, which has a second to slide in.
    click(findByText("Ja"));
    advance(1s);
    EXPECT_TRUE(tool->optionsPanel()->isOpen());
    EXPECT_EQ(tool->mode(), SimonDocClass_591::STOPPED);
    // Measured in the tool's own coordinates, so the numbers hold wherever the tool stands on the
    // stage.
    const QRectF panel = tool->optionsPanel()->getBounds(tool);
    EXPECT_NEAR(panel.right(), 849, 2.5);
    EXPECT_NEAR(panel.top(), 37, 1);
    // The first column's radio buttons and the frame of the chosen palette keep clear of the panel's edge.
    for (const Ref<DisplayObject>& left : {findByName("radio 8"), Ref<DisplayObject>(tool->paletteButtons().at(0))})
        EXPECT_GE(left->getBounds(tool).left() - panel.left(), 8) << left->name().toStdString();
    saveScreenshot("simon-591-options-de");
    // Choices take effect while the panel is still open: the buttons are replaced and the frame
    // moves to the new palette.
    choose("radio 8");
    choose("palette1");
    EXPECT_EQ(tool->buttons().size(), 8U);
    EXPECT_TRUE(tool->paletteButtons().at(1)->selected());
    EXPECT_FALSE(tool->paletteButtons().at(0)->selected());
    choose("radio 4");
    EXPECT_EQ(tool->options().players(), 4);
    EXPECT_TRUE(tool->scorePlayers().at(3)->visible());
    // A click on the tool outside the panel closes it.
    click(tool->localToGlobal({100, 300}));
    advance(1s);
    EXPECT_FALSE(tool->optionsPanel()->isOpen());
    saveScreenshot("simon-591-eight-de");

    // Reopening needs the old host, which is let go only afterwards. The new tool must take its
    // choices from what was saved.
    const auto reopened = reopen(host)->tool().as<SimonDocClass_591>();
    host = {};
    advance(0.1s);
    EXPECT_EQ(reopened->buttons().size(), 8U);
    EXPECT_EQ(reopened->options().colorPalette, 1);
    EXPECT_EQ(reopened->options().players(), 4);
}

TEST_F(Simon, ASavedStateIsBoundedAndSoundOffStillLights)
{
    const auto tool = start(readTool(
        591, QJsonObject{{"version", 1}, {"nrOfButtons", 1}, {"nrOfPlayers", 2}, {"level", 1}, {"colorPalette", 2}}));
    EXPECT_EQ(tool->buttons().size(), 8U);
    for (std::size_t id = 0; id < 8; ++id)
        EXPECT_EQ(tool->buttons().at(id)->position(), SimonDocClass_591::BUTTON_POSITIONS.at(id));
    EXPECT_TRUE(tool->paletteButtons().at(2)->selected());
    EXPECT_TRUE(tool->scorePlayers().at(2)->visible());
    EXPECT_FALSE(tool->scorePlayers().at(3)->visible());
    EXPECT_EQ(tool->options().level, 1);
    // Both tools use the same names for their buttons, so the first one goes before the second is
    // looked up by name.
    host->destroy();

    const auto bad =
        start(readTool(591, QJsonObject{{"nrOfButtons", 3}, {"nrOfPlayers", -1}, {"level", "x"}, {"colorPalette", 5}}));
    // Each bad value falls back on its own to the first choice: 4 buttons, one player, palette 0.
    EXPECT_EQ(bad->buttons().size(), 4U);
    EXPECT_EQ(bad->options().players(), 1);
    EXPECT_EQ(bad->options().colorPalette, 0);
    EXPECT_TRUE(bad->paletteButtons().at(0)->selected());

    click(findByName("soundOn"));
    EXPECT_FALSE(bad->soundEnabled());
    EXPECT_TRUE(findByName("soundOff"));
    pressStart();
    // The first step lights at 1 second and flashes for 0.76, so at 1.2 it is lit, here without a
    // sound.
    advance(1.2s);
    EXPECT_TRUE(bad->buttons().at(std::size_t(bad->game().sequence().front()))->lit());
    EXPECT_TRUE(SoundChannel::active().empty());
    // Sent to the trash with the alert open, the game stops and the alert goes.
    pressWrong(*bad);
    EXPECT_TRUE(ZdAlert::alertVisible());
    bad->closeTool();
    EXPECT_FALSE(ZdAlert::alertVisible());
    EXPECT_EQ(bad->mode(), SimonDocClass_591::STOPPED);
    host->destroy();
    // Lets time run on after the tool is gone, so that anything still scheduled would fire within
    // the test.
    advance(1s);
}

} // namespace
} // namespace vistrel
