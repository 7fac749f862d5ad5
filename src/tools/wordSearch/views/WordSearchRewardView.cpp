/*
 * Builds the reward scene out of a white veil, a clip from the asset library and a curved label,
 * and animates it in with tweens. The constructor starts everything: growth, then leaves, then an
 * endless blink on a timer. The way out is hideRewardScreen, which plays the growth backwards and
 * ends in destroy; destroy can also be called directly to skip that animation.
 */
#include "tools/wordSearch/views/WordSearchRewardView.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/tween/Tween.h"
#include "tools/wordSearch/WordSearchDocClass_459.h"
#include "tools/wordSearch/views/WordSearchPuzzleView.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdCurvedLabel.h"

namespace vistrel::wordsearch {

WordSearchRewardView::WordSearchRewardView(WordSearchPuzzleView& puzzle)
{
    WordSearchDocClass_459& tool = puzzle.doc();
    _sprOverlay = addChild(make<Sprite>());
    DrawRoundedBox::doDraw(_sprOverlay->graphics(), {-424, -226.5, 848, 453},
                           {.color = BaseStyles::colorWhite,
                            .borderWidth = 1,
                            .fillColor = BaseStyles::colorWhite,
                            .rounding = BaseStyles::cornerStyle2,
                            .fillAlpha = 0.5});
    _sprOverlay->setAlpha(0);
    _sprReward = addChild(tool.assetLibrary->instanceClip("wordsearch_459_reward"));
    _sprReward->setMouseEnabled(false);
    _sprReward->setMouseChildren(false);
    // The label is a child of the plant, so it scales up and down with it and needs no tween of
    // its own.
    _curvedLabel = _sprReward->addChild(make<ZdCurvedLabel>(
        tool.language()->get("congratulations") + ' ', 360, true,
        TextFormat{.font = BaseStyles::defaultFontRegular, .size = 20, .color = BaseStyles::colorWhite, .bold = true}));
    _curvedLabel->setPosition(0, -243);
    _curvedLabel->draw();
    _sprReward->setScale(0);
    Tween::to(_sprReward, 700ms, {.scale = 1});
    Tween::to(_sprOverlay, 700ms, {.alpha = 1});
    growLeaves();
    blink(true);
}

void WordSearchRewardView::growLeaves()
{
    // The first pair waits out the plant's own 700 ms of growth. Each further pair starts 100 ms
    // later, so pair 3 starts at 900 ms.
    Duration delay = 700ms;
    for (int n = 1; n <= LEAF_PAIRS; ++n) {
        const auto right = _sprReward->getChildByName(QStringLiteral("leafRight%1").arg(n));
        const auto left = _sprReward->getChildByName(QStringLiteral("leafLeft%1").arg(n));
        // A pair with a missing leaf is skipped before the delay is raised, so it leaves no gap in
        // the rhythm.
        if (!right || !left)
            continue;
        for (const auto& leaf : {right, left}) {
            leaf->setScale(0);
            Tween::to(leaf, 200ms, {.scale = 1, .delay = delay});
        }
        delay += 100ms;
    }
}

void WordSearchRewardView::blink(bool closed)
{
    if (const auto eye = _sprReward ? _sprReward->getChildByName("eye") : nullptr)
        eye->setVisible(closed);
    // Each call books the opposite state: the eye clip shows for 300 ms, then hides for 2000 ms.
    // The newest id is kept so that destroy can stop the chain.
    _rewardTimerId = TimerUtils::instance().addTimedFunction({this, [this, closed](double) { blink(!closed); }},
                                                             {.interval = closed ? 300ms : 2000ms});
}

void WordSearchRewardView::hideRewardScreen()
{
    setMouseChildren(false);
    Tween::to(_sprOverlay, 700ms, {.alpha = 0});
    Tween::to(_sprReward, 700ms, {.scale = 0, .onComplete = {this, &WordSearchRewardView::destroy}});
}

void WordSearchRewardView::destroy()
{
    // The timer and the tweens refer to this view and its children, so they are stopped before the
    // references are dropped.
    TimerUtils::instance().removeFunction(std::exchange(_rewardTimerId, 0));
    if (_sprReward) {
        for (const auto& child : _sprReward->children())
            Tween::killTweensOf(child);
        Tween::killTweensOf(_sprReward);
    }
    if (_sprOverlay)
        Tween::killTweensOf(_sprOverlay);
    destroyAndReset(_curvedLabel);
    _sprOverlay.reset();
    _sprReward.reset();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel::wordsearch
