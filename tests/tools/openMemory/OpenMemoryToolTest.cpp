/*
 * Plays the memory tool on a test board as a user would: a test loads a deck as JSON, clicks
 * buttons and cards, moves the time on with advance and then looks at the views, the settings and
 * the saved state. On a new game the first click on Start deals the cards and the second sets the
 * game going; a restored game is already dealt and needs one. Several tests save, reopen and
 * compare, and after each reopening or new placing the fixture must adopt the new tool. Loading is
 * asynchronous, so those tests wait for a visible result.
 */
#include "board/loadSave/RecoveryCopies.h"
#include "board/text/TextEditorTabletView.h"
#include "boardSupport/ToolTest.h"
#include "core/config/UserConfig.h"
#include "core/models/FileDataModel.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "support/TestServer.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/CardGridView.h"
#include "tools/openMemory/views/EditorView.h"
#include "tools/openMemory/views/GameView.h"
#include "tools/openMemory/views/MemoryReward.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/media/ZdTimeBar.h"
#include "widgets/ui/windows/ZdSlideout.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

namespace vistrel {
namespace {

using namespace openMemory;

// The list has its full length of SET_COUNT, with empty words after the first `sets`. Both cards
// of a set carry the same word, w0 for set 0. No places are given, so a caller that wants a
// running game restored has to add them.
QJsonObject wordDeck(int sets, bool running = false)
{
    QJsonArray deck;
    for (int i = 0; i < SET_COUNT; ++i) {
        const QString word = i < sets ? QString("w%1").arg(i) : QString();
        deck.append(QJsonObject{{"card1", QJsonObject{{"imageKey", ""}, {"audioKey", ""}, {"text", word}}},
                                {"card2", QJsonObject{{"imageKey", ""}, {"audioKey", ""}, {"text", word}}}});
    }
    return {{"version", 2},
            {"settings", QJsonObject{{"type", 2}, {"setAmount", sets}, {"players", 2}}},
            {"runningGame", running},
            {"deck", deck}};
}

/// A deck of `sets` words played against the clock: `turnTime` seconds a turn, `totalTime` minutes in all.
QJsonObject timedDeck(int sets, int turnTime, int totalTime)
{
    QJsonObject state = wordDeck(sets);
    // value() returns a copy, so the changed settings have to be inserted into the state again
    // below.
    QJsonObject settings = state.value("settings").toObject();
    settings.insert("useTime", true);
    settings.insert("turnTime", turnTime);
    settings.insert("totalTime", totalTime);
    state.insert("settings", settings);
    return state;
}

// Holds the tool under test in two parts: `host` is the object placed on the board, which is
// saved, reopened and destroyed, and `tool` is the memory game inside it.
class OpenMemory : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        adopt(placeTool(597));
    }
    // Both references change together here. Without this call after a reopening or a new placing,
    // the helpers below would go on looking at the former tool.
    void adopt(const Ref<StageObjectTool>& placed)
    {
        host = placed;
        tool = host->tool().as<OpenMemoryDocClass_597>();
    }
    // The view is looked up through the current tool on each call, so it follows adopt. Do not
    // keep the reference across a reopening.
    GameView& game() const { return *tool->gameView(); }
    /// The cards of set `id` on the grid.
    std::vector<Ref<MemoryCard>> cardsOf(int id) const
    {
        // Only cards on the grid are found. A pair won earlier is missing from a restored grid,
        // and at(0) on the empty result throws.
        std::vector<Ref<MemoryCard>> found;
        for (const auto& card : game().grid()->cards()) {
            if (card->model()->setModel()->id() == id)
                found.push_back(card);
        }
        return found;
    }
    void pick(const Ref<MemoryCard>& card)
    {
        // The middle of the card is turned from its own coordinates into those of the stage, where
        // the click lands.
        click(card->localToGlobal({card->cardWidth() / 2, card->cardHeight() / 2}));
    }

    Ref<StageObjectTool> host;
    Ref<OpenMemoryDocClass_597> tool;
};

