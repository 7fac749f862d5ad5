#pragma once

#include "platform/display/Sprite.h"
#include "platform/time/Timer.h"

namespace vistrel {

struct digitalTimerEvent final : Event {
    static constexpr EventType<digitalTimerEvent> DIGITALTIMERCHANGED{"digitalTimerChanged"};
    enum class Type { Running, Stopped };

    digitalTimerEvent(Type kind, int seconds, double share)
        : Event(DIGITALTIMERCHANGED), digitalTimerEventType(kind), timeInSeconds(seconds), percentagePassed(share)
    {}

    Type digitalTimerEventType;
    /// What is left.
    int timeInSeconds;
    /// From 0 to 1.
    double percentagePassed;
};

/// Makes a drawn clock of up to 9:59:59 a countdown that follows the wall clock's seconds. The clip has the children
/// of "digitalTimer_clip" in the timers' shared library; its spinner buttons show while the count does not run.
class digitalTimer final : public Sprite {
public:
    explicit digitalTimer(const Ref<Sprite>& clip);

    /// What is left now becomes the whole.
    void startTimer();
    void togglePause();
    /// Goes to 0, without an event.
    void stopTimer();
    /// Stops, with the time of the last start.
    void backToBegin();
    void setNewTime(int hours, int minutes, int seconds);
    /// Wraps round like a time of day.
    void addToTime(int seconds);
    double getCurrentPassedPercentage() const { return _startTime > 0 ? 1 - _exactTime / _startTime : 1; }
    void destroy() override { _ticker->stop(); }

    /// Whether it reports twice a second, or only when a second has passed.
    bool updateOnEveryTick = true;

private:
    void setSeconds(int seconds);
    void setPolling(bool on);
    void poll();
    void redraw();

    Ref<Sprite> _clip;
    std::vector<Ref<DisplayObject>> _spinners;
    Ref<Timer> _ticker = make<Timer>(500ms);
    int _seconds = 0;
    double _exactTime = 0;
    int _startTime = 0;
    int _wallSecond = 0;
    bool _paused = false;
};

} // namespace vistrel
