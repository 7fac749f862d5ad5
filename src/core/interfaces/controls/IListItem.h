#pragma once

#include "core/interfaces/controls/IComponent.h"

namespace vistrel {

/// An item of a list. It is itself the target of presses on it.
class IListItem : public virtual IComponent {
public:
    enum class State { Out, Over, Checked };

    /// A checked item keeps its checked look when asked for Out.
    virtual void reDraw(State state) = 0;
    virtual bool checked() const = 0;
    virtual void setChecked(bool checked) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    /// The item's place in the list's data, whatever the filter.
    virtual int index() const = 0;
};

} // namespace vistrel
