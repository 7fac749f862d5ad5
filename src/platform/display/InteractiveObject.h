#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

/// A display object that can be the target of pointer and key events.
class InteractiveObject : public DisplayObject {
public:
    /// When false the object is no target; its children still are.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled) { _doubleClickEnabled = enabled; }

    /// Whether the tab key stops here; unless set, wherever text is accepted.
    bool tabEnabled() const { return _tabEnabled.value_or(acceptsText()); }
    void setTabEnabled(bool enabled) { _tabEnabled = enabled; }
    /// Objects with an index come first, in its order; the others follow from top to bottom.
    std::optional<int> tabIndex() const { return _tabIndex; }
    void setTabIndex(std::optional<int> index) { _tabIndex = index; }

    /// The pointer's shape at that point of the object; none leaves it to the parents.
    virtual std::optional<Qt::CursorShape> cursorAt(QPointF point) const { return {}; }
    /// Whether a press gives this object the focus.
    virtual bool takesFocusOnPress() const { return tabEnabled(); }

    /// The object's own reaction to a real pointer, key, text or focus event, after the listeners have had it and
    /// none prevented the default. A key-down that is prevented here yields no text input and no tab step.
    virtual void defaultAction(Event& event) {}

    // For input methods.
    virtual bool acceptsText() const { return false; }
    virtual QRectF caretRect() const { return {}; }
    /// Shows the text that is being composed; an empty one ends the composition.
    virtual void setComposition(const QString& text) {}

private:
    bool _mouseEnabled = true;
    bool _doubleClickEnabled = false;
    std::optional<bool> _tabEnabled;
    std::optional<int> _tabIndex;
};

} // namespace vistrel
