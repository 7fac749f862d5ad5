/*
 * Drives the birthday tool from two sides: as a saved record that is written and read directly,
 * and as a live tool that is clicked through on a board. The live tests place or restore tool 500,
 * keep its host in the fixture and reach the tool through it, so the host has to be set before
 * anything else is asked. A newly placed tool opens on its message page and a restored one on its
 * page of looks, which decides the buttons a test can use first. From there Start leads to the
 * party, and stopping, the song's end, undo or removal from the stage must silence it again.
 */
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/TestMedia.h"
#include "toolFramework/objectTypes/rewards/Balon.h"
#include "toolFramework/objectTypes/rewards/Confettie.h"
#include "tools/verjaardag/BalonPrikkenDocClass_500.h"
#include "tools/verjaardag/BirthdayState.h"
#include "tools/verjaardag/PartyParts.h"
#include "widgets/audio/Mp3Player.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"

#include <cmath>

namespace vistrel {
namespace {

// The age is saved as a position in the list, not in years. The list begins at 3, so position 17
// is the entry "20 years" and position 4 is "7 Jahre" in the tests below.
TEST(BirthdayState, WritesTheAgeIndexAndHoldsEveryIndexReadToItsList)
{
    EXPECT_EQ(
        BirthdayState::write({.text = "Hoera Sem!", .age = 17, .background = 2, .pie = 1}),
        R"(<saveState><text val="Hoera%20Sem%21" /><age val="17" /><background val="2" /><pie val="1" /></saveState>)");
    // A comma escapes to %2C, which once took the age's place.
    const auto party = BirthdayState::read(
        Xml::parse(BirthdayState::write({.text = "Hoera, Sem 100%!", .age = 5, .background = 1, .pie = 2})));
    EXPECT_EQ(party.text, "Hoera, Sem 100%!");
    EXPECT_EQ(std::tuple(party.age, party.background, party.pie), std::tuple(5, 1, 2));
    struct Case {
        const char* age;
        const char* background;
        const char* pie;
        int readAge, readBackground, readPie;
    };
    // Numbers beyond a list stop at its nearest end: age 40 becomes 17, background 9 becomes 3,
    // pie -1 becomes 0 and pie 1e9 becomes 2. Text that is no number, NaN and an empty value
    // become 0.
    for (const auto& [age, background, pie, readAge, readBackground, readPie] :
         {Case{"17", "2", "1", 17, 2, 1}, Case{"40", "9", "-1", 17, 3, 0}, Case{"-3", "x", "1e9", 0, 0, 2},
          Case{"NaN", "", "2.7", 0, 0, 2}}) {
        SCOPED_TRACE(age);
        const auto read = BirthdayState::read(Xml::parse(
            QString(R"(<saveState><text val="Hoi%20Sem" /><age val="%1" /><background val="%2" /><pie val="%3" />)"
                    "</saveState>")
                .arg(age, background, pie)));
        EXPECT_EQ(read.text, "Hoi Sem");
        EXPECT_EQ(read.age, readAge);
        EXPECT_EQ(read.background, readBackground);
        EXPECT_EQ(read.pie, readPie);
    }
    // A missing text and an empty one must stay apart: the first lets the tool show its own
    // greeting, the second is a message the teacher left blank and has to come back blank.
    const auto empty = BirthdayState::read(Xml::parse("<saveState/>"));
    EXPECT_EQ(empty.age, 0);
    EXPECT_EQ(empty.text, std::nullopt);
    EXPECT_EQ(BirthdayState::read(Xml::parse(R"(<saveState><text val="" /></saveState>)")).text, "");
}

class Verjaardag : public ToolTest {
protected:
    // Asks the host anew on each call, so that after a reopen, which replaces the host, the tests
    // speak to the new tool and not to the old one.
    Ref<BalonPrikkenDocClass_500> tool() const { return host->tool().as<BalonPrikkenDocClass_500>(); }

