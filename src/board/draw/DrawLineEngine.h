#pragma once

#include "board/draw/DragEngine.h"

namespace vistrel {

/// Draws one straight line per press. An end that is nearly level with the start, or nearly above it, snaps to that.
class DrawLineEngine : public DragEngine {
public:
    enum class Kind { Simple, Dotted, ArrowEnd, ArrowStartEnd };
    static constexpr double LINESNAPRATIO = 5;

    explicit DrawLineEngine(Layers layers) : DragEngine(std::move(layers)) {}

    void setCurrentToolTo(Kind kind) { _kind = kind; }

private:
    bool describe(DrawingModel& stroke, QPointF start, QPointF end) const override;

    Kind _kind = Kind::Simple;
};

} // namespace vistrel
