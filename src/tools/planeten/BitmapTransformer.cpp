#include "tools/planeten/BitmapTransformer.h"

#include <QTransform>

namespace vistrel {

namespace {

/// The affine map that carries the three source points onto the three destination points.
QTransform triangleMap(const std::array<QPointF, 3>& from, const std::array<QPointF, 3>& to)
{
    const QPointF a = from[1] - from[0], b = from[2] - from[0];
    const QPointF p = to[1] - to[0], q = to[2] - to[0];
    const double determinant = a.x() * b.y() - b.x() * a.y();
    if (std::abs(determinant) < 1e-12)
        return QTransform(0, 0, 0, 0, to[0].x(), to[0].y());
    // Columns of the inverse of [a b], then [p q] times it.
    const double i11 = b.y() / determinant, i12 = -b.x() / determinant;
    const double i21 = -a.y() / determinant, i22 = a.x() / determinant;
    const double m11 = p.x() * i11 + q.x() * i21, m21 = p.x() * i12 + q.x() * i22;
    const double m12 = p.y() * i11 + q.y() * i21, m22 = p.y() * i12 + q.y() * i22;
    const double dx = to[0].x() - (m11 * from[0].x() + m21 * from[0].y());
    const double dy = to[0].y() - (m12 * from[0].x() + m22 * from[0].y());
    return QTransform(m11, m12, m21, m22, dx, dy);
}

} // namespace

BitmapTransformer::BitmapTransformer(double width, double height, int horizontalDivisions, int verticalDivisions,
                                     QPointF origin, double overlap)
    : _width(width),
      _height(height),
      _origin(origin),
      _overlap(overlap),
      _columns(std::max(1, horizontalDivisions)),
      _rows(std::max(1, verticalDivisions))
{
    _source.reserve(std::size_t(_rows + 1) * std::size_t(_columns + 1));
    for (int row = 0; row <= _rows; ++row)
        for (int column = 0; column <= _columns; ++column)
            _source.emplace_back(_origin + QPointF(column * _width / _columns, row * _height / _rows));
    _destination.resize(_source.size());
}

QPointF BitmapTransformer::source(int row, int column) const
{
    return _source.at(std::size_t(row) * std::size_t(_columns + 1) + std::size_t(column));
}

QPointF& BitmapTransformer::destination(int row, int column)
{
    return _destination.at(std::size_t(row) * std::size_t(_columns + 1) + std::size_t(column));
}

void BitmapTransformer::mapBitmapData(const Ref<BitmapData>& picture, QPointF topLeft, QPointF topRight,
                                      QPointF bottomRight, QPointF bottomLeft, Graphics& target)
{
    if (_source.empty() || !picture)
        return;
    for (int row = 0; row <= _rows; ++row) {
        for (int column = 0; column <= _columns; ++column) {
            const QPointF at = source(row, column) - _origin;
            const double down = at.y() / _height, across = at.x() / _width;
            const QPointF left = topLeft + (bottomLeft - topLeft) * down;
            const QPointF right = topRight + (bottomRight - topRight) * down;
            destination(row, column) = left + (right - left) * across;
        }
    }
    target.lineStyle();
    const auto triangle = [&](std::array<std::pair<int, int>, 3> corners) {
        std::array<QPointF, 3> from, to;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            from.at(index) = source(corners.at(index).first, corners.at(index).second);
            to.at(index) = destination(corners.at(index).first, corners.at(index).second);
        }
        // Each triangle lies inside its picture, so the fill needs no clip to keep it from repeating.
        target.beginBitmapFill(picture, triangleMap(from, to), true);
        const QPointF middle = (to[0] + to[1] + to[2]) / 3;
        for (QPointF& corner : to) {
            const QPointF out = corner - middle;
            if (const double length = std::hypot(out.x(), out.y()); length > 0)
                corner += out * (_overlap / length);
        }
        target.moveTo(to[0]);
        target.lineTo(to[1]);
        target.lineTo(to[2]);
        target.lineTo(to[0]);
        target.endFill();
    };
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            triangle({{{row, column}, {row + 1, column}, {row, column + 1}}});
            triangle({{{row + 1, column + 1}, {row, column + 1}, {row + 1, column}}});
        }
    }
}

void BitmapTransformer::destroy()
{
    _source.clear();
    _destination.clear();
}

} // namespace vistrel
