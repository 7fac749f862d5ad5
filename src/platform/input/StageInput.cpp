/*
 * Turns mouse, touch and key input into events on display objects. For a pointer, the drags move
 * first, then the target is looked up, the hover events go out, and the event itself follows
 * through send(), which also runs the default action. The primary finger goes through the mouse
 * methods as well. Listeners can change the stage or the input state during a dispatch, so state
 * is mostly stored before sending and looked up again afterwards. finishInput() paints at the end
 * if an event asked for it.
 */
#include "platform/input/StageInput.h"

#include "platform/display/Stage.h"
#include "platform/input/HitTester.h"
#include "platform/input/Multitouch.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/Clock.h"

namespace vistrel {

namespace {

constexpr int DOUBLE_CLICK_MILLIS = 500;
constexpr double DOUBLE_CLICK_DISTANCE = 16;

// Out, roll out, roll over, over: the order in which they are sent.
constexpr std::array<EventName, 4> MOUSE_HOVER{MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OUT, MouseEvent::ROLL_OVER,
                                               MouseEvent::MOUSE_OVER};
constexpr std::array<EventName, 4> TOUCH_HOVER{TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OUT,
                                               TouchEvent::TOUCH_ROLL_OVER, TouchEvent::TOUCH_OVER};

void setModifiers(InputEvent& event, Qt::KeyboardModifiers modifiers)
{
    event.ctrlKey = modifiers.testFlag(Qt::ControlModifier);
    event.shiftKey = modifiers.testFlag(Qt::ShiftModifier);
    event.altKey = modifiers.testFlag(Qt::AltModifier);
}

void setSample(PointerEvent& event, const PointerSample& sample)
{
    setModifiers(event, sample.modifiers);
    event.stageX = sample.position.x();
    event.stageY = sample.position.y();
    event.device = sample.device;
    event.pressure = sample.pressure;
}

KeyboardEvent keyEvent(EventName type, int keyCode, const QString& text, Qt::KeyboardModifiers modifiers)
{
    // Only the first UTF-16 unit of the text is passed on as the character; a key without text
    // gives 0.
    KeyboardEvent event(type, keyCode, text.isEmpty() ? 0 : text.front().unicode());
    setModifiers(event, modifiers);
    return event;
}

void collectTabStops(const DisplayObjectContainer& container, std::vector<Ref<InteractiveObject>>& stops)
{
    // Goes depth first, a container before its content. With tabChildren off the container can
    // still be a stop, but nothing inside it is.
    for (const auto& child : container.children()) {
        if (!child->visible())
            continue;
        if (const auto stop = child.as<InteractiveObject>(); stop && stop->tabEnabled())
            stops.push_back(stop);
        if (const auto inner = child.as<DisplayObjectContainer>(); inner && inner->tabChildren())
            collectTabStops(*inner, stops);
    }
}

} // namespace

Ref<InteractiveObject> StageInput::targetAt(QPointF point) const
{
    const bool inside = QRectF(0, 0, _stage.stageWidth(), _stage.stageHeight()).contains(point);
    Ref<InteractiveObject> target;
    if (inside)
        guarded([&] { target = HitTester::targetAt(_stage, point); });
    // Off the stage, or where nothing is hit, the stage itself is the target, so callers need not
    // check for an empty one.
    return target ? target : &_stage;
}

bool StageInput::send(const Ref<InteractiveObject>& target, Event& event)
{
    // The local point depends on the target, so it is filled in here and callers set only the
    // stage point.
    if (auto* pointer = dynamic_cast<PointerEvent*>(&event)) {
        const QPointF local = target->globalToLocal(pointer->stagePoint());
        pointer->localX = local.x();
        pointer->localY = local.y();
    }
    if (target->dispatchEvent(event))
        guarded([&] { target->defaultAction(event); });
    // Requests add up over the events of one input, so that finishInput() paints once for all of
    // them.
    if (const auto* input = dynamic_cast<InputEvent*>(&event))
        _wantsUpdate |= input->wantsUpdate;
    return !event.isDefaultPrevented();
}

void StageInput::finishInput()
{
    // Cleared before painting, so that a request made meanwhile is kept for the next call.
    if (std::exchange(_wantsUpdate, false))
        _stage.paintNow();
}

template <class E>
void StageInput::hover(Chain& chain, const Ref<InteractiveObject>& target, E event,
                       const std::array<EventName, 4>& types)
{
    // Runs from the target up to, but without, the stage: {button, panel} for a button in a panel.
    Chain entered;
    for (Ref<InteractiveObject> object = target; object && object != &_stage; object = object->parent())
        entered.emplace_back(object);
    if (entered == chain)
        return;
    // The new chain is stored before anything is sent, so a listener that leads to another hover()
    // is compared with the new state and not told twice.
    const Chain left = std::exchange(chain, entered);
    const Ref<InteractiveObject> from = left.empty() ? nullptr : left.front();
    const Ref<InteractiveObject> to = entered.empty() ? nullptr : entered.front();
    const auto tell = [&](const Ref<InteractiveObject>& object, int kind, const Ref<InteractiveObject>& related) {
        E copy = event;
        copy.type = types[kind];
        copy.bubbles = kind == 0 || kind == 3;
        copy.relatedObject = related;
        if (object)
            send(object, copy);
    };

    // From button A to B in one panel: A gets out and roll out, then B gets roll over and over.
    // The panel is in both chains and gets no roll events.
    if (from != to)
        tell(from, 0, to);
    for (const auto& object : left) {
        if (std::ranges::find(entered, object) == entered.end())
            tell(object, 1, to);
    }
    // Backwards, so that the outer objects are entered before the inner ones; the chain left above
    // runs from the inside out.
    for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
        if (std::ranges::find(left, *object) == left.end())
            tell(*object, 2, from);
    }
    if (from != to)
        tell(to, 3, from);
}

