#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The whole map, small, with the part that the window shows marked on it.
class TopoMinimapView final : public Sprite, public virtual IDestroyableComponent {
public:
    /// `mapBounds` is the rectangle of the large map that the picture shows.
    TopoMinimapView(const Ref<DisplayObject>& picture, QRectF mapBounds);

    /// Marks `seen` on the picture. While the window shows the whole map, the picture has nothing to tell: it
    /// folds away, and leaves the corner of the map to the map.
    void updateMap(const QRectF& seen);
    QRectF marked() const { return _marked; }
    bool folded() const { return _folded; }
    /// What the picture covers of the window, in the coordinates of the mini map's parent; empty while folded.
    QRectF cover() const;
    void destroy() override;

private:
    Ref<DisplayObject> _picture;
    Ref<Sprite> _mark = make<Sprite>();
    QRectF _mapBounds;
    QRectF _marked;
    QRectF _box;
    bool _folded = false;
};

} // namespace vistrel
