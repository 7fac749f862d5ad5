/*
 * Checks the rules of the memory game and the reading and writing of its saved state, without any
 * view. The first tests cover grid sizes, dealing and complete sets; the rest pass JSON through
 * MemoryState::read, which tells by the keys present whether it has a state, a preset or an older
 * form of either, bounds the settings and mends the deal of a running game. Its optional second
 * argument holds the current settings, which a preset keeps where it has no value of its own. What
 * is no game gives an empty result, so the tests assert the result before they look inside.
 */
#include "tools/openMemory/rules/MemoryFile.h"
#include "platform/data/Json.h"
#include "platform/time/Clock.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace vistrel::openMemory {
namespace {

// The text goes through parseJson, as in the round trip below, so the reader gets values as
// parsing delivers them and not as hand-built objects would hold them.
QJsonObject json(const char* text)
{
    return parseJson(QString::fromUtf8(text)).toObject();
}

TEST(MemoryRules, TheDeckSizesAreTheEvenGridsUpToSixtyFourCards)
{
    std::vector<QString> texts;
    for (const DeckSize& size : deckSizes()) {
        texts.push_back(size.text);
        // A set is two cards, so the cells must come out even: 4x3 gives 12 cells for 6 sets.
        EXPECT_EQ(size.rowX * size.rowY, 2 * size.size);
    }
    EXPECT_EQ(texts, (std::vector<QString>{"2x2 (2 sets)", "3x2 (3 sets)", "4x3 (6 sets)", "4x4 (8 sets)",
                                           "5x4 (10 sets)", "6x5 (15 sets)", "6x6 (18 sets)", "7x6 (21 sets)",
                                           "8x7 (28 sets)", "8x8 (32 sets)"}));
    EXPECT_EQ(deckSizeBySize(6).text, "4x3 (6 sets)");
    // A count without a grid of its own falls back to 4x4 and is not rounded to the nearest size.
    EXPECT_EQ(deckSizeBySize(7).text, "4x4 (8 sets)");
    EXPECT_EQ(deckSizeBySize(0).text, "4x4 (8 sets)");
}

TEST(MemoryRules, DealingGivesEveryCellOnce)
{
    // A fixed seed makes the same deals come up in each run, so a failure can be repeated.
    Random::seed(7);
    // 7x6 is the one grid here that is not square: exchanged columns and rows would pass on the
    // others.
    for (const auto& [columns, rows] : {std::pair{4, 4}, {2, 2}, {8, 8}, {7, 6}}) {
        const std::vector<QPoint> cells = dealCells(columns, rows);
        ASSERT_EQ(int(cells.size()), columns * rows);
        std::set<std::pair<int, int>> distinct;
        for (const QPoint cell : cells)
            distinct.emplace(cell.x(), cell.y());
        // The right count, no cell twice and, below, no cell outside the grid together prove that
        // the deal covers the grid exactly.
        EXPECT_EQ(int(distinct.size()), columns * rows);
        for (const QPoint cell : cells)
            EXPECT_TRUE(cell.x() >= 0 && cell.x() < columns && cell.y() >= 0 && cell.y() < rows);
    }
}

TEST(MemoryRules, ASetIsCompleteWithAPictureOrAWordOnEachCard)
{
    // Both cards get a sound in each case, so the cases without picture or word also show that a
    // sound does not complete a card.
    const auto set = [](const QString& image1, const QString& text1, const QString& image2, const QString& text2) {
        return SetRecord{.card1 = {.imageKey = image1, .audioKey = "s", .text = text1},
                         .card2 = {.imageKey = image2, .audioKey = "s", .text = text2}};
    };
    struct Case {
        SetRecord set;
        int type;
        bool complete;
    };
    // The type decides which field counts: IMAGE_WORD wants a picture on the first card and a word
    // on the second. A picture key of one letter is not enough, while a word may be one letter or
    // even a single blank.
    for (const Case& c :
         {Case{set("ab", "", "cd", ""), IMAGE_IMAGE, true}, Case{set("a", "", "cd", ""), IMAGE_IMAGE, false},
          Case{set("ab", "", "", " "), IMAGE_WORD, true}, Case{set("ab", "", "cd", ""), IMAGE_WORD, false},
          Case{set("", "x", "", "y"), WORD_WORD, true}, Case{set("", "", "", ""), WORD_WORD, false}})
        EXPECT_EQ(setComplete(c.set, c.type), c.complete) << c.set.card1.imageKey.toStdString() << c.type;
}

TEST(MemoryFile, AStateReadsBackAsItWasWritten)
{
    MemoryState state;
    // These values differ from a fresh state where possible but lie inside the bounds, and 4x3
    // fits 6 sets. Reading bounds the settings and derives the grid, so a value outside would come
    // back changed and break the comparison.
    state.settings = {.type = WORD_WORD,
                      .rowX = 4,
                      .rowY = 3,
                      .setAmount = 6,
                      .font = "LobsterTwo",
                      .fontColor = 0x123456,
                      .players = 3,
                      .useTime = true,
                      .totalTime = 5,
                      .turnTime = 30,
                      .backImageKey = "k",
                      .backColor = 0xABCDEF,
                      .backAlpha = 0.5};
    state.runningGame = true;
    state.currentPlayer = 2;
    state.timeElapsed = 61000;
    const std::vector<QPoint> cells = dealCells(4, 3);
    for (int i = 0; i < SET_COUNT; ++i) {
        SetRecord& set = state.deck.at(std::size_t(i));
        set.card1.text = QString("a%1").arg(i);
        set.card2 = {.imageKey = "img", .audioKey = "snd", .text = QString("b%1").arg(i)};
        // Only the 6 sets in play get places. Set i takes cells 2i and 2i + 1, so set 2 has cells
        // 4 and 5, and the 12 cells of the grid are used once each.
        if (i < 6) {
            set.card1.posX = cells.at(2 * std::size_t(i)).x();
            set.card1.posY = cells.at(2 * std::size_t(i)).y();
            set.card2.posX = cells.at(2 * std::size_t(i) + 1).x();
            set.card2.posY = cells.at(2 * std::size_t(i) + 1).y();
            // This gives owners -1, 0 and 1 in turn. Sets 0 and 3 stay unowned, which keeps the
            // game unfinished; with an owner for each pair it would be read as over.
            set.playerID = i % 3 - 1;
        }
    }
    const QJsonObject written = state.write();
    EXPECT_EQ(written.value("deck").toArray().size(), SET_COUNT);
    const auto read = MemoryState::read(parseJson(jsonText(written)).toObject());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shape, MemoryState::Shape::State);
    EXPECT_EQ(read->settings, state.settings);
    EXPECT_TRUE(read->runningGame);
    EXPECT_EQ(read->currentPlayer, 2);
    EXPECT_EQ(read->timeElapsed, 61000);
    // Comparing the second writing with the first covers the whole deck, including the sets that
    // are not in play.
    EXPECT_EQ(read->write(), written);

