#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A container that can lay its children out again.
class IPositionObjects : public virtual Object {
public:
    virtual void positionObjects() = 0;
};

} // namespace vistrel
