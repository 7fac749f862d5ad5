/*
 * Keeps a vertical stack as a vector of slots and recomputes every y from the top whenever an item
 * comes or goes. Additions all end in addMCAtFixedPosition(), which ignores them once the column
 * is closed.
 */
#include "widgets/ui/layout/YColumn.h"

#include <algorithm>

namespace vistrel {

void YColumn::addMCbegin(const Ref<DisplayObject>& item, const ColumnPlacement& placement)
{
    _slots.emplace(_slots.begin());
    addMCAtFixedPosition(0, item, placement);
}

void YColumn::addMCAtFixedPosition(std::size_t slot, const Ref<DisplayObject>& item, const ColumnPlacement& placement)
{
    if (_closed)
        return;
    addChild(item);
    // Slot 3 in a column of one grows it to four, with slots 1 and 2 empty.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = {item, placement};
    positionObjects();
}

void YColumn::removeMC(const Ref<DisplayObject>& item)
{
    const auto found = std::ranges::find(_slots, item, &Slot::item);
    // Empty slots hold a null item, so a null argument would match one and erase it.
    if (!item || found == _slots.end())
        return;
    removeChild(item);
    _slots.erase(found);
    positionObjects();
}

void YColumn::updateContrainHeight(int referenceID, double constrainHeight)
{
    const auto found = std::ranges::find_if(
        _slots, [&](const Slot& slot) { return slot.item && slot.placement.referenceID == referenceID; });
    if (found != _slots.end())
        found->placement.constrainHeight = constrainHeight;
}

void YColumn::clearItems(bool forGood)
{
    removeChildren();
    _slots.clear();
    _closed = _closed || forGood;
}

void YColumn::positionObjects()
{
    // With offset 0, gap 2 and heights 10 and 30, the items stand at y 0 and 12, and a third at
    // 44.
    double cursor = _startOffset;
    _visibleCount = 0;
    for (const auto& [item, placement] : _slots) {
        if (!item || !item->visible())
            continue;
        ++_visibleCount;
        cursor += placement.extraOffset;
        item->setY(cursor);
        cursor += (placement.constrainHeight != 0 ? placement.constrainHeight : item->height()) + _gap;
    }
}

} // namespace vistrel
