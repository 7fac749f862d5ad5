/*
 * Checks when and how often frame events, timers and delayed calls run. The tests move time
 * forward themselves, so the expected counts are exact. Callbacks write to local counters or logs
 * that are read afterwards.
 */
#include "platform/time/Timer.h"
#include "support/StageTest.h"

using namespace vistrel;

namespace {

class TimeTest : public StageTest {};

TEST_F(TimeTest, FramesReachObjectsOffTheStageAtTheCurrentRate)
{
    int frames = 0;
    const auto sprite = make<Sprite>();
    sprite->addEventListener(Event::ENTER_FRAME, {unowned, [&] { ++frames; }});
    advance(1s);
    EXPECT_EQ(frames, 30);
    stage->setFrameRate(60);
    advance(1s);
    EXPECT_EQ(frames, 90);
}

TEST_F(TimeTest, ATimerSkipsMissedTicksAndCompletes)
{
    bool complete = false;
    const auto timer = make<Timer>(100ms, 4);
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, {unowned, [&] { complete = true; }});
    timer->start();
    advance(250ms);
    // The clock jumps 5 s past the two ticks already made, and settling adds one tick, not the
    // fifty that fell due.
    Clock::advance(5000);
    settle();
    EXPECT_EQ(timer->currentCount(), 3);
    advance(1s);
    EXPECT_EQ(timer->currentCount(), 4);
    EXPECT_TRUE(complete);
}

TEST_F(TimeTest, DelayedCallsAreCancelledByIdentityAndSurviveAFault)
{
    QString log;
    const Callback<void()> cancelled{unowned, [&] { log += "x"; }};
    EventLoop::delayedCall(10ms, cancelled);
    EventLoop::delayedFrames(1, cancelled);
    EventLoop::delayedCall(10ms, [] { Ref<Sprite>()->x(); });
    EventLoop::delayedFrames(2, {unowned, [&] { log += "b"; }});
    EventLoop::delayedCall(10ms, {unowned, [&] { log += "a"; }});
    // One cancel takes back both the timed and the frame call, since they share this callback.
    EventLoop::cancel(cancelled);
    advanceFrames(2);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(takeUncaughtErrors().size(), 1);
}

} // namespace
