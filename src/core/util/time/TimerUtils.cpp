/*
 * A shared scheduler that calls functions on each frame or at timed intervals. Added functions are
 * kept under ids, and step() runs on the frame event: it calls the timed functions that are due,
 * earliest first, and then the frame functions. Adding, removing, pausing and resuming each end by
 * deciding anew whether the frame event is needed, so an idle scheduler does not listen.
 */
#include "core/util/time/TimerUtils.h"

#include "platform/object/UncaughtErrors.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

TimerUtils& TimerUtils::instance()
{
    static const auto scheduler = make<TimerUtils>(Key{});
    return *scheduler;
}

TimerUtils::Id TimerUtils::addFrameFunction(Callback<void()> function)
{
    _frameFunctions.emplace(++_lastId, std::move(function));
    listenWhileNeeded();
    return _lastId;
}

TimerUtils::Id TimerUtils::addTimedFunction(Callback<void(double)> function, const Timing& timing)
{
    const auto now = double(Clock::millis());
    // At least 1, because callIfDue() divides by the interval.
    const double interval = std::max(1.0, timing.interval.count());
    // A given duration overrides the repeat count; otherwise an interval of 200 with 3 repeats
    // lasts 600. When the length is shorter than the interval, the first call comes at the end of
    // the length.
    const double length = timing.duration ? timing.duration->count() : interval * std::max(1, timing.repeat);
    _timedFunctions.emplace(++_lastId, TimedFunctionObject{.function = std::move(function),
                                                           .interval = interval,
                                                           .beginTime = now,
                                                           .endTime = now + length,
                                                           .triggerTime = now + std::min(interval, length),
                                                           .reportsPause = timing.duration.has_value()});
    listenWhileNeeded();
    return _lastId;
}

bool TimerUtils::removeFunction(Id id)
{
    // Both kinds draw their ids from one counter, so an id is found in at most one of the two
    // maps.
    const bool found = _frameFunctions.erase(id) + _timedFunctions.erase(id) > 0;
    listenWhileNeeded();
    return found;
}

void TimerUtils::pauseFunction(Id id)
{
    const auto found = _timedFunctions.find(id);
    // A second pause is ignored, which keeps the moment of the first one for the resume.
    if (found == _timedFunctions.end() || found->second.pausedAt)
        return;
    auto& timed = found->second;
    timed.pausedAt = double(Clock::millis());
    listenWhileNeeded();
    if (timed.reportsPause)
        timed.function(timed.progressAt(*timed.pausedAt));
}

bool TimerUtils::resumeTimedFunction(Id id)
{
    const auto found = _timedFunctions.find(id);
    if (found == _timedFunctions.end() || !found->second.pausedAt)
        return false;
    auto& timed = found->second;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): checked above
    const double pause = double(Clock::millis()) - *std::exchange(timed.pausedAt, std::nullopt);
    // Moving begin and end alike keeps the time left: with an end at 1000, a pause at 400 and a
    // resume at 900, the end becomes 1500 and 600 remain.
    timed.beginTime += pause;
    timed.endTime += pause;
    listenWhileNeeded();
    return true;
}

void TimerUtils::step()
{
    std::erase_if(_frameFunctions, [](const auto& entry) { return !entry.second; });
    std::erase_if(_timedFunctions, [](const auto& entry) { return !entry.second.function; });

    const auto now = double(Clock::millis());
    // Ids are collected rather than references, because a function called earlier in the round may
    // remove a later one; callIfDue() looks each up again. A multimap keeps functions that share a
    // trigger time.
    std::multimap<double, Id> byTriggerTime;
    for (const auto& [id, timed] : _timedFunctions)
        byTriggerTime.emplace(timed.triggerTime, id);
    for (const auto& [time, id] : byTriggerTime)
        callIfDue(id, now);

    // Goes over a copy, as the functions may add or remove others. One removed meanwhile is
    // skipped, and one added waits for the next frame.
    for (const auto& [id, function] : std::map(_frameFunctions)) {
        if (_frameFunctions.contains(id))
            guarded(function);
    }
    // Functions that ended in this round may have been the last, and then the listener has to go.
    listenWhileNeeded();
}

void TimerUtils::callIfDue(Id id, double now)
{
    const auto found = _timedFunctions.find(id);
    if (found == _timedFunctions.end() || found->second.pausedAt || found->second.triggerTime > now)
        return;
    auto& timed = found->second;
    // Function and progress are taken out first, since the entry may be erased below or by the
    // function itself.
    const auto function = timed.function;
    const double progress = timed.progressAt(now);
    if (now >= timed.endTime) {
        // Removed before its last call, so during that call the id is already unknown to
        // removeFunction().
        _timedFunctions.erase(found);
    } else {
        // Intervals missed in a slow frame are made up by a single call. With a trigger time of
        // 100, an interval of 100 and now at 350, three intervals are added and the next call is
        // due at 400, or at the end time if that comes sooner.
        const double intervals = std::floor((now - timed.triggerTime) / timed.interval) + 1;
        timed.triggerTime = std::min(timed.endTime, timed.triggerTime + intervals * timed.interval);
    }
    guarded([&] { function(progress); });
}

void TimerUtils::listenWhileNeeded()
{
    // Paused functions do not count, so with nothing else scheduled the frame event is dropped
    // until a resume.
    const bool scheduled =
        std::ranges::any_of(_timedFunctions, [](const auto& entry) { return !entry.second.pausedAt; });
    setEventListener(scheduled || !_frameFunctions.empty(), Event::ENTER_FRAME, {this, &TimerUtils::step});
}

} // namespace vistrel
