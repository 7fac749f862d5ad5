/*
 * Remembers where each pointer was last and moves the object it drags along with it. start() notes
 * the gap from pointer to origin on the stage, and pointerMoved() adds it back and converts the
 * sum to the parent's coordinates.
 */
#include "platform/input/Drags.h"

#include "platform/display/DisplayObjectContainer.h"

namespace vistrel {

void Drags::start(int pointer, const Ref<DisplayObject>& object, bool lockCenter, std::optional<QRectF> bounds)
{
    const QPointF origin = object->parent() ? object->parent()->localToGlobal(object->position()) : object->position();
    // An origin at 110 under a pointer at 100 gives an offset of 10, so a pointer at 150 puts the
    // origin at 160.
    _drags[pointer] = {object, lockCenter ? QPointF() : origin - positionOf(pointer), bounds};
    if (lockCenter)
        pointerMoved(pointer, positionOf(pointer));
}

void Drags::pointerMoved(int pointer, QPointF stagePoint)
{
    _positions[pointer] = stagePoint;
    const auto found = _drags.find(pointer);
    if (found == _drags.end() || !found->second.object || !found->second.object->parent())
        return;
    const Drag drag = found->second;
    QPointF position = drag.object->parent()->globalToLocal(stagePoint + drag.offset);
    if (drag.bounds) {
        // Normalized, because with a negative width or height the left or top limit would lie
        // beyond the opposite one.
        const QRectF bounds = drag.bounds->normalized();
        position = {std::max(bounds.left(), std::min(position.x(), bounds.right())),
                    std::max(bounds.top(), std::min(position.y(), bounds.bottom()))};
    }
    drag.object->setPosition(position);
}

void Drags::pointerGone(int pointer)
{
    _drags.erase(pointer);
    _positions.erase(pointer);
}

QPointF Drags::positionOf(int pointer) const
{
    const auto found = _positions.find(pointer);
    return found == _positions.end() ? QPointF() : found->second;
}

} // namespace vistrel
