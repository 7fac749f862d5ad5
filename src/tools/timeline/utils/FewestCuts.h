#pragma once

#include <QtGlobal>

namespace vistrel::timeline {

/// The fewest cuts, from 0 to `most`, after which a text fits, or `most` when none makes it fit. Each cut shortens the
/// text further, so once one fits every later one does: a few measurements find the first, where cutting a character
/// at a time would lay out a long title from a file thousands of times.
template <typename Fits>
qsizetype fewestCuts(qsizetype most, Fits fits)
{
    if (most <= 0 || fits(0))
        return 0;
    qsizetype low = 0;     // does not fit
    qsizetype high = most; // fits, or is the last resort
    while (high - low > 1) {
        const qsizetype middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle;
    }
    return high;
}

} // namespace vistrel::timeline
