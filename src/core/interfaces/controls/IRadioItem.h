#pragma once

#include "core/interfaces/controls/IComponent.h"

namespace vistrel {

/// A member of a radio or check-box group.
class IRadioItem : public virtual IComponent {
public:
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    virtual void setOnClick(Callback<void()> onClick) = 0;
    /// When true the item leaves its selected state to the group.
    virtual void setControlledByRadioGroup(bool controlled) = 0;
};

} // namespace vistrel
