/*
 * Places children one after another along a line and starts a new line when the next cell would
 * pass the size limit. One loop serves both directions by transposing each cell, and it records
 * the height that height() later reports.
 */
#include "widgets/ui/layout/ZdGridLayout.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

void ZdGridLayout::positionItems()
{
    double along = 0;
    double lineOffset = 0;
    double lineThickness = 0;
    for (const auto& child : children()) {
        const QSizeF item(_options.forceWidth != 0 ? _options.forceWidth : child->width(),
                          _options.forceHeight != 0 ? _options.forceHeight : child->height());
        // Seen as a row: the width runs along the flow.
        const QSizeF cell = vertical() ? item.grownBy(_margins).transposed() : item.grownBy(_margins);
        // With size 100 and cells 40 wide, the third would end at 120, so it starts the next line
        // at 0.
        if (along + cell.width() > size()) {
            lineOffset += lineThickness != 0 ? lineThickness : lineOffset;
            lineThickness = 0;
            along = 0;
        }
        const QPointF place = (vertical() ? QPointF(lineOffset, along) : QPointF(along, lineOffset)) +
                              QPointF(_margins.left(), _margins.top());
        child->setPosition(_options.snapToPixel ? QPointF(roundHalfUp(place.x()), roundHalfUp(place.y())) : place);
        along += cell.width();
        lineThickness = std::max(lineThickness, cell.height());
        // Each child overwrites this, so the last one decides, without its bottom margin.
        _laidOutHeight = place.y() + item.height();
    }
}

double ZdGridLayout::height() const
{
    // Zero means that no layout has given a height yet.
    return _laidOutHeight != 0 ? _laidOutHeight : LayoutContainer::height();
}

void ZdGridLayout::removeAndDestroyChildren(bool destroyThem)
{
    if (destroyThem)
        DestroyUtil::destroyChildren(*this);
    removeChildren();
}

} // namespace vistrel
