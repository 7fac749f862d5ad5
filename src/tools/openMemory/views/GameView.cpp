/*
 * Runs a game of memory: player frames with scores and won cards, a clock for the turn and one for
 * the game, and the closing ceremony. update() lays out frames and grid, and start() opens the
 * first turn. Two picked cards reach cardsPicked(), which lets them lie for a moment through
 * wait(); waited() then scores the pair or passes the turn on. endGame() follows when the grid is
 * empty or the game clock runs out, and stop() returns to the start screen. _running, _paused and
 * _waiting decide what a late timer or callback may still do.
 */
#include "tools/openMemory/views/GameView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Shape.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "tools/openMemory/OpenMemoryDocClass_597.h"
#include "tools/openMemory/models/DeckController.h"
#include "tools/openMemory/views/CardGridView.h"
#include "tools/openMemory/views/MemoryReward.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/media/ZdTimeBar.h"

namespace vistrel::openMemory {
namespace {

struct Slot {
    Rgb color;
    QPointF position;
};
// One slot per player id: top left, top right, bottom left, bottom right. The length of this array
// is also the most frames createPlayerFrames() makes.
constexpr std::array<Slot, 4> SLOTS{
    {{0xFCC300, {16, 16}}, {0x2DB0C2, {670, 16}}, {0xA8BD26, {16, 233}}, {0xBA1A28, {670, 233}}}};
constexpr QPointF MIDDLE{425, 235};
constexpr double HOLDER_WIDTH = 100, HOLDER_MARGIN = 1, CARD_STEP = 5;

} // namespace

PlayerFrame::PlayerFrame(int id, Rgb color, const LanguageObject& lang) : _id(id), _color(color)
{
    _halo = addChild(make<Shape>());
    // Drawn around its own origin and then moved to the frame's middle, so that scaling in
    // setActive() lets it grow evenly on all sides.
    _halo->graphics().beginFill(color, 0.5);
    _halo->graphics().drawRoundRect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT, 12, 12);
    _halo->setPosition(WIDTH / 2, HEIGHT / 2);
    _halo->setVisible(false);
    _background = addChild(make<Shape>());
    _label = addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang.get("player") + " " + QString::number(id + 1),
                                                         .size = 14,
                                                         .color = color,
                                                         .width = WIDTH,
                                                         .autoSize = AutoSize::None,
                                                         .align = TextAlign::Center}));
    _label->setY(5);
    _holder = addChild(make<Sprite>());
    _holder->graphics().lineStyle(1, 0xDADADA);
    _holder->graphics().beginFill(0xFFFFFF);
    _holder->graphics().drawRect(0, 0, HOLDER_WIDTH, 30);
    _holder->graphics().endFill();
    _holder->setPosition(11, 30);
    _scoreLabel = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = "0",
                                                                            .size = 30,
                                                                            .color = 0xFFFFFF,
                                                                            .width = 100,
                                                                            .autoSize = AutoSize::None,
                                                                            .align = TextAlign::Center}));
    _scoreLabel->setPosition(11, 70);
    setMouseChildren(false);
    drawBackground();
}

// Redraws the frame from scratch: border and score box take the player's colour while it is that
// player's turn, and the common blue otherwise.
void PlayerFrame::drawBackground()
{
    const Rgb line = _active ? _color : BaseStyles::colorBlue;
    auto& graphics = _background->graphics();
    graphics.clear();
    graphics.lineStyle(1, line);
    graphics.beginFill(0xFFFFFF);
    graphics.drawRect(0, 0, WIDTH, HEIGHT);
    graphics.endFill();
    graphics.lineStyle();
    graphics.beginFill(line);
    graphics.drawRect(11, 64, 100, 58);
    graphics.endFill();
}

// Marks the frame and lets its halo swell to 1.05 and shrink back once, a second in all, after
// which it hides.
void PlayerFrame::setActive(bool active)
{
    _active = active;
    drawBackground();
    // Earlier tweens go first: one left over from the last turn would hide the halo in the middle
    // of the new pulse.
    Tween::killTweensOf(_halo);
    _halo->setScale(1);
    _halo->setVisible(active);
    if (active) {
        const auto back = [this] {
            Tween::to(_halo, 500ms, {.scale = 1, .onComplete = {this, [this] { _halo->setVisible(false); }}});
        };
        Tween::to(_halo, 500ms, {.scale = 1.05, .onComplete = {this, back}});
    }
}

