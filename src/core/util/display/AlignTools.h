#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

/// The geometry of lining page objects up.
namespace vistrel::AlignTools {

/// The box round the object in its parent's coordinates.
QRectF getTransformedBounds(const Ref<DisplayObject>& object);
/// The x of the upright centre line, and the y of the level one.
inline double getVerticalCenter(const QRectF& bounds)
{
    return bounds.center().x();
}
inline double getHorizontalCenter(const QRectF& bounds)
{
    return bounds.center().y();
}
/// Moves the object so that one of its edges lies where an edge of the target does. Both run the same way.
void align(const Ref<DisplayObject>& object, Qt::Edge edge, const QRectF& target, Qt::Edge targetEdge);

struct RowSizes {
    /// The largest sums in one row.
    double width = 0;
    double height = 0;
    /// The largest of a single object.
    double objectWidth = 0;
    double objectHeight = 0;
};
inline constexpr int OBJECTS_PER_ROW = 5;
/// Measures the objects, taken five to a row.
RowSizes getMaxWidthHeight(const std::vector<Ref<DisplayObject>>& objects);

} // namespace vistrel::AlignTools
