#pragma once

#include "board/draw/models/BrushSettings.h"
#include "widgets/draw/shapes/PathData.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace vistrel {

class Shape;
class StageObject;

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
