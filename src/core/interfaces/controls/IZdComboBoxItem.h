#pragma once

#include "core/interfaces/controls/IComponent.h"

namespace vistrel {

/// An item of a combo box. It is itself the target of releases on it.
class IZdComboBoxItem : public virtual IComponent {
public:
    virtual bool selected() const = 0;
    virtual void setSelected(bool selected) = 0;
    /// What the combo box shows as its value.
    virtual QString text() const = 0;
    /// The item's place, which the combo box assigns.
    virtual int id() const = 0;
    virtual void setId(int id) = 0;
};

/// An item that can show the chosen value as a picture.
class IZdComboBoxItemGraphical : public virtual IZdComboBoxItem {
public:
    /// Replaces the icon; an empty one removes it.
    virtual void addIcon(const Ref<DisplayObject>& icon) = 0;
    virtual bool hasSelectedContainer() const = 0;
    /// Built once. It takes no pointer input.
    virtual Ref<DisplayObject> getSelectedContainer() = 0;
};

} // namespace vistrel