MouseEvent StageInput::mouseEvent(EventName type) const
{
    MouseEvent event(type);
    setSample(event, _mouse);
    event.buttonDown = _buttonDown;
    return event;
}

Ref<InteractiveObject> StageInput::trackMouse(const PointerSample& sample)
{
    // Stored first, because mouseEvent() and showCursor() read the position from here.
    _mouse = sample;
    _mouseInside = true;
    guarded([&] { _drags.pointerMoved(Drags::MOUSE, sample.position); });
    Ref<InteractiveObject> target = targetAt(sample.position);
    hover(_hovered, target, mouseEvent(MouseEvent::MOUSE_OVER), MOUSE_HOVER);
    showCursor();
    // A hover listener may have taken the target off the stage, and then the point is looked up
    // again.
    return target->stage() ? target : targetAt(sample.position);
}

void StageInput::refreshHover()
{
    if (!_mouseInside)
        return;
    // Looks again at the last known position, for objects can move under a resting mouse. If the
    // chain is the same, no hover event is sent.
    hover(_hovered, targetAt(_mouse.position), mouseEvent(MouseEvent::MOUSE_OVER), MOUSE_HOVER);
    showCursor();
}

void StageInput::mouseMove(const PointerSample& sample)
{
    const auto target = trackMouse(sample);
    send(target, mouseEvent(MouseEvent::MOUSE_MOVE));
    finishInput();
}

void StageInput::mouseDown(const PointerSample& sample)
{
    // The release of the last press can get lost under a system dialog.
    if (_buttonDown)
        mouseUp(_mouse);
    const auto target = trackMouse(sample);
    // Set after tracking and before MOUSE_DOWN, so the hover events still report the button as up
    // and the press reports it as down.
    _buttonDown = true;
    _pressed = target;
    // The focus moves before MOUSE_DOWN is sent, so listeners of the press find that already done.
    moveFocus(target, FocusEvent::MOUSE_FOCUS_CHANGE);
    send(target, mouseEvent(MouseEvent::MOUSE_DOWN));
    finishInput();
}

void StageInput::mouseUp(const PointerSample& sample)
{
    const auto target = trackMouse(sample);
    const Ref<InteractiveObject> pressed = std::exchange(_pressed, {});
    _buttonDown = false;
    send(target, mouseEvent(MouseEvent::MOUSE_UP));
    // A click needs press and release on the same object. If they differ, the pressed one gets
    // RELEASE_OUTSIDE; after cancelPointers() there is no pressed object, and neither is sent.
    if (pressed == target) {
        const bool twice = target->doubleClickEnabled() && target == _lastClicked &&
                           Clock::millis() - _lastClickTime < DOUBLE_CLICK_MILLIS &&
                           QLineF(sample.position, _lastClickPoint).length() < DOUBLE_CLICK_DISTANCE;
        // Forgotten after a double click: three quick clicks on one spot give CLICK, DOUBLE_CLICK,
        // CLICK, and not two double clicks.
        _lastClicked = twice ? nullptr : target;
        _lastClickTime = Clock::millis();
        _lastClickPoint = sample.position;
        send(target, mouseEvent(twice ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK));
    } else if (pressed) {
        send(pressed, mouseEvent(MouseEvent::RELEASE_OUTSIDE));
    }
    finishInput();
}

void StageInput::rightClick(const PointerSample& sample)
{
    const auto target = trackMouse(sample);
    send(target, mouseEvent(MouseEvent::RIGHT_CLICK));
}

void StageInput::wheel(const PointerSample& sample, int lines)
{
    const auto target = trackMouse(sample);
    MouseEvent event = mouseEvent(MouseEvent::MOUSE_WHEEL);
    event.delta = lines;
    send(target, event);
    finishInput();
}

