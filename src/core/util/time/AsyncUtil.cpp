/*
 * Works through a job's items on each frame until the time budget is spent, and picks up at
 * _nextIndex in the next frame.
 */
#include "core/util/time/AsyncUtil.h"

#include "platform/object/UncaughtErrors.h"

namespace vistrel {

void AsyncUtil::createGreenThread(Job job)
{
    _job = std::move(job);
    _nextIndex = 0;
    ++_generation;
    addEventListener(Event::ENTER_FRAME, {this, &AsyncUtil::runSlice});
}

void AsyncUtil::destroy()
{
    _job.reset();
    ++_generation;
    removeEventListener(Event::ENTER_FRAME, {this, &AsyncUtil::runSlice});
}

void AsyncUtil::runSlice()
{
    // A copy, since an item may replace or abandon the job while its callback still runs.
    const Job job = _job.value(); // NOLINT(bugprone-unchecked-optional-access): it runs only while there is a job
    const int generation = _generation;
    const int first = _nextIndex;
    const auto start = Clock::millis();
    while (_nextIndex < job.itemCount) {
        if (_nextIndex > first && Duration(Clock::millis() - start) >= job.budget)
            return;
        guarded([&] { job.process(_nextIndex++); });
        // After a replacement _nextIndex belongs to the new job and must not drive the old one.
        if (generation != _generation)
            return;
    }
    // Cleared first, so that onComplete can start a new job without having it wiped afterwards.
    destroy();
    job.onComplete();
}

} // namespace vistrel
