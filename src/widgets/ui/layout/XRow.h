#pragma once

#include "core/interfaces/controls/IAttachableComponent.h"
#include "core/interfaces/controls/IPositionObjects.h"
#include "widgets/ui/layout/LayoutContainer.h"

namespace vistrel {

/// How an item stands in an XRow.
struct RowPlacement {
    double extraOffset = 0;
    /// The room that the item takes; 0 for its own width.
    double constrainWidth = 0;
    /// A flyout or the like, which is told the item's bounds at every layout.
    Weak<IAttachableComponent> attached;
};

/// Lines items up from left to right, anew after every addition and removal. Hidden items take no room, and an item's
/// y is its owner's affair.
class XRow : public LayoutContainer, public IPositionObjects {
public:
    explicit XRow(double startOffset = 0, double gap = 2) : _startOffset(startOffset), _gap(gap) {}

    /// Gives the item back: `_close = row->addMC(make<ZdButton>(…), {.extraOffset = 6});`
    template <class T>
    Ref<T> addMC(const Ref<T>& item, const RowPlacement& placement = {})
    {
        addMCAt(int(_entries.size()), item, placement);
        return item;
    }
    void addMCAt(int index, const Ref<DisplayObject>& item, const RowPlacement& placement = {});
    void addMCbegin(const Ref<DisplayObject>& item, const RowPlacement& placement = {}) { addMCAt(0, item, placement); }
    void removeMC(const Ref<DisplayObject>& item);
    void clearItems(bool destroyItems = true);
    void positionObjects() override;

    /// The x reached after the last visible item and its gap.
    double rowWidth() const { return _rowWidth; }
    /// The room that the items would take if all were visible, without the start offset.
    double getMaxWidth() const { return _maxWidth; }
    int visibleButtonCount() const { return _visibleCount; }

    /// Destroys the items. The row can be filled again.
    void destroy() override { clearItems(); }

private:
    struct Entry {
        Ref<DisplayObject> item;
        RowPlacement placement;
    };

    std::vector<Entry> _entries;
    double _startOffset;
    double _gap;
    double _rowWidth = 0;
    double _maxWidth = 0;
    int _visibleCount = 0;
};

} // namespace vistrel
