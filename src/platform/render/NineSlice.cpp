#include "platform/render/NineSlice.h"

namespace vistrel {

namespace {

double slice(double value, double low, double gridLow, double gridHigh, double high, double scale)
{
    const double margins = (gridLow - low) + (high - gridHigh);
    if (gridHigh <= gridLow || margins <= 0 || scale == 0)
        return value;
    // The margins shrink only when there is no room left for them.
    const double factor = std::min(1 / std::abs(scale), (high - low) / margins);
    if (value <= gridLow)
        return low + (value - low) * factor;
    if (value >= gridHigh)
        return high - (high - value) * factor;
    return std::lerp(low + (gridLow - low) * factor, high - (high - gridHigh) * factor,
                     (value - gridLow) / (gridHigh - gridLow));
}

} // namespace

NineSlice::NineSlice(const QRectF& bounds, const QRectF& grid, QSizeF scale, const QTransform& transform)
    : _bounds(bounds), _grid(grid & bounds), _scale(scale), _fromPixels(transform.inverted())
{}

QPainterPath NineSlice::map(const QPainterPath& path, const QTransform& pathTransform) const
{
    const QTransform toObject = pathTransform * _fromPixels;
    QPainterPath result = toObject.map(path);
    for (int i = 0; i < result.elementCount(); ++i) {
        const QPointF point = result.elementAt(i);
        result.setElementPositionAt(
            i, slice(point.x(), _bounds.left(), _grid.left(), _grid.right(), _bounds.right(), _scale.width()),
            slice(point.y(), _bounds.top(), _grid.top(), _grid.bottom(), _bounds.bottom(), _scale.height()));
    }
    return toObject.inverted().map(result);
}

} // namespace vistrel
