/*
 * Converts between grid units and pixels for a box of a given size, and works out which grid
 * lines, numbers, lines and steps fit in it. The constructor settles one tile size from box and
 * axes; the other methods calculate from these without changing them. A tile of 0 stands for no
 * grid.
 */
#include "widgets/ui/math/CoordinatePlane.h"

#include "widgets/ui/math/CsItems.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

CoordinatePlane::CoordinatePlane(QSizeF size, const Axes& axes) : _axes(axes)
{
    const double across = axes.xPositive + axes.xNegative;
    const double down = axes.yPositive + axes.yNegative;
    // The smaller quotient wins, so that the whole range fits: 400 by 300 pixels for 20 by 20
    // units gives min(20, 15) = 15.
    if (across > 0 && down > 0)
        _tile = std::max(0.0, std::min(size.width() / across, size.height() / down));
    if (!std::isfinite(_tile))
        _tile = 0;
}

QPointF CoordinatePlane::origin() const
{
    return {_axes.xNegative * _tile, _axes.yPositive * _tile};
}

QSizeF CoordinatePlane::gridSize() const
{
    return {(_axes.xNegative + _axes.xPositive) * _tile, (_axes.yNegative + _axes.yPositive) * _tile};
}

QPointF CoordinatePlane::pixelOf(QPointF point) const
{
    return origin() + QPointF(point.x(), -point.y()) * _tile;
}

QPointF CoordinatePlane::nearestGridPoint(QPointF pixel) const
{
    if (!hasGrid())
        return {};
    // Counts tiles from the grid's top left corner, then shifts by the axis: with a tile of 20 and
    // xNegative 10, pixel 213 gives floor(11.15) - 10 = 1.
    return {std::floor(pixel.x() / _tile + 0.5) - _axes.xNegative,
            _axes.yPositive - std::floor(pixel.y() / _tile + 0.5)};
}

bool CoordinatePlane::inRange(QPointF point) const
{
    return -_axes.xNegative <= point.x() && point.x() <= _axes.xPositive && -_axes.yNegative <= point.y() &&
           point.y() <= _axes.yPositive;
}

namespace {

/// Grid lines closer than this, in pixels, would fill the plane.
constexpr double MIN_LINE_GAP = 4;

/// The least of 1, 2 and 5 times a power of ten, from `least` up, that is at least `units`.
double niceStep(double units, double least)
{
    if (!(units > least))
        return least;
    const double decade = std::pow(10, std::floor(std::log10(units)));
    // For 30 units the decade is 10, and 50 is the first to reach it; for 7 the decade is 1, and
    // only the closing 10 does.
    for (const double nice : {1.0, 2.0, 5.0, 10.0}) {
        if (nice * decade >= units)
            return std::max(least, nice * decade);
    }
    return units;
}

} // namespace

std::vector<double> CoordinatePlane::gridLines(double negative, double positive) const
{
    std::vector<double> lines;
    if (!hasGrid())
        return lines;
    // A line every unit, or every so many where units are thin, whole numbers of units from the axis.
    const double every = niceStep(MIN_LINE_GAP / _tile, 1);
    const double axis = negative * _tile;
    for (double unit = every; unit <= negative; unit += every)
        lines.push_back(axis - unit * _tile);
    for (double unit = every; unit <= positive; unit += every)
        lines.push_back(axis + unit * _tile);
    // The edges of the grid close it, also where a length is no whole number.
    for (const double edge : {0.0, (negative + positive) * _tile}) {
        // Skips an edge that is the axis itself or already has a line within half a pixel. With
        // 2.5 units of 20 pixels before the axis, 0 joins the lines at 30 and 10.
        if (edge != axis && std::ranges::none_of(lines, [&](double line) { return std::abs(line - edge) < 0.5; }))
            lines.push_back(edge);
    }
    std::ranges::sort(lines);
    return lines;
}

std::vector<double> CoordinatePlane::verticalLines() const
{
    return gridLines(_axes.xNegative, _axes.xPositive);
}

std::vector<double> CoordinatePlane::horizontalLines() const
{
    // The positive side goes first, since it lies above the axis and pixel y grows downward.
    return gridLines(_axes.yPositive, _axes.yNegative);
}

CoordinatePlane::LabelStep CoordinatePlane::labelStep(double labelWidth) const
{
    LabelStep step = _tile < 12   ? LabelStep{5, 14}
                     : _tile < 18 ? LabelStep{2, 14}
                     : _tile < 25 ? LabelStep{1, 12}
                                  : LabelStep{1, 14};
    if (hasGrid())
        step.step = niceStep(labelWidth / _tile, step.step);
    return step;
}

std::optional<QLineF> CoordinatePlane::clipLine(const CsLineairLine& line) const
{
    const double left = -_axes.xNegative, right = _axes.xPositive;
    const double top = _axes.yPositive, bottom = -_axes.yNegative;
    if (line.isVertical()) {
        if (line.from().x() < left || line.from().x() > right)
            return std::nullopt;
        return QLineF(line.from().x(), top, line.to().x(), bottom);
    }
    if (std::isnan(line.slope()))
        return std::nullopt;
    // Takes the line at the left and right edges, then moves an end that is too high or low along
    // it to the top or bottom. With 10 units each way, y = 2x shows from (-5, -10) to (5, 10).
    const auto clip = [&](QPointF end) {
        if (end.y() > top)
            return QPointF(line.getXFromY(top), top);
        if (end.y() < bottom)
            return QPointF(line.getXFromY(bottom), bottom);
        return end;
    };
    const QPointF a = clip({left, line.getYFromX(left)});
    const QPointF b = clip({right, line.getYFromX(right)});
    // A line that passes by the range, above or below, or level beyond it, shows nothing.
    const auto shows = [&](QPointF end) {
        // An end moved to the top or bottom may land past a side, which means a miss; a level line
        // beyond the range gets an infinite x. The margin absorbs rounding at the corners.
        return std::isfinite(end.x()) && std::isfinite(end.y()) && left - 1e-9 <= end.x() && end.x() <= right + 1e-9;
    };
    if (!shows(a) || !shows(b) || a == b)
        return std::nullopt;
    return QLineF(a, b);
}

CoordinatePlane::StepLegs CoordinatePlane::clipStep(QPointF from, QPointF to) const
{
    const double left = -_axes.xNegative, right = _axes.xPositive;
    const double top = _axes.yPositive, bottom = -_axes.yNegative;
    StepLegs legs{.a = from, .b = to};
    QPointF& a = legs.a;
    QPointF& b = legs.b;
    // Both flags read the uncut x values, as the clamping below would pull a leg from outside onto
    // the edge.
    legs.horizontal = bottom <= a.y() && a.y() <= top && a.x() < right;
    legs.vertical = left <= b.x() && b.x() <= right;
    a.setX(std::max(a.x(), left));
    b.setX(std::min(b.x(), right));
    if (to.y() > from.y()) {
        a.setY(std::max(a.y(), bottom));
        b.setY(std::min(b.y(), top));
        // Fails when the rise lies wholly outside: from 12 to 15 under a top of 10, the ends
        // become 12 and 10.
        legs.vertical = legs.vertical && a.y() < b.y();
    } else {
        a.setY(std::min(a.y(), top));
        b.setY(std::max(b.y(), bottom));
        legs.vertical = legs.vertical && a.y() > b.y();
    }
    return legs;
}

} // namespace vistrel
