#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// Finds out whether the machine has a touch screen, anew before each tool mode, and tells the configuration.
class MultiTouchManager final : public virtual Object {
public:
    MultiTouchManager();

    void checkMultiTouchCapabilities();

private:
    /// Full screen can leave touch input off: it is switched on again, without measuring.
    void fullScreenChanged();
};

} // namespace vistrel
