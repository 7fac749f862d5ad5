#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A control that can keep its presses and releases from everything around it.
class IMouseInputPreventDefault : public virtual Object {
public:
    virtual bool prevent() const = 0;
};

} // namespace vistrel
