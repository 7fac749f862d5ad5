/*
 * Traces a wedge from the centre out to the rim, along the rim in quadratic curves of at most 45
 * degrees, and back to the centre.
 */
#include "widgets/draw/DrawWedge.h"

#include "platform/graphics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vistrel::DrawWedge {

void doDraw(Graphics& graphics, const Wedge& wedge)
{
    constexpr double MAX_STEP = 45;
    constexpr double MAX_SWEEP = 3600;
    const double turn = wedge.endAngle - wedge.beginAngle;
    if (!std::isfinite(turn))
        return;
    // An end before the begin wraps round once: 350 to 10 gives -340 + 360 = 20 degrees. The upper
    // limit keeps the curves to 80.
    const double sweep = std::clamp(turn < 0 ? turn + 360 : turn, 0.0, MAX_SWEEP);
    const auto pointAt = [&](double offset, double radius) {
        const double angle = toRadians(wedge.beginAngle + offset);
        return wedge.center + radius * QPointF(std::cos(angle), std::sin(angle));
    };

    if (wedge.color)
        graphics.beginFill(*wedge.color, wedge.alpha);
    graphics.moveTo(wedge.center);
    graphics.lineTo(pointAt(0, wedge.radius));
    const int steps = int(std::ceil(sweep / MAX_STEP));
    for (int index = 1; index <= steps; ++index) {
        const double step = sweep / steps;
        // The control point lies where the tangents at both ends of the piece meet. For 45 degrees
        // that is 1 / cos(22.5), about 1.082 radii out.
        graphics.curveTo(pointAt((index - 0.5) * step, wedge.radius / std::cos(toRadians(step / 2))),
                         pointAt(index * step, wedge.radius));
    }
    graphics.lineTo(wedge.center);
    if (wedge.color)
        graphics.endFill();
}

} // namespace vistrel::DrawWedge
