#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// Something that forgets the user at logout. It enters itself in Config::resetClassesOnLogout.
class IResettable : public virtual Object {
public:
    /// Also called after destroy().
    virtual void reset() = 0;
};

} // namespace vistrel
