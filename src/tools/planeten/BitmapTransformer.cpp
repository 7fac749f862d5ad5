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

/// Moves each edge of the triangle out by `by` and each corner to where its two moved edges meet, so that a thin
/// triangle reaches as far over its long sides as a round one does; a sharp corner reaches out at most a few times
/// as far. Moving the corners away from the middle instead barely widens a thin triangle across its long side, and the
/// paper shows through there between two pieces.
void widen(std::array<QPointF, 3>& corners, double by)
{
    constexpr double MITER_LIMIT = 4;
    const QPointF a = corners[1] - corners[0], b = corners[2] - corners[0];
    const double area = a.x() * b.y() - a.y() * b.x();
    if (by <= 0 || std::abs(area) < 1e-9)
        return;
    std::array<QPointF, 3> normals;
    for (std::size_t edge = 0; edge < 3; ++edge) {
        const QPointF along = corners.at((edge + 1) % 3) - corners.at(edge);
        normals.at(edge) = QPointF(along.y(), -along.x()) / std::hypot(along.x(), along.y()) * (area > 0 ? 1 : -1);
    }
    const QPointF middle = (corners[0] + corners[1] + corners[2]) / 3;
    const std::array<QPointF, 3> before = corners;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const QPointF in = normals.at((corner + 2) % 3), out = normals.at(corner);
        const double meet = 1 + QPointF::dotProduct(in, out);
        QPointF shift = meet > 1e-6 ? (in + out) / meet : before.at(corner) - middle;
        const double length = std::hypot(shift.x(), shift.y());
        if (meet <= 1e-6 || length > MITER_LIMIT)
            shift *= MITER_LIMIT / std::max(length, 1e-12);
        corners.at(corner) = before.at(corner) + shift * by;
    }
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
        widen(to, _overlap);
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
