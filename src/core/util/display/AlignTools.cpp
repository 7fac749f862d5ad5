/*
 * Places objects by the edges of their boxes and measures them in rows. Boxes are taken after the
 * object's own matrix, so for a rotated object the edge is that of the upright box round it.
 */
#include "core/util/display/AlignTools.h"

#include <algorithm>

namespace vistrel::AlignTools {

namespace {

/// The edge's distance from the origin, along the one axis that it can move on.
QPointF offsetOf(const QRectF& bounds, Qt::Edge edge)
{
    if (edge == Qt::LeftEdge || edge == Qt::RightEdge)
        return {edge == Qt::LeftEdge ? bounds.left() : bounds.right(), 0};
    return {0, edge == Qt::TopEdge ? bounds.top() : bounds.bottom()};
}

} // namespace

QRectF getTransformedBounds(const Ref<DisplayObject>& object)
{
    return object->matrix().mapRect(object->getBounds());
}

void align(const Ref<DisplayObject>& object, Qt::Edge edge, const QRectF& target, Qt::Edge targetEdge)
{
    // An object at x 10 whose right edge is at 30 moves to 10 + 100 - 30 = 80 to meet a right edge
    // at 100. The other axis has offset 0 and stays put.
    object->setPosition(object->position() + offsetOf(target, targetEdge) -
                        offsetOf(getTransformedBounds(object), edge));
}

RowSizes getMaxWidthHeight(const std::vector<Ref<DisplayObject>>& objects)
{
    RowSizes sizes;
    QSizeF row;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const QSizeF object(objects[index]->width(), objects[index]->height());
        // The sixth object starts a new sum, so the totals never span two rows.
        row = index % OBJECTS_PER_ROW == 0 ? object : row + object;
        sizes = {std::max(sizes.width, row.width()), std::max(sizes.height, row.height()),
                 std::max(sizes.objectWidth, object.width()), std::max(sizes.objectHeight, object.height())};
    }
    return sizes;
}

} // namespace vistrel::AlignTools