    // Not running: no positions, owners, player or time.
    state.runningGame = false;
    // The state still holds places and owners in memory at this point; it is the writing that
    // leaves them out.
    const QJsonObject idle = state.write();
    EXPECT_FALSE(idle.contains("currentPlayer") || idle.contains("timeElapsed"));
    const QJsonObject entry = idle.value("deck").toArray().at(0).toObject();
    EXPECT_FALSE(entry.contains("playerID") || entry.value("card1").toObject().contains("posX"));
}

TEST(MemoryFile, SettingsFromAFileAreBoundedAndTheGridFollowsTheSetCount)
{
    // The file's grid of 9 by 1 does not survive: 6 sets give 4x3. An unknown type and an unknown
    // font fall back, while numbers outside their range go to the nearest bound, such as a back
    // colour above 0xFFFFFF.
    const auto read = MemoryState::read(json(R"({"version": 2, "settings": {"type": 7, "rowX": 9, "rowY": 1,
        "setAmount": 6, "players": 5, "useTime": true, "totalTime": 0, "turnTime": 0, "font": "Comic Sans",
        "fontColor": -4, "backColor": 99999999, "backAlpha": 3}, "deck": []})"));
    ASSERT_TRUE(read);
    const MemorySettings& s = read->settings;
    EXPECT_EQ(s.type, IMAGE_IMAGE);
    EXPECT_EQ((std::array{s.rowX, s.rowY, s.setAmount}), (std::array{4, 3, 6}));
    EXPECT_EQ(s.players, MAX_PLAYERS);
    EXPECT_EQ(s.totalTime, MIN_GAME_MINUTES);
    EXPECT_EQ(s.turnTime, MIN_TURN_SECONDS);
    EXPECT_EQ(s.font, "");
    EXPECT_EQ(s.fontColor, 0U);
    EXPECT_EQ(s.backColor, 0xFFFFFFU);
    EXPECT_EQ(s.backAlpha, 1);
    // Settings are enough for a state, with no deck in the file. Seven sets have no grid, so the
    // fallback of 8 applies.
    const auto few = MemoryState::read(json(R"({"version": 2, "settings": {"setAmount": 7, "players": 0}})"));
    ASSERT_TRUE(few);
    EXPECT_EQ(few->settings.setAmount, 8);
    EXPECT_EQ(few->settings.players, 1);
}

