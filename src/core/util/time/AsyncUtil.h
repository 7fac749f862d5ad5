#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

namespace vistrel {

/// Spreads a loop over frames, so that drawing and input go on. One slicer runs one job at a time, for as long as
/// something owns it.
class AsyncUtil final : public EventDispatcher {
public:
    struct Job {
        /// Called with each index in turn.
        Callback<void(int index)> process;
        int itemCount = 0;
        /// Per frame, which still does at least one item.
        Duration budget = 100ms;
        Callback<void()> onComplete;
    };

    /// Starts in the next frame. A job that is still running is dropped and never completes.
    void createGreenThread(Job job);
    bool running() const { return _job.has_value(); }
    /// Abandons the job.
    void destroy() override;

private:
    void runSlice();

    std::optional<Job> _job;
    int _nextIndex = 0;
    /// Tells a slice that its job was replaced from inside an item.
    int _generation = 0;
};

} // namespace vistrel
