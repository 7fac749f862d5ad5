#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class LanguageObject;
class OpenMemoryDocClass_597;
class Shape;
class Timeline;
class ZdLabelSizeColor;
class ZdTimeBar;

namespace openMemory {

class CardGridView;
class DeckController;
class MemoryCard;
class MemoryReward;

/// A player's corner: the name, the cards won and the score, in the player's colour while it is their turn.
class PlayerFrame final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 122, HEIGHT = 133, CARD = 28;

    PlayerFrame(int id, Rgb color, const LanguageObject& lang);

    int id() const { return _id; }
    Rgb color() const { return _color; }
    bool active() const { return _active; }
    void setActive(bool active);
    int score() const { return _score; }
    void setScore(int score);
    /// Two places in the holder for the next pair, in the coordinates of the frame's parent; the cards held move up.
    std::pair<QPointF, QPointF> reservedPoints(const Ref<MemoryCard>& first, const Ref<MemoryCard>& second);
    void addAndPositionCard(const Ref<MemoryCard>& card);
    int heldCards() const { return int(_arrCollectedCards.size()); }
    void clear();
    void destroy() override;

private:
    void drawBackground();

    int _id;
    Rgb _color;
    int _score = 0;
    bool _active = false;
    std::vector<Ref<MemoryCard>> _arrCollectedCards;
    Ref<Shape> _halo, _background;
    Ref<ZdLabelSizeColor> _label, _scoreLabel;
    Ref<Sprite> _holder;
};

/// The play screen: the cards face down on their grid, a frame for each player, and the clocks of the turn and the
/// game. Players turn two cards a turn; a pair flies to the finder, who goes on; the best scores get a cup.
class GameView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 808, HEIGHT = 408;

    GameView(OpenMemoryDocClass_597& tool, const Ref<LanguageObject>& lang, const Ref<DeckController>& deck);

    void update();
    void start(bool resetCurrentPlayer = true, int timeElapsed = 0);
    void stop();
    void pause();
    void resume();
    void setActivePlayer(int id);
    int activePlayer() const;
    int timeElapsed() const;
    void setTimeElapsed(int elapsed);
    bool running() const { return _running; }
    bool finished() const { return _finished; }
    bool paused() const { return _paused; }
    void setVisible(bool visible) override;

    const Ref<CardGridView>& grid() const { return _grid; }
    const std::vector<Ref<PlayerFrame>>& frames() const { return _frames; }
    const Ref<ZdTimeBar>& turnBar() const { return _turnBar; }
    const Ref<ZdTimeBar>& gameBar() const { return _gameBar; }
    const Ref<Sprite>& overlay() const { return _overlay; }
    const Ref<MemoryReward>& reward() const { return _reward; }
    const std::vector<Ref<Sprite>>& cups() const { return _cups; }
    void destroy() override;

private:
    enum class Waiting { None, Match, TurnEnd };

    void createPlayerFrames();
    void beginTurn(const Ref<PlayerFrame>& frame);
    void cardsPicked(MemoryCard& first, MemoryCard& second);
    void addToPlayer(MemoryCard& first, MemoryCard& second, int player);
    void wait(Waiting step);
    void waited();
    void processMatch();
    void endTurn();
    void playMatchAnimation(const Ref<MemoryCard>& first, const Ref<MemoryCard>& second);
    void endGame();
    void tweenCupToWinner();
    void dropWaiting();
    bool useTime() const;

    Weak<OpenMemoryDocClass_597> _tool;
    Ref<LanguageObject> _lang;
    Ref<DeckController> _deck;
    std::vector<Ref<PlayerFrame>> _frames;
    Ref<PlayerFrame> _current;
    bool _running = false, _finished = false, _paused = false;
    Ref<ZdTimeBar> _turnBar, _gameBar;
    Ref<CardGridView> _grid;
    Ref<Sprite> _animationLayer, _overlay;
    std::vector<Ref<Timeline>> _matchAnimations;
    Ref<MemoryReward> _reward;
    std::vector<Ref<Sprite>> _cups;
    Ref<Timeline> _cupTimeline;
    /// A match or a turn's end waits for its delay; it waits on while the game is paused.
    Waiting _waiting = Waiting::None;
    Ref<Timeline> _delay;
    Weak<MemoryCard> _pickedFirst, _pickedSecond;
};

} // namespace openMemory
} // namespace vistrel
