#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The whole map, small, with the part that the window shows marked on it.
class TopoMinimapView final : public Sprite, public virtual IDestroyableComponent {
public:
    /// `mapBounds` is the rectangle of the large map that the picture shows.
    TopoMinimapView(const Ref<DisplayObject>& picture, QRectF mapBounds);

    void updateMap(const QRectF& seen);
    QRectF marked() const { return _marked; }
    void destroy() override;

private:
    Ref<DisplayObject> _picture;
    Ref<Sprite> _mark = make<Sprite>();
    QRectF _mapBounds;
    QRectF _marked;
};

} // namespace vistrel
