#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;
class MoviqViewController;

/// Carries a card's picture under the pointer from a press on a card until it is let go, and tells its owner where
/// that was and whether the card moved at all: a card that stays put is a tap.
class MoviqDragger final : public virtual Object {
public:
    /// From how far a press becomes a drag.
    static constexpr double THRESHOLD = 6;

    using OnRelease = Callback<void(QPointF stagePoint, bool dragged)>;

    explicit MoviqDragger(const Weak<MoviqViewController>& controller) : _controller(controller) {}

    /// The picture takes no presses while it is carried.
    void press(const MouseEvent& event, const Ref<Sprite>& picture, OnRelease onRelease);
    bool dragging() const { return _dragged; }
    /// Lets go of a drag without a drop.
    void cancel();

private:
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void listen(bool state);
    void end();

    Weak<MoviqViewController> _controller;
    Ref<Sprite> _picture;
    OnRelease _onRelease;
    QPointF _from;
    bool _pressed = false;
    bool _dragged = false;
};

} // namespace vistrel
