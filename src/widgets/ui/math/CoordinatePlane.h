#pragma once

#include <QLineF>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace vistrel {

class CsLineairLine;

/// The arithmetic of a square-tiled coordinate plane in a box of pixels: how big a unit is, where the origin lies,
/// which grid lines and unit numbers to draw, and what of a line or a step shows in the range. The pixel y grows
/// downward, the grid's y upward.
class CoordinatePlane {
public:
    /// Grid units from the origin to each edge, never below 0.
    struct Axes {
        double xPositive = 10;
        double xNegative = 10;
        double yPositive = 10;
        double yNegative = 10;
        bool operator==(const Axes&) const = default;
    };

    /// Every how many units a number stands, and its size.
    struct LabelStep {
        double step = 1;
        double size = 14;
        bool operator==(const LabelStep&) const = default;
    };

    /// What shows of a step from one point to another, in grid units: the run from `a` to (b.x, a.y) and the rise
    /// from there to `b`.
    struct StepLegs {
        QPointF a;
        QPointF b;
        bool horizontal = false;
        bool vertical = false;
    };

    CoordinatePlane(QSizeF size, const Axes& axes);

    /// Pixels per unit, the same on both axes. 0 when either axis has no length: then there is no grid.
    double tile() const { return _tile; }
    bool hasGrid() const { return _tile > 0; }
    QPointF origin() const;
    /// The grid's own size, which may be narrower or lower than the box.
    QSizeF gridSize() const;
    QPointF pixelOf(QPointF point) const;
    /// The grid point nearest to a pixel, halves going up; it may lie outside the range. (0, 0) without a grid.
    QPointF nearestGridPoint(QPointF pixel) const;
    bool inRange(QPointF point) const;

    /// The x (or y) of each grid line in pixels, the axis left out: one a unit, or one every 2, 5, 10, 20… units
    /// where units are so thin that the lines would fill the plane.
    std::vector<double> verticalLines() const;
    std::vector<double> horizontalLines() const;
    /// Every 5th unit at 14 below 12 px a unit, every 2nd from 12, every unit at 12 from 18 and at 14 from 25; and
    /// never so many that numbers `labelWidth` wide would touch: then steps of 1, 2 or 5 times a power of ten.
    LabelStep labelStep(double labelWidth) const;

    /// The part of the line within the range, or none: a line through equal points, or one that misses the range.
    std::optional<QLineF> clipLine(const CsLineairLine& line) const;
    StepLegs clipStep(QPointF from, QPointF to) const;

private:
    std::vector<double> gridLines(double negative, double positive) const;

    Axes _axes;
    double _tile = 0;
};

} // namespace vistrel
