#pragma once

#include "widgets/ui/lists/TextListItems.h"

#include <QMarginsF>

namespace vistrel {

class MouseEvent;

/// One item for each record of its data, in rows or columns that wrap. A click checks an item and reports it. The list
/// starts disarmed, and keeps the pointer events of its items from its containers.
///
///     make<ZdList>({.data = ZdList::dataList(names), .onSelect = {this, &Quiz::choose}});
class ZdList : public Sprite, public virtual IZdList {
public:
    /// For `maxBeforeWrap`.
    static constexpr int NO_WRAP = std::numeric_limits<int>::max();

    struct Options {
        std::vector<ListItemData> data;
        ListItemClass itemClass = listItemClass<ZdListItemTextIcon>;
        Callback<void(int index, const QString& text)> onSelect;
        int itemWidth = 200;
        int itemHeight = 35;
        /// Whether it fills rows, or else columns.
        bool isHorizontal = true;
        /// A row or column holds as many cells as stay below this, and at least one.
        int maxBeforeWrap = 200;
        /// Round every item: left, top, right, bottom.
        QMarginsF padding{0, 0, 0, 1};
        bool mouseOverEnabled = true;
        bool snapToPixel = true;
        /// Whether a click toggles its item and leaves the others.
        bool multiSelect = false;
    };

    explicit ZdList(const Options& options) : _options(options) {}

    /// One record for each text.
    static std::vector<ListItemData> dataList(const QStringList& texts);

    const std::vector<ListItemData>& data() const override { return _options.data; }
    void setData(std::vector<ListItemData> data) override;
    std::vector<Ref<IListItem>> listItems() const override { return _items; }
    void filterTo(const QString& text) override;
    void positionItems() override;
    bool optionsVisible() const override { return _optionsVisible; }

    int selectedItem() const override { return _current ? _current->index() : -1; }
    /// An index outside the items only unchecks the current one.
    void setSelectedItem(int index, Report report = Report::Yes) override;
    void setSelectedItemByText(const QString& text, Report report = Report::Yes) override;
    /// Unchecks the current item as well as that one, without a report.
    void deselectItem(int index);
    /// The checked items, ascending, hidden ones too.
    std::vector<int> getSelectedItems() const;
    /// Checks exactly these, without a report.
    void setMultiSelection(const std::vector<int>& indices);
    void deselectAll();
    /// The item that was pressed last.
    Ref<IListItem> selectedItemDown() const { return _pressed; }

    bool multiSelect() const { return _options.multiSelect; }
    void setMultiSelect(bool on) { _options.multiSelect = on; }
    bool mouseOverList() const override { return _options.mouseOverEnabled; }
    /// Counts from the next arming.
    void setMouseOverList(bool on) override { _options.mouseOverEnabled = on; }

    // These count from the next layout, and the sizes of the items themselves from the next data.
    int maxBeforeWrap() const { return _options.maxBeforeWrap; }
    void setMaxBeforeWrap(int extent) { _options.maxBeforeWrap = extent; }
    void setItemWidth(int width) { _options.itemWidth = width; }
    void setItemHeight(int height) { _options.itemHeight = height; }
    void setReversed(bool reversed) { _reversed = reversed; }

    void activateListeners(bool state) override;
    void destroy() override;

protected:
    void onConstructed() override { build(); }
    /// Lets presses between the items land on the list.
    virtual void coverGaps();
    const QMarginsF& padding() const { return _options.padding; }

private:
    void build();
    void clearItems();
    Ref<IListItem> itemAt(int index) const;
    void uncheckCurrent();
    void makeCurrent(const Ref<IListItem>& item, bool checked);
    void reportCurrent();
    void press(MouseEvent& event);
    void release(MouseEvent& event);
    void hover(MouseEvent& event);

    Options _options;
    std::vector<Ref<IListItem>> _items;
    Weak<IListItem> _current;
    Weak<IListItem> _pressed;
    bool _optionsVisible = false;
    bool _reversed = false;
    bool _armed = false;
};

/// The list of the page pickers, whose owner reads getSelectedItems() in a callback without arguments. Its width takes
/// the padding in, and presses between its items reach what lies behind it.
class ZdListMulti final : public ZdList {
public:
    using ZdList::ZdList;

    double width() const override { return ZdList::width() + padding().left() + padding().right(); }

private:
    void coverGaps() override {}
};

/// A kind of list, as a scrolling list is given it: `listClass<ZdListMulti>`.
using ListClass = Ref<ZdList> (*)(const ZdList::Options& options);

template <class List>
Ref<ZdList> listClass(const ZdList::Options& options)
{
    return make<List>(options);
}

} // namespace vistrel
