#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// What row, column and grid share: they switch their children's listeners with their own.
class LayoutContainer : public Sprite, public virtual IActivateListeners {
public:
    void activateListeners(bool state) override;
};

} // namespace vistrel
