/*
 * Turns a stroke model into calls on a Graphics. The constructor sets the line style, drawBody()
 * picks the form from the pen, pressure and tool mode of the model, and drawArrowHeads() adds the
 * heads in a call of its own. The Graphics keeps the line style from one call to the next: heads
 * on a centre line take whichever style was set last, while dashes, the inner fill and the head of
 * an outline set their own.
 */
#include "board/draw/StrokePainter.h"

#include "board/draw/ErasablePath.h"
#include "core/constants/StageObjectTypes.h"
#include "platform/graphics/Graphics.h"
#include "widgets/draw/DrawLine.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <numeric>

namespace vistrel {

namespace {

constexpr double DASH_LENGTH_PER_SIZE = 3;
constexpr double MAX_OUTLINE_Y = 10000;
// How far a barb goes sideways for each unit that it goes back; 0.7 opens it about 35 degrees from
// the shaft.
constexpr double ARROW_SPREAD = 0.7;
/// A freehand arrow points along the mean of this many points, since a hand wobbles as it stops.
constexpr std::size_t FREEHAND_ARROW_POINTS = 4;

// An unknown or empty name gives round caps.
Qt::PenCapStyle capsOf(const QString& capStyle)
{
    return capStyle == "none" ? Qt::FlatCap : capStyle == "square" ? Qt::SquareCap : Qt::RoundCap;
}

/// Replaces the corners with those of the last piece that the eraser has left, as far as they can be found.
void findLastCorners(const std::vector<ErasablePath::Entry>& entries, std::array<std::optional<QPointF>, 4>& corners)
{
    if (entries.empty())
        return;
    // Entries after the last joined one belong to no piece, so the search for the piece's end
    // passes over them.
    std::size_t start = entries.size() - 1;
    while (start > 0 && !entries[start].joined)
        --start;
    // Goes back to the entry that opens the piece. This loop stops at an entry that isn't joined,
    // so the first of the list must be one.
    while (entries[start].joined)
        --start;
    corners[0] = entries[start].point;
    std::size_t found = 1;
    for (std::size_t index = start + 2; index + 1 < entries.size() && found < corners.size(); ++index) {
        // The bend is zero where three points lie evenly on a straight line. For (10,0), (20,0),
        // (20,10) it is (10,-10), which counts 20 and so marks a turn. The point after the turn is
        // taken as the corner, and the search goes on behind it.
        const QPointF bend = 2 * entries[index].point - entries[index - 1].point - entries[index + 1].point;
        if (entries[index].joined && bend.manhattanLength() > 1)
            corners[found++] = entries[++index].point;
    }
}

} // namespace

// Graphics and model are kept by reference, so both must outlive the painter.
StrokePainter::StrokePainter(Graphics& graphics, const DrawingModel& model)
    : _graphics(graphics), _model(model), _brush(model.brushProperties)
{
    // A hairline would show as a dark edge round a see-through outline.
    if (!_model.hasPressure || _brush.alpha == 1)
        setLineStyle();
}

void StrokePainter::setLineStyle()
{
    // Nib and pressure strokes get their width from a filled shape, so the line round it has no
    // thickness of its own.
    _graphics.setLineStyle({.thickness = _model.isPen || _model.hasPressure ? 0 : _brush.brushSize,
                            .color = _brush.lineColor,
                            .alpha = _brush.alpha,
                            .caps = capsOf(_brush.capStyle)});
}

void StrokePainter::drawBody(const PathData& path)
{
    const Steps steps = path.steps();
    if (steps.empty())
        return;
    if (isNib()) {
        QPointF from = steps.front().control;
        // The exchange hands over the old end and stores the new one. A move draws nothing here,
        // but still sets where the next band starts.
        for (const auto& step : steps)
            drawNibStep(std::exchange(from, step.point), step);
        return;
    }

    if (_model.toolMode == DrawPathSubTypes::LIJNDOTTED) {
        drawDashes(steps);
    } else if (!_model.hasPressure) {
        if (_brush.fillOn)
            _graphics.beginFill(_brush.fillColor);
        for (const auto& step : steps)
            trace(step);
        _graphics.endFill();
    } else if (_brush.fillOn) {
        // The fill goes first, so that the outline drawn below lies on top of it.
        fillInsideOutline(steps);
    }
    if (_model.hasPressure)
        drawOutline(steps);
}

// Only the nib needs `from`; a plain line goes on from where the Graphics stands.
void StrokePainter::drawStep(QPointF from, const PathData::Step& step)
{
    isNib() ? drawNibStep(from, step) : trace(step);
}

void StrokePainter::trace(const PathData::Step& step)
{
    if (step.command == PathData::MOVE_TO)
        _graphics.moveTo(step.point);
    else if (step.command == PathData::LINE_TO)
        _graphics.lineTo(step.point);
    else
        _graphics.curveTo(step.control, step.point);
}

void StrokePainter::drawNibStep(QPointF from, const PathData::Step& step)
{
    if (step.command == PathData::MOVE_TO)
        return;
    // The nib is a diagonal through the point. At size 5, half is 2, and a line from (10,10) to
    // (20,10) becomes the band (8,12), (18,12), (22,8), (12,8). The control point shifts along
    // with each long side, which keeps the two sides of a curve alike.
    const double half = std::trunc(_brush.brushSize / 2);
    const QPointF nib(half, -half);
    _graphics.beginFill(_brush.lineColor);
    _graphics.moveTo(from - nib);
    trace({step.command, step.control - nib, step.point - nib});
    _graphics.lineTo(step.point + nib);
    trace({step.command, step.control + nib, from + nib});
    _graphics.endFill();
}

void StrokePainter::drawDashes(const Steps& steps)
{
    _graphics.lineStyle(_brush.brushSize, _brush.lineColor);
    // The eraser leaves several pieces of many points each; every piece is still straight.
    for (std::size_t first = 0, last = 0; first < steps.size(); first = ++last) {
        // Moves `last` to the end of the piece. Move, line, line, move, line gives the pieces 0 to
        // 2 and 3 to 4; a piece of one point draws nothing.
        while (last + 1 < steps.size() && steps[last + 1].command != PathData::MOVE_TO)
            ++last;
        if (last > first)
            DrawDashedLine::doDraw(_graphics, {steps[first].point, steps[last].point},
                                   _brush.brushSize * DASH_LENGTH_PER_SIZE);
    }
}

void StrokePainter::drawOutline(const Steps& steps)
{
    for (const auto& step : steps) {
        // Skips a step that lies too far above or below the origin; the outline then goes on from
        // the last step that was kept.
        if (std::max(std::abs(step.control.y()), std::abs(step.point.y())) > MAX_OUTLINE_Y)
            continue;
        if (step.command == PathData::MOVE_TO)
            _graphics.beginFill(_brush.lineColor, _brush.alpha);
        trace(step);
    }
    _graphics.endFill();
}

void StrokePainter::fillInsideOutline(const Steps& steps)
{
    _graphics.lineStyle(0, _brush.fillColor);
    _graphics.beginFill(_brush.fillColor);
    _graphics.moveTo(steps.front().point);
    for (std::size_t index = 1; index < steps.size(); ++index) {
        // The fill is a rough polygon through the first point of each piece and the last step but
        // one. With pieces starting at 0, 5 and 10 of 15 steps, it joins the points 0, 5, 10 and
        // 13.
        if (steps[index].command == PathData::MOVE_TO || index + 2 == steps.size())
            _graphics.lineTo(steps[index].point);
    }
    _graphics.endFill();
    // The outline comes next and must not be drawn with the fill's line colour.
    setLineStyle();
}

void StrokePainter::drawArrowHeads(const PathData& path, const ErasablePath* erased)
{
    if (isNib() || (!_brush.arrowStart && !_brush.arrowEnd))
        return;
    // Read backwards, the points begin at the stroke's end, so one method can draw the head at
    // either end.
    const std::vector<QPointF> points = path.points();
    if (_brush.arrowEnd && _model.hasPressure)
        drawOutlineArrow(path.steps(), erased);
    else if (_brush.arrowEnd)
        drawArrowAtStartOf({points.rbegin(), points.rend()});
    if (_brush.arrowStart)
        drawArrowAtStartOf(points);
}

void StrokePainter::drawOutlineArrow(const Steps& steps, const ErasablePath* erased)
{
    const auto fromEnd = [&](std::size_t count) {
        return count <= steps.size() ? std::optional(steps[steps.size() - count].point) : std::nullopt;
    };
    // Two pairs of opposite points of the outline.
    std::array corners{fromEnd(8), fromEnd(6), fromEnd(2), fromEnd(3)};
    // With curves in the path, the fixed places from the end hold. Without them, the corners are
    // looked up in what the eraser has left.
    if (erased && std::ranges::count(steps, PathData::CURVE_TO, &PathData::Step::command) == 0)
        findLastCorners(erased->entries(), corners);
    // A path of fewer than 8 steps lacks a corner unless the search found it, and then gets no
    // head.
    if (std::ranges::any_of(corners, [](const auto& corner) { return !corner; }))
        return;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): all corners were checked above
    const QLineF end(*corners[2], *corners[3]);
    // The last edge of the outline is as long as the stroke is wide there, so the barbs get that
    // width and meet at its middle.
    _graphics.lineStyle(end.length(), _brush.lineColor);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): all corners were checked above
    drawArrowHead((*corners[0] + *corners[1]) / 2, end.center(), end.length());
}

