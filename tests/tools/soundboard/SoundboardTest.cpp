/*
 * Drives the soundboard through clicks and simulated time and checks what it shows, sounds and
 * saves. The fixture opens a board, waits until it is built and keeps its host, from which the
 * saved state is read back. Tests hush all sound before an action, so that the files heard
 * afterwards can only come from that action. Opening and closing a tile are animated, so checks
 * come both in the middle of a movement and after it.
 */
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "support/TestMedia.h"
#include "tools/soundboard/SoundboardDocClass_585.h"
#include "tools/soundboard/SoundboardTile.h"
#include "tools/soundboard/SoundboardTileView.h"
#include "tools/soundboard/SoundboardWord.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"

#include <QJsonArray>

#include <tuple>

namespace vistrel {
namespace {

using Board = SoundboardDocClass_585;

// The flag is true for a part that stood in parentheses; the parentheses themselves are dropped.
// No empty part is added beside a marked one, so "(qu)" gives one part and "(a)(b)c" gives three.
TEST(SoundboardWord, CutsMarkedPartsOutOfTheWord)
{
    const std::vector<std::pair<QString, std::vector<WordPart>>> cases{
        {"(a)ap", {{"a", true}, {"ap", false}}},
        {"ta(x)i", {{"ta", false}, {"x", true}, {"i", false}}},
        {"ball", {{"ball", false}}},
        {"(qu)", {{"qu", true}}},
        {"(a)(b)c", {{"a", true}, {"b", true}, {"c", false}}},
        {"", {{"", false}}},
        // An unclosed part runs to the end of the word, as the tile underlines it.
        {"ta(xi", {{"ta", false}, {"xi", true}}},
        {"(", {{"", true}}},
    };
    for (const auto& [word, parts] : cases)
        EXPECT_EQ(cutWord(word), parts) << word.toStdString();
}

class Soundboard : public ToolTest {
protected:
    // An empty state places a new tool, any other is read as a saved one. A board that does not
    // get built ends the test by an exception, because the ASSERT macros of GoogleTest cannot be
    // used in a function that returns a value.
    Ref<Board> open(const QJsonObject& state = {})
    {
        host = state.isEmpty() ? placeTool(585) : onceReady(readTool(585, state));
        const auto board = host->tool().as<Board>();
        if (!waitFor([&] { return board->built(); }))
            throw std::runtime_error("The board is not built");
        return board;
    }
    // Reads from host, so it describes the board opened last.
    QJsonObject saved() const { return ToolAppBase::XMLtoJsonObject(Xml::parse(host->tool()->saveState())); }
    static QPointF onTool(const Ref<Board>& board, QPointF point) { return board->localToGlobal(point); }