TEST(MemoryFile, ARunningGameIsKeptAndADealThatDoesNotHoldIsMended)
{
    // Builds a game on a 2x2 grid. The second set always claims the bottom row, so a test chooses
    // only the first set and the owner of the second. The inner %1 is filled before that text goes
    // into the outer one, which leaves no marker behind for the outer call.
    const auto game = [](const char* firstSet, int owner) {
        return QString(R"({"version": 2, "runningGame": true, "currentPlayer": 1, "timeElapsed": 5000,
            "settings": {"setAmount": 2, "players": 2, "useTime": true}, "deck": [%1, %2]})")
            .arg(firstSet)
            .arg(QString(R"({"card1": {"posX": 0, "posY": 1}, "card2": {"posX": 1, "posY": 1}, "playerID": %1})")
                     .arg(owner))
            .toUtf8();
    };
    const char* good = R"({"card1": {"posX": 0, "posY": 0}, "card2": {"posX": 1, "posY": 0}, "playerID": -1})";
    // The bytes that game returns live until the end of this expression, long enough for json to
    // read them. A pointer to them must not be stored for later.
    const auto kept = MemoryState::read(json(game(good, 1)));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->runningGame);
    EXPECT_EQ(kept->deck.at(1).playerID, 1);
    EXPECT_EQ(kept->currentPlayer, 1);
    // A card off the grid, without a place or on a taken cell goes to the free cell, and an owner the game lacks
    // gives the pair back to the board: the game and its other pairs go on.
    for (const auto& [first, owner] :
         {std::pair{R"({"card1": {"posX": 0, "posY": 1}, "card2": {"posX": 1, "posY": 0}})", 1},
          {R"({"card1": {"posX": 2, "posY": 0}, "card2": {"posX": 1, "posY": 0}})", 1},
          {R"({"card1": {"posY": 0}, "card2": {"posX": 1, "posY": 0}})", 1},
          {good, 2}}) {
        // In the first case both sets claim cell (0, 1) and (0, 0) is free, so one of the two
        // cards there has to move.
        const auto mended = MemoryState::read(json(game(first, owner)));
        ASSERT_TRUE(mended);
        EXPECT_TRUE(mended->runningGame) << first << owner;
        // With two players the valid owners are 0 and 1, so owner 2 becomes -1, a pair still to be
        // found.
        EXPECT_EQ(mended->deck.at(1).playerID, owner == 2 ? -1 : 1) << first;
        EXPECT_EQ(mended->currentPlayer, 1);
        std::set<std::pair<int, int>> cells;
        // Two sets are in play; the sets after them have no place on the grid and are left out of
        // the check.
        for (const SetRecord& set : std::span(mended->deck).first(2))
            for (const CardRecord& card : {set.card1, set.card2}) {
                EXPECT_TRUE(card.posX >= 0 && card.posX < 2 && card.posY >= 0 && card.posY < 2) << first;
                cells.insert({card.posX, card.posY});
            }
        EXPECT_EQ(cells.size(), 4U) << first;
        // The last card had a valid cell to itself, and mending must not move it.
        EXPECT_EQ((std::pair{mended->deck.at(1).card2.posX, mended->deck.at(1).card2.posY}), (std::pair{1, 1}));
    }
    // A game whose every pair was found is over: it is dealt anew.
    const auto over = MemoryState::read(
        json(game(R"({"card1": {"posX": 0, "posY": 0}, "card2": {"posX": 1, "posY": 0}, "playerID": 0})", 1)));
    ASSERT_TRUE(over);
    EXPECT_FALSE(over->runningGame);
    EXPECT_EQ(over->deck.at(1).playerID, -1);
    EXPECT_EQ(over->write().value("timeElapsed"), QJsonValue::Undefined);
}