void StrokePainter::drawArrowAtStartOf(const std::vector<QPointF>& points)
{
    // Points equal to the first give no direction. An empty list also ends here, before its front
    // is read.
    const auto next = std::ranges::find_if(points, [&](QPointF point) { return point != points.front(); });
    if (next == points.end())
        return;
    const std::size_t wanted = _model.toolMode == DrawPathSubTypes::PENARROW ? FREEHAND_ARROW_POINTS : 1;
    const auto count = std::min(static_cast<std::ptrdiff_t>(wanted), points.end() - next);
    drawArrowHead(std::accumulate(next, next + count, QPointF()) / double(count), points.front(), _brush.brushSize);
}

void StrokePainter::drawArrowHead(QPointF reference, QPointF tip, double width)
{
    // Without a distance there is no direction, and the division below would be by zero.
    if (reference == tip)
        return;
    // 10 long at width 2, and 50 at width 32.
    const double length = 10 + 40 * (width - 2) / 30;
    const QPointF back = (reference - tip) / QLineF(tip, reference).length() * length;
    // A quarter turn of `back` gives the sideways part. With the tip at (0,0), the reference at
    // (-5,0) and width 2, the barbs start at (-10,-7) and (-10,7).
    const QPointF aside = QPointF(-back.y(), back.x()) * ARROW_SPREAD;
    DrawLine::doDraw(_graphics, tip + back + aside, tip);
    DrawLine::doDraw(_graphics, tip + back - aside, tip);
}

} // namespace vistrel
