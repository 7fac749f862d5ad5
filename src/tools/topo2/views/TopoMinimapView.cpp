/*
 * Shows where the window stands on a small picture of the map. updateMap() takes the seen
 * rectangle in map coordinates, decides whether the picture folds away, then scales the rectangle
 * onto the picture and redraws the mark. Without a picture, or with empty map bounds, it changes
 * nothing.
 */
#include "tools/topo2/views/TopoMinimapView.h"

namespace vistrel {

namespace {

constexpr Rgb MARK = 0xE53935;

} // namespace

TopoMinimapView::TopoMinimapView(const Ref<DisplayObject>& picture, QRectF mapBounds)
    : _picture(picture), _mapBounds(mapBounds)
{
    setName("minimap");
    if (_picture)
        addChild(_picture);
    addChild(_mark);
    // Measured once, so that the later sums don't depend on the picture being visible.
    _box = _picture ? _picture->getBounds(Ref<DisplayObject>(this)) : QRectF();
    // Presses go past the picture and the mark to what lies beneath.
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TopoMinimapView::updateMap(const QRectF& seen)
{
    if (!_picture || _mapBounds.isEmpty())
        return;
    // A hair's breadth of the map beyond the window, lost to rounding, still counts as shown.
    const double dx = _mapBounds.width() * 0.01;
    const double dy = _mapBounds.height() * 0.01;
    _folded = seen.adjusted(-dx, -dy, dx, dy).contains(_mapBounds);
    _picture->setVisible(!_folded);
    _mark->setVisible(!_folded);
    const QRectF picture = _box;
    // A map 1000 wide on a picture 200 wide gives 0.2: a window from 250, 500 wide, is marked from
    // 50, 100 wide.
    const double scale = picture.width() / _mapBounds.width();
    QRectF mark((seen.x() - _mapBounds.x()) * scale + picture.x(), (seen.y() - _mapBounds.y()) * scale + picture.y(),
                seen.width() * scale, seen.height() * scale);
    _marked = mark.intersected(picture);
    auto& graphics = _mark->graphics();
    graphics.clear();
    graphics.lineStyle(1.5, MARK);
    graphics.beginFill(MARK, 0.12);
    graphics.drawRect(_marked.x(), _marked.y(), _marked.width(), _marked.height());
    graphics.endFill();
}

QRectF TopoMinimapView::cover() const
{
    return _folded ? QRectF() : _box.translated(x(), y());
}

void TopoMinimapView::destroy()
{
    _picture = {};
    removeChildren();
}

} // namespace vistrel
