#pragma once

#include "core/interfaces/controls/IComponent.h"

namespace vistrel {

/// The head of a drop-down, which shows the chosen item.
class IZdDropDown : public virtual IComponent {
public:
    virtual void setText(const QString& text) = 0;
    /// Shows that one of the head's icons, or none for an index past them.
    virtual void setIconIndex(int index) = 0;
};

} // namespace vistrel