void StageInput::mouseLeave()
{
    // With the button held, the pointer still counts as inside, so the hover chain stays until a
    // later move or the release.
    if (_buttonDown)
        return;
    _mouseInside = false;
    hover(_hovered, nullptr, mouseEvent(MouseEvent::MOUSE_OUT), MOUSE_HOVER);
    _stage.dispatchEvent(Event(Event::MOUSE_LEAVE));
}

Ref<InteractiveObject> StageInput::trackTouch(int finger, const PointerSample& sample, EventName type)
{
    _touches.at(finger).position = sample.position;
    // Works on a copy, because a listener may end this touch and remove its entry while events are
    // sent. The hover chain is written back below if the entry is still there.
    Touch touch = _touches.at(finger);
    if (touch.primary)
        _mouse = sample;
    guarded([&] { _drags.pointerMoved(touch.id, sample.position); });
    // In the other modes the finger still moves its drag, but no touch event is sent and there is
    // no target.
    if (Multitouch::inputMode() != Multitouch::InputMode::TouchPoint)
        return {};

    TouchEvent event(type);
    setSample(event, sample);
    event.touchPointID = touch.id;
    event.isPrimaryTouchPoint = touch.primary;
    const auto target = targetAt(sample.position);
    hover(touch.hovered, target, event, TOUCH_HOVER);
    // A copy is sent, for send() fills in the local point and listeners can prevent the default,
    // while the event is used again for the tap and the last hover.
    send(target, TouchEvent(event));
    if (type == TouchEvent::TOUCH_END) {
        event.type = TouchEvent::TOUCH_TAP;
        if (target == touch.pressed)
            send(target, TouchEvent(event));
        hover(touch.hovered, nullptr, event, TOUCH_HOVER);
    }
    if (_touches.contains(finger))
        _touches.at(finger).hovered = touch.hovered;
    return target;
}

void StageInput::touchBegin(int finger, const PointerSample& sample)
{
    // If this finger still counts as down, its end was lost and is made up for first. For an
    // unknown finger this does nothing.
    touchEnd(finger, sample);
    if (_touches.size() >= Multitouch::MAX_TOUCH_POINTS)
        return;
    // Only a finger that comes down alone, with no button held, acts as the mouse; later ones stay
    // secondary even after it lifts.
    const bool primary = _touches.empty() && !_buttonDown;
    _touches[finger] = {.id = ++_lastTouchId, .primary = primary};
    // The drags learn the mouse's new place before TOUCH_BEGIN, so a mouse drag that a listener
    // starts there measures its offset from this point.
    if (primary)
        _drags.pointerMoved(Drags::MOUSE, sample.position);
    const auto target = trackTouch(finger, sample, TouchEvent::TOUCH_BEGIN);
    // The touch may have ended while TOUCH_BEGIN was sent, so the entry is looked up again.
    if (_touches.contains(finger))
        _touches.at(finger).pressed = target;
    primary ? mouseDown(sample) : finishInput();
}

void StageInput::touchMove(int finger, const PointerSample& sample)
{
    if (!_touches.contains(finger))
        return;
    // Read beforehand, since the entry may be gone after trackTouch().
    const bool primary = _touches.at(finger).primary;
    trackTouch(finger, sample, TouchEvent::TOUCH_MOVE);
    primary ? mouseMove(sample) : finishInput();
}

void StageInput::touchEnd(int finger, const PointerSample& sample)
{
    if (!_touches.contains(finger))
        return;
    const Touch touch = _touches.at(finger);
    trackTouch(finger, sample, TouchEvent::TOUCH_END);
    // Erased only now, because trackTouch() needs the entry. pointerGone() then ends the drag that
    // followed this finger.
    _touches.erase(finger);
    _drags.pointerGone(touch.id);
    if (touch.primary) {
        mouseUp(sample);
        // A lifted finger hovers over nothing.
        _mouseInside = false;
        hover(_hovered, nullptr, mouseEvent(MouseEvent::MOUSE_OUT), MOUSE_HOVER);
    }
    finishInput();
}

void StageInput::cancelPointers()
{
    // What the system takes away is neither a click nor a tap.
    _pressed.reset();
    for (auto& [finger, touch] : _touches)
        touch.pressed.reset();
    // Goes over a copy, because touchEnd() erases from _touches.
    for (const auto& [finger, touch] : std::map(_touches))
        touchEnd(finger, {.position = touch.position, .device = PointerDevice::Finger});
    // A primary finger has released the button in touchEnd() already; this is for a button that is
    // still held.
    if (_buttonDown)
        mouseUp(_mouse);
}

