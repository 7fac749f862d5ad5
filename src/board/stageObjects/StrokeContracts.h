#pragma once

#include "platform/object/Object.h"

namespace vistrel {

struct BrushSettings;
class ZdDrawPathRenderer;

/// Has a brush for the menu bar to show.
class IBrushProperties : public virtual Object {
public:
    virtual BrushSettings getBrushProperties() const = 0;
};

/// A display object whose stroke the eraser can test and cut.
class IDrawPathRenderer : public virtual Object {
public:
    virtual Ref<ZdDrawPathRenderer> drawPath() const = 0;
};

} // namespace vistrel
