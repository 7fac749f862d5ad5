#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

#include <map>

namespace vistrel {

/// The scheduler of functions that run every frame, after a delay, or over a stretch of time that can be paused. It
/// works in frames, timed functions first, and forgets a function whose owner is gone.
class TimerUtils final : public EventDispatcher {
    struct Key {};

public:
    /// Counts up from 1, so 0 can stand for none.
    using Id = unsigned;

    struct Timing {
        /// The number of calls, where there is no duration.
        int repeat = 1;
        /// Before the first call and between calls. Missed intervals are skipped.
        Duration interval = 1ms;
        /// Calls go on until it is over, and once more at its end.
        std::optional<Duration> duration;
    };

    static TimerUtils& instance();
    explicit TimerUtils(Key) {}

    Id addFrameFunction(Callback<void()> function);
    /// The progress is the elapsed part of the run; the last call of a duration has at least 1.
    Id addTimedFunction(Callback<void(double progress)> function, const Timing& timing);
    /// Gives whether there was such a function. It may remove itself.
    bool removeFunction(Id id);
    /// A run with a duration reports its progress once more.
    void pauseFunction(Id id);
    /// Moves the end by the length of the pause. Gives whether the function was paused.
    bool resumeTimedFunction(Id id);

private:
    struct TimedFunctionObject {
        double progressAt(double time) const
        {
            return endTime > beginTime ? (time - beginTime) / (endTime - beginTime) : 1;
        }

        Callback<void(double)> function;
        double interval;
        double beginTime;
        double endTime;
        double triggerTime;
        bool reportsPause;
        std::optional<double> pausedAt;
    };

    void step();
    void callIfDue(Id id, double now);
    void listenWhileNeeded();

    std::map<Id, Callback<void()>> _frameFunctions;
    std::map<Id, TimedFunctionObject> _timedFunctions;
    Id _lastId = 0;
};

} // namespace vistrel
