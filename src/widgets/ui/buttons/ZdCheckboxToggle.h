#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// The look of an on/off switch: a knob that stands at the right of a green track with the first icon, or at the left
/// of a pale one with the second. Its owner flips it.
class ZdCheckboxToggle final : public Sprite {
public:
    ZdCheckboxToggle(const Ref<DisplayObject>& onIcon, const Ref<DisplayObject>& offIcon);

    bool checked() const { return _checked; }
    void setChecked(bool checked);

private:
    Ref<DisplayObject> _onIcon;
    Ref<DisplayObject> _offIcon;
    bool _checked = false;
};

} // namespace vistrel
