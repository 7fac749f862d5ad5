#pragma once

#include "platform/display/DisplayObject.h"

namespace vistrel::Coords {

/// The origin of one object in the coordinates of another.
QPointF localToLocal(const Ref<DisplayObject>& from, const Ref<DisplayObject>& to);
/// Turns the object further, about a point in its parent's coordinates.
void rotateAroundCenter(const Ref<DisplayObject>& object, double degrees, QPointF point);

} // namespace vistrel::Coords