TEST_F(OpenMemory, ANewToolAsksForCompleteSetsBeforeItStarts)
{
    const MemorySettings& settings = tool->settings()->values;
    // A fresh tool has the default settings, and its 8 rows below match the 8 sets of the 4x4
    // grid.
    EXPECT_EQ(settings, MemorySettings{});
    EXPECT_TRUE(findByText("Open memory"));
    EXPECT_TRUE(findByText("Picture - picture"));
    EXPECT_EQ(tool->editorView()->cardTypes()->selectedId(), 0);
    EXPECT_EQ(tool->editorView()->mcCardEditView()->rows().size(), 8U);
    saveScreenshot("openMemory-597-new");
    click(tool->startButton());
    EXPECT_TRUE(findByText("Not all sets are complete"));
    EXPECT_FALSE(game().visible());
}

TEST_F(OpenMemory, APairGoesToItsFinderAndTheLastGivesTheCups)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(2)));
    // This click deals the cards under the overlay; the game does not run until the next one.
    click(tool->startButton());
    ASSERT_TRUE(game().visible());
    EXPECT_TRUE(game().overlay()->visible());
    saveScreenshot("openMemory-597-dealt");
    click(tool->startButton());
    EXPECT_TRUE(game().running());

    // A mismatch passes the turn after 2 s.
    pick(cardsOf(0).at(0));
    pick(cardsOf(1).at(0));
    advance(2.1s);
    EXPECT_EQ(game().activePlayer(), 1);
    // A mismatch takes no card away: two sets still have four cards.
    EXPECT_EQ(game().grid()->cards().size(), 4U);

    // It is the second player's turn now. A found pair is settled after about 1 s, and its finder
    // keeps the turn.
    pick(cardsOf(0).at(0));
    pick(cardsOf(0).at(1));
    advance(1.1s);
    EXPECT_EQ(game().frames().at(1)->score(), 1);
    EXPECT_EQ(game().activePlayer(), 1);
    EXPECT_EQ(tool->deck()->getSet(0)->playerID, 1);
    advance(2.5s);
    saveScreenshot("openMemory-597-pair-won");

    pick(cardsOf(1).at(0));
    pick(cardsOf(1).at(1));
    advance(1.1s);
    EXPECT_TRUE(game().finished());
    advance(1.2s);
    saveScreenshot("openMemory-597-cheer");
    {
        // The white cheer stands on the teal disc (radius 118 about the reward's origin), every corner of its line.
        const auto& cheer = game().reward()->cheer();
        const auto field = cheer->labelTextField();
        // The check takes the line as centred on the reward's origin, so a corner lies half the
        // text width to the side. Its distance to the origin may be at most 110, which leaves 8
        // inside the disc.
        const double halfWidth = field->textWidth() / 2;
        const double top = cheer->y() + field->y(), bottom = top + field->textHeight();
        for (const double y : {top, bottom})
            EXPECT_LE(std::hypot(halfWidth, y), 118 - 8) << "at " << y;
        // y grows downwards, so a bottom edge at -40 or less lies above the middle.
        EXPECT_LE(bottom, -40) << "above the cups that grow in the middle";
    }
    advance(4.8s);
    // The second player found both pairs, so there is one winner and one cup; a tie gives more.
    EXPECT_EQ(game().cups().size(), 1U);
    EXPECT_TRUE(game().reward()->guy()->visible());
    saveScreenshot("openMemory-597-won");
}

TEST_F(OpenMemory, ARunningGameIsSavedAndContinuesWithItsPlayerAndScores)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(3)));
    click(tool->startButton());
    click(tool->startButton());
    pick(cardsOf(2).at(0));
    pick(cardsOf(2).at(1));
    // The pair has to be settled before saving, or the score would not be in the state yet.
    advance(1.1s);
    const QString saved = tool->saveState();
    // The saved text is XML around the JSON state, so it is unpacked before its values can be
    // compared.
    const QJsonObject state = ToolAppBase::XMLtoJsonObject(Xml::parse(saved));
    EXPECT_TRUE(state.value("runningGame").toBool());
    EXPECT_EQ(state.value("deck").toArray().size(), SET_COUNT);

    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return game().visible(); }));
    EXPECT_TRUE(tool->restoring());
    EXPECT_EQ(game().frames().at(0)->score(), 1);
    EXPECT_EQ(game().frames().at(0)->heldCards(), 2);
    // Three sets have six cards, and the pair already found is not laid out again.
    EXPECT_EQ(game().grid()->cards().size(), 4U);
    // Saved again before the Start that continues it, it is the same game, and reopened once more it still is.
    for (int round = 0; round < 2; ++round) {
        const QString again = tool->saveState();
        // Comparing whole objects covers places, owners, player and time at once: a new deal or a
        // reset clock would show.
        EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(again)), state) << round;
        adopt(reopen(host));
        ASSERT_TRUE(waitFor([&] { return game().visible(); }));
        EXPECT_EQ(game().frames().at(0)->score(), 1) << round;
    }
    // One click is enough here, because the restored game is already dealt.
    click(tool->startButton());
    EXPECT_TRUE(game().running());
    EXPECT_EQ(game().activePlayer(), 0);
}

