/*
 * Sets a stroke's origin, and drops its geometry and its hold on the live shape.
 */
#include "board/draw/models/DrawingModel.h"

namespace vistrel {

void DrawingModel::setCanvasOffset(QPointF offset)
{
    canvasOffsetX = offset.x();
    canvasOffsetY = offset.y();
}

void DrawingModel::destroy()
{
    commands = {};
    paths = {};
    canvas.reset();
}

} // namespace vistrel
