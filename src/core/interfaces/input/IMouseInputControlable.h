#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A control that gets the pointer from MouseInputControler. It must itself be the pointer's target, so it switches
/// mouseChildren off.
class IMouseInputControlable : public virtual Object {
public:
    virtual void doOver() = 0;
    /// May come without a doOver(), and twice in a row.
    virtual void doOut() = 0;
    virtual void doDown() = 0;
    /// The activation. It may come without a doDown().
    virtual void doUp() = 0;
};

} // namespace vistrel
