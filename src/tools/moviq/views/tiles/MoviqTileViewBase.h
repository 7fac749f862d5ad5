#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// An item on the grid: it answers the pointer only while its listeners are on, which they are not during a run.
class MoviqTileViewBase : public Sprite, public virtual IActivateListeners {
public:
    void activateListeners(bool state) override
    {
        setMouseEnabled(state);
        setButtonMode(state);
    }
    void destroy() override { removeChildren(); }
};

} // namespace vistrel
