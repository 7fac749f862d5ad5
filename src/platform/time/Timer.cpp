/*
 * Chains one delayed call after another and turns each into a TIMER event. A nonzero call id is
 * what counts as running, so whatever cancels the call must clear the id too.
 */
#include "platform/time/Timer.h"

namespace vistrel {

Timer::Timer(Duration delay, int repeatCount) : _delay(delay), _repeatCount(repeatCount) {}

Timer::~Timer()
{
    stop();
}

void Timer::start()
{
    if (running())
        return;
    _due = double(Clock::millis());
    schedule();
}

void Timer::stop()
{
    if (running())
        EventLoop::cancel(std::exchange(_call, 0));
}

void Timer::reset()
{
    stop();
    _currentCount = 0;
}

void Timer::setDelay(Duration delay)
{
    _delay = delay;
    if (running()) {
        stop();
        start();
    }
}

void Timer::schedule()
{
    const double interval = _delay.count() > 1 ? _delay.count() : 1;
    const auto now = double(Clock::millis());
    // Keeps to the beat if it can: at 100 ms, a tick due at 200 that comes at 230 is followed at
    // 300, but one that comes at 350 is followed at 450.
    _due = _due + interval > now ? _due + interval : now + interval;
    // The destructor cancels the call, which therefore need not hold the timer.
    _call = EventLoop::delayedCall(Duration(_due - now), {unowned, [this] { tick(); }});
}

void Timer::tick()
{
    ++_currentCount;
    // Comes before the listeners, so that a stop() or setDelay() from one of them finds the next
    // call and cancels it.
    schedule();
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (_repeatCount > 0 && _currentCount >= _repeatCount) {
        stop();
        dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
    }
}

} // namespace vistrel
