/*
 * Draws an arc as straight lines between points a hundredth of a turn apart; a size of 120 gives a
 * radius of 60 - 10 = 50.
 */
#include "widgets/ui/progress/ProgressRing.h"

#include <numbers>

namespace vistrel {

void ProgressRing::drawArc(Graphics& graphics, int start, int length) const
{
    const double radius = size / 2.0 - std::floor(size / 12.0);
    const auto point = [&](int index) {
        // The index wraps at a full turn: an arc from 90 with length 20 ends at point 10.
        const double angle = index % 100 * std::numbers::pi / 50;
        return center + radius * QPointF(std::cos(angle), std::sin(angle));
    };
    graphics.clear();
    graphics.lineStyle(thickness, color);
    graphics.moveTo(point(start));
    for (int step = 1; step <= length; ++step)
        graphics.lineTo(point(start + step));
}

} // namespace vistrel
