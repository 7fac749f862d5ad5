#pragma once

#include "platform/graphics/Graphics.h"

namespace vistrel {

/// The ring of progress circle and loading icon, in hundredths that run clockwise from its right-hand point.
struct ProgressRing {
    QPointF center;
    /// The side of the square that holds it.
    int size = 0;
    double thickness = 0;
    Rgb color = 0;

    /// Replaces the drawing.
    void drawArc(Graphics& graphics, int start, int length) const;
};

} // namespace vistrel
