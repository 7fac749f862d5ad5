/*
 * Builds a stroke's model and its live shape side by side, both relative to the press point.
 * extendTo() smooths the incoming points and add() stores and paints each piece. The smoothed line
 * ends at _end, behind the last taken point _previous, and finish() closes that gap.
 */
#include "board/draw/InkStroke.h"

#include "board/draw/StrokePainter.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/time/EventLoop.h"

#include <QLineF>

namespace vistrel {

void InkStroke::restartIdleLimit(const Callback<void()>& onIdle, bool strokesUnderWay)
{
    // Cancelling first leaves at most one call waiting. Without strokes nothing new is scheduled.
    EventLoop::cancel(onIdle);
    if (strokesUnderWay)
        EventLoop::delayedCall(IDLE_LIMIT, onIdle);
}

namespace {

constexpr double MIN_DISTANCE = 2;
constexpr double MIN_CURVE_DISTANCE = 3;

PathData::Step lineStep(QPointF point)
{
    return {PathData::LINE_TO, point, point};
}

} // namespace

InkStroke::InkStroke(DisplayObjectContainer& canvas, const QString& toolMode, const BrushSettings& brush,
                     QPointF origin)
    : _shape(canvas.addChild(make<Shape>()))
{
    _model->toolMode = toolMode;
    _model->isPen = toolMode == DrawPathSubTypes::PEN;
    _model->brushProperties = brush;
    _model->brushProperties.alpha = brush.lineAlpha;
    // The origin becomes the offset of the model and the position of the shape, so the path itself
    // starts at (0, 0).
    _model->setCanvasOffset(origin);
    _model->moveTo({});
    _shape->setPosition(origin);
    // The press itself shows as a dot.
    StrokePainter(_shape->graphics(), *_model).drawStep({}, lineStep({}));
}

void InkStroke::extendTo(QPointF point)
{
    // Set before the distance check, so even a tiny move counts.
    _moved = true;
    const QPointF current = point - _model->canvasOffset();
    const double distance = QLineF(_previous, current).length();
    // _previous stays as it was, so slow small moves add up until they are 2 away from it.
    if (distance < MIN_DISTANCE)
        return;

    const QPointF middle = (_previous + current) / 2;
    // A negative product means a turn of more than 90 degrees. With _end at (5, 0) and _previous
    // at (10, 0), a move back to (4, 0) gives 5 × -3 = -15, and straight lines keep the corner
    // that a curve would round off.
    const bool sharpTurn = QPointF::dotProduct(_previous - _end, middle - _previous) < 0;
    if (sharpTurn) {
        add(lineStep(_previous));
        add(lineStep(middle));
    } else if (distance < MIN_CURVE_DISTANCE) {
        add(lineStep((_end + current) / 2));
    } else {
        // The last point is just the control point, and the curve stops halfway to the new one, so
        // successive curves join smoothly.
        add({PathData::CURVE_TO, _previous, middle});
    }
    _previous = current;
}

void InkStroke::add(const PathData::Step& step)
{
    // The first piece covers the press's dot, which would show through see-through ink until the release.
    if (_model->commands.size() == 1)
        _shape->graphics().clear();
    _model->append(step);
    // The painter needs the old end as its starting point, while _end moves on to the new one.
    StrokePainter(_shape->graphics(), *_model).drawStep(std::exchange(_end, step.point), step);
}

Ref<DrawingModel> InkStroke::finish(bool keepShape)
{
    if (_moved) {
        add(lineStep(_previous));
    } else {
        // Two short lines, one unit apart and one unit long, form the dot.
        for (const double y : {0.5, -0.5}) {
            add({PathData::MOVE_TO, {0.5, y}, {0.5, y}});
            add(lineStep({-0.5, y}));
        }
    }
    _model->bounds = QRectF(_model->canvasOffset(), _shape->getBounds().size());
    if (keepShape)
        _model->canvas = _shape;
    else
        discard();
    return _model;
}

void InkStroke::discard()
{
    _shape->removeFromParent();
}

} // namespace vistrel
