/*
 * A press on a piece notes its grip, starts its PointerDrag and runs pickUp; pointer moves then
 * run follow and moved, and the release runs drop. The virtual steps let subclasses add scaling or
 * touch and then hand on to the base step, which ends in the tool's function. In the multi-touch
 * class a finger can take the place of the PointerDrag, and a new finger or press is turned away
 * while a finger holds the piece.
 */
#include "toolFramework/objectTypes/dragDrop/Draggables.h"

#include "core/config/Config.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

SimpleDraggableSprite::SimpleDraggableSprite(const Options& options) : _options(options)
{
    objectSettings = options.objectSettings;
    setMouseChildren(options.doMouseChildren);
    setButtonMode(options.buttonMode);
    setFilters(DragShadows::resting(options.dropShadowOn));
    SimpleDraggableSprite::activateListeners(options.addListeners);
}

void SimpleDraggableSprite::setDropShadowActive(bool on)
{
    // The wish is stored already masked by showsShadows, so pick-up and drop need no check of
    // their own.
    _options.dropShadowOn = on && showsShadows();
    setFilters(DragShadows::resting(_options.dropShadowOn));
}

void SimpleDraggableSprite::setDropShadowDragActive(bool on)
{
    _options.dragShadowOn = on && showsShadows();
}

void SimpleDraggableSprite::activateListeners(bool state)
{
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &SimpleDraggableSprite::pressed});
    if (!state)
        _drag->freeze();
}

void SimpleDraggableSprite::pressed(MouseEvent& event)
{
    if (_options.stopPropagation)
        event.stopPropagation();
    // Taken in the parent's coordinates, before pickUp can rescale the piece. With the pointer at
    // (120, 80) and the piece at (100, 50) the grip is (20, 30); a pointer at (200, 90) then puts
    // the piece at (180, 60).
    const QPointF grip = gripOn(*this);
    _drag->begin(stage(), {this, [this, grip] { follow(grip); }}, {this, &SimpleDraggableSprite::drop});
    // begin has just set a new move callback, so freezing must come after it.
    if (!_mayMove)
        _drag->freeze();
    pickUp();
}

void SimpleDraggableSprite::pickUp()
{
    start = {x(), y()};
    itemState = State::Pickup;
    if (_options.raiseTarget)
        raiseToTop(*this);
    if (_options.dragShadowOn || _options.dropShadowOn)
        setFilters(DragShadows::dragged(_options.dragShadowOn));
    _options.pickupFunction(this);
}

void SimpleDraggableSprite::follow(QPointF grip)
{
    if (!parent())
        return;
    // With a constraint from x = 0 to 100, a piece 30 wide that would land at 90 is held at 70.
    QPointF to = pointerBeside(*this) - grip;
    // A piece that is too large keeps to the left and bottom sides.
    if (_constraint)
        to = {std::max(std::min(to.x(), _constraint->right() - width()), _constraint->left()),
              std::min(std::max(to.y(), _constraint->top()), _constraint->bottom() - height())};
    setPosition(to);
    moved();
}

void SimpleDraggableSprite::moved()
{
    itemState = State::Moving;
    _options.moveFunction(this);
}

void SimpleDraggableSprite::drop()
{
    itemState = State::Dropped;
    if (_options.dragShadowOn || _options.dropShadowOn)
        setFilters(DragShadows::resting(_options.dropShadowOn));
    _options.dropFunction(this);
}

void SimpleDraggableSprite::destroy()
{
    activateListeners(false);
    // The base activateListeners merely freezes a drag; without this a later release would still
    // report a drop.
    _drag->cancel();
    removeChildren();
    removeFromParent();
    DragItem::destroy();
}

SimpleDraggable::SimpleDraggable(const Options& options) : SimpleDraggableSprite(options)
{
    setButtonMode(true);
}

void SimpleDraggable::pickUp()
{
    setScale(dragSize);
    SimpleDraggableSprite::pickUp();
}

void SimpleDraggable::moved()
{
    setMouseChildren(false);
    SimpleDraggableSprite::moved();
}

void SimpleDraggable::drop()
{
    setScale(dropSize);
    setMouseChildren(_options.doMouseChildren);
    SimpleDraggableSprite::drop();
}

SimpleMultiTouchDraggableSprite::SimpleMultiTouchDraggableSprite(const Options& options)
    : SimpleDraggableSprite(options)
{
    // The base constructor may have added the mouse listener. The shadows are set once more
    // because showsShadows answers for this class only after the base has been built.
    SimpleDraggableSprite::activateListeners(false);
    setDropShadowActive(options.dropShadowOn);
    setDropShadowDragActive(options.dragShadowOn);
}

bool SimpleMultiTouchDraggableSprite::showsShadows() const
{
    return !Config::performanceMode;
}

void SimpleMultiTouchDraggableSprite::activateListeners(bool state)
{
    SimpleDraggableSprite::activateListeners(state);
    setEventListener(state, TouchEvent::TOUCH_BEGIN, {this, &SimpleMultiTouchDraggableSprite::touchBegan});
    if (!state) {
        _drag->cancel();
        letFingerGo();
    }
}

void SimpleMultiTouchDraggableSprite::pressed(MouseEvent& event)
{
    if (!_finger)
        SimpleDraggableSprite::pressed(event);
    else if (_options.stopPropagation)
        event.stopPropagation();
}

// The first finger also acts as the pointer.
void SimpleMultiTouchDraggableSprite::touchBegan(TouchEvent& event)
{
    if (event.isPrimaryTouchPoint)
        return;
    if (_options.stopPropagation)
        event.stopPropagation();
    if (_finger || _drag->active())
        return;
    _finger = event.touchPointID;
    _touchedStage = stage();
    for (const bool capture : {true, false})
        stage()->addEventListener(TouchEvent::TOUCH_END, {this, &SimpleMultiTouchDraggableSprite::touchEnded},
                                  {.capture = capture});
    stage()->addEventListener(TouchEvent::TOUCH_MOVE, {this, &SimpleMultiTouchDraggableSprite::touchMoved});
    startTouchDrag(*_finger);
    pickUp();
}

void SimpleMultiTouchDraggableSprite::touchMoved(TouchEvent& event)
{
    if (event.touchPointID == _finger)
        moved();
}

void SimpleMultiTouchDraggableSprite::touchEnded(TouchEvent& event)
{
    // An empty `_finger` equals no id, so if the event arrives in both phases, the second call
    // ends here and drop runs once.
    if (event.touchPointID != _finger)
        return;
    letFingerGo();
    drop();
}

void SimpleMultiTouchDraggableSprite::letFingerGo()
{
    if (const auto finger = std::exchange(_finger, {}))
        stopTouchDrag(*finger);
    // The piece may have changed stage since the touch began, so the listeners are taken from the
    // remembered one.
    if (const Ref<Stage> touched = std::exchange(_touchedStage, {}))
        touched->removeEventListeners(this);
}

} // namespace vistrel
