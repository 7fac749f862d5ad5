#pragma once

#include "core/interfaces/controls/IPositionObjects.h"
#include "widgets/ui/layout/LayoutContainer.h"

namespace vistrel {

/// How an item stands in a YColumn.
struct ColumnPlacement {
    double extraOffset = 0;
    /// The room that the item takes; 0 for its own height.
    double constrainHeight = 0;
    /// By which updateContrainHeight() finds the item.
    int referenceID = 0;
};

/// Stacks items from top to bottom, anew after every addition and removal. Hidden items and empty slots take no room,
/// and an item's x is its owner's affair. Unlike a row, a column never destroys its items.
class YColumn : public LayoutContainer, public IPositionObjects {
public:
    explicit YColumn(double startOffset = 0, double gap = 2) : _startOffset(startOffset), _gap(gap) {}

    /// Gives the item back.
    template <class T>
    Ref<T> addMC(const Ref<T>& item, const ColumnPlacement& placement = {})
    {
        addMCAtFixedPosition(_slots.size(), item, placement);
        return item;
    }
    void addMCbegin(const Ref<DisplayObject>& item, const ColumnPlacement& placement = {});
    /// An item that had the slot stays a child, but is no longer laid out.
    void addMCAtFixedPosition(std::size_t slot, const Ref<DisplayObject>& item, const ColumnPlacement& placement = {});
    void removeMC(const Ref<DisplayObject>& item);
    /// Takes effect at the next layout.
    void updateContrainHeight(int referenceID, double constrainHeight = 0);
    /// After `forGood` the column takes no further items.
    void clearItems(bool forGood = false);
    void positionObjects() override;
    int visibleButtonCount() const { return _visibleCount; }

    void destroy() override { clearItems(true); }

private:
    struct Slot {
        Ref<DisplayObject> item;
        ColumnPlacement placement;
    };

    std::vector<Slot> _slots;
    double _startOffset;
    double _gap;
    int _visibleCount = 0;
    bool _closed = false;
};

} // namespace vistrel
