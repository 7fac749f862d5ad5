#pragma once

#include "platform/object/Callback.h"
#include "platform/time/Clock.h"

namespace vistrel {

class EventDispatcher;

/// The turns of the program. Each call runs guarded, and holds its owner until it has run or is cancelled.
class EventLoop {
public:
    using CallId = std::uint64_t;

    /// Runs the call on a later turn, without any clock time having to pass.
    static void post(const Callback<void()>& call);
    /// Runs the call once after the delay.
    static CallId delayedCall(Duration delay, const Callback<void()>& call);
    /// Runs the call at the start of the given number of frames from now.
    static CallId delayedFrames(int frames, const Callback<void()>& call);
    static void cancel(CallId id);
    /// Cancels the posted and delayed calls that equal this one.
    static void cancel(const Callback<void()>& call);
    /// Cancels every posted and delayed call of that owner.
    static void cancelAll(const Object* owner);

    /// Runs `work` on another thread and then `done` on a turn of this one. The work must touch no Object: it takes
    /// copies and leaves its result in something that it shares with `done`. Idle work gets the processor only while
    /// nothing else wants it, so that it never slows the board down.
    enum class Urgency { Usual, Idle };
    static void runInBackground(std::function<void()> work, const Callback<void()>& done,
                                Urgency urgency = Urgency::Usual);

    /// Marks a turn that the system starts: input, a reply, a media notice. Unowned objects are freed only while no
    /// turn is open, which keeps them alive under a system dialog's own loop too.
    class Turn {
    public:
        Turn();
        Turn(const Turn&) = delete;
        ~Turn();
    };

    /// Held by a request or job for as long as its answer is outstanding, so that tests can stop the clock for it.
    class Work {
    public:
        Work();
        Work(const Work&) = delete;
        ~Work();
    };
    static int pendingWork();

    /// Runs what is due by the clock: posted calls, delayed calls and a frame. Gives whether there was anything.
    static bool runDue();
    /// The clock time at which something is due next.
    static std::int64_t nextDue();
    /// Lets the system's event loop drive runDue() in real time, until quit().
    static int exec();
    static void quit();
    /// Has shutDown() call `letGo` if its owner still lives then: for something that holds itself until an answer that
    /// will not come once the program ends, such as a request under way.
    static void atShutDown(const Callback<void()>& letGo);
    /// Drops everything that is waiting and waits for background work, before the program ends.
    static void shutDown();
};

/// The frame clock. A frame runs frame-counted calls, the tickers, ENTER_FRAME listeners, then paints.
class Frames {
public:
    static double rate();
    static void setRate(double framesPerSecond);
    static std::int64_t count();
    /// Calls the ticker in every frame before ENTER_FRAME, for as long as its owner lives.
    static void addTicker(const Callback<void()>& ticker);
    static void removeTicker(const Callback<void()>& ticker);

private:
    friend class EventDispatcher;
    friend class EventLoop;

    static void subscribe(EventDispatcher& dispatcher);
    static std::int64_t nextDue();
    static void run();
};

} // namespace vistrel
