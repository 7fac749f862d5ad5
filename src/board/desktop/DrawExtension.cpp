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
    restartIdleTime();
}

bool DrawExtension::externalMouseMove(int pointer, QPointF point)
{
    if (!_strokes.contains(pointer))
        return false;
    _strokes.at(pointer).extendTo(point);
    restartIdleTime();
    return true;
}

bool DrawExtension::externalMouseUp(int pointer, QPointF point)
{
    if (!_strokes.contains(pointer))
        return false;
    if (InkStroke& stroke = _strokes.at(pointer); stroke.moved())
        stroke.extendTo(point);
    handOver(pointer);
    restartIdleTime();
    if (_strokes.empty())
        _controller->onAllPointsUp();
    return true;
}

void DrawExtension::handOver(int pointer)
{
    // Live ink goes and the page object comes within one event, so no picture shows both or neither.
    _controller->drawingToCanvas(_strokes.extract(pointer).mapped().finish());
}

void DrawExtension::restartIdleTime()
{
    InkStroke::restartIdleLimit({this, &DrawExtension::endStrokes}, !_strokes.empty());
}

void DrawExtension::endStrokes()
{
    if (_strokes.empty())
        return;
    // The pointers stay down, but what they do from here on draws nothing until they are pressed again.
    while (!_strokes.empty())
        handOver(_strokes.begin()->first);
    _controller->onAllPointsUp();
}

void DrawExtension::activateListeners(bool state)
{
    if (state)
        return;
    _strokes.clear();
    restartIdleTime();
    removeChildren();
}

} // namespace vistrel
