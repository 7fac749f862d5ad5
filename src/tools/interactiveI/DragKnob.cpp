/*
 * Turns a drag on the corner handle into a new card size, reported through the resize callback. A
 * press records the starting point and size and listens on the stage, so the drag goes on when the
 * pointer leaves the knob.
 */
#include "tools/interactiveI/DragKnob.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

#include <QLineF>

namespace vistrel {

DragKnob::DragKnob(const Ref<DisplayObject>& graphic, QSizeF size) : _size(size)
{
    if (graphic)
        addChild(graphic);
    setName("dragKnob");
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &DragKnob::pressed});
}

void DragKnob::pressed(MouseEvent& event)
{
    event.stopPropagation();
    _stage = stage();
    if (!_stage)
        return;
    _startPoint = event.stagePoint();
    _startSize = _size;
    // Length of one local unit on the stage. At 1.5, a drag of 60 stage pixels adds 40 to the
    // size; the floor of 0.01 prevents division by zero.
    _stageScale = std::max(0.01, QLineF(localToGlobal({0, 0}), localToGlobal({1, 0})).length());
    listen(true);
}

void DragKnob::moved(MouseEvent& event)
{
    follow(event);
}

void DragKnob::released(MouseEvent& event)
{
    follow(event);
    listen(false);
}

void DragKnob::follow(const MouseEvent& event)
{
    const QPointF moved = (event.stagePoint() - _startPoint) / _stageScale;
    // Keeps clamp's lower bound at or below its upper one: a largest width of 120 replaces the
    // usual 200.
    const double smallestWidth = std::min(SMALLEST.width(), _largest.width());
    const double smallestHeight = std::min(SMALLEST.height(), _largest.height());
    const QSizeF size(std::round(std::clamp(_startSize.width() + moved.x(), smallestWidth, _largest.width())),
                      std::round(std::clamp(_startSize.height() + moved.y(), smallestHeight, _largest.height())));
    if (size == _size)
        return;
    _size = size;
    _onResize();
}

void DragKnob::listen(bool on)
{
    if (!_stage)
        return;
    _stage->setEventListener(on, MouseEvent::MOUSE_MOVE, {this, &DragKnob::moved});
    _stage->setEventListener(on, MouseEvent::MOUSE_UP, {this, &DragKnob::released});
    if (!on)
        _stage.reset();
}

void DragKnob::destroy()
{
    listen(false);
    _onResize = {};
    removeChildren();
}

} // namespace vistrel