    /// The tiles show once their pictures are in.
    void clickTile(const char* name)
    {
        // A failed ASSERT leaves this helper but not the calling test, so the name is printed to
        // tell which tile never came.
        ASSERT_TRUE(waitFor([&] { return findByName(name) != nullptr; })) << name;
        click(findByName(name));
    }

    // Frames count from 1 and saved ages from 0, so the expected frame is the position plus one:
    // 17 gives 18, and 4 gives 5.
    int candleFrame() const { return tool()->cake()->clip()->find<MovieClip>("kaarsjes")->currentFrame(); }

    Ref<StageObjectTool> host;
};

TEST_F(Verjaardag, TheTeacherSetsUpThePartyAndItRunsUntilStopped)
{
    host = placeTool(500);
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::MESSAGE_PAGE);
    EXPECT_EQ(tool()->messageField()->text(), "");
    EXPECT_TRUE(findByText("Happy birthday!"));
    EXPECT_EQ(tool()->ageSelector()->text(), "Age");
    EXPECT_FALSE(findByName("instellen"));
    saveScreenshot("verjaardag-500-message");

    click(tool()->ageSelector());
    // The entry is in the stage only once the list is open; the assertion stops the test before it
    // would click on nothing.
    ASSERT_TRUE(findByText("20"));
    click(findByText("20"));
    EXPECT_EQ(tool()->ageSelector()->text(), "20 years");
    EXPECT_EQ(tool()->stored().age, 17);

    click(findByText("Next"));
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
    clickTile("tileBlue90");
    clickTile("pieBrown");
    // The first argument chooses the row, true for the pies and false for the backgrounds; the
    // second is the position in that row, the same number that is saved.
    EXPECT_TRUE(tool()->tileChecked(false, 2));
    EXPECT_FALSE(tool()->tileChecked(false, 0));
    EXPECT_TRUE(tool()->tileChecked(true, 1));
    EXPECT_EQ(tool()->background()->shown(), 2);
    saveScreenshot("verjaardag-500-looks");