void PlayerFrame::setScore(int score)
{
    _score = score;
    _scoreLabel->setText(QString::number(score));
}

// Books the next two places in the holder and returns them in the coordinates of the frame's
// parent, where the cards fly. With four cards held and room to spare, the offsets are 1 + 4 * 5 =
// 21 and 26.
std::pair<QPointF, QPointF> PlayerFrame::reservedPoints(const Ref<MemoryCard>& first, const Ref<MemoryCard>& second)
{
    const auto n = double(_arrCollectedCards.size());
    double step = CARD_STEP;
    // The row would no longer fit with the usual step, so the step shrinks until n + 2 cards share
    // the holder's width, and the cards already held slide together to match.
    if (CARD + (n + 2) * CARD_STEP >= HOLDER_WIDTH) {
        step = (HOLDER_WIDTH - CARD) / (n + 2);
        for (std::size_t i = 0; i < _arrCollectedCards.size(); ++i) {
            const auto& card = _arrCollectedCards.at(i);
            Tween::to(card, 300ms,
                      {.x = HOLDER_MARGIN + double(i) * step, .y = HOLDER_MARGIN, .width = CARD, .height = CARD});
            _holder->addChild(card);
        }
    }
    // Entered before they land, so that another pair won during the flight is given the places
    // after these.
    _arrCollectedCards.push_back(first);
    _arrCollectedCards.push_back(second);
    const QPointF corner = position() + _holder->position();
    return {corner + QPointF(HOLDER_MARGIN + n * step, HOLDER_MARGIN),
            corner + QPointF(HOLDER_MARGIN + (n + 1) * step, HOLDER_MARGIN)};
}

// Expects the card's position in the coordinates of the frame's parent and turns it into the
// holder's, so the card changes parent without a jump. In the first slot the corner is (27, 46),
// and a card landing at (28, 47) ends at (1, 1).
void PlayerFrame::addAndPositionCard(const Ref<MemoryCard>& card)
{
    const QPointF corner = position() + _holder->position();
    _holder->addChild(card);
    card->setPosition(card->position() - corner);
    // Scale goes back to 1 before the size is set, since the card may arrive enlarged or shrunk by
    // its flight.
    card->setScale(1);
    card->setWidth(CARD);
    card->setHeight(CARD);
}

// Ends the cards' tweens before destroying them, so none goes on moving a destroyed card; the
// score returns to 0 along with the cards.
void PlayerFrame::clear()
{
    for (const auto& card : _arrCollectedCards) {
        Tween::killTweensOf(card);
        card->destroy();
        card->removeFromParent();
    }
    _arrCollectedCards.clear();
    setScore(0);
}

void PlayerFrame::destroy()
{
    clear();
    Tween::killTweensOf(_halo);
    removeChildren();
}

GameView::GameView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, const Ref<DeckController>& deck)
    : _tool(&tool), _lang(lang), _deck(deck)
{
    graphics().lineStyle(1, BaseStyles::colorBlue);
    graphics().beginFill(BaseStyles::colorBlue_15);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    _turnBar = addChild(make<ZdTimeBar>(
        ZdTimeBar::Options{.width = PlayerFrame::WIDTH, .onFinished = {this, &GameView::endTurn}, .showTime = false}));
    _grid =
        addChild(make<CardGridView>(tool, deck, Callback<void(MemoryCard&, MemoryCard&)>{this, &GameView::cardsPicked},
                                    Callback<void(MemoryCard&, MemoryCard&, int)>{this, &GameView::addToPlayer}));
    // Won cards fly in this layer, above the grid. Its children take no mouse input, so a card in
    // flight can't be picked.
    _animationLayer = addChild(make<Sprite>());
    _animationLayer->setMouseChildren(false);
    _overlay = addChild(make<Sprite>());
    _overlay->graphics().beginFill(0xFFFFFF, 0.5);
    _overlay->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    _overlay->graphics().endFill();
    const auto text =
        _overlay->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = lang->get("pressStart"),
                                                                            .size = 12,
                                                                            .color = BaseStyles::colorBlue,
                                                                            .width = 508,
                                                                            .autoSize = AutoSize::Center,
                                                                            .multiline = true,
                                                                            .align = TextAlign::Center}));
    // The text is laid out first because the box depends on its height: 20 above and below, 30 to
    // either side of the 508 wide text.
    const double textHeight = text->height();
    const QRectF box((WIDTH - 508) / 2 - 30, (HEIGHT - textHeight) / 2 - 20, 508 + 60, textHeight + 40);
    _overlay->graphics().lineStyle(1, BaseStyles::colorBlue);
    _overlay->graphics().beginFill(0xFFFFFF);
    _overlay->graphics().drawRect(box);
    _overlay->graphics().endFill();
    text->setPosition((WIDTH - 508) / 2, box.y() + 20);
    _overlay->setMouseChildren(false);
    _gameBar = make<ZdTimeBar>(ZdTimeBar::Options{.width = 378, .onFinished = {this, &GameView::endGame}});
    _gameBar->setBoxLess(true);
    _gameBar->setX(std::floor((tool.getFixedBounds().width() - 378) / 2));
    _gameBar->setVisible(false);
    // The game clock lies in the tool's menu, not in this view. It therefore doesn't follow the
    // view by itself: setVisible() passes visibility on, and destroy() removes it separately.
    tool.addToMenu(_gameBar);
    // Made here but added to the view only in endGame().
    _reward = make<MemoryReward>(tool, lang);
    _reward->setPosition(MIDDLE);
    _grid->setCardsEnabled(false);
}

