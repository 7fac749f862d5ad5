#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A view with texts from Config::Lang. It enters itself in Config::containsLanguageClasses.
class IContainsLanguage : public virtual Object {
public:
    /// Reads every text again and lays the view out anew. Also called after destroy().
    virtual void resetLanguage() = 0;
};

} // namespace vistrel
