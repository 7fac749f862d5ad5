#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// Shows one of its children, the current pane, and hides the others.
class BaseTabbedContainer : public Sprite {
public:
    /// The first pane shows.
    explicit BaseTabbedContainer(const std::vector<Ref<DisplayObject>>& panes = {})
    {
        for (const auto& pane : panes)
            addChild(pane);
        switchPane(0);
    }

    /// Ignores an index for which there is no pane.
    void switchPane(int index)
    {
        if (index < 0 || index >= numChildren())
            return;
        for (int pane = 0; pane < numChildren(); ++pane)
            getChildAt(pane)->setVisible(pane == index);
    }
};

} // namespace vistrel