bool GameView::useTime() const
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    return tool && tool->settings()->values.useTime;
}

// Adds frames until there are enough and takes none away; update() hides those beyond the number
// of players. A frame's index in _frames equals its id.
void GameView::createPlayerFrames()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const int players = std::clamp(tool->settings()->values.players, 1, int(SLOTS.size()));
    while (int(_frames.size()) < players) {
        const Slot& slot = SLOTS.at(_frames.size());
        const auto frame = addChild(make<PlayerFrame>(int(_frames.size()), slot.color, *_lang));
        frame->setPosition(slot.position);
        _frames.push_back(frame);
        // Added again after the new frame so that flying cards and the start overlay stay above
        // it.
        addChild(_animationLayer);
        addChild(_overlay);
    }
}

// Brings the view in line with the settings. It must run before start(), since the frames are made
// here.
void GameView::update()
{
    createPlayerFrames();
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const MemorySettings& settings = tool->settings()->values;
    for (const auto& frame : _frames)
        frame->setVisible(frame->id() < settings.players);
    _turnBar->setVisible(settings.useTime);
    _gameBar->setVisible(settings.useTime && visible());
    if (settings.useTime) {
        // Both bars count in milliseconds, while the settings hold seconds for the turn and
        // minutes for the game: 2.5 minutes become 150000.
        _turnBar->setTime(int(settings.turnTime * 1000));
        _turnBar->updateTimebar();
        _gameBar->setTime(int(settings.totalTime * 60000));
        _gameBar->updateTimebar();
    }
    // Emptied before the grid updates: pairs the grid hands to addToPlayer() during its update go
    // into these frames and would be lost if they were cleared afterwards.
    for (const auto& frame : _frames)
        frame->clear();
    _grid->update();
    // Centred only after the update, which may change the grid's size.
    _grid->setPosition(std::floor((WIDTH - _grid->manualWidth()) / 2),
                       std::floor((HEIGHT - _grid->manualHeight()) / 2));
    _grid->setCardsEnabled(_running && !_paused);
    // A player taken out of the game hands the turn to player 1.
    if ((!_current || _current->id() >= settings.players) && !_frames.empty())
        setActivePlayer(0);
}

// An id without a frame falls back to player 1; at least one frame must exist. The old frame is
// switched off even if it is the same one, so its halo pulses again at every turn.
void GameView::setActivePlayer(int id)
{
    if (id < 0 || id >= int(_frames.size()))
        id = 0;
    if (_current)
        _current->setActive(false);
    _current = _frames.at(std::size_t(id));
    _current->setActive(true);
    _turnBar->setPosition(_current->x(), _current->y() + 144);
}

int GameView::activePlayer() const
{
    return _current ? _current->id() : 0;
}

int GameView::timeElapsed() const
{
    return _gameBar->timeElapsed();
}

void GameView::setTimeElapsed(int elapsed)
{
    _gameBar->setTimeElapsed(elapsed);
    _gameBar->updateTimebar();
}

