#pragma once

#include "board/draw/models/BrushSettings.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace vistrel {

class Shape;
class StageObject;

/// Moves, lines and quadratic curves, as documents store them. A curve takes four numbers of `paths` (control point,
/// end point), the others two. Without a leading move the path starts at 0, 0.
struct PathData {
    static constexpr int MOVE_TO = 1, LINE_TO = 2, CURVE_TO = 3;

    /// One command with its points. Only a curve has a control point that differs from its end.
    struct Step {
        int command;
        QPointF control;
        QPointF point;
    };

    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void curveTo(QPointF control, QPointF point);
    void append(const Step& step);

    /// Leaves out unknown commands, and those whose numbers are missing or not finite.
    std::vector<Step> steps() const;
    /// Every pair of `paths`, control points included.
    std::vector<QPointF> points() const;

    std::vector<int> commands;
    std::vector<double> paths;
};

/// One stroke of a freehand, line or shape tool. Its coordinates count from its origin, the canvas offset.
class DrawingModel final : public virtual Object, public PathData {
public:
    QPointF canvasOffset() const { return {canvasOffsetX, canvasOffsetY}; }
    void setCanvasOffset(QPointF offset);
    bool hasGroup() const { return groupID.has_value(); }
    /// Drops the geometry. The live shape and the page object stay where they are.
    void destroy() override;

    BrushSettings brushProperties;
    /// One of DrawPathSubTypes.
    QString toolMode;
    /// Drawn with the slanted nib.
    bool isPen = false;
    /// The path is the filled outline of the stroke, not its centre line.
    bool hasPressure = false;
    double canvasOffsetX = 0;
    double canvasOffsetY = 0;

    /// The shape that showed the stroke while it was made, if its engine left that on the screen.
    Ref<Shape> canvas;

    // For grouping finished strokes.
    /// The release time in units of 1024 ms.
    int timeUp = 0;
    QRectF bounds;
    std::optional<int> groupID;
    Weak<StageObject> stageObject;
};

} // namespace vistrel
