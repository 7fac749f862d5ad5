#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// A control that MouseInputControler activates at any release over it, though the press began elsewhere. Other
/// controls act only on a press and a release that both fall on them.
class IMouseInputAnyRelease : public virtual Object {};

} // namespace vistrel
