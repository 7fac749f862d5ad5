/*
 * Holds the layout, dealing, turns and final ranking of the memory game as plain calculations
 * without display objects. randomizeColumns deals the cards, and MemoryGame then follows one turn
 * at a time. After a match, takePair scores and gives the landing points, and pairLanded frees the
 * next pick for the same team; after a mismatch, passTurn does so for the next team.
 */
#include "tools/memory/rules/MemoryRules.h"

#include "core/util/data/ArrayUtil.h"

#include <algorithm>

namespace vistrel {

// cardCount is the number of cards along one side, not the total, and must be at least 1. Four
// cards leave three gaps between them.
double MemoryLayout::cardSide(int cardCount)
{
    return (boardSide - (cardCount - 1) * gap) / cardCount;
}

// Cards are numbered from 0, row by row: on a 4 x 4 board card 6 lies in row 1, column 2.
QRectF MemoryLayout::cardRect(int cardCount, int card)
{
    const double side = cardSide(cardCount);
    const int row = card / cardCount;
    const int column = card % cardCount;
    return {boardCorner.x() + column * (side + gap), boardCorner.y() + row * (side + gap), side, side};
}

// Keeps a team's row of won cards under 104 long, even if it wins them all: 4 x 4 gives 6.5, and
// the sixteenth card starts at 15 * 6.5 = 97.5.
double MemoryLayout::wonCardSpacing(int cardCount)
{
    return 104.0 / (cardCount * cardCount);
}

const std::array<QPointF, 4>& MemoryLayout::teamPoints()
{
    static const std::array<QPointF, 4> points{QPointF(70, 67), QPointF(730, 67), QPointF(70, 298), QPointF(730, 298)};
    return points;
}

std::vector<MemoryItem> randomizeColumns(std::vector<MemoryItem>& items, int cardCount, int gameType)
{
    // Rounds up for an odd side, so 5 x 5 gives 13 pairs and 26 cards. With too few items there
    // are fewer cards. The caller's list is itself reordered by the shuffle below.
    const int pairs = std::min(int(items.size()), (cardCount * cardCount + 1) / 2);
    items = ArrayUtil::shuffleArray(std::move(items));
    std::vector<MemoryItem> cards;
    cards.reserve(2 * std::size_t(pairs));
    for (int pair = 0; pair < pairs; ++pair) {
        MemoryItem card = items.at(std::size_t(pair));
        card.index = pair;
        // The mixed game type meets neither condition, so its first card shows the picture and its
        // second the word.
        card.type = gameType == cardType::WOORDWOORD ? cardType::WOORD : cardType::PLAATJE;
        cards.push_back(card);
        card.type = gameType == cardType::PLAATJEPLAATJE ? cardType::PLAATJE : cardType::WOORD;
        cards.push_back(card);
    }
    return ArrayUtil::shuffleArray(std::move(cards));
}

MemoryGame::MemoryGame(int maxTeams) : _maxTeams(maxTeams) {}

void MemoryGame::start(const std::vector<int>& pairIds, int cardCount)
{
    _cardCount = cardCount;
    _pairIds = pairIds;
    _matched.assign(pairIds.size(), false);
    _cardsOnStage = int(pairIds.size());
    _activeTeam = 0;
    _teamScores = {};
    _cardOffsets = {};
    _firstClicked.reset();
    _secondClicked.reset();
}

MemoryGame::Pick MemoryGame::pick(int card, bool lyingFaceDown)
{
    // A second pick blocks further ones until passTurn or pairLanded. The range is tested before
    // matched, so that gets valid numbers only.
    if (_secondClicked || card < 0 || card >= int(_pairIds.size()) || matched(card) || !lyingFaceDown ||
        _firstClicked == card)
        return Pick::Ignored;
    if (!_firstClicked) {
        _firstClicked = card;
        return Pick::First;
    }
    _secondClicked = card;
    if (_pairIds.at(std::size_t(*_firstClicked)) != _pairIds.at(std::size_t(card)))
        return Pick::Mismatch;
    _matched.at(std::size_t(*_firstClicked)) = true;
    _matched.at(std::size_t(card)) = true;
    // The cards count as gone at once, but the score waits for takePair.
    _cardsOnStage -= 2;
    return Pick::Match;
}

void MemoryGame::passTurn()
{
    // Wraps around: with three teams, 2 is followed by 0. The number of teams must be 1 to 4, as
    // there are four team points.
    _activeTeam = (_activeTeam + 1) % _maxTeams;
    _firstClicked.reset();
    _secondClicked.reset();
}

// Call it once per match and before the turn passes, since each call adds 10 points to the active
// team. On a 4 x 4 board its first pair lands at offsets 0 and 6.5, the next at 13 and 19.5.
MemoryGame::Flight MemoryGame::takePair()
{
    const double spacing = MemoryLayout::wonCardSpacing(_cardCount);
    const QPointF point = MemoryLayout::teamPoints().at(std::size_t(_activeTeam));
    const double offset = _cardOffsets.at(std::size_t(_activeTeam));
    _cardOffsets.at(std::size_t(_activeTeam)) += 2 * spacing;
    _teamScores.at(std::size_t(_activeTeam)) += 10;
    return {point + QPointF(offset, 0), point + QPointF(offset + spacing, 0)};
}

void MemoryGame::pairLanded()
{
    _firstClicked.reset();
    _secondClicked.reset();
}

MemoryRanking rankTeams(const std::vector<int>& scores, double widgetWidth, double widgetHeight)
{
    MemoryRanking ranking{.scale = 1, .ranks = 0, .places = {}};
    for (int team = 0; team < int(scores.size()); ++team)
        ranking.places.push_back({.team = team, .rank = 0, .corner = {}});
    std::ranges::stable_sort(ranking.places, [&](const MemoryRanking::Place& left, const MemoryRanking::Place& right) {
        return scores.at(std::size_t(left.team)) > scores.at(std::size_t(right.team));
    });
    // Equal scores share a rank and no rank is skipped: 20, 30, 20 puts team 1 at rank 0 and teams
    // 0 and 2 at rank 1, so there are 2 ranks.
    for (std::size_t place = 1; place < ranking.places.size(); ++place) {
        const bool lower =
            scores.at(std::size_t(ranking.places[place].team)) < scores.at(std::size_t(ranking.places[place - 1].team));
        ranking.places[place].rank = ranking.places[place - 1].rank + (lower ? 1 : 0);
    }
    ranking.ranks = ranking.places.empty() ? 0 : ranking.places.back().rank + 1;

    static constexpr std::array<double, 4> scales{1, 1.1, 0.9, 0.72};
    const int ranks = ranking.ranks;
    // The clamp keeps the index valid without teams and with more than four ranks.
    ranking.scale = scales.at(std::size_t(std::clamp(ranks, 1, 4) - 1));
    const double gap = ranks >= 4 ? 8 : 13;
    const double width = widgetWidth * ranking.scale;
    const double height = widgetHeight * ranking.scale;
    // Centres the rows in a height of 500, moved down by 3. Two ranks of widgets 100 high scale to
    // 110 each, so the top is (500 - 233) / 2 + 3 = 136.5.
    const double top = (500 - (height * ranks + (ranks - 1) * gap)) / 2 + 3;
    for (int rank = 0; rank < ranks; ++rank) {
        const auto inRow = int(std::ranges::count_if(
            ranking.places, [rank](const MemoryRanking::Place& place) { return place.rank == rank; }));
        // Each rank is one row, centred by the number of teams sharing it. Tied teams keep their
        // team order from left to right, thanks to the stable sort.
        double left = (850 - (width * inRow + (inRow - 1) * gap)) / 2;
        for (MemoryRanking::Place& place : ranking.places) {
            if (place.rank != rank)
                continue;
            place.corner = {left, top + rank * (height + gap)};
            left += width + gap;
        }
    }
    return ranking;
}

} // namespace vistrel
