/*
 * Keeps the row's order and placements in _entries, beside the sprite's own child list, so both
 * have to change together. Additions and removals end in positionObjects(), which recomputes
 * places and totals from the start.
 */
#include "widgets/ui/layout/XRow.h"

#include "core/util/display/DestroyUtil.h"

#include <algorithm>

namespace vistrel {

void XRow::addMCAt(int index, const Ref<DisplayObject>& item, const RowPlacement& placement)
{
    addChild(item);
    // An index out of range goes to the nearer end: with three items, 9 appends and -1 puts the
    // item first.
    _entries.insert(_entries.begin() + std::clamp(index, 0, int(_entries.size())), {item, placement});
    positionObjects();
}

void XRow::removeMC(const Ref<DisplayObject>& item)
{
    const auto found = std::ranges::find(_entries, item, &Entry::item);
    if (found == _entries.end())
        return;
    removeChild(item);
    _entries.erase(found);
    positionObjects();
}

void XRow::clearItems(bool destroyItems)
{
    if (destroyItems)
        DestroyUtil::destroyChildren(*this);
    removeChildren();
    _entries.clear();
    _rowWidth = 0;
}

// With a gap of 2 and widths of 20, 30 (hidden) and 10, the items get x = 0, 22 and 22; the row
// width is 34 and the maximum 66.
void XRow::positionObjects()
{
    _rowWidth = _startOffset;
    _maxWidth = 0;
    _visibleCount = 0;
    for (const auto& [item, placement] : _entries) {
        item->setX(_rowWidth + placement.extraOffset);
        if (placement.attached)
            placement.attached->setAttachToRectangle(item->getBounds(this));
        const double step =
            placement.extraOffset + (placement.constrainWidth != 0 ? placement.constrainWidth : item->width()) + _gap;
        _maxWidth += step;
        if (item->visible()) {
            _rowWidth += step;
            ++_visibleCount;
        }
    }
}

} // namespace vistrel
