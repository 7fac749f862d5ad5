#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

/// The nine sectors of the canvas in small, with the current one in yellow.
class ZdWorkAreaIcon final : public Sprite {
public:
    ZdWorkAreaIcon() { setActiveField(4); }

    /// 0 to 8, row by row.
    int activeField() const { return _activeField; }
    void setActiveField(int field);

private:
    int _activeField = 0;
};

} // namespace vistrel
