#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// Something whose input and event listeners can be switched on and off. Derive from it virtually, since other
/// contracts extend it.
class IActivateListeners : public virtual Object {
public:
    /// Passes the call on to the parts it owns. A repeated call with the same value changes nothing.
    virtual void activateListeners(bool state) = 0;
};

} // namespace vistrel
