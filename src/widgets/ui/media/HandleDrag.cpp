/*
 * Turns a press on the handle into a drag that lasts until the mouse is released anywhere on the
 * stage. pressed() starts the drag and listens on the stage and for its own frame events;
 * released() takes those listeners off through end() before it calls onRelease, so dragging() is
 * already false there. A drag cut short by destroy() does not call onRelease.
 */
#include "widgets/ui/media/HandleDrag.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

namespace {

constexpr int PRIORITY = 100;

} // namespace

void HandleDrag::swallow(Event& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
}

void HandleDrag::keepPresses(EventDispatcher& object)
{
    object.addEventListener(MouseEvent::MOUSE_DOWN, &swallow, {.priority = PRIORITY});
    object.addEventListener(TouchEvent::TOUCH_BEGIN, &swallow, {.priority = PRIORITY});
}

HandleDrag::HandleDrag(const Options& options) : _options(options)
{
    // The first finger is also the mouse, and the others do not drag.
    _options.handle->addEventListener(MouseEvent::MOUSE_DOWN, {this, &HandleDrag::pressed});
    _options.handle->addEventListener(TouchEvent::TOUCH_BEGIN, &swallow);
}

void HandleDrag::pressed(Event& event)
{
    swallow(event);
    _stage = _options.handle->stage();
    _options.handle->startDrag(false, _options.track());
    // The capturing listener gets a release over another object before that object does; the
    // second one serves a release on the stage itself.
    for (const bool capture : {true, false})
        _stage->addEventListener(MouseEvent::MOUSE_UP, {this, &HandleDrag::released}, {capture, PRIORITY});
    addEventListener(Event::ENTER_FRAME, {this, [this] { _options.onFrame(); }});
}

void HandleDrag::released(Event& event)
{
    swallow(event);
    end();
    _options.onRelease();
}

void HandleDrag::end()
{
    if (!dragging())
        return;
    _options.handle->stopDrag();
    std::exchange(_stage, nullptr)->removeEventListeners(this);
    removeEventListeners(this);
}

void HandleDrag::destroy()
{
    end();
    _options.handle->removeEventListeners(this);
}

} // namespace vistrel