TEST(MemoryFile, OlderStatesAndPresetsAreRead)
{
    // The older form counts cards, so 12 means 6 sets. It keeps a separate list for each card
    // type, and reading merges the three into one deck. A contrast and a colour of 0 come out as
    // 0.8 and white.
    const auto old = MemoryState::read(json(R"({"setup": {"activeMode": 1, "font": 2, "color": 255,
        "cardBack": {"contrast": 0, "color": 0, "url": "back"},
        "imageImage": [{"card1": {"url": "p1", "audioID": "s1"}, "card2": {"url": "p2"}}],
        "imageWord": [{"card1": {"url": ""}, "card2": {"text": "cat"}}, {"card1": {"url": "q"}, "card2": {"text": "dog"}}],
        "wordWord": [{"card1": {"text": "x"}, "card2": {"text": "y"}}]},
        "config": {"amountOfSets": 12, "amountOfPlayers": 3, "timeEnabled": true, "totalTime": 4,
        "timePerPlayer": 15}})"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->shape, MemoryState::Shape::OldState);
    const MemorySettings& s = old->settings;
    EXPECT_EQ((std::array{s.type, s.rowX, s.rowY, s.setAmount, s.players}), (std::array{1, 4, 3, 6, 3}));
    EXPECT_EQ(s.font, "LobsterTwo");
    EXPECT_EQ(s.fontColor, 255U);
    EXPECT_TRUE(s.useTime);
    EXPECT_EQ(s.totalTime, 4);
    EXPECT_EQ(s.turnTime, 15);
    EXPECT_EQ(s.backAlpha, 0.8);
    EXPECT_EQ(s.backColor, 0xFFFFFFU);
    EXPECT_EQ(s.backImageKey, "back");
    // Set 0 gets its pictures and sound from the first list and its words from the third, which
    // win over "cat" from the second. The empty url in the second list does not wipe out "p1".
    EXPECT_EQ(old->deck.at(0).card1, (CardRecord{.imageKey = "p1", .audioKey = "s1", .text = "x"}));
    EXPECT_EQ(old->deck.at(0).card2, (CardRecord{.imageKey = "p2", .text = "y"}));
    EXPECT_EQ(old->deck.at(1).card1.imageKey, "q");
    EXPECT_EQ(old->deck.at(1).card2.text, "dog");

    // 14 cards would be 7 sets, which has no grid, so 8 is taken.
    const auto fourteen =
        MemoryState::read(json(R"({"setup": {"font": 6}, "config": {"amountOfSets": 14}})"), {.font = "Ubuntu"});
    ASSERT_TRUE(fourteen);
    EXPECT_EQ(fourteen->settings.setAmount, 8);
    EXPECT_EQ(fourteen->settings.font, "Ubuntu");

    // A preset takes its card back and deck and leaves the other settings as they are.
    const MemorySettings current{.type = WORD_WORD, .players = 2};
    // With a deck but no settings object the file is a preset, so the players of the current
    // settings stay.
    const auto preset = MemoryState::read(
        json(R"({"version": 2, "backColor": 255, "deck": [{"card1": {"text": "a"}, "card2": {"text": "b"}}]})"),
        current);
    ASSERT_TRUE(preset);
    EXPECT_EQ(preset->shape, MemoryState::Shape::Preset);
    EXPECT_EQ(preset->settings.players, 2);
    EXPECT_EQ(preset->settings.backColor, 255U);
    EXPECT_EQ(preset->deck.at(0).card2.text, "b");
    const auto oldPreset = MemoryState::read(
        json(R"({"cardBack": {"url": "u", "contrast": 0.5, "color": 16}, "wordWord": [{"card1": {"text": "a"}}]})"),
        current);
    ASSERT_TRUE(oldPreset);
    EXPECT_EQ(oldPreset->shape, MemoryState::Shape::OldPreset);
    EXPECT_EQ(
        (std::tuple{oldPreset->settings.backImageKey, oldPreset->settings.backAlpha, oldPreset->settings.backColor}),
        (std::tuple{QString("u"), 0.5, 16U}));
    EXPECT_EQ(oldPreset->deck.at(0).card1.text, "a");

    // A preset of words alone, chosen while the cards show pictures, comes in the type that shows its words; one with
    // pictures and words, or with nothing to show in any type, keeps the type shown.
    const char* words = R"({"version": 2, "deck": [{"card1": {"text": "A"}, "card2": {"text": "a"}},
        {"card1": {"text": "B"}, "card2": {"text": "b"}}]})";
    const char* both = R"({"version": 2, "deck": [{"card1": {"imageKey": "cat", "text": "cat"},
        "card2": {"imageKey": "cat", "text": "cat"}}]})";
    for (const auto& [file, type, expected] :
         {std::tuple{words, IMAGE_IMAGE, WORD_WORD},
          {words, IMAGE_WORD, WORD_WORD},
          {words, WORD_WORD, WORD_WORD},
          {both, IMAGE_WORD, IMAGE_WORD},
          {both, IMAGE_IMAGE, IMAGE_IMAGE},
          {R"({"wordWord": [{"card1": {"text": "x"}}]})", IMAGE_IMAGE, IMAGE_IMAGE}}) {
        // In the last case the single set has a word on one card only, so it is complete in no
        // type and gives no reason to change.
        const auto read = MemoryState::read(json(file), {.type = type});
        ASSERT_TRUE(read);
        EXPECT_EQ(read->settings.type, expected) << file << " in type " << type;
    }
    // The deck holds words alone, as above, but the settings object makes this a state, and its
    // own type wins.
    const auto document = MemoryState::read(json(R"({"version": 2, "settings": {"type": 0},
        "deck": [{"card1": {"text": "A"}, "card2": {"text": "a"}}]})"));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->settings.type, IMAGE_IMAGE) << "a saved game keeps the type it was saved in";
}

TEST(MemoryFile, WhatIsNoGameIsRefused)
{
    // A version number alone does not make a game, and neither does an older version with an empty
    // config.
    for (const char* text : {"{}", R"({"version": 2})", R"({"version": 1, "config": {}})", R"({"words": ["a"]})"})
        EXPECT_FALSE(MemoryState::read(json(text))) << text;
}

TEST(MemoryFile, TheDescriptionNamesTheWordsOfTheSecondCards)
{
    DeckRecord deck;
    deck.at(0).card2.text = "cat";
    deck.at(2).card2.text = "dog";
    deck.at(3).card1.text = "not this";
    // Sets without a word on the second card are passed over, and the words keep the order of the
    // deck.
    EXPECT_EQ(usedWords(deck), (QStringList{"cat", "dog"}));
}

} // namespace
} // namespace vistrel::openMemory
