#pragma once

#include "toolFramework/taviro/TaviroMessageModel.h"

namespace vistrel {

/// Sees received messages of one code, or of every code, before the session's listeners do.
class IMessageInterceptor : public virtual Object {
public:
    virtual void intercept(const TaviroMessageModel& message) = 0;
};

} // namespace vistrel
