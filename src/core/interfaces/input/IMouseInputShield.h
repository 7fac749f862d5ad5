#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A container that can keep MouseInputControler away from the controls inside it for a while: they are then not
/// pressed, released or lit, and the press goes on to whatever else listens.
class IMouseInputShield : public virtual Object {
public:
    virtual bool shieldsControls() const = 0;
};

} // namespace vistrel
