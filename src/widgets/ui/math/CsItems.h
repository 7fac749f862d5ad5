#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

#include <QPointF>
#include <QString>
#include <cmath>

namespace vistrel {

/// A dot of a coordinate system, at a grid point. It is also the point object from which step lines start and end.
class CsDot final : public virtual Object {
public:
    static constexpr Rgb DEFAULT_COLOR = 0xFF0000;

    explicit CsDot(double xPos = 0, double yPos = 0, Rgb color = DEFAULT_COLOR) : xPos(xPos), yPos(yPos), color(color)
    {}
    QPointF point() const { return {xPos, yPos}; }

    double xPos;
    double yPos;
    Rgb color;
};

/// A straight line through two points, in grid units.
class CsLineairLine final : public virtual Object {
public:
    CsLineairLine(QPointF from, QPointF to, Rgb color = 0);

    QPointF from() const { return _from; }
    QPointF to() const { return _to; }
    /// Plus or minus infinity for a vertical line, NaN for one through two equal points.
    double slope() const { return _slope; }
    double yIntercept() const { return _yIntercept; }
    double getYFromX(double x) const { return x * _slope + _yIntercept; }
    /// Infinite for a level line at any other height.
    double getXFromY(double y) const { return (y - _yIntercept) / _slope; }
    bool isVertical() const { return std::isinf(_slope); }

    Rgb color;

private:
    QPointF _from;
    QPointF _to;
    double _slope;
    double _yIntercept;
};

/// The step from one point to another: a dashed run and a dashed rise, each with its length as a label.
class CsDirectionInfoLine final : public virtual Object {
public:
    /// The texts start as the lengths, in the user's language: "2" and "-1,5".
    CsDirectionInfoLine(const Ref<CsDot>& from, const Ref<CsDot>& to, bool showVerticalLabel = true,
                        bool showHorizontalLabel = true);

    /// The very objects given, so that the line follows them when they move.
    Ref<CsDot> from;
    Ref<CsDot> to;
    bool showHorizontalLabel;
    bool showVerticalLabel;
    QString horizontalText;
    QString verticalText;
};

} // namespace vistrel
