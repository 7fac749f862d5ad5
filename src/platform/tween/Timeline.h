#pragma once

#include "platform/tween/Tween.h"

namespace vistrel {

/// Tweens and calls placed at given times from its start, which it ends as a whole:
/// `timeline->to(0.1s, card, 1s, {.scale = 1.2, .aboutCenter = true}); timeline->call(5s, {this, &X::showGuy});`
/// Each tween reads its start values when its time comes. It holds its targets and callbacks' owners until it ends.
class Timeline final : public virtual Object {
public:
    explicit Timeline(const Callback<void()>& onComplete = {});

    void to(Duration at, const Ref<Object>& target, Duration duration, const TweenOptions& options);
    void call(Duration at, Callback<void()> callback);

    /// Whether anything is still to come.
    bool isRunning() const { return !_tweens.empty(); }
    /// Stops everything where it is; nothing more is called.
    void kill();
    /// Brings every tween to its end and makes the calls not made yet, in their order, then onComplete.
    void complete();
    void destroy() override { kill(); }

private:
    void ended(const Ref<Tween>& tween);
    void endSoon();

    double _startTime;
    std::vector<std::pair<double, Ref<Tween>>> _tweens;
    Callback<void()> _onComplete;
};

} // namespace vistrel