// Opens play, either with player 1 or with the player whose turn it was.
void GameView::start(bool resetCurrentPlayer, int timeElapsed)
{
    // Set before the clock starts, because with its time used up the bar may call endGame() from
    // within startTimer(). That clears the flag, and the test below then keeps a turn from
    // beginning.
    _running = true;
    _paused = false;
    _overlay->setVisible(false);
    _grid->setCardsEnabled(true);
    if (useTime())
        _gameBar->startTimer(timeElapsed);
    if (!_running)
        return; // The game time had run out already.
    beginTurn(resetCurrentPlayer || !_current ? _frames.front() : _current);
}

void GameView::beginTurn(const Ref<PlayerFrame>& frame)
{
    setActivePlayer(frame->id());
    if (useTime()) {
        // Stopped and started from 0, so a player who goes on after a match gets the full turn
        // time again.
        _turnBar->stopTimer(true);
        _turnBar->startTimer(0);
    }
}

void GameView::cardsPicked(MemoryCard& first, MemoryCard& second)
{
    // The turn clock halts while both cards lie open; otherwise it could end the turn before the
    // pair is judged.
    if (useTime())
        _turnBar->stopTimer();
    _pickedFirst = &first;
    _pickedSecond = &second;
    // Two cards match when they share the same set model; what they show isn't compared.
    wait(first.model()->setModel() == second.model()->setModel() ? Waiting::Match : Waiting::TurnEnd);
}

// Keeps the step in _waiting beside the timer, so that pause() can drop the timer and resume() can
// call this again with the same step. A match waits one second, a miss two, which leaves time to
// look at the cards.
void GameView::wait(Waiting step)
{
    _waiting = step;
    if (_delay)
        _delay->kill();
    _delay = make<Timeline>();
    _delay->call(step == Waiting::Match ? 1s : 2s, {this, &GameView::waited});
}

void GameView::waited()
{
    // Cleared before acting, so that a pause during the next turn doesn't make resume() carry out
    // this step a second time.
    const Waiting step = std::exchange(_waiting, Waiting::None);
    _delay.reset();
    if (step == Waiting::Match)
        processMatch();
    else if (step == Waiting::TurnEnd)
        endTurn();
}

void GameView::dropWaiting()
{
    _waiting = Waiting::None;
    if (_delay)
        _delay->kill();
    _delay.reset();
}

// Scores the pair for the current player, who keeps the turn. The cards or the player may be gone,
// or the game over, by the time the delay ends, hence the tests.
void GameView::processMatch()
{
    const Ref<MemoryCard> first{_pickedFirst}, second{_pickedSecond};
    if (!first || !second || !_current || !_running)
        return;
    // Comes first because it moves both cards out of the grid into the animation layer; the child
    // count below then tells whether the last pair has been won.
    playMatchAnimation(first, second);
    _current->setScore(_current->score() + 1);
    first->model()->setModel()->playerID = _current->id();
    _grid->reset(false);
    if (_grid->numChildren() > 0) {
        _grid->setCardsEnabled(!_paused);
        beginTurn(_current);
    } else {
        endGame();
    }
}

// Reached from the turn clock as well as from waited(). After the game has ended it does nothing,
// so a late clock can't open another turn.
void GameView::endTurn()
{
    if (!_running)
        return;
    dropWaiting();
    _grid->reset(true);
    _grid->setCardsEnabled(!_paused);
    const int next = _current ? _current->id() + 1 : 0;
    // Hidden frames belong to no player in the game. With two players and four frames made, the
    // turn after id 1 finds frame 2 hidden and goes back to the first.
    const bool shown = next < int(_frames.size()) && _frames.at(std::size_t(next))->visible();
    beginTurn(shown ? _frames.at(std::size_t(next)) : _frames.front());
}

