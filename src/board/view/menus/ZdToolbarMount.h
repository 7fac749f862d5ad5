#pragma once

#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The place in the menu bar where the drawing toolbar lies.
class ZdToolbarMount final : public Sprite {
public:
    /// Takes the toolbar as a child, on a ground for a row of buttons of that width.
    void mount(const Ref<DisplayObject>& toolbar, double rowWidth)
    {
        constexpr double MARGIN = 2, HEIGHT = 31;
        addChild(toolbar)->setPosition(MARGIN, MARGIN);
        graphics().clear();
        graphics().beginFill(BaseStyles::defaultButtonBackgroundColor);
        graphics().drawRoundRect(0, 0, rowWidth + 2 * MARGIN, HEIGHT, BaseStyles::cornerStyle2);
        graphics().endFill();
    }
};

} // namespace vistrel
