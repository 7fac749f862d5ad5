#pragma once

#include "platform/display/Shape.h"

namespace vistrel {

/// A random scribble of smooth curves that starts somewhere in the area, like a word of handwriting.
QPainterPath randomScribble(const QRectF& area, int curves = 40);
Ref<Shape> strokeShape(const QPainterPath& path, double thickness = 3, Rgb color = 0x203060, double alpha = 1);

} // namespace vistrel