void GameView::playMatchAnimation(const Ref<MemoryCard>& first, const Ref<MemoryCard>& second)
{
    first->prepareForScoreAnimation();
    second->prepareForScoreAnimation();
    // Held for the landing two seconds later, by which time _current may be another player.
    const Ref<PlayerFrame> winner = _current;
    const auto [to1, to2] = winner->reservedPoints(first, second);
    for (const auto& card : {first, second}) {
        // From the grid's coordinates to the view's, in which the animation layer lies, so the
        // cards don't jump as they change parent.
        card->setPosition(card->position() + _grid->position());
        _animationLayer->addChild(card);
    }
    const auto timeline = make<Timeline>();
    const auto land = [this, winner](const Ref<MemoryCard>& card) {
        return Callback<void()>{this, [winner, card] { winner->addAndPositionCard(card); }};
    };
    const auto size = PlayerFrame::CARD;
    // Each card grows for a second and then flies for one, the second card 100 ms behind the
    // first. Its x and y are eased differently, which bends the path, and the two cards have the
    // easings swapped, so they curve in different ways.
    timeline->to(0s, first, 1s, {.scale = 1.2, .aboutCenter = true, .ease = Ease::cubicIn});
    timeline->to(1s, first, 1s, {.x = to1.x(), .ease = Ease::cubicIn});
    timeline->to(1s, first, 1s,
                 {.y = to1.y(), .width = size, .height = size, .ease = Ease::cubicOut, .onComplete = land(first)});
    timeline->to(100ms, second, 1s, {.scale = 1.2, .aboutCenter = true, .ease = Ease::cubicIn});
    timeline->to(1100ms, second, 1s, {.x = to2.x(), .ease = Ease::cubicOut});
    // The second card lands last, at 2.1 seconds, so its landing also takes the timeline off the
    // list of running animations.
    const auto secondLanded = [this, winner, second, timeline] {
        winner->addAndPositionCard(second);
        std::erase(_matchAnimations, timeline);
    };
    timeline->to(
        1100ms, second, 1s,
        {.y = to2.y(), .width = size, .height = size, .ease = Ease::cubicIn, .onComplete = {this, secondLanded}});
    // Listed so that stop() and destroy() can end a flight midway.
    _matchAnimations.push_back(timeline);
}

// Gives a pair to a player at once, without the flight, and counts it in the score. A player id
// without a frame is ignored.
void GameView::addToPlayer(MemoryCard& first, MemoryCard& second, int player)
{
    if (player < 0 || player >= int(_frames.size()))
        return;
    const auto& frame = _frames.at(std::size_t(player));
    const Ref<MemoryCard> one{&first}, two{&second};
    one->prepareForScoreAnimation();
    two->prepareForScoreAnimation();
    const auto [to1, to2] = frame->reservedPoints(one, two);
    for (const auto& [card, to] : {std::pair{one, to1}, {two, to2}}) {
        Tween::killTweensOf(card);
        // Placed at the reserved point in the view's coordinates first, as addAndPositionCard()
        // expects.
        card->setPosition(to);
        frame->addAndPositionCard(card);
    }
    frame->setScore(frame->score() + 1);
}

// Ends play when the last pair is won or the game clock runs out. The tool is told last, when the
// flags are set and the ceremony is under way.
void GameView::endGame()
{
    // A step still waiting must not fire into the ceremony; a pair picked but not yet scored goes
    // uncounted.
    dropWaiting();
    if (useTime()) {
        _turnBar->stopTimer();
        _gameBar->stopTimer();
    }
    _grid->setCardsEnabled(false);
    addChild(_reward);
    _reward->animate();
    _running = false;
    _finished = true;
    tweenCupToWinner();
    if (const Ref<OpenMemoryDocClass_597> tool{_tool})
        tool->gameFinished();
}

// Sends a cup to every player with the best score, so a tie gives several: scores of 3, 5 and 5
// bring two cups. If nobody has scored, all players share the best score of 0.
void GameView::tweenCupToWinner()
{
    const Ref<OpenMemoryDocClass_597> tool{_tool};
    const int players = std::min(int(_frames.size()), tool->settings()->values.players);
    int best = 0;
    for (int i = 0; i < players; ++i)
        best = std::max(best, _frames.at(std::size_t(i))->score());
    std::vector<Ref<PlayerFrame>> winners;
    for (int i = 0; i < players; ++i) {
        if (_frames.at(std::size_t(i))->score() == best)
            winners.push_back(_frames.at(std::size_t(i)));
    }
    if (_cupTimeline)
        _cupTimeline->kill();
    _cupTimeline = make<Timeline>();
    for (std::size_t k = 0; k < winners.size(); ++k) {
        const auto& frame = winners.at(k);
        const auto cup = addChild(tool->assetLibrary->instanceSprite("openMemoryCup"));
        cup->setPosition(MIDDLE);
        cup->setAlpha(0);
        cup->setVisible(false);
        _cups.push_back(cup);
        // Cups follow one another a second apart: the first appears at 3 seconds and the next at
        // 4, each growing for a second and flying for one.
        const Duration at = std::chrono::seconds(3 + k);
        _cupTimeline->to(at, cup, 1s, {.scale = 2, .autoAlpha = 1, .aboutCenter = true, .ease = Ease::cubicIn});
        // The cup goes to the side of the frame that faces the middle: the right edge for the left
        // column, the left edge for the right one.
        const double x = frame->x() < MIDDLE.x() ? frame->x() + PlayerFrame::WIDTH : frame->x();
        const double y = frame->y() < MIDDLE.y() ? frame->y() + PlayerFrame::WIDTH : frame->y() + 10;
        _cupTimeline->to(at + 1s, cup, 1s, {.x = x, .ease = Ease::cubicIn});
        _cupTimeline->to(at + 1s, cup, 1s, {.y = y, .scale = 1, .ease = Ease::cubicOut});
    }
    // One second after the last cup lands: with two winners that landing is at 6 seconds, and this
    // call comes at 7.
    _cupTimeline->call(std::chrono::seconds(5 + winners.size()), {this, [this] { _reward->showGuy(); }});
}

