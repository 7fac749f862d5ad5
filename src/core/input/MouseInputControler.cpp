/*
 * Turns pointer events caught on the stage into calls on the control that is their target: presses
 * and releases become doDown() and doUp(), hover becomes doOver() and doOut(). Hover changes its
 * source by adding and removing stage listeners. A press arms the touch listener, the first touch
 * move swaps mouse hover for finger hover, and after the finger lifts the next mouse move swaps it
 * back.
 */
#include "core/input/MouseInputControler.h"

#include "core/interfaces/input/IMouseInputPreventDefault.h"
#include "core/interfaces/input/IMouseInputShield.h"
#include "platform/object/UncaughtErrors.h"

namespace vistrel {

namespace {

constexpr ListenOptions CAPTURE{.capture = true};
constexpr ListenOptions AHEAD_OF_OTHERS{.capture = true, .priority = 1};
constexpr ListenOptions FIRST_OF_ALL{.capture = true, .priority = 5};

/// The control that the pointer is on, unless a container round it keeps the router away for now.
Ref<IMouseInputControlable> controlOf(const Event& event)
{
    // The walk starts at the target itself, so a control that is also a shield can shield itself.
    auto control = event.targetAs<IMouseInputControlable>();
    for (auto around = event.targetAs<DisplayObject>(); control && around; around = around->parent()) {
        if (const auto shield = around.as<IMouseInputShield>(); shield && shield->shieldsControls())
            return nullptr;
    }
    return control;
}

} // namespace

Ref<MouseInputControler> MouseInputControler::getInstance(const Ref<Stage>& stage)
{
    static Ref<MouseInputControler> instance;
    // The stage is held weakly, so once it is gone the next request makes a new router. While it
    // lives, a different stage passed in is ignored.
    if (!instance || !instance->_stage)
        instance = make<MouseInputControler>(Key{}, stage ? stage : Stage::main());
    return instance;
}

MouseInputControler::MouseInputControler(Key, const Ref<Stage>& stage) : _stage(stage)
{
    activateListeners(true);
}

void MouseInputControler::activateListeners(bool state)
{
    // A fault in one control must not leave all the others deaf.
    if (_lastTarget)
        guarded([this] { _lastTarget->doOut(); });
    _stage->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &MouseInputControler::press}, AHEAD_OF_OTHERS);
    _stage->setEventListener(state, MouseEvent::MOUSE_UP, {this, &MouseInputControler::release}, AHEAD_OF_OTHERS);
    followMouse(state);
    awaitMouse(false);
    if (!state) {
        followTouch(false);
        awaitTouch(false);
    }
}

void MouseInputControler::press(MouseEvent& event)
{
    // A request to pass that no release has used up must not swallow the release of this press.
    _passRelease = false;
    awaitTouch(true);
    if (const auto control = controlOf(event)) {
        swallowIfAsked(event);
        // Noted before the call, so that switching the router off inside doDown() still sends this
        // control a doOut().
        _lastTarget = control;
        control->doDown();
    }
}

void MouseInputControler::release(MouseEvent& event)
{
    awaitTouch(false);
    // The release is the activation of the control under it, wherever the press began. A stroke keeps the controls
    // from it by switching the router off while it is drawn.
    if (std::exchange(_passRelease, false))
        return;
    if (const auto control = controlOf(event)) {
        swallowIfAsked(event);
        control->doUp();
        _lastTarget.reset();
    }
}

void MouseInputControler::hoverIn(PointerEvent& event)
{
    if (const auto control = controlOf(event)) {
        control->doOver();
        _lastTarget = control;
    }
}

void MouseInputControler::hoverOut(PointerEvent& event)
{
    // Shields are not asked here: a control lit before its container began to shield still gets
    // its doOut().
    if (const auto control = event.targetAs<IMouseInputControlable>()) {
        control->doOut();
        _lastTarget.reset();
    }
}

void MouseInputControler::touchMoved()
{
    // Runs on each touch move until the release. A wait for the mouse left by an earlier touch
    // must end, or a mouse move would bring mouse hover back during this one.
    awaitMouse(false);
    followMouse(false);
    followTouch(true);
}

void MouseInputControler::touchEnded(TouchEvent& event)
{
    followTouch(false);
    awaitMouse(true);
    // The lift counts as a roll-out, so the control under the finger does not stay lit.
    hoverOut(event);
}

void MouseInputControler::mouseReturned()
{
    followMouse(true);
    awaitMouse(false);
}

void MouseInputControler::swallowIfAsked(Event& event) const
{
    const auto control = event.targetAs<IMouseInputPreventDefault>();
    if (control && control->prevent() && _preventMode) {
        // The control itself still gets its doDown() or doUp(), because the router calls it
        // directly.
        event.stopPropagation();
        event.preventDefault();
    }
}

void MouseInputControler::followMouse(bool state)
{
    _stage->setEventListener(state, MouseEvent::ROLL_OVER, {this, &MouseInputControler::hoverIn}, CAPTURE);
    _stage->setEventListener(state, MouseEvent::ROLL_OUT, {this, &MouseInputControler::hoverOut}, CAPTURE);
}

void MouseInputControler::followTouch(bool state)
{
    _stage->setEventListener(state, TouchEvent::TOUCH_END, {this, &MouseInputControler::touchEnded}, CAPTURE);
    _stage->setEventListener(state, TouchEvent::TOUCH_ROLL_OVER, {this, &MouseInputControler::hoverIn}, CAPTURE);
    _stage->setEventListener(state, TouchEvent::TOUCH_ROLL_OUT, {this, &MouseInputControler::hoverOut}, CAPTURE);
}

void MouseInputControler::awaitMouse(bool state)
{
    // Over the bare stage there is no capture phase.
    for (const ListenOptions options : {CAPTURE, ListenOptions{}})
        _stage->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &MouseInputControler::mouseReturned}, options);
}

void MouseInputControler::awaitTouch(bool state)
{
    _stage->setEventListener(state, TouchEvent::TOUCH_MOVE, {this, &MouseInputControler::touchMoved}, FIRST_OF_ALL);
}

} // namespace vistrel
