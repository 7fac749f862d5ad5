#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class Sprite;

/// Something that hands a sprite of its own to a host for display, such as the classroom flyout's content to the
/// flyout of the main menu bar.
class IWidget : public virtual Object {
public:
    virtual Ref<Sprite> getWidget() = 0;
};

} // namespace vistrel
