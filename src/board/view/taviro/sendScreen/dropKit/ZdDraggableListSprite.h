#pragma once

#include "platform/display/Sprite.h"

#include <QSizeF>

namespace vistrel {

class ZdDropContainer;

/// Where a layout sends an item, or where it was when a drag began.
struct ZdTransformData {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    /// Runs when a layout's move to this place ends.
    Callback<void()> onComplete;

    void copyTransformFrom(const DisplayObject& object);
};

/// An item that a drop container holds, lays out and lets the teacher drag to another container.
class ZdDraggableListSprite : public Sprite {
public:
    /// The container whose list holds the item.
    Weak<ZdDropContainer> parentContainer;
    /// Its place in that list.
    int orderID = 0;
    int previousOrderID = 0;
    /// The program's clock in milliseconds when it was last dropped into a container.
    double dropTime = 0;
    ZdTransformData targetTransform;
    /// Its own transform when the drag began.
    ZdTransformData previousTransform;

    /// The container has taken the item or let it go; it may change its look.
    virtual void containerChanged() {}
    /// Its unscaled size when shown at that scale; an item whose parts keep their size on screen differs from its
    /// plain size.
    virtual QSizeF applyNewScale(double scale);
    void destroy() override;
};

} // namespace vistrel
