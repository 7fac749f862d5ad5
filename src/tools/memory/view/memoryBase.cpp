/*
 * Plays a memory game on screen: it deals cards, turns the clicked ones up and moves found pairs
 * to their team. MemoryGame decides what a click means and holds turns and scores, while this
 * class animates the outcome. A click goes through clickCard to the game, and a second pick starts
 * a timer that leads to reset_tiles or remove_tiles. Until that step ends, the game keeps both
 * picks and ignores further clicks. A card's number is its place in both _deal and _memoryCards,
 * so the two must stay in the same order.
 */
#include "tools/memory/view/memoryBase.h"

#include "core/util/text/LanguageObject.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Filters.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/anim/FlipCard.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// The place in TEAMS is the team number: even numbers stand on the left, odd ones on the right.
// The name is a language key, not the text shown.
struct Team {
    const char* name;
    Rgb color;
    double y;
};
constexpr std::array<Team, 4> TEAMS{{{"teamOranje", 0xFE950C, 21},
                                     {"teamBlauw", 0x0E65FF, 21},
                                     {"teamGroen", 0x1CCF26, 255},
                                     {"teamRood", 0xFE0000, 255}}};
// Frames of a team widget's "display" clip.
constexpr int WAITING = 1;
constexpr int PLAYING = 2;
constexpr double TOOL_WIDTH = 850;
constexpr double TEAM_MARGIN = 12;

/// Sets the word of a word card as large as on the cards of the smallest board, seen from the room, as far as it fits
/// the card: the smaller cards of a larger board take a larger type, so that the back row can still read it.
void fitWord(TextField& field, double side)
{
    const double drawn = field.defaultTextFormat().size.value_or(20);
    const double room = field.width() - 2 * TextField::GUTTER;
    const double middle = field.y() + field.height() / 2;
    // The type grows as the card shrinks: size 20 on a card of 48.5 becomes floor(20 * 103 / 48.5)
    // = 42.
    double size = std::floor(drawn * MemoryLayout::cardSide(4) / side);
    field.setTextFormat({.size = size});
    while (size > 8 && field.textWidth() > room) {
        // Shrinks in proportion to the overflow: size 42 with a text of 200 in a room of 120 goes
        // to 25. Taking at least 1 off each round makes the loop end even where rounding would
        // keep the size, and 8 is the lower limit, even if the word is still too wide.
        size = std::max(8.0, std::min(size - 1, std::floor(size * room / field.textWidth())));
        field.setTextFormat({.size = size});
    }
    // The field only ever grows, and it grows evenly around its old middle, so the word stays
    // centred on the card.
    const double height = std::max(field.height(), field.textHeight() + 2 * TextField::GUTTER);
    field.setHeight(height);
    field.setY(middle - height / 2);
}

} // namespace

// Makes the widgets of all four teams whatever maxTeams is, since setVisibleTeams hides the spare
// ones and a later restart may need them. restartGame comes last because it uses both the widgets
// and the card layer.
memoryBase::memoryBase(const Ref<AssetLibraryLoader>& assets, std::vector<MemoryItem> items,
                       const Ref<LanguageObject>& lang, int maxTeams, const QString& cardBack)
    : _assets(assets), _maxTeams(maxTeams), _game(maxTeams), _items(std::move(items)), _assetCardBack(cardBack)
{
    for (const Team& team : TEAMS) {
        const auto widget = addChild(_assets->instanceClip("memory_teamWidget"));
        const auto heading = widget->find<TextField>("teamHeading");
        heading->setText(lang->get(team.name));
        heading->setTextFormat({.color = team.color});
        widget->setMouseChildren(false);
        _teams.push_back(widget);
    }
    _cardLayer = addChild(make<Sprite>());
    restartGame();
}

// Also serves as the first start. Pending steps stop before the cards go, as they would otherwise
// act on the new deal. The deal must exist before setupCards reads it, and a number of teams set
// in the meantime reaches the game here.
void memoryBase::restartGame()
{
    resetTeamPositions();
    stopPending();
    clearCards();
    _game.setMaxTeams(_maxTeams);
    randomizeColumns();
    setupCards();
    setActiveTeam();
    setVisibleTeams();
}

void memoryBase::resetTeamPositions()
{
    for (std::size_t team = 0; team < _teams.size(); ++team) {
        const Ref<MovieClip>& widget = _teams[team];
        // The final ranking may still be moving and scaling the widget, which would undo the
        // reset.
        Tween::killTweensOf(widget);
        widget->setScale(1);
        // The right-hand teams stand as far in from the tool's right edge as the left-hand ones from its left.
        const QRectF art = widget->getBounds(widget);
        // With art from 5 to 155 the x is 850 - 12 - 5 - 155 = 678, so the art ends at 833, 17
        // from the edge, just as the left-hand art starts at 12 + 5 = 17.
        widget->setPosition(team % 2 == 0 ? TEAM_MARGIN : TOOL_WIDTH - TEAM_MARGIN - art.left() - art.right(),
                            TEAMS.at(team).y);
        const auto medals = widget->find<MovieClip>("medals");
        Tween::killTweensOf(medals);
        medals->setVisible(false);
        medals->setAlpha(0);
    }
}

