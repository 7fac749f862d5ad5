#pragma once

#include <QPainterPath>
#include <QTransform>

namespace vistrel {

/// Bends the paths of a scaled object so that what lies outside its grid keeps its size.
class NineSlice {
public:
    /// `transform` leads from the object to pixels; `scale` is the object's own.
    NineSlice(const QRectF& bounds, const QRectF& grid, QSizeF scale, const QTransform& transform);

    /// Maps a path of the object or a descendant, whose own way to pixels is `pathTransform`.
    QPainterPath map(const QPainterPath& path, const QTransform& pathTransform) const;

private:
    QRectF _bounds, _grid;
    QSizeF _scale;
    QTransform _fromPixels;
};

} // namespace vistrel
