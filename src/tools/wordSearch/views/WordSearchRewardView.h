#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/time/TimerUtils.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MovieClip;
class ZdCurvedLabel;

namespace wordsearch {

class WordSearchPuzzleView;

/// The celebration when the last word is found: a veil over the board, a plant that grows with a curved
/// congratulation on it, sprouts its leaves pair by pair and blinks until it is closed.
class WordSearchRewardView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr int LEAF_PAIRS = 23;

    explicit WordSearchRewardView(WordSearchPuzzleView& puzzle);

    /// Shrinks away, then lets go.
    void hideRewardScreen();
    void destroy() override;

    const Ref<MovieClip>& reward() const { return _sprReward; }
    const Ref<Sprite>& overlay() const { return _sprOverlay; }

private:
    void blink(bool closed);
    void growLeaves();

    Ref<Sprite> _sprOverlay;
    Ref<MovieClip> _sprReward;
    Ref<ZdCurvedLabel> _curvedLabel;
    TimerUtils::Id _rewardTimerId = 0;
};

} // namespace wordsearch
} // namespace vistrel
