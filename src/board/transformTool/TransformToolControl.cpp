/*
 * Moves and turns the pointer's icon, redrawing it only when its kind changes.
 */
#include "board/transformTool/TransformToolControl.h"

namespace vistrel {

namespace {

constexpr QPointF POINTER_OFFSET(20, 20);

} // namespace

TransformToolCursor::TransformToolCursor()
{
    // Keeps it from taking the mouse from the controls beneath it.
    setMouseEnabled(false);
}

void TransformToolCursor::show(TransformCursor kind, QPointF pointer, double degrees)
{
    if (std::exchange(_kind, kind) != kind)
        drawTransformCursor(graphics(), kind);
    setPosition(pointer + POINTER_OFFSET);
    setRotation(degrees);
}

} // namespace vistrel