TEST_F(OpenMemory, ARestoredTurnOfAPlayerTakenOutGoesToPlayerOne)
{
    QJsonObject start = wordDeck(3);
    QJsonObject settings = start.value("settings").toObject();
    settings.insert("players", 3);
    start.insert("settings", settings);
    ASSERT_TRUE(tool->loadJson(start));
    click(tool->startButton());
    click(tool->startButton());
    // Each round is a mismatch of sets 0 and 1, so the turn goes from player 0 to 1 and then to 2.
    for (int turn = 0; turn < 2; ++turn) {
        pick(cardsOf(0).at(0));
        pick(cardsOf(1).at(0));
        advance(2.1s);
    }
    ASSERT_EQ(game().activePlayer(), 2);
    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return game().visible(); }));
    EXPECT_EQ(game().activePlayer(), 2);
    // The setting is changed directly, and updateGameView lets the waiting game take it over.
    // Players 0 and 1 remain, so the saved turn of player 2 has no one to go to.
    tool->settings()->values.players = 2;
    tool->updateGameView();
    click(tool->startButton());
    EXPECT_TRUE(game().running());
    EXPECT_EQ(game().activePlayer(), 0);
    EXPECT_FALSE(game().frames().at(2)->visible());
}

TEST_F(OpenMemory, TheDeckSizesAreNamedInTheBoardsLanguage)
{
    // The tool is captured by reference through the fixture, so the same helper reads the tool
    // adopted in each round.
    const auto choices = [&] {
        std::vector<QString> texts;
        for (const auto& item : tool->editorView()->mcGameSettingsView()->deckSize()->items())
            texts.push_back(item->text());
        return texts;
    };
    for (const auto& [locale, first, fourth] : {std::tuple{"de_DE", "2x2 (2 Paare)", "4x4 (8 Paare)"},
                                                {"sv_SE", "2x2 (2 set)", "4x4 (8 set)"},
                                                {"en_GB", "2x2 (2 sets)", "4x4 (8 sets)"}}) {
        SCOPED_TRACE(locale);
        // The locale is set before the tool is placed, so that its texts are made in that
        // language.
        UserConfig::locale = locale;
        adopt(placeTool(597));
        const std::vector<QString> texts = choices();
        // Asserted, since front() and at(3) below need the entries to be there.
        ASSERT_EQ(texts.size(), deckSizes().size());
        EXPECT_EQ(texts.front(), first);
        EXPECT_EQ(texts.at(3), fourth);
    }
}

TEST_F(OpenMemory, AnotherSettingKeepsTheFilesOwnOpacityAndTurnTime)
{
    QJsonObject state = wordDeck(2);
    QJsonObject settings = state.value("settings").toObject();
    // Neither value is the one the panel's choices set below, so a panel that wrote back its own
    // values on an unrelated change would overwrite them.
    settings.insert("backAlpha", 0.5);
    settings.insert("turnTime", 7.5);
    state.insert("settings", settings);
    ASSERT_TRUE(tool->loadJson(state));
    const auto panel = tool->editorView()->mcGameSettingsView();
    // The choices count from 0, so item 2 stands for three players.
    panel->players()->selectItem(2);
    EXPECT_EQ(tool->settings()->values.players, 3);
    EXPECT_EQ(tool->settings()->values.backAlpha, 0.5);
    // The returned text is not needed; what matters is that saving leaves the odd turn time alone.
    static_cast<void>(tool->saveState());
    EXPECT_EQ(tool->settings()->values.turnTime, 7.5);
    // Setting the text only fills the field. The value reaches the settings with
    // updateTimeSettings.
    panel->seconds()->setText("30");
    panel->updateTimeSettings();
    EXPECT_EQ(tool->settings()->values.turnTime, 30);
    panel->backAlpha()->select(0);
    EXPECT_EQ(tool->settings()->values.backAlpha, 1.0);
}

