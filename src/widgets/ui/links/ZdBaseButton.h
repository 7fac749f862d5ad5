#pragma once

#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/input/IMouseInputPreventDefault.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// The smallest clickable item: a target of the pointer router that draws nothing. Subclasses draw their face and
/// override doUp() as their click.
class ZdBaseButton : public Sprite, public virtual IMouseInputControlable, public virtual IMouseInputPreventDefault {
public:
    ZdBaseButton()
    {
        setMouseChildren(false);
        setButtonMode(true);
        setTabEnabled(false);
        setTabChildren(false);
    }

    void doOver() override {}
    void doOut() override {}
    void doDown() override {}
    void doUp() override {}
    bool prevent() const override { return true; }
};

} // namespace vistrel
