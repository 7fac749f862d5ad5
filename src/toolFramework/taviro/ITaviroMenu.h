#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"

#include <QRectF>

namespace vistrel {

class Sprite;
class TaviroMenuBarModel;

/// The one slide-out bar at the right edge of the screen, as classroom activities see it. An activity fills a fresh
/// TaviroMenuBarModel, applies it with setData() and then opens, expands, collapses and closes the bar. One model is
/// applied at a time: applying another takes the previous activity's content out of the bar.
class ITaviroMenu : public virtual IActivateListeners {
public:
    /// Closes an open bar at once (its model's onClosed fires), then takes over the model's content, title, close
    /// alert, bottom strip and collapsed height. Later changes to those fields show at the next setData().
    virtual void setData(const Ref<TaviroMenuBarModel>& model) = 0;
    /// Closes an open bar, animated; otherwise opens it collapsed, animated.
    virtual void toggle() = 0;
    /// Slides the bar out; nothing when it is closed.
    virtual void close(bool animate) = 0;
    /// Shrinks the bar to its collapsed height.
    virtual void collapse(bool animate = true) = 0;
    /// Grows the bar: 0 reaches down to the menu bar (or the screen's edge), any other value is the height wanted for
    /// the content.
    virtual void expand(double expandedHeight = 0, bool animate = true) = 0;
    /// Shows the bar collapsed or expanded, sliding in or at once.
    virtual void open(bool expanded, bool animate) = 0;
    /// Takes the open bar off the screen while the activity of `model` waits behind another lesson's tab (true), and
    /// brings it back as it was (false): content, height and state stay. Nothing while another model is applied;
    /// the next setData() or open() shows the bar again.
    virtual void setAway(const Ref<TaviroMenuBarModel>& model, bool away) = 0;

    /// The room for content, in unscaled pixels: the width is always 205, the height follows the bar's.
    virtual double maxContentWidth() const = 0;
    virtual double maxContentHeight() const = 0;
    /// In the coordinates of the bar's parent.
    virtual QRectF bounds() const = 0;
    /// The bar itself, in whose parent an activity may place hints.
    virtual Ref<Sprite> menu() const = 0;
    virtual bool expanded() const = 0;
};

} // namespace vistrel