TEST_F(OpenMemory, ATimeBeingTypedStaysAsItIsWhileTheBoardAsksForTheState)
{
    const auto panel = tool->editorView()->mcGameSettingsView();
    const MemorySettings before = tool->settings()->values;
    // Reads the game time as the saved state tells it, which may differ from both the field and
    // the settings while someone is typing.
    const auto toldTime = [&] {
        const QJsonObject told = ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState()));
        return told["settings"].toObject()["totalTime"].toDouble();
    };
    // Cleared to type another number, then a number past the bound, not yet confirmed.
    panel->minutes()->setText("");
    EXPECT_EQ(toldTime(), before.totalTime);
    EXPECT_EQ(panel->minutes()->text(), "");
    panel->minutes()->setText("90");
    // The saved state already holds the bounded number, 60 for a typed 90, while field and
    // settings wait for the confirmation.
    EXPECT_EQ(toldTime(), MAX_GAME_MINUTES);
    EXPECT_EQ(panel->minutes()->text(), "90");
    EXPECT_EQ(tool->settings()->values, before);
    panel->updateTimeSettings();
    EXPECT_EQ(panel->minutes()->text(), "60");
    EXPECT_EQ(tool->settings()->values.totalTime, MAX_GAME_MINUTES);
}

TEST_F(OpenMemory, APresetFillsTheDeckAndKeepsTheTitle)
{
    // The list of presets is loaded after the tool is placed, so the box is not there at once.
    ASSERT_TRUE(waitFor([&] { return bool(tool->presetBox()); }));
    const auto& presets = tool->presetBox();
    ASSERT_EQ(presets->items().size(), 4U);
    EXPECT_EQ(presets->items().at(1).as<ZdComboBoxTextItem>()->text(), "Fruit");
    // The older form of the weather deck fills every card type.
    presets->select(3);
    // The word of the last set shows that the deck has arrived. The pictures come later and are
    // waited for separately.
    ASSERT_TRUE(waitFor([&] { return tool->deck()->getSet(7)->card2()->text() == "fog"; }));
    EXPECT_EQ(tool->title(), "Open memory");
    ASSERT_TRUE(waitFor([&] { return bool(tool->deck()->getSet(0)->card1()->picture()); }));
    EXPECT_TRUE(tool->editorView()->mcCardEditView()->validateCards());
    saveScreenshot("openMemory-597-preset");
    const QImage thumb = tool->createThumb();
    EXPECT_EQ(thumb.size(), QSize(800, 450));
    // The mask drops the alpha byte, so only the colour is compared. This corner shows the
    // background.
    EXPECT_EQ(thumb.pixel(5, 5) & 0xFFFFFF, 0x90B2D7U);
    EXPECT_NE(thumb.pixel(300, 280) & 0xFFFFFF, 0x90B2D7U) << "the first card lies there";
    thumb.save(QCoreApplication::applicationDirPath() + "/../screenshots/openMemory-597-thumbnail.png");
    // The weather deck has both pictures and words, so changing the card type needs no new preset.
    tool->editorView()->cardTypes()->selectItem(IMAGE_WORD);
    saveScreenshot("openMemory-597-preset-picture-word");
    click(tool->startButton());
    click(tool->startButton());
    pick(cardsOf(0).at(1));
    advance(0.5s);
    saveScreenshot("openMemory-597-picture-word");

    // Clearing empties every set and puts the box back to its label.
    click(tool->editButton());
    EXPECT_TRUE(game().paused()) << "a game under way asks first";
    click(findByText("Edit"));
    // Asserted, because the click on the reset button below needs the editor and not the game on
    // the screen.
    ASSERT_FALSE(game().visible());
    click(tool->resetButton());
    click(findByText("Clear"));
    EXPECT_FALSE(presets->selectedItem());
    EXPECT_TRUE(tool->deck()->getSet(7)->card2()->text().isEmpty());
    EXPECT_FALSE(tool->editorView()->mcCardEditView()->validateCards());

    // The letters have no pictures: chosen while the cards show pictures, they come as word cards.
    presets->select(2);
    ASSERT_TRUE(waitFor([&] { return tool->deck()->getSet(0)->card1()->text() == "A"; }));
    EXPECT_EQ(tool->settings()->values.type, WORD_WORD);
    EXPECT_TRUE(tool->editorView()->mcCardEditView()->validateCards());
    saveScreenshot("openMemory-597-preset-letters");
}

