#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// The round button at a joint of a stack that breaks the stack there. It keeps its press from the stack, so pressing
/// it never drags.
class SplitStackButton final : public ZdBaseButton,
                               public virtual IActivateListeners,
                               public virtual IDestroyableComponent {
public:
    SplitStackButton();

    /// The cube before which it breaks the stack, from 1.
    int splitIndex = 0;
    Callback<void(int splitIndex)> onClick;

    void doOver() override { draw(true); }
    void doOut() override { draw(false); }
    void doUp() override;
    void activateListeners(bool state) override {}
    void destroy() override;

private:
    void draw(bool over);
};

} // namespace vistrel
