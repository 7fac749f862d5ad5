#pragma once

#include "platform/object/Object.h"

namespace vistrel {

/// Something that a 3D scene calls once a frame, after it has asked for its render.
class IUpdate : public virtual Object {
public:
    virtual void update() = 0;
};

} // namespace vistrel
