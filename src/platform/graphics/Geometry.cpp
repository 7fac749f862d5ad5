/*
 * Plain arithmetic on rectangles, transforms and points that keeps no state, so the calls need no
 * order.
 */
#include "platform/graphics/Geometry.h"

namespace vistrel {

void unite(std::optional<QRectF>& bounds, const std::optional<QRectF>& rect)
{
    // A missing side means no bounds yet: the other is taken, and two missing stay missing.
    if (!bounds || !rect) {
        bounds = bounds ? bounds : rect;
        return;
    }
    bounds = QRectF(QPointF(std::min(bounds->left(), rect->left()), std::min(bounds->top(), rect->top())),
                    QPointF(std::max(bounds->right(), rect->right()), std::max(bounds->bottom(), rect->bottom())));
}

bool touches(const QRectF& first, const QRectF& second)
{
    return first.left() <= second.right() && second.left() <= first.right() && first.top() <= second.bottom() &&
           second.top() <= first.bottom();
}

QRect pixelsOf(const QRectF& rect, const QRect& limit)
{
    // Clipping before rounding keeps huge coordinates out of the conversion to int.
    const QRectF inside = rect & QRectF(limit);
    return inside.width() > 0 && inside.height() > 0 ? inside.toAlignedRect() & limit : QRect();
}

double scaleOf(const QTransform& transform)
{
    // The root of the determinant's size: factors 2 and 8 give 4, and mirroring changes nothing.
    return std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}

double distanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double lengthSquared = QPointF::dotProduct(along, along);
    // A segment of no length measures to its start, avoiding division by zero.
    const double share = lengthSquared > 0 ? QPointF::dotProduct(point - from, along) / lengthSquared : 0;
    const QPointF away = point - (from + along * std::clamp(share, 0.0, 1.0));
    return std::sqrt(QPointF::dotProduct(away, away));
}

} // namespace vistrel
