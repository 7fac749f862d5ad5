/*
 * Listens on the stage rather than on the piece, so a drag goes on when the pointer leaves the
 * piece. Release, leaving the stage and a new begin all end it through release, while cancel ends
 * it silently.
 */
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"

#include "platform/events/InputEvents.h"

namespace vistrel {

void PointerDrag::begin(const Ref<Stage>& stage, Callback<void()> onMove, Callback<void()> onRelease)
{
    // Must come before the new callbacks are stored, since it clears both.
    release();
    if (!stage)
        return;
    _stage = stage;
    _onMove = std::move(onMove);
    _onRelease = std::move(onRelease);
    // An event comes past in the capture phase, unless the stage itself is its target.
    for (const bool capture : {true, false})
        stage->addEventListener(MouseEvent::MOUSE_UP, {this, &PointerDrag::release},
                                {.capture = capture, .priority = 10});
    stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &PointerDrag::moved});
    stage->addEventListener(Event::MOUSE_LEAVE, {this, &PointerDrag::release});
}

void PointerDrag::cancel()
{
    if (const Ref<Stage> stage = std::exchange(_stage, {}))
        stage->removeEventListeners(this);
    _onMove = _onRelease = nullptr;
}

void PointerDrag::moved(MouseEvent& event)
{
    const auto report = _onMove;
    report();
    event.updateAfterEvent();
}

void PointerDrag::release()
{
    // Copied because cancel clears it. Cancelling first lets the report begin a new drag without
    // losing it, and leaves a second release nothing to report.
    const auto report = _onRelease;
    cancel();
    report();
}

void raiseToTop(DisplayObject& object)
{
    if (const auto parent = object.parent())
        parent->setChildIndex(&object, parent->numChildren() - 1);
}

QPointF pointerBeside(const DisplayObject& object)
{
    return object.parent()->mousePosition();
}

QPointF gripOn(const DisplayObject& object)
{
    return pointerBeside(object) - QPointF(object.x(), object.y());
}

} // namespace vistrel
