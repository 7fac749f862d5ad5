/*
 * Passes the switch on to the direct children that implement IActivateListeners and skips the
 * others.
 */
#include "widgets/ui/layout/LayoutContainer.h"

namespace vistrel {

void LayoutContainer::activateListeners(bool state)
{
    for (const auto& child : children()) {
        if (const auto component = child.as<IActivateListeners>())
            component->activateListeners(state);
    }
}

} // namespace vistrel
