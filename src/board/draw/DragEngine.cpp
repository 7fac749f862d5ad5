/*
 * Turns each pointer's drag into one stroke between its start and its current point. doDown stores
 * the start, the brush and an empty preview, doMove has describe() rebuild the stroke and repaints
 * the preview, and doUp passes the last stroke to strokeFinished.
 */
#include "board/draw/DragEngine.h"

#include "board/draw/StrokePainter.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

DragEngine::DragEngine(Layers layers)
    : _layers(std::move(layers)),
      _input(make<PointerInput>({.onDown = {this, &DragEngine::doDown},
                                 .onMove = {this, &DragEngine::doMove},
                                 .onUp = {this, &DragEngine::doUp}}))
{}

void DragEngine::activateListeners(bool state)
{
    if (state)
        return _input->listen(_layers.stage, _layers.mouseListenTo, _layers.hitArea, supportsMultiTouchWriting());
    _input->stop();
    // Drags cut off here are discarded: their strokes never reach strokeFinished.
    while (!_drags.empty())
        endDrag(_drags.begin()->first);
}

void DragEngine::doDown(int pointer, QPointF stagePoint)
{
    ZdFlyoutArea::hideAll();
    // A second press without a release discards the pointer's earlier drag, so its preview does
    // not stay behind.
    if (_drags.contains(pointer))
        endDrag(pointer);
    if (_drags.empty())
        drawingStarts();
    _drags[pointer] = {.start = _layers.canvas->globalToLocal(stagePoint),
                       .brush = brush,
                       .preview = _layers.canvas->addChild(make<Shape>())};
}

bool DragEngine::doMove(int pointer, QPointF stagePoint)
{
    if (!_drags.contains(pointer))
        return false;
    Drag& drag = _drags.at(pointer);
    const auto stroke = make<DrawingModel>();
    stroke->brushProperties = drag.brush;
    // When describe() answers false, the last good stroke and its preview stay, and doUp would
    // finish with that one.
    if (describe(*stroke, drag.start, _layers.canvas->globalToLocal(stagePoint))) {
        drag.stroke = stroke;
        drag.preview->graphics().clear();
        drag.preview->setPosition(stroke->canvasOffset());
        StrokePainter(drag.preview->graphics(), *stroke).drawBody(*stroke);
    }
    return true;
}

bool DragEngine::doUp(int pointer, QPointF)
{
    if (!_drags.contains(pointer))
        return false;
    // Null if no move gave a stroke, so a mere click leaves nothing.
    if (const auto stroke = endDrag(pointer))
        strokeFinished(stroke);
    return true;
}

Ref<DrawingModel> DragEngine::endDrag(int pointer)
{
    // Taken out of the map first, so the check below tells whether this was the last drag.
    const Drag drag = std::move(_drags.extract(pointer).mapped());
    drag.preview->removeFromParent();
    if (_drags.empty())
        drawingEnded();
    return drag.stroke;
}

} // namespace vistrel
