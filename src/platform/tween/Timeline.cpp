#include "platform/tween/Timeline.h"

#include "platform/time/Clock.h"

namespace vistrel {

Timeline::Timeline(const Callback<void()>& onComplete)
    : _startTime(double(Clock::millis())), _onComplete(onComplete.held())
{}

void Timeline::to(Duration at, const Ref<Object>& target, Duration duration, const TweenOptions& options)
{
    TweenOptions placed = options;
    // Counted from the timeline's start, whenever this is added.
    placed.delay = std::max(0.0, _startTime + at.count() - double(Clock::millis())) * 1ms;
    auto shared = std::make_shared<Ref<Tween>>();
    placed.onComplete = {this, [this, shared, own = options.onComplete.held()] {
                             own();
                             ended(*shared);
                         }};
    *shared = Tween::to(target, duration, placed);
    if ((*shared)->isRunning())
        _tweens.emplace_back(at.count(), *shared);
    else if (_tweens.empty())
        endSoon();
}

void Timeline::endSoon()
{
    // What was due at once is done, and nothing else is placed yet: the timeline ends on the next frame, unless more
    // comes by then.
    auto marker = std::make_shared<Ref<Tween>>();
    *marker = Tween::to(this, 0s, {.delay = 1ms, .onComplete = {this, [this, marker] { ended(*marker); }}});
    _tweens.emplace_back(0.0, *marker);
}

void Timeline::call(Duration at, Callback<void()> callback)
{
    to(at, this, 0s, {.onComplete = std::move(callback)});
}

void Timeline::ended(const Ref<Tween>& tween)
{
    if (std::erase_if(_tweens, [&](const auto& entry) { return entry.second == tween; }) > 0 && _tweens.empty())
        std::exchange(_onComplete, {})();
}

void Timeline::kill()
{
    _onComplete = {};
    for (const auto& [at, tween] : std::exchange(_tweens, {}))
        tween->kill();
}

void Timeline::complete()
{
    auto pending = _tweens;
    std::ranges::stable_sort(pending, {}, &std::pair<double, Ref<Tween>>::first);
    for (const auto& [at, tween] : pending)
        tween->complete();
}

} // namespace vistrel
