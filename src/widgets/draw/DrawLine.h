#pragma once

#include "platform/graphics/Graphics.h"

#include <vector>

namespace vistrel {

// Both draw in the surface's line style.

namespace DrawLine {
void doDraw(Graphics& graphics, QPointF from, QPointF to);
}

namespace DrawDashedLine {
/// Cuts each stretch between two points into equal pieces of at least `dashLength`, and draws every other one. The
/// last piece is always drawn.
void doDraw(Graphics& graphics, const std::vector<QPointF>& points, double dashLength = 5);
} // namespace DrawDashedLine

} // namespace vistrel
