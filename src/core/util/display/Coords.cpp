/*
 * Converts an origin between coordinate spaces by way of the stage, and turns objects by extending
 * their matrices.
 */
#include "core/util/display/Coords.h"

namespace vistrel::Coords {

QPointF localToLocal(const Ref<DisplayObject>& from, const Ref<DisplayObject>& to)
{
    return to->globalToLocal(from->localToGlobal({}));
}

void rotateAroundCenter(const Ref<DisplayObject>& object, double degrees, QPointF point)
{
    // The old matrix applies first and the turn after it, so the point counts in the parent's
    // space.
    object->setMatrix(
        object->matrix() *
        QTransform::fromTranslate(point.x(), point.y()).rotate(degrees).translate(-point.x(), -point.y()));
}

} // namespace vistrel::Coords