TEST_F(OpenMemory, APictureThatCannotBeHadIsToldAndItsCardStillPlays)
{
    QJsonObject state = wordDeck(2, true);
    QJsonObject settings = state.value("settings").toObject();
    settings.insert("type", IMAGE_WORD);
    state.insert("settings", settings);
    QJsonArray deck = state.value("deck").toArray();
    for (int i = 0; i < 2; ++i) {
        QJsonObject set = deck.at(i).toObject();
        // Set i stands in column i, with its picture card in row 0 and its word card in row 1. The
        // two sets fill a 2x2 grid, so the deal holds and is restored as it is.
        set.insert("card1", QJsonObject{{"imageKey", "illustration-1"}, {"posX", i}, {"posY", 0}});
        set.insert("card2", QJsonObject{{"text", "w"}, {"posX", i}, {"posY", 1}});
        set.insert("playerID", -1);
        deck.replace(i, set);
    }
    state.insert("deck", deck);
    // The tool from SetUp goes first, so that the texts looked for below can come only from the
    // restored one.
    host->destroy();
    adopt(onceReady(readTool(597, state)));
    // The restored game waits for every picture, and a failure counts as an answer.
    ASSERT_TRUE(waitFor([&] { return game().visible(); }));
    EXPECT_FALSE(findByText("Loading …"));
    EXPECT_TRUE(tool->restoring());
    // Both sets ask for the same picture, and each card counts its own failure.
    EXPECT_EQ(tool->editorView()->mcCardEditView()->failedLoads(), 2);
    click(tool->startButton());
    pick(cardsOf(0).at(0));
    advance(0.5s);
    // The card turns although it has no picture to show.
    EXPECT_TRUE(cardsOf(0).at(0)->faceUp());
    saveScreenshot("openMemory-597-missing-picture");
}

TEST_F(OpenMemory, APresetListThatCannotBeHadIsTold)
{
    // The config is changed before a new tool is placed, since the tool from SetUp has already
    // been set up with the working list.
    changeConfig(597, [](QJsonObject& config) { config.insert("presetSets", "../gone.json"); });
    host->destroy();
    adopt(placeTool(597));
    ASSERT_TRUE(waitFor([&] { return shownTexts().contains("The ready-made sets could not be loaded."); }));
    EXPECT_FALSE(tool->presetBox());
    EXPECT_FALSE(findByText("Loading …"));
}

TEST_F(OpenMemory, ADamagedFileIsRefusedAndTheDeckStays)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(3)));
    TestServer server;
    // The first file is well-formed but holds an empty state, the second is no state at all. They
    // fail at different points of the reading and must end alike.
    server.answer = [](const TestServer::Request& request) {
        return TestServer::Reply{(request.target == "/empty.xml" ? ToolAppBase::jsonObjectToXMLstring(QJsonObject())
                                                                 : QString("no state at all"))
                                     .toUtf8()};
    };
    for (const char* path : {"/empty.xml", "/text.xml"}) {
        const auto file = make<FileDataModel>({.dbID = "7", .fileDataURL = server.address(path)});
        file->setTitle("Broken");
        tool->fileState(file);
        ASSERT_TRUE(waitFor([&] { return !findByText("Loading …"); }));
        // The extra second gives a late result the chance to reach the deck before it is checked.
        advance(1s);
        EXPECT_EQ(tool->deck()->getSet(2)->card1()->text(), "w2") << path;
        // The title has to stay as well: a refused file must not leave its own, "Broken", behind.
        EXPECT_EQ(tool->title(), "Open memory");
    }
}