// Brings glow, display and scores in line with the game, so it has to follow every change of turn
// or score. Once the game is over no team is marked as active.
void memoryBase::setActiveTeam()
{
    for (int team = 0; team < int(_teams.size()); ++team) {
        const Ref<MovieClip>& widget = _teams.at(std::size_t(team));
        const bool active = team == _game.activeTeam() && !_game.over();
        widget->find<MovieClip>("display")->gotoAndStop(active ? PLAYING : WAITING);
        widget->setFilters(
            active ? std::vector<Filter>{GlowFilter{
                         .color = TEAMS.at(std::size_t(team)).color, .blurX = 10, .blurY = 10, .strength = 2.2}}
                   : std::vector<Filter>{});
        widget->find<TextField>("aantalGoed")->setText(QString::number(_game.teamScores().at(std::size_t(team))));
    }
    // Keeps the cards above the team widgets, so that a won pair flies over them and not behind.
    setChildIndex(_cardLayer, numChildren() - 1);
}

void memoryBase::setVisibleTeams()
{
    for (int team = 0; team < int(_teams.size()); ++team)
        _teams.at(std::size_t(team))->setVisible(team < _maxTeams);
}

void memoryBase::randomizeColumns()
{
    // The qualifier is needed because the method hides the free function of the same name. The
    // shuffle stays in _items, so the next deal starts from this order.
    _deal = vistrel::randomizeColumns(_items, _cardCount, _gameType);
    std::vector<int> ids;
    ids.reserve(_deal.size());
    for (const MemoryItem& card : _deal)
        ids.push_back(card.index);
    _game.start(ids, _cardCount);
}

void memoryBase::setupCards()
{
    const int count = int(_deal.size());
    for (int card = 0; card < count; ++card) {
        const MemoryItem& item = _deal.at(std::size_t(card));
        Ref<DisplayObject> face;
        if (item.type == cardType::WOORD) {
            const auto word = _assets->instanceClip("memory_memoryCardWord");
            const auto text = word->find<TextField>("deTekst");
            text->setText(item.text);
            fitWord(*text, MemoryLayout::cardSide(_cardCount));
            face = word;
        } else {
            face = _assets->instanceClip(item.clip);
        }
        const auto back = _assets->instanceClip(_assetCardBack);
        const double side = MemoryLayout::cardSide(_cardCount);
        // The back sets the scale for the whole card: a back 206 wide on a board of 4 by 4 gives
        // 103 / 206 = 0.5.
        const double scale = side / back->width();
        // FlipCard's front is the memory card's back, so flipToBack shows the picture or word and
        // flipToFront hides it. The index given is the pair id, not the card number.
        const auto flip = _cardLayer->addChild(
            make<FlipCard>({.index = item.index, .front = back, .back = face, .addListeners = false}));
        const QRectF place = MemoryLayout::cardRect(_cardCount, card);
        flip->setScale(scale);
        flip->setPosition(place.right(), place.top());
        flip->setAlpha(0);
        // The delay rises with the card number, from 0 to just under 1: card 8 of 16 waits 0.5, so
        // the board fills in dealing order.
        Tween::to(flip, 0.5s, {.alpha = 1, .delay = Duration(double(card) / count)});
        flip->addEventListener(MouseEvent::CLICK, {this, [this, card](MouseEvent& event) {
                                                       event.stopImmediatePropagation();
                                                       event.preventDefault();
                                                       clickCard(card);
                                                   }});
        _memoryCards.push_back(flip);
    }
}

// The game is asked before the card is turned, because it judges the card by how it lay at the
// click.
void memoryBase::clickCard(int card)
{
    const Ref<FlipCard>& flip = _memoryCards.at(std::size_t(card));
    // A card still turning down after a mismatch reports the face-up side until it lies still.
    const bool lyingFaceDown = flip->currentSide() == FlipCard::Side::Front;
    switch (_game.pick(card, lyingFaceDown)) {
    case MemoryGame::Pick::Ignored:
        return;
    case MemoryGame::Pick::First:
        flip->flipToBack();
        return;
    case MemoryGame::Pick::Match:
        flip->flipToBack();
        // The pause for looking at a match lies in the delayed flight of remove_tiles, so this
        // step can follow almost at once.
        oneShot(1ms, &memoryBase::remove_tiles);
        return;
    case MemoryGame::Pick::Mismatch:
        flip->flipToBack();
        // Both cards stay face up for a second and a half, and the picks stay taken for as long.
        oneShot(1500ms, &memoryBase::reset_tiles);
        return;
    }
}

