#include "board/desktop/DrawExtension.h"

namespace vistrel {

DrawExtension::DrawExtension()
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void DrawExtension::setDrawType(const QString& toolMode, const BrushSettings& brush)
{
    _toolMode = toolMode;
    _brush = brush;
}

void DrawExtension::externalMouseDown(int pointer, QPointF point)
{
    if (_strokes.contains(pointer))
        handOver(pointer);
    _strokes.try_emplace(pointer, *this, _toolMode, _brush, point);
}

bool DrawExtension::externalMouseMove(int pointer, QPointF point)
{
    if (!_strokes.contains(pointer))
        return false;
    _strokes.at(pointer).extendTo(point);
    return true;
}

bool DrawExtension::externalMouseUp(int pointer, QPointF point)
{
    if (!_strokes.contains(pointer))
        return false;
    if (InkStroke& stroke = _strokes.at(pointer); stroke.moved())
        stroke.extendTo(point);
    handOver(pointer);
    if (_strokes.empty())
        _controller->onAllPointsUp();
    return true;
}

void DrawExtension::handOver(int pointer)
{
    // Live ink goes and the page object comes within one event, so no picture shows both or neither.
    _controller->drawingToCanvas(_strokes.extract(pointer).mapped().finish());
}

void DrawExtension::activateListeners(bool state)
{
    if (state)
        return;
    _strokes.clear();
    removeChildren();
}

} // namespace vistrel
