/*
 * Limits single bead positions and spreads a whole row of them, listed from left to right, in one
 * pass per push.
 */
#include "toolFramework/objectTypes/beads/BeadRow.h"

#include <algorithm>
#include <cmath>

namespace vistrel::beadRow {

double clampToRange(double x, double origin, double range)
{
    // clamp would hand NaN straight back. Infinite values go to the origin too, not to the end of
    // the range.
    if (!std::isfinite(x))
        return origin;
    return std::clamp(x, origin, origin + range);
}

void push(std::vector<double>& xs, Direction direction, double spacing)
{
    // For an empty row, size() - 1 below would wrap around to a huge index.
    if (xs.size() < 2)
        return;
    if (direction == Direction::Right) {
        for (std::size_t index = 1; index < xs.size(); ++index)
            xs[index] = std::max(xs[index], xs[index - 1] + spacing);
    } else {
        // Starts at the last bead but one. With a spacing of 10, {12, 15, 20} becomes {0, 10, 20}.
        for (std::size_t index = xs.size() - 1; index-- > 0;)
            xs[index] = std::min(xs[index], xs[index + 1] - spacing);
    }
}

void settle(std::vector<double>& xs, double firstOrigin, double range, double spacing)
{
    for (std::size_t index = 0; index < xs.size(); ++index)
        xs[index] = clampToRange(xs[index], firstOrigin + double(index) * spacing, range);
    // Each bead already lies in its stretch, so the push keeps every one inside its own.
    push(xs, Direction::Right, spacing);
}

} // namespace vistrel::beadRow
