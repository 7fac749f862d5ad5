#pragma once

namespace vistrel {

class Graphics;

enum class TransformCursor { None, Move, Scale, Rotate, Registration, Skew };

/// Replaces the drawing by the small black icon that follows the pointer over a handle of that kind.
void drawTransformCursor(Graphics& graphics, TransformCursor kind);

} // namespace vistrel