TEST_F(OpenMemory, AGameInTheLessonThatCannotBeReadStaysThereUntilTheToolIsUsed)
{
    host->destroy();
    // The settings are a text where an object belongs, so the state cannot be read although its
    // version and the running game look right.
    const QJsonObject damaged{{"version", 2}, {"settings", "damaged"}, {"runningGame", true}, {"timeElapsed", 5000}};
    adopt(onceReady(readTool(597, damaged)));
    EXPECT_TRUE(tool->stateUnread());
    EXPECT_FALSE(findByText("Loading …"));
    // The unread state is written back word for word, escaped because it stands as text inside the
    // lesson's XML. The second round shows that saving once does not alter it.
    for (int save = 0; save < 2; ++save)
        EXPECT_TRUE(host->saveXML().contains(escape(ToolAppBase::jsonObjectToXMLstring(damaged)))) << save;
    // Used, the tool's own state is saved.
    ASSERT_TRUE(tool->loadJson(wordDeck(3)));
    click(tool->startButton());
    EXPECT_TRUE(host->saveXML().contains(escape(tool->saveState())));
}

TEST_F(OpenMemory, TimeRunsPerTurnAndForTheGame)
{
    // A turn lasts 5 s and the whole game 1 minute.
    ASSERT_TRUE(tool->loadJson(timedDeck(2, 5, 1)));
    click(tool->startButton());
    EXPECT_TRUE(game().gameBar()->visible());
    EXPECT_EQ(game().gameBar()->x(), 236);
    // The turn bar hangs 144 below the frame of the player whose turn it is.
    EXPECT_EQ(game().turnBar()->position(), game().frames().at(0)->position() + QPointF(0, 144));
    click(tool->startButton());
    // No card is picked: the end of the turn time alone passes the turn.
    advance(5.1s);
    EXPECT_EQ(game().activePlayer(), 1);
    advance(1s);
    saveScreenshot("openMemory-597-timed");
    // A pair waiting for its delay is dropped when the game time runs out.
    pick(cardsOf(0).at(0));
    pick(cardsOf(0).at(1));
    // At 59990 ms the game has 10 ms left of its minute, while a found pair needs about 1 s to be
    // settled.
    game().setTimeElapsed(59990);
    game().start(false, 59990);
    advance(2s);
    EXPECT_TRUE(game().finished());
    EXPECT_EQ(game().frames().at(1)->score(), 0);
    // The dropped pair leaves both players at 0, and a tie gives each of them a cup.
    EXPECT_EQ(game().cups().size(), 2U);
}

TEST_F(OpenMemory, ARestoredGameShowsItsOwnTimeThroughTheSettings)
{
    ASSERT_TRUE(tool->loadJson(timedDeck(3, 90, 10)));
    click(tool->startButton());
    click(tool->startButton());
    // 54 s stays within the first turn of 90 s, so no change of turn disturbs the clock.
    advance(54s);
    const int saved = game().timeElapsed();
    // The clock moves in steps, so a small difference is allowed here. After reopening, the time
    // must match the saved number exactly.
    ASSERT_NEAR(saved, 54000, 100);
    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] { return game().visible(); }));
    ASSERT_TRUE(tool->restoring());
    EXPECT_EQ(game().timeElapsed(), saved);
    EXPECT_EQ(ToolAppBase::XMLtoJsonObject(Xml::parse(tool->saveState())).value("timeElapsed"), saved);

    // Opened, changed inside and closed: each deals the cards again, and the clock stays at the saved time.
    click(tool->settingsButton());
    EXPECT_EQ(game().timeElapsed(), saved) << "opened";
    tool->updateGameView();
    EXPECT_EQ(game().timeElapsed(), saved) << "changed";
    click(tool->settingsButton());
    EXPECT_EQ(game().timeElapsed(), saved) << "closed";
    saveScreenshot("openMemory-597-restored-clock");
    EXPECT_TRUE(tool->restoring());

    click(tool->startButton());
    EXPECT_TRUE(game().running());
    advance(1s);
    EXPECT_NEAR(game().timeElapsed(), saved + 1000, 100);

    // Once stopped it is a game of its own, whose clock starts from the beginning.
    click(tool->startButton());
    click(findByText("Stop"));
    EXPECT_FALSE(tool->restoring());
    // Opening the settings deals the cards again, as it did above, but with nothing left to
    // restore the clock now goes to 0.
    click(tool->settingsButton());
    EXPECT_EQ(game().timeElapsed(), 0);
}

