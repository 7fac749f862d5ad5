#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// What the members of composite controls share: each is a sprite that its owner places, switches and destroys.
class IComponent : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    /// The same object, for its position and size and to add it as a child.
    Ref<Sprite> view() { return as<Sprite>(this); }
};

} // namespace vistrel