// Returns to the start screen from any point of a game: waiting step, flights, won cards, clocks
// and ceremony are all ended, and the overlay shows again.
void GameView::stop()
{
    dropWaiting();
    // Killed before the cards are destroyed, or a landing could still put a destroyed card into a
    // frame.
    for (const auto& animation : std::exchange(_matchAnimations, {}))
        animation->kill();
    // Cards in mid-flight are children of this layer and no longer of the grid, so they are
    // destroyed here.
    for (const auto& card : _animationLayer->children()) {
        if (const auto flying = card.as<MemoryCard>())
            flying->destroy();
    }
    _animationLayer->removeChildren();
    for (const auto& frame : _frames)
        frame->clear();
    _grid->update();
    _grid->setCardsEnabled(false);
    _running = _finished = _paused = false;
    _overlay->setVisible(true);
    if (useTime()) {
        _turnBar->stopTimer(true);
        _gameBar->stopTimer(true);
    }
    if (_cupTimeline)
        _cupTimeline->kill();
    _cupTimeline.reset();
    _reward->hide();
    _reward->removeFromParent();
    for (const auto& cup : std::exchange(_cups, {}))
        cup->removeFromParent();
}

// Halts clocks, cards and the delay, but leaves _waiting as it is, since resume() needs it to take
// up the step again. Flights already begun go on to their end.
void GameView::pause()
{
    _paused = true;
    if (useTime()) {
        _turnBar->pauseTimer();
        _gameBar->pauseTimer();
    }
    _grid->setCardsEnabled(false);
    if (_delay)
        _delay->kill();
    _delay.reset();
}

void GameView::resume()
{
    if (!_paused)
        return;
    _paused = false;
    if (!_running)
        return;
    if (useTime()) {
        _gameBar->continueTimer();
        // While a step is waiting, cardsPicked() has already stopped the turn clock; the next turn
        // starts it anew.
        if (_waiting == Waiting::None)
            _turnBar->continueTimer();
    }
    // The delay starts over in full: a match paused after 0.9 seconds waits another whole second.
    // The cards stay locked until that step has been carried out.
    if (_waiting != Waiting::None)
        wait(_waiting);
    else
        _grid->setCardsEnabled(true);
}

void GameView::setVisible(bool visible)
{
    Sprite::setVisible(visible);
    // The bar may not exist yet when this is called, and it shows only if the view does and time
    // is in use.
    if (_gameBar)
        _gameBar->setVisible(visible && useTime());
}

void GameView::destroy()
{
    // Pending steps and animations end first, as their callbacks use the frames and cards taken
    // down below.
    dropWaiting();
    for (const auto& animation : std::exchange(_matchAnimations, {}))
        animation->kill();
    if (_cupTimeline)
        _cupTimeline->kill();
    for (const auto& frame : _frames)
        frame->destroy();
    _frames.clear();
    _current.reset();
    // Both bars are removed by hand, because removeChildren() below doesn't reach the one in the
    // tool's menu.
    for (const auto& bar : {_turnBar, _gameBar}) {
        if (bar) {
            bar->destroy();
            bar->removeFromParent();
        }
    }
    if (_grid)
        _grid->destroy();
    if (_reward)
        _reward->destroy();
    _cups.clear();
    removeChildren();
    _deck.reset();
}

} // namespace vistrel::openMemory
