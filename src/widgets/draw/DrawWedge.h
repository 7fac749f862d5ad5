#pragma once

#include "platform/graphics/Graphics.h"

namespace vistrel::DrawWedge {

/// A slice of a circle. Angles are degrees, clockwise from pointing right, so -90 is up.
struct Wedge {
    QPointF center;
    double radius = 0;
    double beginAngle = 0;
    double endAngle = 0;
    /// None draws only the outline.
    std::optional<Rgb> color;
    double alpha = 1;
};

/// Draws clockwise from the begin angle, outlined in the surface's line style.
void doDraw(Graphics& graphics, const Wedge& wedge);

} // namespace vistrel::DrawWedge
