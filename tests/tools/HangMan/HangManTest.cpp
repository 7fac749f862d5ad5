/*
 * Checks the rules of the hangman game on HangManGame alone, then through HangManDocClass_545 as
 * it is played on the board under the ids 545 and 551. The first tests press letters directly and
 * read outcomes, tiles and the miss count. The fixture's tests click letter buttons and look at
 * frames and sounds; they work out right and wrong letters from the word the tool's game currently
 * holds. A sound check needs silence before it, which advance and hush provide.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "tools/HangMan/HangManDocClass_545.h"
#include "widgets/ui/info/ZdInfoDialog.h"

namespace vistrel {
namespace {

using Outcome = HangManGame::Outcome;

HangManGame gameOf(const QString& word, int limit = 6)
{
    HangManGame game(HangManWords::split("a,b,c,d,e,f,g,h,I,k,l,n,o,p,r,s,t", word, "clue"), limit);
    game.start(0);
    return game;
}

TEST(HangManGame, FindsEveryTileOfALetterAndCountsEachMissOnce)
{
    HangManGame game = gameOf("banana");
    EXPECT_EQ(game.press("a"), Outcome::Found);
    EXPECT_EQ(game.tiles(), (QStringList{"", "a", "", "a", "", "a"}));
    // A letter that was found counts as Found again, whereas a second press of a missed one is
    // Repeated and leaves the counter at 1.
    EXPECT_EQ(game.press("a"), Outcome::Found);
    EXPECT_EQ(game.press("t"), Outcome::Missed);
    EXPECT_EQ(game.press("t"), Outcome::Repeated);
    EXPECT_EQ(game.defeatCounter(), 1);
    EXPECT_EQ(game.press(""), Outcome::Ignored);
    game.press("b");
    EXPECT_FALSE(game.won());
    EXPECT_EQ(game.press("N"), Outcome::Found);
    EXPECT_TRUE(game.won());
    EXPECT_EQ(game.press("e"), Outcome::Ignored);
    EXPECT_EQ(game.defeatCounter(), 1);

    // A capital on the button uncovers the word's own lower case.
    game = gameOf("bikini");
    game.press("I");
    EXPECT_EQ(game.tiles(), (QStringList{"", "i", "", "i", "", "i"}));
    EXPECT_EQ(game.button("I"), 8);
}

TEST(HangManGame, IsLostAtTheLimitAndRevealsTheRest)
{
    for (const int limit : {6, 8}) {
        HangManGame game = gameOf("cat", limit);
        game.press("a");
        // Eight letters that cat lacks, enough for the larger limit; the hit on a before them
        // costs nothing.
        const QStringList wrong{"b", "d", "e", "f", "g", "h", "k", "l"};
        for (int miss = 0; miss < limit; ++miss) {
            EXPECT_FALSE(game.lost());
            EXPECT_EQ(game.press(wrong.at(miss)), Outcome::Missed);
        }
        EXPECT_TRUE(game.lost());
        EXPECT_EQ(game.defeatCounter(), limit);
        EXPECT_EQ(game.tiles(), (QStringList{"c", "a", "t"}));
        // After a loss the tiles show the whole word, so guessed() is what still tells the
        // player's own a from the revealed c and t.
        EXPECT_EQ(std::vector({game.guessed(0), game.guessed(1), game.guessed(2)}), std::vector({false, true, false}));
        EXPECT_EQ(game.press("c"), Outcome::Ignored);
    }
}

TEST(HangManGame, ShowsWhatNoButtonOffersAndNamesListsThatDoNotFit)
{
    HangManGame game = gameOf("ice-cream");
    EXPECT_EQ(game.tiles(), (QStringList{"", "", "", "-", "", "", "", "", "m"}));
    for (const QString letter : {"i", "c", "e", "r"})
        game.press(letter);
    // The hyphen and the m have no button and stand uncovered from the start, so only the a at
    // index 7 is still open.
    EXPECT_FALSE(game.won());
    game.press("a");
    EXPECT_TRUE(game.won());

    EXPECT_EQ(HangManWords::split("a,b", "ab,ba", "x,y").fault(), "");
    EXPECT_EQ(HangManWords::split("A,B", "ab", "x").fault(), "");
    EXPECT_NE(HangManWords::split("a,b", "ab,ba", "x").fault(), "");
    EXPECT_NE(HangManWords::split("a,b", "", "").fault(), "");
    EXPECT_NE(HangManWords::split("a,b", "a b", "x").fault(), "");
    // A clue list that is too short gives no clue rather than another's.
    HangManGame short_(HangManWords::split("a,b", "ab,ba", "x"), 6);
    short_.start(1);
    EXPECT_EQ(short_.clue(), "");
    // An index past the end still yields a word: 7 with two words gives the second.
    short_.start(7);
    EXPECT_EQ(short_.word(), "ba");
}

class HangMan : public ToolTest {
protected:
    Ref<HangManDocClass_545> start(int id)
    {
        host = placeTool(id);
        const auto tool = host->tool().as<HangManDocClass_545>();
        // The word may not be there yet when the tool has been placed, and callers read it at
        // once. This throws because an ASSERT macro cannot be used in a function that returns a
        // value.
        if (!waitFor([&] { return !tool->game().word().isEmpty(); }))
            throw std::runtime_error("The game does not start");
        return tool;
    }
    Ref<MovieClip> button(const QString& letter)
    {
        // The match is exact, including case, and a letter without a button gives an empty Ref.
        for (const auto& field : findAll<TextField>())
            if (field->name() == "letterAlpha" && field->text() == letter)
                return field->parent().as<MovieClip>();
        return {};
    }
    void press(const QString& letter)
    {
        click(button(letter));
        advance(1s);
    }
    QStringList wrongLetters(const HangManDocClass_545& tool)
    {
        QStringList wrong;
        // The result depends on the current word, so it has to be worked out again after
        // RestartGame.
        for (const QString& letter : tool.game().words().letters)
            if (!tool.game().word().contains(letter, Qt::CaseInsensitive))
                wrong.append(letter);
        return wrong;
    }

    /// The file names of the sounds that are playing, the oldest first.
    static QStringList sounding()
    {
        QStringList names;
        // From a url ending in /glass.mp3?x=1, the part after the last slash is glass.mp3?x=1, and
        // cutting at the question mark leaves glass.mp3.
        for (const auto& channel : SoundChannel::active())
            if (channel->playing())
                names.append(channel->sound()->url().section('/', -1).section('?', 0, 0));
        return names;
    }

    /// Sounds play in real time, so a slow machine is still playing the last one when the next press comes: each
    /// check starts from silence and hears only what its press plays.
    static void hush()
    {
        for (const auto& channel : SoundChannel::active())
            channel->stop();
    }

    Ref<StageObjectTool> host;
};

TEST_F(HangMan, EveryPressSoundsUnlessTheSoundIsOff)
{
    for (const int id : {545, 551}) {
        const auto tool = start(id);
        const QString good = id == 545 ? "hohohojingles.mp3" : "dreamharp.mp3";
        const QString wrong = id == 545 ? "glass.mp3" : "kus.mp3";
        const QStringList misses = wrongLetters(*tool);
        // Uses click and not press, which would let a second pass before the sound is checked.
        click(button(misses.at(0)));
        EXPECT_EQ(sounding(), QStringList{wrong}) << id;
        advance(3s);
        hush();
        // A letter pressed again is no news.
        click(button(misses.at(0)));
        EXPECT_TRUE(sounding().isEmpty()) << id;
        const QString word = tool->game().word();
        QStringList letters;
        // Collects the word's distinct letters that have a button: banana would give b, a, n. Each
        // press then uncovers something new and only the last one wins, so the loop below stops
        // before it.
        for (const QChar letter : word)
            if (tool->game().button(QString(letter)) >= 0 && !letters.contains(QString(letter).toLower()))
                letters.append(QString(letter).toLower());
        for (int index = 0; index + 1 < letters.size(); ++index) {
            // Goes from the letter to its button's index and on to the text on that button, since
            // button() is strict about case.
            click(button(tool->game().words().letters.at(tool->game().button(letters.at(index)))));
            EXPECT_EQ(sounding(), QStringList{"tick.mp3"}) << id;
            advance(3s);
            hush();
        }
        click(button(tool->game().words().letters.at(tool->game().button(letters.last()))));
        EXPECT_TRUE(tool->game().won());
        EXPECT_EQ(sounding(), (QStringList{"tick.mp3", good})) << id;
        advance(5s);
        hush();

        // With the sound off the game goes on in silence.
        tool->RestartGame();
        click(findByName("muteToggle"));
        click(button(wrongLetters(*tool).at(0)));
        EXPECT_EQ(tool->game().defeatCounter(), 1) << id;
        EXPECT_TRUE(sounding().isEmpty()) << id;
        host->destroy();
        advance(0.1s);
    }
}

TEST_F(HangMan, PressesUncoverTheWordAndTheTreeLosesAnApplePerMiss)
{
    const auto tool = start(545);
    EXPECT_FALSE(find<ZdInfoDialog>());
    EXPECT_TRUE(tool->CurrentClue.startsWith("Clue: "));
    EXPECT_TRUE(findByText(tool->CurrentClue));
    const QStringList wrong = wrongLetters(*tool);
    press(wrong.at(0));
    press(wrong.at(0));
    EXPECT_EQ(tool->game().defeatCounter(), 1);
    // Frame 3 marks a miss, 2 a hit and 1 a letter not pressed yet, which a restart brings back.
    EXPECT_EQ(button(wrong.at(0))->currentFrame(), 3);
    const QString first = tool->game().word().left(1);
    press(first);
    EXPECT_EQ(button(first)->currentFrame(), 2);
    saveScreenshot("hangman-545-playing");
    for (const QChar letter : tool->game().word())
        press(QString(letter));
    EXPECT_TRUE(tool->game().won());
    // The board pops and comes to rest on its place.
    const auto board = findByName("board");
    ASSERT_TRUE(board);
    EXPECT_DOUBLE_EQ(board->scaleX(), 1);
    EXPECT_NEAR(board->x(), 570, 1e-6);
    EXPECT_NEAR(board->y(), 160, 1e-6);
    saveScreenshot("hangman-545-won");

    tool->RestartGame();
    advance(1s);
    EXPECT_FALSE(tool->game().won());
    EXPECT_EQ(button(first)->currentFrame(), 1);
    for (int miss = 0; miss < 6; ++miss)
        press(wrongLetters(*tool).at(miss));
    EXPECT_TRUE(tool->game().lost());
    saveScreenshot("hangman-545-lost");
}

TEST_F(HangMan, TheValentineGameAllowsEightMisses)
{
    UserConfig::locale = "de_DE";
    const auto tool = start(551);
    EXPECT_TRUE(button("ß"));
    const QStringList wrong = wrongLetters(*tool);
    for (int miss = 0; miss < 7; ++miss)
        press(wrong.at(miss));
    // Under id 545 six misses already lose the game; here seven leave it open and the eighth ends
    // it.
    EXPECT_FALSE(tool->game().lost());
    saveScreenshot("hangman-551-seven-misses");
    press(wrong.at(7));
    EXPECT_TRUE(tool->game().lost());
    saveScreenshot("hangman-551-lost");
}

} // namespace
} // namespace vistrel
