#pragma once

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace vistrel {

constexpr double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

inline QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// Widens the bounds to hold the rectangle. Unlike QRectF::united, it counts a single point too.
void unite(std::optional<QRectF>& bounds, const std::optional<QRectF>& rect);
/// Unlike QRectF::intersects, it counts rectangles without width or height too.
bool touches(const QRectF& first, const QRectF& second);
/// The whole pixels that the rectangle touches, as far as they lie within the limit.
QRect pixelsOf(const QRectF& rect, const QRect& limit);
/// How much the transform enlarges, on average over both directions.
double scaleOf(const QTransform& transform);
double distanceToSegment(QPointF point, QPointF from, QPointF to);

} // namespace vistrel
