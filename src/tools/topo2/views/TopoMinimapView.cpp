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
    setMouseEnabled(false);
    setMouseChildren(false);
}

void TopoMinimapView::updateMap(const QRectF& seen)
{
    if (!_picture || _mapBounds.isEmpty())
        return;
    const QRectF picture = _picture->getBounds(Ref<DisplayObject>(this));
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

void TopoMinimapView::destroy()
{
    _picture = {};
    removeChildren();
}

} // namespace vistrel
