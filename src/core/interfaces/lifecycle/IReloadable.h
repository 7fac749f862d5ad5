#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class IReloadable : public virtual Object {
public:
    /// Loads configuration, language and plug-ins again, for the user who has just signed in.
    virtual void loginAfterLogout() = 0;
};

} // namespace vistrel