    hushSounds();
    click(findByText("Start"));
    ASSERT_EQ(tool()->page(), BalonPrikkenDocClass_500::PARTY_PAGE);
    EXPECT_EQ(tool()->title()->object()->find<TextField>("naam")->text(), "Happy birthday!");
    EXPECT_EQ(candleFrame(), 18);
    // The pie's position plus one again: pieBrown is position 1, so the cake stands on frame 2.
    EXPECT_EQ(tool()->cake()->clip()->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(tool()->cake()->scaleX(), 1.2);
    EXPECT_TRUE(tool()->songPlaying());
    EXPECT_EQ(soundingFiles(), QStringList({"verjaardag.mp3"}));
    for (const auto& balloon : tool()->balloons())
        EXPECT_TRUE(balloon->visible() && balloon->animating());
    advance(3s);
    EXPECT_DOUBLE_EQ(tool()->cake()->y(), 305);
    EXPECT_LE(tool()->cake()->getBounds(tool().get()).bottom(), 535) << "the plate stands whole inside the tool";
    // The message sways about its centre near the top.
    EXPECT_NEAR(tool()->title()->x(), 50, 30);
    EXPECT_NEAR(tool()->title()->y(), 30, 10);
    saveScreenshot("verjaardag-500-party");

    // A pressed balloon pops into confetti and rises again from the bottom.
    const auto balloon = tool()->balloons().front();
    // The balloon must have risen into view before it can be pressed; y grows downwards, so the
    // 495 expected afterwards is near the bottom.
    ASSERT_GT(balloon->y(), 0);
    click(balloon);
    EXPECT_GE(tool()->confetti()->numChildren(), 20);
    EXPECT_LE(tool()->confetti()->numChildren(), 39 + 3 * 39);
    EXPECT_GE(balloon->y(), 495);

    click(findByName("volumeButton"));
    EXPECT_FALSE(tool()->songPlaying());
    EXPECT_EQ(tool()->soundFrame(), 2);
    click(findByName("volumeButton"));
    EXPECT_TRUE(tool()->songPlaying());
    // Leaves the sound off on purpose, so that the second Start below can show that a new party
    // turns it on again.
    click(findByName("volumeButton"));

    click(findByName("stopButton"));
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
    EXPECT_FALSE(tool()->songPlaying());
    EXPECT_FALSE(tool()->title()->swaying());
    for (const auto& each : tool()->balloons())
        EXPECT_FALSE(each->visible());
    EXPECT_TRUE(findByName("instellen"));

    // Starting again while the sound was off plays the song; its end closes the party.
    click(findByText("Start"));
    EXPECT_EQ(tool()->soundFrame(), 1);
    EXPECT_TRUE(tool()->songPlaying());
    // Sends the player's own end event instead of letting the whole song play; the tool must react
    // just as it does to the stop button.
    tool()->song()->dispatchEvent(Event(Mp3Player::EVENT_FINISHED));
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
    EXPECT_FALSE(tool()->songPlaying());

    // The greeting is not saved as if typed: it speaks the language of whoever opens the party.
    EXPECT_EQ(tool()->saveState(), R"(<saveState><age val="17" /><background val="2" /><pie val="1" /></saveState>)");
    // Set before the reopen, so that the restored tool meets another language than the one it was
    // saved in. The three positions carry no language and come back unchanged.
    UserConfig::locale = "de_DE";
    host = reopen(host);
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
    EXPECT_EQ(tool()->background()->shown(), 2);
    ASSERT_TRUE(waitFor([&] { return findByName("pieBrown") != nullptr; }));
    EXPECT_TRUE(tool()->tileChecked(true, 1));
    EXPECT_TRUE(tool()->tileChecked(false, 2));
    EXPECT_FALSE(tool()->songPlaying());
    click(findByText("Start"));
    EXPECT_EQ(tool()->title()->object()->find<TextField>("naam")->text(), "Alles Gute zum Geburtstag!");
}

TEST_F(Verjaardag, AnOverlongMessageSnapsBackAfterThePauseInTyping)
{
    host = placeTool(500);
    click(tool()->messageField());
    type("Sem");
    advance(700ms);
    // The typed text reaches the stored state after a pause in typing, so the clock is moved on
    // before looking.
    EXPECT_EQ(tool()->stored().text, "Sem");
    EXPECT_TRUE(tool()->saveState().startsWith(R"(<saveState><text val="Sem" />)"));
    saveScreenshot("verjaardag-500-typed");
    // Three lines fit, the fourth does not.
    type(" is jarig en wordt vandaag al heel groot, hoera hoera hoera voor Sem!");
    advance(700ms);
    // The refused text is not cut down to what fits: the field returns to the last accepted
    // message, "Sem", and the stored text never takes the longer one.
    EXPECT_EQ(tool()->messageField()->text(), "Sem");
    EXPECT_EQ(tool()->stored().text, "Sem");

    // A new tool whose adding is undone during the party stops, and comes back on its first page.
    click(findByText("Next"));
    click(findByText("Start"));
    ASSERT_TRUE(tool()->songPlaying());
    app->currentDocument()->undoQueue()->undo();
    EXPECT_FALSE(tool()->songPlaying());
    app->currentDocument()->undoQueue()->redo();
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::MESSAGE_PAGE);
    EXPECT_FALSE(tool()->cake()->visible());
}

TEST_F(Verjaardag, ARestoredPartyKeepsAnEmptyMessageAndHoldsItsIndices)
{
    host = onceReady(readTool(
        500, R"(<saveState><text val="" /><age val="99" /><background val="-4" /><pie val="7" /></saveState>)"));
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
    // All three positions lie outside their lists: 99 is held to 17, -4 to 0 and 7 to 2. That is
    // why the candles stand on frame 18 and the cake on frame 3 below.
    EXPECT_EQ(tool()->stored().age, 17);
    EXPECT_EQ(tool()->background()->shown(), 0);
    click(findByText("Start"));
    EXPECT_EQ(tool()->title()->object()->find<TextField>("naam")->text(), "");
    EXPECT_EQ(candleFrame(), 18);
    EXPECT_EQ(tool()->cake()->clip()->currentFrame(), 3);

    // Taken off the stage during the party, as on a page change, the tool stops and comes back on its page of looks.
    const auto layer = host->parent().as<SmartObjectsLayer>();
    host->removeFromParent();
    EXPECT_FALSE(tool()->songPlaying());
    EXPECT_FALSE(tool()->title()->swaying());
    layer->addStageObject(host);
    EXPECT_EQ(tool()->page(), BalonPrikkenDocClass_500::LOOKS_PAGE);
}

TEST_F(Verjaardag, TheAgeListMarksTheAgeChosenAlsoInARestoredParty)
{
    host = onceReady(readTool(500, R"(<saveState><age val="17" /><background val="1" /><pie val="1" /></saveState>)"));
    click(findByName("instellen"));
    ASSERT_EQ(tool()->page(), BalonPrikkenDocClass_500::MESSAGE_PAGE);
    // Near a button's left edge its own colour shows: the marked one differs from the rest.
    const auto colourOf = [&](const char* age) {
        // The text found lies inside the button, so the search climbs from parent to parent until
        // it meets the button itself.
        Ref<DisplayObject> button = findByText(age);
        while (button && !button.as<ZdButton>())
            button = button->parent();
        const QRectF bounds = button->getBounds(stage);
        return pixel({bounds.left() + 6, bounds.center().y()});
    };
    // The first round picks nothing and checks the restored 20. It leaves the list open, which the
    // second round needs to click 5; there 20 must have lost its mark.
    for (const auto& [pick, chosen, other] : {std::tuple("", "20", "19"), {"5", "5", "20"}}) {
        SCOPED_TRACE(chosen);
        if (*pick) {
            click(findByText(pick));
            advance(500ms);
        }
        click(tool()->ageSelector());
        advance(500ms);
        ASSERT_TRUE(findByText(chosen));
        EXPECT_NE(colourOf(chosen), colourOf(other));
        // Age 3 is chosen in neither round and so gives the plain colour to compare with.
        EXPECT_EQ(colourOf(other), colourOf("3"));
        if (!*pick)
            saveScreenshot("verjaardag-500-ages-restored");
    }
}

TEST_F(Verjaardag, SpeaksTheTeachersLanguageOnEveryPage)
{
    UserConfig::locale = "de_DE";
    host = placeTool(500);
    EXPECT_TRUE(findByText("Alles Gute zum Geburtstag!"));
    click(tool()->ageSelector());
    click(findByText("7"));
    EXPECT_EQ(tool()->ageSelector()->text(), "7 Jahre");
    click(tool()->ageSelector());
    saveScreenshot("verjaardag-500-message-de");
    // A second click on the selector closes the list again, so that it does not lie over the page
    // for the next step.
    click(tool()->ageSelector());
    click(findByText("Weiter"));
    ASSERT_TRUE(waitFor([&] { return findByName("pieOrange") != nullptr; }));
    EXPECT_TRUE(findByText("Einstellen"));
    saveScreenshot("verjaardag-500-looks-de");
    hushSounds();
    click(findByText("Start"));
    advance(3s);
    EXPECT_EQ(candleFrame(), 5);
    saveScreenshot("verjaardag-500-party-de");
}

// Runs the same helpers on a board started as a tablet. The tests of the parent fixture are not
// repeated here.
class VerjaardagTablet : public Verjaardag {
protected:
    void SetUp() override { startBoard({.variant = Variant::Tablet}); }
};

TEST_F(VerjaardagTablet, TakesItsTilesFromTheBuiltInAssets)
{
    host = placeTool(500);
    click(findByText("Next"));
    clickTile("tileGreen90");
    clickTile("pieGreen");
    // Green is the last of both rows, so these are the highest positions a read lets through: 3
    // and 2.
    EXPECT_EQ(tool()->stored().background, 3);
    EXPECT_EQ(tool()->stored().pie, 2);
}

} // namespace
} // namespace vistrel
