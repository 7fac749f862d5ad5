/*
 * Follows one press through listeners on the stage until the pointer is let go. A press arms the
 * listeners, movement past the threshold turns it into a drag, and the release reports to the
 * callback before everything is put back. The controller's count of dragging items goes up once
 * when a drag begins and down once when it ends.
 */
#include "tools/moviq/views/MoviqDragger.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "tools/moviq/views/MoviqViewController.h"

namespace vistrel {

void MoviqDragger::press(const MouseEvent& event, const Ref<Sprite>& picture, OnRelease onRelease)
{
    // An earlier press must end before its fields are overwritten, or its picture and its share of
    // the dragging count would be left behind.
    cancel();
    _picture = picture;
    _picture->setMouseEnabled(false);
    _picture->setMouseChildren(false);
    _onRelease = std::move(onRelease);
    _from = event.stagePoint();
    _pressed = true;
    listen(true);
}

void MoviqDragger::listen(bool state)
{
    if (!Stage::main())
        return;
    for (const bool capture : {true, false}) {
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &MoviqDragger::moved}, {capture});
        Stage::main()->setEventListener(state, MouseEvent::MOUSE_UP, {this, &MoviqDragger::released}, {capture});
    }
}

void MoviqDragger::moved(MouseEvent& event)
{
    const Ref<MoviqViewController> controller = _controller;
    if (!_pressed || !controller)
        return;
    const QPointF at = event.stagePoint();
    if (!_dragged) {
        // A move of 4 right and 4 down is about 5.7 and still a tap; 6 to one side starts the
        // drag. Once started, coming back near the press point does not undo it.
        if (QLineF(_from, at).length() < THRESHOLD)
            return;
        _dragged = true;
        controller->setCurrentDraggingItems(controller->currentDraggingItems() + 1);
        _picture->setAlpha(0.85);
        controller->addChild(_picture);
    }
    const QPointF local = controller->globalToLocal(at);
    const QRectF bounds = _picture->getBounds(_picture);
    // Centres the picture on the pointer: with the pointer at 100, a bounds centre of 13.5 and a
    // scale of 1.3, the position is 82.45.
    _picture->setPosition(local - bounds.center() * _picture->scaleX());
}

void MoviqDragger::released(MouseEvent& event)
{
    if (!_pressed)
        return;
    // The drop comes first, while the trash still shows where it takes drops.
    listen(false);
    _pressed = false;
    // The copy keeps the callback intact if the call leads to cancel(), which clears the member.
    const OnRelease onRelease = _onRelease;
    onRelease(event.stagePoint(), _dragged);
    end();
}

void MoviqDragger::cancel()
{
    if (_pressed || _dragged)
        end();
}

void MoviqDragger::end()
{
    listen(false);
    _pressed = false;
    // The flag is read and cleared in one step, so a second call cannot lower the count again.
    if (std::exchange(_dragged, false)) {
        if (const Ref<MoviqViewController> controller = _controller)
            controller->setCurrentDraggingItems(controller->currentDraggingItems() - 1);
    }
    if (_picture)
        _picture->removeFromParent();
    _picture.reset();
    _onRelease = {};
}

} // namespace vistrel
