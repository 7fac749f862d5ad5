/*
 * Draws the selected shape from a list, stretched between the start and end of a drag, with a
 * brush that begins at the defaults of resetBrush().
 */
#include "board/draw/ShapeEngine.h"

#include "core/constants/StageObjectTypes.h"

namespace vistrel {

ShapeEngine::ShapeEngine(Layers layers, const Xml& shapesList) : DragEngine(std::move(layers)), _shapes(shapesList)
{
    resetBrush();
}

void ShapeEngine::resetBrush()
{
    brush = {.brushSize = 4,
             .lineColor = 0x1F1F1F,
             .fillColor = 0x35DB00,
             .fillOn = true,
             .fillAllowed = true,
             .capStyle = "none"};
}

bool ShapeEngine::describe(DrawingModel& stroke, QPointF start, QPointF end) const
{
    if (_shapeIndex < 0 || _shapeIndex >= _shapes.shapeCount())
        return false;
    // Assigns just the path part, so the stroke keeps its brush. A drag from (100, 50) to (160,
    // 90) fits the shape between (0, 0) and (60, 40), and the offset then places it at the start.
    static_cast<PathData&>(stroke) = _shapes.getShape(_shapeIndex).fitted({}, end - start);
    stroke.toolMode = DrawPathSubTypes::SHAPE;
    stroke.setCanvasOffset(start);
    return true;
}

} // namespace vistrel