TEST_F(OpenMemory, AStopQuestionPausesAndCancelGoesOn)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(2)));
    click(tool->startButton());
    click(tool->startButton());
    pick(cardsOf(0).at(0));
    pick(cardsOf(1).at(0));
    // While a game runs, the same button opens the stop question and does not start anything.
    click(tool->startButton());
    EXPECT_TRUE(game().paused());
    // 3 s is longer than the 2 s after which a mismatch would pass the turn.
    advance(3s);
    // The mismatch waits while the question is open.
    EXPECT_EQ(game().activePlayer(), 0);
    click(findByText("Cancel"));
    advance(2.1s);
    EXPECT_EQ(game().activePlayer(), 1);
    click(tool->startButton());
    click(findByText("Stop"));
    EXPECT_FALSE(game().running());
    EXPECT_TRUE(game().overlay()->visible());
    click(tool->editButton());
    EXPECT_FALSE(game().visible());
}

TEST_F(OpenMemory, ClearingTheDeckAnsweredAfterALookIsAChangeOfTheLesson)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(2)));
    const auto lesson = app->currentDocument();
    // These two calls make the present state the saved one, so a later change can come only from
    // clearing the deck.
    lesson->noteToolChanges();
    lesson->markSaved();
    click(tool->resetButton());
    // The lessons are looked at every few seconds, also while the question waits.
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_FALSE(lesson->hasUnsavedChanges());
    const auto answer = findByText("Clear");
    ASSERT_TRUE(answer);
    click(answer);
    advance(RecoveryCopies::CHECK_INTERVAL + 1s);
    EXPECT_TRUE(lesson->hasUnsavedChanges());
}

TEST_F(OpenMemory, InGermanTheEditorAndTheGameFit)
{
    UserConfig::locale = "de_DE";
    host->destroy();
    adopt(placeTool(597));
    // German nouns keep their capital in the card types.
    for (const char* type : {"Bild - Bild", "Bild - Wort", "Wort - Wort"})
        EXPECT_TRUE(findByText(type)) << type;
    saveScreenshot("openMemory-597-new-de");
    ASSERT_TRUE(tool->loadJson(wordDeck(8)));
    saveScreenshot("openMemory-597-words-de");
    click(tool->startButton());
    saveScreenshot("openMemory-597-dealt-de");
    // The settings are opened after the deal and before the start, so one click on Start is enough
    // afterwards.
    click(tool->settingsButton());
    advance(1s);
    EXPECT_TRUE(tool->settingsSlideout()->isOpen());
    // The open panel covers the content box at the right edge, its frame on the box's own and not past it.
    const auto slideout = tool->settingsSlideout();
    // The panel is 341 wide and ends at 850, so it starts at 509.
    EXPECT_EQ(slideout->getChildAt(0)->getBounds(slideout->parent()), QRectF(850 - 341, 41, 341, 450));
    // The same settings view serves the editor and the panel; the mode tells it that it stands in
    // the panel.
    EXPECT_EQ(tool->editorView()->mcGameSettingsView()->mode, 1);
    saveScreenshot("openMemory-597-settings-de");
    click(tool->settingsButton());
    advance(1s);
    click(tool->startButton());
    pick(cardsOf(0).at(0));
    pick(cardsOf(0).at(1));
    advance(1.5s);
    saveScreenshot("openMemory-597-pair-de");
    // The finder keeps the turn, so one player takes the seven pairs left. Each needs its second
    // to be settled before the next card is picked.
    for (int id = 1; id < 8; ++id) {
        pick(cardsOf(id).at(0));
        pick(cardsOf(id).at(1));
        advance(1.1s);
    }
    EXPECT_TRUE(game().finished());
    advance(1.5s);
    EXPECT_TRUE(findByText("Gut gemacht!"));
    advance(8s);
    saveScreenshot("openMemory-597-won-de");
}

