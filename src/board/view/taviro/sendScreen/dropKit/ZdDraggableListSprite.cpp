/*
 * Supplies the defaults of a draggable item and copies a display object's transform into a record,
 * leaving its onComplete as it was.
 */
#include "board/view/taviro/sendScreen/dropKit/ZdDraggableListSprite.h"

namespace vistrel {

void ZdTransformData::copyTransformFrom(const DisplayObject& object)
{
    x = object.x();
    y = object.y();
    scaleX = object.scaleX();
    scaleY = object.scaleY();
    rotation = object.rotation();
}

QSizeF ZdDraggableListSprite::applyNewScale(double /*scale*/)
{
    // A scale of 0 gives size 0 instead of a division by zero.
    return {scaleX() != 0 ? width() / scaleX() : 0, scaleY() != 0 ? height() / scaleY() : 0};
}

void ZdDraggableListSprite::destroy()
{
    parentContainer = {};
    targetTransform = {};
    previousTransform = {};
}

} // namespace vistrel
