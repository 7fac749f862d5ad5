/*
 * Checks work spread over frames and functions called by time, on a clock that the tests move
 * themselves. Slicer notes the frame in which each item of a job ran; Scheduler collects the
 * progress passed to its callback. From these lists the tests read budgets, replaced jobs, pauses
 * and missed intervals.
 */
#include "core/util/time/AsyncUtil.h"
#include "core/util/time/TimerUtils.h"
#include "support/StageTest.h"

namespace vistrel {

namespace {

using testing::ElementsAre;

struct Slicer : StageTest {
    void start(int items, int millisEach)
    {
        slicer->createGreenThread({.process = {unowned,
                                               [=, this] {
                                                   frames.push_back(Frames::count() - firstFrame);
                                                   // Makes the item seem to take this long within its
                                                   // frame, without a real wait.
                                                   Clock::advance(millisEach);
                                               }},
                                   .itemCount = items,
                                   .onComplete = {unowned, [this] { ++completions; }}});
    }

    Ref<AsyncUtil> slicer = make<AsyncUtil>();
    // Taken before the test body runs, so the first frame after it counts as 1.
    std::int64_t firstFrame = Frames::count();
    /// The frame in which each item ran.
    std::vector<std::int64_t> frames;
    int completions = 0;
};

TEST_F(Slicer, StartsInTheNextFrameAndKeepsToItsBudget)
{
    start(5, 40);
    EXPECT_TRUE(frames.empty());
    advance(1s);
    // The budget still allows an item after 80 ms but none after 120 ms, so three run in frame 1
    // and two in frame 2.
    EXPECT_THAT(frames, ElementsAre(1, 1, 1, 2, 2));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(slicer->running());
}

TEST_F(Slicer, AReplacedOrDestroyedJobNeverCompletes)
{
    start(9, 500);
    // Items of 500 ms run one to a frame, so neither the nine of the first job nor the three of
    // its successor are through when frame 4 ends it all.
    EventLoop::delayedFrames(2, {unowned, [&] { start(3, 500); }});
    EventLoop::delayedFrames(4, {slicer, &AsyncUtil::destroy});
    advance(10s);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));

    // The only item ends its own job, which must then not count as completed.
    slicer->createGreenThread(
        {.process = {slicer, &AsyncUtil::destroy}, .itemCount = 1, .onComplete = {unowned, [&] { ++completions; }}});
    advanceFrames(2);
    EXPECT_EQ(completions, 0);
}

struct Scheduler : StageTest {
    TimerUtils& timers = TimerUtils::instance();
    std::vector<double> reports;
    Callback<void(double)> report{unowned, [this](double progress) { reports.push_back(progress); }};
};

TEST_F(Scheduler, APauseMovesTheEndOfARun)
{
    const auto id = timers.addTimedFunction(report, {.interval = 1s, .duration = 5s});
    advance(2500ms);
    timers.pauseFunction(id);
    advance(10s);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(reports[0], 0.2, 0.01);
    // Pausing reports too: after 0.2 and 0.4 comes 2.5 s of 5 s. The 10 s of the pause do not
    // count, so 2.5 s remain after it.
    EXPECT_NEAR(reports[2], 0.5, 0.001);

    EXPECT_TRUE(timers.resumeTimedFunction(id));
    advance(2400ms);
    EXPECT_LT(reports.back(), 1);
    advance(200ms);
    EXPECT_GE(reports.back(), 1);
    EXPECT_FALSE(timers.removeFunction(id));
}

TEST_F(Scheduler, SkipsMissedIntervalsAndLetsAFunctionRemoveItself)
{
    timers.addTimedFunction(report, {.interval = 1s, .duration = 10s});
    // Captured by reference, because the id is known only after the function has been added.
    TimerUtils::Id id = 0;
    id = timers.addFrameFunction({unowned, [&] {
                                      reports.push_back(-1);
                                      timers.removeFunction(id);
                                  }});
    // Jumps without running frames: the intervals at 1, 2 and 3 s are missed and give one report,
    // 3.5 s of 10 s.
    Clock::advance(3500);
    advanceFrames(3);
    EXPECT_THAT(reports, ElementsAre(testing::DoubleNear(0.35, 0.01), -1));

    reports.clear();
    // Without a duration the function is called once; repeated, it would report three times in 350
    // ms.
    timers.addTimedFunction(report, {.interval = 100ms});
    advance(350ms);
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace

} // namespace vistrel
