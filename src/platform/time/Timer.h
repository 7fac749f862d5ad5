#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

class TimerEvent : public Event {
public:
    static constexpr EventType<TimerEvent> TIMER{"timer"};
    static constexpr EventType<TimerEvent> TIMER_COMPLETE{"timerComplete"};

    using Event::Event;
};

/// Dispatches TIMER at a steady interval, for ever or a number of times. Missed ticks are skipped. It runs only for
/// as long as something owns it.
class Timer final : public EventDispatcher {
public:
    explicit Timer(Duration delay, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    /// Stops and sets the count back to 0.
    void reset();
    void destroy() override { stop(); }

    bool running() const { return _call != 0; }
    int currentCount() const { return _currentCount; }
    Duration delay() const { return _delay; }
    /// A running timer starts its interval anew.
    void setDelay(Duration delay);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int count) { _repeatCount = count; }

private:
    void schedule();
    void tick();

    Duration _delay;
    int _repeatCount;
    int _currentCount = 0;
    double _due = 0;
    EventLoop::CallId _call = 0;
};

} // namespace vistrel
