#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// Obliges the implementers of a contract to clean up after themselves. Callers need not test for it: every Object
/// takes destroy().
class IDestroyableComponent : public virtual Object {
public:
    void destroy() override = 0;
};

} // namespace vistrel
