/*
 * Measures time by clock readings instead of counting frames: on ENTER_FRAME, tick takes the
 * milliseconds since the last reading, moves the count with advance and then reports through the
 * callbacks. The listener is added only if the timer is both counting and switched on, and
 * activateListeners takes a fresh reading whenever it is called. saveState and loadState carry the
 * running numbers, but not the custom period or the callbacks.
 */
#include "tools/timers/TimerBase.h"

#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <limits>

namespace vistrel {

namespace {

constexpr int SECOND = 1000, MINUTE = 60 * SECOND, HOUR = 60 * MINUTE;

int saturated(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void TimerBase::setSpan(int milliseconds, Direction direction)
{
    _span = milliseconds;
    _direction = direction;
    rewind();
}

void TimerBase::rewind()
{
    _current = _direction == Direction::Down ? _span : 0;
    _towardsSecond = _towardsMinute = _towardsHour = _towardsCustom = 0;
}

void TimerBase::startCounting()
{
    // Must be set first, since activateListeners adds the listener only when _counting is true.
    _counting = true;
    activateListeners(true);
}

void TimerBase::stopCounting()
{
    _counting = false;
    activateListeners(false);
}

int TimerBase::percentage() const
{
    // 64 bits keep used * 100 from overflowing an int, which it would from about six hours on.
    // Counting down with 30000 of 90000 ms left, 60000 * 100 / 90000 gives 66.
    const std::int64_t used = _direction == Direction::Down ? std::int64_t(_span) - _current : _current;
    return _span > 0 ? int(std::clamp<std::int64_t>(used * 100 / _span, 0, 100)) : 0;
}

void TimerBase::activateListeners(bool state)
{
    _lastReading = Clock::millis();
    setEventListener(state && _counting, Event::ENTER_FRAME, {this, &TimerBase::tick});
}

void TimerBase::tick()
{
    const std::int64_t now = Clock::millis();
    _elapsed = saturated(now - std::exchange(_lastReading, now));
    advance();
    _options.onTick(_current, percentage());
    accumulate(_towardsSecond, SECOND, _options.onSecond);
    accumulate(_towardsMinute, MINUTE, _options.onMinute);
    accumulate(_towardsHour, HOUR, _options.onHour);
    // advance may have ended the count, and then the custom tick is forced even if its period is
    // not full.
    accumulate(_towardsCustom, _customPeriod, _options.onCustomTick, !_counting);
}

void TimerBase::advance()
{
    const bool down = _direction == Direction::Down;
    const std::int64_t next = std::int64_t(_current) + (down ? -_elapsed : _elapsed);
    // Landing exactly on the end does not finish the count; the next frame in which time passes
    // does.
    if (down ? next >= 0 : next <= _span) {
        _current = int(next);
        return;
    }
    stopCounting();
    if (down)
        _current = 0;
    _towardsSecond = _towardsMinute = _towardsHour = 0;
    _options.onFinish();
}

void TimerBase::accumulate(int& gathered, int period, const Tick& callback, bool force)
{
    // What exceeds the period is kept: 990 + 16 = 1006 reports a second and leaves 6. With a
    // period of 0 nothing is taken off, so the sum grows until saturated stops it.
    gathered = saturated(std::int64_t(gathered) + _elapsed);
    if (gathered <= period && !force)
        return;
    gathered -= period;
    callback(_current, percentage());
}

QJsonObject TimerBase::saveState() const
{
    return {{"startOrEndTimeInMillis", _span},
            {"currentTimeInMillis", _current},
            {"elapsedMillisSinceLastTick", _elapsed},
            {"countDirection", int(_direction)},
            {"isCounting", _counting},
            {"secondMillisTick", _towardsSecond},
            {"minutesMillisTick", _towardsMinute},
            {"hoursMillisTick", _towardsHour},
            {"customMillisTick", _towardsCustom}};
}

void TimerBase::loadState(const QJsonObject& state)
{
    for (const auto& [key, field] : {std::pair{"startOrEndTimeInMillis", &_span},
                                     {"currentTimeInMillis", &_current},
                                     {"elapsedMillisSinceLastTick", &_elapsed},
                                     {"secondMillisTick", &_towardsSecond},
                                     {"minutesMillisTick", &_towardsMinute},
                                     {"hoursMillisTick", &_towardsHour},
                                     {"customMillisTick", &_towardsCustom}}) {
        if (state.contains(key))
            *field = std::max(toInt(state[key]), 0);
    }
    // A number other than that of Up counts as Down.
    if (state.contains("countDirection"))
        _direction = toInt(state["countDirection"]) == int(Direction::Up) ? Direction::Up : Direction::Down;
    if (state.contains("isCounting"))
        _counting = toBool(state["isCounting"]);
    if (!_counting)
        stopCounting();
}

void TimerBase::destroy()
{
    stopCounting();
    _options = {};
}

} // namespace vistrel
