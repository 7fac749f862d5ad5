#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

namespace vistrel {

class Sprite;

/// A source of icons by name.
class IIconsIntFace : public virtual Object {
public:
    /// A new icon in that colour, which the caller owns.
    virtual Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) = 0;
};

} // namespace vistrel