TEST_F(OpenMemory, AWordCardBreaksItsTextOnlyAtBlanks)
{
    // The lines of ink on a card's face, counted from the top.
    const auto lines = [&](const QString& text) {
        QJsonObject state = wordDeck(2);
        QJsonArray deck = state.value("deck").toArray();
        deck.replace(0, QJsonObject{{"card1", QJsonObject{{"text", text}}}, {"card2", QJsonObject{{"text", "x"}}}});
        state.insert("deck", deck);
        EXPECT_TRUE(tool->loadJson(state));
        // The bitmaps of the word cards are made here on request, so the face read below shows the
        // new text.
        tool->editorView()->mcCardEditView()->generateBitmapsForTextCards();
        const QImage face = tool->deck()->getSet(0)->card1()->getTextBitmap()->image();
        int count = 0;
        bool inked = false;
        for (int y = 0; y < face.height(); ++y) {
            bool row = false;
            for (int x = 0; x < face.width() && !row; ++x)
                row = qGray(face.pixel(x, y)) < 128;
            // A line is counted where a row with dark pixels follows one without. A dot over a
            // letter would count as a line of its own unless a taller letter beside it fills the
            // gap, as the b does in "ist bunt".
            count += int(row && !inked);
            inked = row;
        }
        return count;
    };
    EXPECT_EQ(lines("Regenbogenfarben"), 1) << "a long word gets smaller rather than broken";
    EXPECT_EQ(lines("der Regenbogen ist bunt"), 3) << "der | Regenbogen | ist bunt";
}

TEST_F(OpenMemory, ARestoredGameKeepsItsPairsWhenItsCardBackPictureComesIn)
{
    QJsonObject start = wordDeck(3);
    QJsonObject settings = start.value("settings").toObject();
    // The picture arrives after the game has been restored, and redrawing the backs then must not
    // deal the cards again.
    settings.insert("backImageKey", "illustration-1370803959");
    start.insert("settings", settings);
    ASSERT_TRUE(tool->loadJson(start));
    click(tool->startButton());
    click(tool->startButton());
    pick(cardsOf(2).at(0));
    pick(cardsOf(2).at(1));
    advance(1.1s);
    adopt(reopen(host));
    ASSERT_TRUE(waitFor([&] {
        const auto back = tool->settings()->getCardBack();
        // The back is already there before its picture is loaded, so the test waits until a point
        // inside it is no longer white.
        return game().visible() && back && (back->image().pixel(100, 100) & 0xFFFFFF) != 0xFFFFFF;
    })) << "the back shows the picture";
    EXPECT_TRUE(tool->restoring());
    EXPECT_EQ(game().frames().at(0)->score(), 1);
    EXPECT_EQ(game().grid()->cards().size(), 4U);
    EXPECT_EQ(tool->settings()->values.backImageKey, "illustration-1370803959");
}

TEST_F(OpenMemory, TheCardBackLabelClearsItsPictureInEveryLocale)
{
    for (const char* locale : {"da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"}) {
        UserConfig::locale = locale;
        host->destroy();
        adopt(placeTool(597));
        // The label is looked up by its translation, so the test holds no copy of the six texts.
        const auto label = findByText(tool->language()->get("cardBack"));
        ASSERT_TRUE(label) << locale;
        const auto panel = tool->editorView()->mcGameSettingsView();
        // Both bounds are taken in stage coordinates; in those of their own parents they could not
        // be compared.
        EXPECT_FALSE(label->getBounds(stage).intersects(panel->backImage()->getBounds(stage))) << locale;
    }
}

class OpenMemoryTablet : public OpenMemory {
protected:
    void SetUp() override
    {
        // The variant is chosen as the board starts, so this replaces the fixture's own SetUp and
        // does not call it. The tool then has to be placed and adopted here.
        startBoard({.variant = Variant::Tablet});
        adopt(placeTool(597));
    }
};

TEST_F(OpenMemoryTablet, AWordIsTypedInTheTabletsTextPanel)
{
    ASSERT_TRUE(tool->loadJson(wordDeck(2)));
    const auto row = tool->editorView()->mcCardEditView()->rows().at(0);
    Ref<ZdInputField> field;
    // The search stops at the first input field of the first row, which belongs to the first card
    // of set 0, as the check at the end shows.
    for (int i = 0; i < row->numChildren() && !field; ++i)
        field = row->getChildAt(i).as<ZdInputField>();
    ASSERT_TRUE(field);
    click(field->localToGlobal({20, 10}));
    // The panel may not exist yet, so it is tested before it is asked whether it is visible.
    ASSERT_TRUE(waitFor([&] { return find<TextEditorTabletView>() && find<TextEditorTabletView>()->visible(); }));
    find<TextEditorTabletView>()->field()->setText("koe");
    // The word is typed in the panel's own field, and OK carries it over to the card.
    click(findByText("OK"));
    EXPECT_EQ(tool->deck()->getSet(0)->card1()->text(), "koe");
    saveScreenshot("openMemory-597-tablet");
}

} // namespace
} // namespace vistrel
