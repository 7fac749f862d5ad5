/*
 * Follows a memory game from the dealt deck to the final ranking, with no cards on a stage.
 * Dealing gives each card a pair id, and the list of these ids is all the game needs to start.
 * After a match the caller takes the pair and then reports it landed; after a mismatch it passes
 * the turn. The layout and ranking tests work out positions by hand and compare them.
 */
#include "tools/memory/rules/MemoryRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vistrel {
namespace {

using Pick = MemoryGame::Pick;

// Every motif gets its own clip and text, so a card can be traced back to its motif. The index is
// left at its default.
std::vector<MemoryItem> motifs(int count)
{
    std::vector<MemoryItem> items;
    items.reserve(std::size_t(count));
    for (int motif = 0; motif < count; ++motif)
        items.push_back({.clip = QString("clip%1").arg(motif), .text = QString("word%1").arg(motif)});
    return items;
}

// Keeps the dealing order, so a position in the result is the card number that the game is asked
// to pick.
std::vector<int> pairIds(const std::vector<MemoryItem>& cards)
{
    std::vector<int> ids;
    ids.reserve(cards.size());
    for (const MemoryItem& card : cards)
        ids.push_back(card.index);
    return ids;
}

TEST(MemoryDeck, DealsTwoCardsOfRandomMotifsOfTheRightKinds)
{
    for (const int cardCount : {4, 6, 8}) {
        std::vector<MemoryItem> items = motifs(32);
        const std::vector<MemoryItem> cards = randomizeColumns(items, cardCount, cardType::PLAATJEPLAATJE);
        // The argument is the number of cards along one side, so 4 stands for 16 cards.
        ASSERT_EQ(int(cards.size()), cardCount * cardCount);
        std::map<int, std::set<QString>> clips;
        std::map<int, int> counts;
        for (const MemoryItem& card : cards) {
            EXPECT_EQ(card.type, cardType::PLAATJE);
            clips[card.index].insert(card.clip);
            ++counts[card.index];
            // The pair id is the motif's place in the reshuffled list.
            EXPECT_EQ(items.at(std::size_t(card.index)).clip, card.clip);
        }
        // Two cards for each motif: 8, 18 or 32 different motifs.
        EXPECT_EQ(int(counts.size()), cardCount * cardCount / 2);
        for (const auto& [pair, count] : counts) {
            EXPECT_EQ(count, 2);
            EXPECT_EQ(clips[pair].size(), 1U);
        }
        // The list is reshuffled, never changed.
        EXPECT_EQ(items.size(), 32U);
        // Pair ids are written to the dealt cards and not to the motifs, which keep -1 and can be
        // dealt again.
        EXPECT_TRUE(std::ranges::all_of(items, [](const MemoryItem& item) { return item.index == -1; }));
    }

    // A multiset is needed because the word and word game has the same kind twice, which a set
    // would fold into one.
    for (const auto& [gameType, kinds] : std::vector<std::pair<int, std::multiset<QString>>>{
             {cardType::PLAATJEWOORD, {cardType::PLAATJE, cardType::WOORD}},
             {cardType::WOORDWOORD, {cardType::WOORD, cardType::WOORD}}}) {
        std::vector<MemoryItem> items = motifs(32);
        std::map<int, std::multiset<QString>> pairs;
        for (const MemoryItem& card : randomizeColumns(items, 8, gameType))
            pairs[card.index].insert(card.type);
        // 8 by 8 needs 32 pairs, so every motif in the list is used once.
        EXPECT_EQ(pairs.size(), 32U);
        for (const auto& [pair, types] : pairs)
            EXPECT_EQ(types, kinds);
    }

    // Eighteen motifs fill 6 by 6 exactly; a short list gives what it holds.
    std::vector<MemoryItem> easter = motifs(18);
    EXPECT_EQ(randomizeColumns(easter, 6, cardType::PLAATJEPLAATJE).size(), 36U);
    // 64 cards were asked for, but 18 motifs give no more than 36.
    EXPECT_EQ(randomizeColumns(easter, 8, cardType::PLAATJEPLAATJE).size(), 36U);
}

TEST(MemoryLayout, FillsTheSquareRowByRow)
{
    // The square is 430 wide with gaps of 6 between cards. Four cards leave (430 - 18) / 4 = 103,
    // and eight leave (430 - 42) / 8 = 48.5.
    EXPECT_DOUBLE_EQ(MemoryLayout::cardSide(4), 103);
    EXPECT_NEAR(MemoryLayout::cardSide(6), 66.67, 0.01);
    EXPECT_DOUBLE_EQ(MemoryLayout::cardSide(8), 48.5);
    EXPECT_EQ(MemoryLayout::cardRect(4, 0), QRectF(210, 40, 103, 103));
    // Card 6 in rows of four is in column 6 % 4 = 2 and row 6 / 4 = 1. One step is 103 + 6 = 109.
    EXPECT_EQ(MemoryLayout::cardRect(4, 6), QRectF(210 + 2 * 109, 40 + 109, 103, 103));
    // The last card ends exactly at the far corner of the square, at 210 + 430 and 40 + 430.
    EXPECT_DOUBLE_EQ(MemoryLayout::cardRect(8, 63).right(), 640);
    EXPECT_DOUBLE_EQ(MemoryLayout::cardRect(8, 63).bottom(), 470);
}

// Plays every pair of a deal for the active team, in dealing order.
std::vector<MemoryGame::Flight> winAll(MemoryGame& game, const std::vector<int>& ids)
{
    std::vector<MemoryGame::Flight> flights;
    for (int card = 0; card < int(ids.size()); ++card) {
        // This card was already won as the partner of an earlier one.
        if (game.matched(card))
            continue;
        // The search starts one further on, so that a card does not find itself. The partner
        // cannot lie earlier, or this card would have been matched by now.
        const auto other = int(std::find(ids.begin() + card + 1, ids.end(), ids[std::size_t(card)]) - ids.begin());
        EXPECT_EQ(game.pick(card, true), Pick::First);
        EXPECT_EQ(game.pick(other, true), Pick::Match);
        // The flight holds the landing places of both cards. It is taken before the landing is
        // reported, which finishes the pair.
        flights.push_back(game.takePair());
        game.pairLanded();
    }
    return flights;
}

TEST(MemoryGame, ATeamThatFindsEveryPairStacksItsCardsWithinOneHundredAndFourPixels)
{
    // A pair scores 10, so 8 pairs give 80 and 32 give 320. The spacing is 104 divided by the
    // number of cards: 104 / 16 = 6.5 and 104 / 64 = 1.625.
    for (const auto& [cardCount, score, spacing] :
         std::vector<std::tuple<int, int, double>>{{4, 80, 6.5}, {8, 320, 1.625}}) {
        std::vector<MemoryItem> items = motifs(32);
        const std::vector<int> ids = pairIds(randomizeColumns(items, cardCount, cardType::PLAATJEPLAATJE));
        MemoryGame game(2);
        game.start(ids, cardCount);
        const std::vector<MemoryGame::Flight> flights = winAll(game, ids);
        EXPECT_TRUE(game.over());
        EXPECT_EQ(game.teamScores(), (std::array{score, 0, 0, 0}));
        // A match keeps the turn, so the first team plays the whole game and the second scores
        // nothing.
        EXPECT_EQ(game.activeTeam(), 0);
        for (std::size_t pair = 0; pair < flights.size(); ++pair) {
            // Each pair takes two steps in the stack. In the 4 by 4 game pair 1 lands at 70 + 13 =
            // 83 and 70 + 19.5 = 89.5.
            EXPECT_DOUBLE_EQ(flights[pair].first.x(), 70 + 2 * double(pair) * spacing);
            EXPECT_DOUBLE_EQ(flights[pair].second.x(), 70 + (2 * double(pair) + 1) * spacing);
            EXPECT_DOUBLE_EQ(flights[pair].second.y(), 67);
        }
        // The last of 16 cards starts at 15 * 6.5 = 97.5, one step short of 104.
        EXPECT_DOUBLE_EQ(flights.back().second.x() - 70, 104 - spacing);
    }
}

TEST(MemoryGame, AMismatchPassesTheTurnAndNothingIsPickedTwiceOrWhileTurning)
{
    // Pairs 0 0 1 1 2 2 …: cards 0 and 2 never match.
    std::vector<int> ids(16);
    for (int card = 0; card < 16; ++card)
        ids[std::size_t(card)] = card / 2;
    MemoryGame game(3);
    game.start(ids, 4);

    std::vector<int> turns;
    // Three rounds for three teams, so the turn comes back to the first.
    for (int round = 0; round < 3; ++round) {
        turns.push_back(game.activeTeam());
        EXPECT_EQ(game.pick(0, true), Pick::First);
        // The open card itself is refused, or it would match its own id.
        EXPECT_EQ(game.pick(0, true), Pick::Ignored);
        EXPECT_EQ(game.pick(2, true), Pick::Mismatch);
        // While the outcome is pending no card counts.
        EXPECT_EQ(game.pick(5, true), Pick::Ignored);
        // The pick refused above has not replaced the second card.
        EXPECT_EQ(game.secondClicked(), 2);
        game.passTurn();
        // Cards 0 and 2 are still turning face down: refused until they lie still.
        EXPECT_EQ(game.pick(2, false), Pick::Ignored);
        // A refused pick must not be kept as the first card of the new turn.
        EXPECT_FALSE(game.firstClicked());
    }
    EXPECT_EQ(turns, (std::vector{0, 1, 2}));
    EXPECT_EQ(game.activeTeam(), 0);

    // A match keeps the turn; found cards cannot be picked again.
    game.passTurn();
    // The second team is now playing. Cards 4 and 5 share id 4 / 2 = 5 / 2 = 2.
    EXPECT_EQ(game.pick(4, true), Pick::First);
    EXPECT_EQ(game.pick(5, true), Pick::Match);
    game.takePair();
    game.pairLanded();
    EXPECT_EQ(game.activeTeam(), 1);
    EXPECT_EQ(game.teamScores(), (std::array{0, 10, 0, 0}));
    // Two of the 16 cards have left.
    EXPECT_EQ(game.cardsOnStage(), 14);
    EXPECT_EQ(game.pick(4, true), Pick::Ignored);

    // A restart begins with team 1, no picks and no scores.
    EXPECT_EQ(game.pick(6, true), Pick::First);
    // Starts again while card 6 is open, so a half finished turn has to be dropped too.
    game.start(ids, 4);
    EXPECT_EQ(game.activeTeam(), 0);
    EXPECT_FALSE(game.firstClicked());
    EXPECT_EQ(game.teamScores(), (std::array{0, 0, 0, 0}));
    // Card 4 was found in the game before and counts as a new card here.
    EXPECT_EQ(game.pick(4, true), Pick::First);
}

TEST(MemoryRanking, GivesDenseRanksInRowsScaledByTheirNumber)
{
    struct Case {
        std::vector<int> scores;
        std::vector<int> ranks;
        double scale;
    };
    // Equal scores share a rank and the next rank follows without a gap, so 30, 30, 20, 0 gives 0,
    // 0, 1, 2. The scale follows the number of ranks, not of teams: two teams in a tie get 1, but
    // 1.1 when they differ.
    for (const Case& test : std::vector<Case>{{{30, 30, 20, 0}, {0, 0, 1, 2}, 0.9},
                                              {{40, 40}, {0, 0}, 1},
                                              {{10, 40, 20}, {0, 1, 2}, 0.9},
                                              {{0, 10}, {0, 1}, 1.1},
                                              {{10, 40, 20, 30}, {0, 1, 2, 3}, 0.72}}) {
        const MemoryRanking ranking = rankTeams(test.scores, 100, 50);
        EXPECT_DOUBLE_EQ(ranking.scale, test.scale);
        std::vector<int> ranks;
        for (std::size_t place = 0; place < ranking.places.size(); ++place) {
            ranks.push_back(ranking.places[place].rank);
            // Places run from the highest score down, with ties allowed. The order of tied teams
            // is left open.
            if (place > 0)
                EXPECT_GE(test.scores.at(std::size_t(ranking.places[place - 1].team)),
                          test.scores.at(std::size_t(ranking.places[place].team)));
        }
        EXPECT_EQ(ranks, test.ranks);
    }

    // 30, 30, 20, 0: three rows at 0.9, two widgets side by side in the first.
    const MemoryRanking ranking = rankTeams({30, 30, 20, 0}, 100, 50);
    // A widget is 50 * 0.9 = 45 high. Three rows and two gaps of 13 make 161, centred in a height
    // of 500 and moved down by 3, so top is 172.5.
    const double top = (500 - (45 * 3 + 2 * 13)) / 2.0 + 3;
    EXPECT_EQ(ranking.places[0].corner, QPointF((850 - (90 * 2 + 13)) / 2.0, top));
    // The tied teams are centred as one group: 90 + 13 + 90 = 193 wide, from x = 328.5. The second
    // starts 103 further on.
    EXPECT_EQ(ranking.places[1].corner, QPointF((850 - (90 * 2 + 13)) / 2.0 + 103, top));
    // A team alone in its row is centred by itself. The next row lies 45 + 13 = 58 lower.
    EXPECT_EQ(ranking.places[2].corner, QPointF((850 - 90) / 2.0, top + 58));
    EXPECT_EQ(ranking.places[3].corner, QPointF((850 - 90) / 2.0, top + 116));
}

} // namespace
} // namespace vistrel
