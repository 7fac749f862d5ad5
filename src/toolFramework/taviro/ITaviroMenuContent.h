#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"

namespace vistrel {

/// What a classroom activity puts into the slide-out bar. It must also be a display object: the bar places it under
/// its title band and clips it to the content area. The bar only ever calls destroy(), and only when the model asks
/// for it; switching the listeners is the activity's own business.
class ITaviroMenuContent : public virtual IActivateListeners, public virtual IDestroyableComponent {};

} // namespace vistrel