// All delayed steps share one timer, so a new step cancels one that is still waiting.
void memoryBase::oneShot(std::chrono::milliseconds delay, void (memoryBase::*step)())
{
    if (_pauseTimer)
        _pauseTimer->stop();
    _pauseTimer = make<Timer>(delay, 1);
    _pauseTimer->addEventListener(TimerEvent::TIMER_COMPLETE, {this, [this, step](TimerEvent&) { (this->*step)(); }});
    _pauseTimer->start();
}

// Copies the picks first, since passTurn clears them.
void memoryBase::reset_tiles()
{
    const std::optional<int> first = _game.firstClicked();
    const std::optional<int> second = _game.secondClicked();
    if (!first || !second)
        return;
    _game.passTurn();
    setActiveTeam();
    _memoryCards.at(std::size_t(*first))->flipToFront();
    _memoryCards.at(std::size_t(*second))->flipToFront();
}

void memoryBase::remove_tiles()
{
    const std::optional<int> firstPick = _game.firstClicked();
    const std::optional<int> secondPick = _game.secondClicked();
    if (!firstPick || !secondPick)
        return;
    const Ref<FlipCard>& first = _memoryCards.at(std::size_t(*firstPick));
    const Ref<FlipCard>& second = _memoryCards.at(std::size_t(*secondPick));
    // Updates the score and the number of cards left, so it must precede the test for the end and
    // the refresh of the teams.
    const MemoryGame::Flight flight = _game.takePair();
    const double scale = first->scaleX() * 0.5;
    for (const auto& [card, to] : {std::pair(first, flight.first), std::pair(second, flight.second)}) {
        _cardLayer->setChildIndex(card, _cardLayer->numChildren() - 1);
        // A won card takes no more clicks while it flies or lies with its team.
        card->removeEventListeners(this);
        Tween::to(card, 0.7s, {.x = to.x(), .y = to.y(), .scale = scale, .delay = 0.7s});
    }
    // Changes nothing on the card but marks the end of the flight, 0.7 s delay plus 0.7 s travel.
    // Being a tween of the card, it is dropped with the card's other tweens on a restart, so an
    // old pair cannot land in a new game.
    Tween::to(second, 0s, {.delay = 1.4s, .onComplete = {this, [this] { _game.pairLanded(); }}});
    if (_game.over()) {
        // The cards fade from second 1 to second 2, after which the scores appear.
        for (const auto& card : _memoryCards)
            Tween::to(card, 1s, {.alpha = 0, .delay = 1s});
        oneShot(2000ms, &memoryBase::showScore);
    }
    setActiveTeam();
}

void memoryBase::showScore()
{
    std::vector<int> scores(_game.teamScores().begin(), _game.teamScores().begin() + _maxTeams);
    for (const auto& widget : _teams)
        widget->setFilters({});
    setVisibleTeams();
    const Ref<MovieClip>& sample = _teams.front();
    const MemoryRanking ranking =
        rankTeams(scores, sample->width() / sample->scaleX(), sample->height() / sample->scaleY());
    for (const MemoryRanking::Place& place : ranking.places) {
        const Ref<MovieClip>& widget = _teams.at(std::size_t(place.team));
        Tween::to(widget, 0.6s, {.x = place.corner.x(), .y = place.corner.y(), .scale = ranking.scale});
        const auto medals = widget->find<MovieClip>("medals");
        // Teams with equal scores share a rank and thus a medal frame: 40, 40 and 20 give two
        // equal medals and then the next one.
        medals->gotoAndStop(place.rank + 1);
        medals->setVisible(true);
        medals->setAlpha(0);
        Tween::to(medals, 1s, {.alpha = 1});
    }
}

// Killing the card tweens also drops a waiting pairLanded, so the game has to be started anew
// before play can go on.
void memoryBase::stopPending()
{
    if (_pauseTimer)
        _pauseTimer->stop();
    _pauseTimer.reset();
    for (const auto& card : _memoryCards)
        Tween::killTweensOf(card);
}

void memoryBase::clearCards()
{
    for (const auto& card : _memoryCards) {
        card->removeEventListeners(this);
        Tween::killTweensOf(card);
        card->destroy();
        card->removeFromParent();
    }
    _memoryCards.clear();
}

void memoryBase::destroy()
{
    // Comes first because a waiting showScore would still reach for the team widgets released
    // below.
    stopPending();
    clearCards();
    for (const auto& widget : _teams) {
        Tween::killTweensOf(widget);
        Tween::killTweensOf(widget->find<MovieClip>("medals"));
    }
    _teams.clear();
    _cardLayer.reset();
    _assets.reset();
    removeChildren();
}

} // namespace vistrel