void StageInput::keyDown(int keyCode, const QString& text, Qt::KeyboardModifiers modifiers)
{
    const Ref<InteractiveObject> target = _focus ? focus() : &_stage;
    // False means that a listener prevented the default, and then the key neither leaves full
    // screen, moves the focus nor types. Control characters and keys held with Ctrl type nothing
    // either.
    if (send(target, keyEvent(KeyboardEvent::KEY_DOWN, keyCode, text, modifiers))) {
        // Escape is the way out of full screen that every program has, unless a listener keeps the key.
        if (keyCode == Keyboard::ESCAPE && _stage.displayState() != DisplayState::Normal)
            _stage.setDisplayState(DisplayState::Normal);
        else if (keyCode == Keyboard::TAB)
            tab(modifiers.testFlag(Qt::ShiftModifier));
        else if (!text.isEmpty() && text.front().category() != QChar::Other_Control &&
                 !modifiers.testFlag(Qt::ControlModifier))
            textInput(text);
    }
    finishInput();
}

void StageInput::keyUp(int keyCode, const QString& text, Qt::KeyboardModifiers modifiers)
{
    send(_focus ? focus() : &_stage, keyEvent(KeyboardEvent::KEY_UP, keyCode, text, modifiers));
    finishInput();
}

void StageInput::textInput(const QString& text)
{
    if (_focus && _focus->acceptsText())
        send(focus(), TextEvent(TextEvent::TEXT_INPUT, text));
}

void StageInput::moveFocus(const Ref<InteractiveObject>& object, EventName reason)
{
    // The focused object is asked first and keeps the focus if a listener prevents the event.
    // Without a focus there is nobody to ask.
    if (object == _focus || (_focus && !_focus->dispatchEvent(FocusEvent(reason, object))))
        return;
    // A press on an object that does not take the focus clears it, while the Tab key gives it to
    // the stop in either case.
    setFocus(reason == FocusEvent::KEY_FOCUS_CHANGE || object->takesFocusOnPress() ? object : nullptr);
}

void StageInput::setFocus(const Ref<InteractiveObject>& object)
{
    // The stage is stored as no focus; key events go to it then anyway.
    const Ref<InteractiveObject> next = object == &_stage ? nullptr : object;
    if (next == _focus)
        return;
    // Changed before the events go out, so their listeners already find the new focus.
    const Ref<InteractiveObject> previous = std::exchange(_focus, next);
    if (previous)
        send(previous, FocusEvent(FocusEvent::FOCUS_OUT, next));
    // A FOCUS_OUT listener may have moved the focus on. That inner call has told its own object,
    // so this one must not get FOCUS_IN.
    if (next && next == _focus)
        send(next, FocusEvent(FocusEvent::FOCUS_IN, previous));
    if (_stage.host())
        _stage.host()->focusChanged();
}

void StageInput::objectIsLeaving(const Ref<DisplayObject>& object)
{
    // Climbs from the focus to see whether it lies in the leaving object, so the parent links must
    // still stand when this is called.
    for (Ref<DisplayObject> inner = _focus; inner; inner = inner->parent()) {
        if (inner == object)
            return setFocus(nullptr);
    }
}

void StageInput::tab(bool backwards)
{
    std::vector<Ref<InteractiveObject>> stops;
    collectTabStops(_stage, stops);
    if (stops.empty())
        return;
    // Sorted by tab index, then row, then x; stops without an index come last. Heights of 10.2 and
    // 10.4 both round to 10, so those two go from left to right. Full ties keep the tree's order.
    std::ranges::stable_sort(stops, {}, [](const auto& stop) {
        const QPointF place = stop->localToGlobal({});
        return std::tuple(stop->tabIndex().value_or(std::numeric_limits<int>::max()), std::round(place.y()), place.x());
    });
    if (backwards)
        std::ranges::reverse(stops);
    // With stops A, B, C the focus goes from C back to A, and backwards from A to C. If the focus
    // is not among them, the first in the sorted direction is taken.
    auto next = std::ranges::find(stops, focus());
    if (next == stops.end() || ++next == stops.end()) // NOLINT(bugprone-inc-dec-in-conditions): || orders the two
        next = stops.begin();
    moveFocus(*next, FocusEvent::KEY_FOCUS_CHANGE);
}

void StageInput::forceCursor(std::optional<Qt::CursorShape> shape)
{
    _forcedCursor = shape;
    showCursor();
}

void StageInput::showCursor()
{
    std::optional<Qt::CursorShape> shape = _forcedCursor;
    // A forced shape wins. Otherwise the innermost hovered object that names a shape decides, and
    // the arrow is left if none does.
    for (const auto& object : _hovered) {
        if (!shape && object)
            shape = object->cursorAt(object->globalToLocal(_mouse.position));
    }
    if (_stage.host())
        _stage.host()->showCursor(shape.value_or(Qt::ArrowCursor));
}

} // namespace vistrel
