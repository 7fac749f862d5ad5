#pragma once

#include "board/draw/models/DrawingModel.h"

namespace vistrel {

class ErasablePath;
class Graphics;

/// Draws a stroke in its form: nib band, pressure outline, dashed line or plain line. Live ink, previews and page
/// objects all go through it, so nothing changes when one takes over from the other.
class StrokePainter {
public:
    /// Sets the stroke's line style.
    StrokePainter(Graphics& graphics, const DrawingModel& model);

    /// The whole path, with its fill.
    void drawBody(const PathData& path);
    /// Continues a nib stroke or a plain line that has come as far as `from`.
    void drawStep(QPointF from, const PathData::Step& step);
    /// The heads that the brush asks for. `erased` is what the eraser has left of the stroke, if it came near.
    void drawArrowHeads(const PathData& path, const ErasablePath* erased = nullptr);

private:
    using Steps = std::vector<PathData::Step>;

    bool isNib() const { return _model.isPen && !_model.hasPressure; }
    void setLineStyle();
    void trace(const PathData::Step& step);
    void drawNibStep(QPointF from, const PathData::Step& step);
    void drawDashes(const Steps& steps);
    void drawOutline(const Steps& steps);
    void fillInsideOutline(const Steps& steps);
    void drawOutlineArrow(const Steps& steps, const ErasablePath* erased);
    /// At the first of the points.
    void drawArrowAtStartOf(const std::vector<QPointF>& points);
    void drawArrowHead(QPointF reference, QPointF tip, double width);

    Graphics& _graphics;
    const DrawingModel& _model;
    const BrushSettings& _brush;
};

} // namespace vistrel
