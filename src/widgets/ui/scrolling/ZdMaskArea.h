#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"

namespace vistrel {

/// Clips an object to a rectangle. The caller adds the mask to the display tree.
class ZdMaskArea final : public Shape, public virtual IDestroyableComponent {
public:
    ZdMaskArea(const Ref<DisplayObject>& content, const QRectF& area)
    {
        updateDimensions(area);
        content->setMask(this);
    }

    void updateDimensions(const QRectF& area)
    {
        graphics().clear();
        graphics().fillRect(area, 0xFF0000);
    }

    /// The content keeps its mask.
    void destroy() override {}
};

} // namespace vistrel