    // Replaced by each open(); tests that open several boards destroy the old one first.
    Ref<StageObjectTool> host;
};

TEST_F(Soundboard, ShowsTheAlphabetInRowsOfNineAndSpeaksATappedTile)
{
    const auto board = open();
    EXPECT_FALSE(find<ZdInfoDialog>());
    ASSERT_EQ(board->tiles().size(), 26U);
    // Tile 9 starts the second row, 89 below tile 0 and at the same x. Tile 8 ends the first row,
    // 8 * 93 = 744 to the right.
    EXPECT_EQ(board->tiles().at(9)->y(), board->tiles().at(0)->y() + 89);
    EXPECT_EQ(board->tiles().at(9)->x(), board->tiles().at(0)->x());
    EXPECT_EQ(board->tiles().at(8)->x(), board->tiles().at(0)->x() + 8 * 93);
    EXPECT_EQ(saved(), (QJsonObject{{"wordsVisible", true}, {"selectedTileId", -1}}));
    saveScreenshot("soundboard-585-board");
    // "bo(x)": only the x is underlined.
    const auto box = board->tiles().at(23)->wordField();
    EXPECT_EQ(box->text(), "box");
    // The fallback is the failing value in both checks, so a format without an underline setting
    // passes neither.
    EXPECT_FALSE(box->getTextFormat(0, 1).underline.value_or(true));
    EXPECT_TRUE(box->getTextFormat(2, 3).underline.value_or(false));

    hushSounds();
    click(board->tiles().at(2));
    // The index is set at the tap itself, while the sound waits: nothing is heard after 0.15 s,
    // and the letter sounds by 0.45 s.
    EXPECT_EQ(board->selectedTileId(), 2);
    advance(0.15s);
    EXPECT_TRUE(soundingFiles().isEmpty());
    advance(0.3s);
    EXPECT_DOUBLE_EQ(board->veil()->alpha(), 0.9);
    EXPECT_DOUBLE_EQ(board->view()->scaleX(), 1);
    // Tile 2 was tapped, yet the view ends at the place of tile 12, which is 9 + 3: second row,
    // fourth column.
    EXPECT_EQ(board->view()->position(), Board::tilePosition(12));
    EXPECT_EQ(board->view()->letterField()->text(), "c");
    EXPECT_EQ(soundingFiles(), QStringList{"c.mp3"});
    // The word falls into two parts but has a single bar, as wide as the first part.
    ASSERT_EQ(board->view()->parts().size(), 2U);
    EXPECT_EQ(board->view()->bars().size(), 1U);
    EXPECT_DOUBLE_EQ(board->view()->bars().at(0)->width(), board->view()->parts().at(0)->width());
    saveScreenshot("soundboard-585-open");
    // Without this the sound from the opening could still be running and would satisfy the replay
    // check.
    hushSounds();
    click(findByName("replay"));
    EXPECT_EQ(soundingFiles(), QStringList{"c.mp3"});

    // A tap on another tile lands on the veil and closes the view; the index goes only at the end.
    hushSounds();
    click(onTool(board, board->tiles().at(20)->position() + QPointF(40, 40)));
    EXPECT_TRUE(board->closing());
    // A second call during the closing must change nothing: the index is still 2 shortly after it,
    // and the closing still ends normally.
    board->closeSoundboardTileView();
    advance(0.1s);
    EXPECT_EQ(saved()["selectedTileId"], 2);
    advance(0.5s);
    EXPECT_FALSE(board->view()->visible());
    EXPECT_FALSE(board->closing());
    EXPECT_EQ(saved()["selectedTileId"], -1);
    EXPECT_TRUE(soundingFiles().isEmpty());
}

TEST_F(Soundboard, SpeaksEachLanguageWithItsOwnAlphabet)
{
    // Each row holds the locale, the last letter of its alphabet and the end of that letter's
    // sound url. The files have plain names: å is spoken by aa.mp3 and ü by ue.mp3.
    const std::vector<std::tuple<QString, QString, QString>> languages{{"da_DK", "å", "/assets/da/aa.mp3"},
                                                                       {"de_DE", "ü", "/assets/de/ue.mp3"}};
    for (const auto& [locale, last, sound] : languages) {
        // Has to be set before the board opens, as the tiles are made for the language in force
        // then.
        UserConfig::locale = locale;
        const auto board = open();
        ASSERT_EQ(board->tiles().size(), 29U);
        EXPECT_EQ(board->tiles().back()->letter, last);
        saveScreenshot("soundboard-585-" + locale.left(2));
        hushSounds();
        click(board->tiles().back());
        advance(0.5s);
        ASSERT_EQ(SoundChannel::active().size(), 1U);
        // The url is compared with its folder, since a file name alone would not tell the
        // languages apart.
        EXPECT_TRUE(SoundChannel::active().at(0)->sound()->url().endsWith(sound));
        saveScreenshot("soundboard-585-" + locale.left(2) + "-open");
        host->destroy();
    }
}

TEST_F(Soundboard, HidesTheWordsAndReopensAsSaved)
{
    auto board = open();
    click(board->wordsButton());
    advance(0.5s);
    EXPECT_EQ(board->wordsButton()->text(), "Show words");
    for (const auto& tile : board->tiles())
        EXPECT_DOUBLE_EQ(tile->wordField()->alpha(), 0);
    EXPECT_GT(board->tiles().at(0)->letterField()->y(), 10);
    click(board->tiles().at(12));
    advance(0.5s);
    saveScreenshot("soundboard-585-hidden");

    QJsonObject state = saved();
    EXPECT_EQ(state, (QJsonObject{{"wordsVisible", false}, {"selectedTileId", 12}}));
    // A member the board does not use; it has to survive both loading and saving.
    state["teacherNote"] = "keep me";
    host->destroy();
    // Makes sure that the m.mp3 heard below comes from reopening: a board saved with an open tile
    // speaks it again. Index 12 is m, counting from a as 0.
    hushSounds();
    board = open(state);
    EXPECT_FALSE(board->wordsVisible());
    EXPECT_EQ(board->wordsButton()->text(), "Show words");
    EXPECT_EQ(board->selectedTileId(), 12);
    advance(0.5s);
    EXPECT_TRUE(board->view()->visible());
    // Hidden words stay hidden in the opened view too, along with their bars.
    EXPECT_DOUBLE_EQ(board->view()->bars().at(0)->alpha(), 0);
    EXPECT_EQ(soundingFiles(), QStringList{"m.mp3"});
    EXPECT_EQ(saved()["teacherNote"], "keep me");
    host->destroy();

    // An index that is no tile opens nothing; a state without both members leaves the board as new.
    for (const QJsonValue& index : {QJsonValue(26), QJsonValue(-4), QJsonValue(1.5), QJsonValue("3")}) {
        // The indexes run from 0 to 25, so 26 is just past the end. The others are negative, not
        // whole, and a text that would name a tile if it were a number.
        board = open({{"wordsVisible", true}, {"selectedTileId", index}});
        advance(0.5s);
        EXPECT_FALSE(board->view()->visible()) << index.toVariant().toString().toStdString();
        host->destroy();
    }
    // The false is ignored because selectedTileId is absent, so the words stay visible.
    board = open({{"wordsVisible", false}});
    EXPECT_TRUE(board->wordsVisible());
}

TEST_F(Soundboard, WorksWithoutSoundAndWithoutTiles)
{
    // A long word is set smaller on its tile and in the view, not cut off.
    changeConfig(585, [](QJsonObject& config) {
        // The tile still names a sound; with sound switched off its view must open all the same,
        // silently.
        config["soundEnabled"] = false;
        config["tiles"] = QJsonArray{QJsonObject{{"letter", "c"}, {"word", "(c)aravanpark"}, {"soundName", "c"}}};
    });
    auto board = open();
    EXPECT_FALSE(find<ZdInfoDialog>());
    EXPECT_LE(board->tiles().at(0)->wordField()->textWidth(), SoundboardTile::SIZE.width());
    hushSounds();
    click(board->tiles().at(0));
    advance(0.5s);
    EXPECT_TRUE(board->view()->visible());
    EXPECT_TRUE(soundingFiles().isEmpty());
    const auto& last = board->view()->parts().back();
    // A part's x counts from its parent, so the parent's x is added to get the right edge within
    // the view. The next check does the same for the left edge.
    EXPECT_LE(last->parent()->x() + last->x() + last->width(), SoundboardTileView::SIZE.width());
    EXPECT_GE(board->view()->parts().front()->parent()->x(), 0);
    host->destroy();

    // With sound on and nothing to load, the board opens at once.
    changeConfig(585, [](QJsonObject& config) { config["tiles"] = QJsonArray(); });
    // open() throws unless built() becomes true, so this also shows that an empty list does not
    // leave the board waiting.
    board = open();
    EXPECT_TRUE(board->tiles().empty());
    EXPECT_FALSE(find<ZdInfoDialog>());
    EXPECT_TRUE(board->wordsButton());
}

} // namespace
} // namespace vistrel
