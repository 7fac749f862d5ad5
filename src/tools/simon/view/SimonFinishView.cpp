/*
 * Presents the winners one at a time as a chain of tweens. showWinners clears what an earlier
 * showing left behind and fills a queue; nextWinner takes one player from it, and the end of that
 * cup's flight calls nextWinner again. An empty queue fades the label out and leads to showGuy.
 */
#include "tools/simon/view/SimonFinishView.h"

#include "platform/tween/Tween.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double WIDTH = 850;
constexpr double BOARD_TOP = 63;
constexpr double BOARD_HEIGHT = 405;
constexpr QPointF CUP_START{425, 280};
constexpr double LABEL_TOP = 170;
constexpr QPointF GUY_AT{326, 166};

} // namespace

SimonFinishView::SimonFinishView(const Ref<AssetLibraryLoader>& assets) : _assets(assets)
{
    const auto background = addChild(_assets->instanceSprite("simon_finishBackground"));
    background->setPosition(std::floor((WIDTH - background->width()) / 2),
                            std::floor(BOARD_TOP + (BOARD_HEIGHT - background->height()) / 2));
    _label = addChild(make<ZdLabelSizeColor>());
}

bool SimonFinishView::showWinners(const std::vector<int>& players, const QStringList& names)
{
    if (players.empty())
        return false;
    // An earlier showing may still be in mid-flight. Stopping its tweens before the cups go keeps
    // its completion callbacks from advancing the new queue.
    for (const auto& cup : _cups) {
        Tween::killTweensOf(cup);
        cup->removeFromParent();
    }
    _cups.clear();
    if (_finishGuy) {
        Tween::killTweensOf(_finishGuy);
        _finishGuy->removeFromParent();
    }
    Tween::killTweensOf(_label);
    _label->setText({});
    _label->setY(LABEL_TOP);
    _label->setAlpha(1);
    _winners = players;
    _names = names;
    setVisible(true);
    setAlpha(0);
    Tween::killTweensOf(this);
    Tween::to(this, 0.5s, {.alpha = 1});
    nextWinner();
    return true;
}

void SimonFinishView::nextWinner()
{
    if (_winners.empty()) {
        Tween::to(_label, 0.4s, {.alpha = 0, .onComplete = {this, &SimonFinishView::showGuy}});
        return;
    }
    const int player = _winners.front();
    // The queue shrinks before the animation starts, so the callback at the end finds the next
    // winner at the front.
    _winners.erase(_winners.begin());
    const auto cup = addChild(_assets->instanceSprite("simon_cup"));
    cup->setPosition(CUP_START);
    cup->setScale(0);
    _cups.push_back(cup);
    _label->setText(_names.value(player));
    _label->setX(std::floor((WIDTH - _label->width()) / 2));
    _label->setY(LABEL_TOP);
    // The resting place and the name go by player number, not by the order of winning: player 2
    // flies to (162, 351) even as the first in the queue. A number above 3 would make at() throw.
    const QPointF rest = WINNER_POSITIONS.at(std::size_t(player));
    Tween::to(cup, 0.8s,
              {.scale = 0.8, .onComplete = {this, [this, cup, rest] {
                                                Tween::to(cup, 1s,
                                                          {.x = rest.x(),
                                                           .y = rest.y(),
                                                           .scale = 0.6,
                                                           .onComplete = {this, &SimonFinishView::nextWinner}});
                                            }}});
}

void SimonFinishView::showGuy()
{
    // The figure is created once and kept; showWinners takes it off the view, so it has to be
    // added again here.
    if (!_finishGuy)
        _finishGuy = _assets->instanceSprite("simon_guy");
    addChild(_finishGuy);
    _finishGuy->setPosition(GUY_AT);
    _finishGuy->setAlpha(0);
    Tween::to(_finishGuy, 0.4s, {.alpha = 1});
}

void SimonFinishView::destroy()
{
    // The tweens are stopped before the references are let go, since their callbacks use this view
    // and its assets.
    Tween::killTweensOf(this);
    for (const auto& cup : _cups)
        Tween::killTweensOf(cup);
    if (_label)
        Tween::killTweensOf(_label);
    if (_finishGuy)
        Tween::killTweensOf(_finishGuy);
    _winners.clear();
    _cups.clear();
    _finishGuy.reset();
    _assets.reset();
    removeChildren();
}

} // namespace vistrel
