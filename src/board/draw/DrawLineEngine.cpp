/*
 * Turns the start and end of a drag into a two-point line, with dots and arrowheads set by the
 * chosen kind.
 */
#include "board/draw/DrawLineEngine.h"

#include "core/constants/StageObjectTypes.h"

namespace vistrel {

bool DrawLineEngine::describe(DrawingModel& stroke, QPointF start, QPointF end) const
{
    // Each axis snaps by itself: from (10, 10), an end at (13, 80) becomes (10, 80), while a
    // difference of exactly 5 stays.
    const auto snapped = [](double from, double to) { return std::abs(to - from) < LINESNAPRATIO ? from : to; };
    BrushSettings& line = stroke.brushProperties;
    line.dotted = _kind == Kind::Dotted;
    line.arrowStart = _kind == Kind::ArrowStartEnd;
    line.arrowEnd = line.arrowStart || _kind == Kind::ArrowEnd;
    stroke.toolMode = line.dotted ? DrawPathSubTypes::LIJNDOTTED : DrawPathSubTypes::LIJN;
    stroke.moveTo(start);
    stroke.lineTo({snapped(start.x(), end.x()), snapped(start.y(), end.y())});
    return true;
}

} // namespace vistrel
