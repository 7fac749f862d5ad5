#pragma once

#include "widgets/ui/enlarge/FramedEnlargeItem.h"

namespace vistrel {

/// The enlarged view of a drawing, on white. Prepare it, then pass it to ZdEnlargeContent::show().
class ZdEnlargeItemSprite final : public FramedEnlargeItem {
public:
    /// The view takes the drawing as its child, so pass a copy of what the thumbnail shows. Does nothing while open.
    void setEnlargeItemSprite(const Ref<DisplayObject>& thumbnail, const Ref<DisplayObject>& drawing,
                              Rgb color = DEFAULT_COLOR)
    {
        if (isOpen())
            return;
        const auto holder = make<Sprite>();
        holder->addChild(drawing);
        drawing->setPosition(drawing->position() - holder->getBounds().topLeft());
        prepare(thumbnail, holder, color);
    }
};

} // namespace vistrel
