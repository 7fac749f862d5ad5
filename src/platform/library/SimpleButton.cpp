/*
 * Turns pointer events into frame changes, the state values being the frame numbers of the looks.
 * A disabled button still hears the events, but showState sends them all to UP.
 */
#include "platform/library/SimpleButton.h"

namespace vistrel {

SimpleButton::SimpleButton(std::shared_ptr<const svg::Timeline> timeline) : MovieClip(std::move(timeline))
{
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::ROLL_OVER, {this, [this] { showState(OVER); }});
    addEventListener(MouseEvent::ROLL_OUT, {this, [this] { showState(UP); }});
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { showState(DOWN); }});
    addEventListener(MouseEvent::MOUSE_UP, {this, [this] { showState(OVER); }});
}

void SimpleButton::setEnabled(bool enabled)
{
    _enabled = enabled;
    setButtonMode(enabled);
    // Showing the current state again sends a disabled button to UP and leaves an enabled one
    // where it is.
    showState(State(currentFrame()));
}

void SimpleButton::showState(State state)
{
    gotoAndStop(_enabled ? state : UP);
}

} // namespace vistrel
