#pragma once

#include "board/draw/models/DrawingModel.h"
#include "platform/object/Callback.h"
#include "platform/time/Clock.h"

namespace vistrel {

class DisplayObjectContainer;

/// A freehand stroke under way: smooths the pointer's path into curves, and shows each new piece at once.
class InkStroke {
public:
    /// A pointer that rests longer than this ends its stroke, as if it had been lifted: the first moment past a second.
    static constexpr Duration IDLE_LIMIT = 1001ms;
    /// Calls `onIdle` once no stroke has moved for that long; every press and move of an engine restarts the wait.
    static void restartIdleLimit(const Callback<void()>& onIdle, bool strokesUnderWay);

    /// Starts at `origin` on a new shape in the canvas, in whose coordinates all points are.
    InkStroke(DisplayObjectContainer& canvas, const QString& toolMode, const BrushSettings& brush, QPointF origin);

    void extendTo(QPointF point);
    /// Whether the pointer has moved since the press.
    bool moved() const { return _moved; }
    /// Ends the stroke at its last point; one that never moved becomes a dot. With `keepShape` the live shape stays
    /// in the canvas, as the model's `canvas`.
    Ref<DrawingModel> finish(bool keepShape = false);
    /// Takes the stroke off the canvas.
    void discard();

private:
    void add(const PathData::Step& step);

    Ref<DrawingModel> _model = make<DrawingModel>();
    Ref<Shape> _shape;
    /// The last point that was taken, and where the smoothed line ends.
    QPointF _previous;
    QPointF _end;
    bool _moved = false;
};

} // namespace vistrel
