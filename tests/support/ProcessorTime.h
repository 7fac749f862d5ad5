#pragma once

#include <chrono>
#include <ctime>

namespace vistrel {

/// The processor time that this process has used so far, in all its threads. Unlike the time on the wall it is not
/// stretched by other programs that keep a busy machine's cores, so a bound on it tells how much work a step takes.
inline std::chrono::milliseconds processorTime()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds(used.tv_sec) +
                                                                 std::chrono::nanoseconds(used.tv_nsec));
}

} // namespace vistrel
