/*
 * Turns data records into items, lays them out in wrapping lines and keeps track of which are
 * checked. New data rebuilds the items, while a filter only hides some and lays out the rest
 * again. Clicks and calls from code both set a current item, and reportCurrent passes it to
 * onSelect. The current item may be unchecked, so selectedItem() alone doesn't tell whether
 * anything is checked.
 */
#include "widgets/ui/lists/ZdList.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"

#include <cmath>

namespace vistrel {

std::vector<ListItemData> ZdList::dataList(const QStringList& texts)
{
    std::vector<ListItemData> records;
    for (const QString& text : texts)
        records.push_back({.text = text});
    return records;
}

void ZdList::setData(std::vector<ListItemData> data)
{
    _options.data = std::move(data);
    build();
}

// Item indices are positions in the data, so they start again at 0. Items made while the list is
// armed are armed here, since activateListeners reached only the former ones.
void ZdList::build()
{
    clearItems();
    for (const ListItemData& record : _options.data) {
        const auto item =
            _options.itemClass(QSizeF(_options.itemWidth, _options.itemHeight), int(_items.size()), record);
        addChild(item->view());
        if (_armed)
            item->activateListeners(true);
        _items.push_back(item);
    }
    positionItems();
}

// Forgets the current and the pressed item too, so after new data selectedItem() is -1 until
// something is chosen.
void ZdList::clearItems()
{
    DestroyUtil::destroyChildren(*this);
    _items.clear();
    _current.reset();
    _pressed.reset();
}

void ZdList::filterTo(const QString& text)
{
    // An empty text is contained in every text, so it shows all items again. Checks and indices
    // stay as they are.
    for (const auto& item : _items)
        item->view()->setVisible(item->text().contains(text, Qt::CaseInsensitive));
    positionItems();
}

void ZdList::positionItems()
{
    const QSizeF cell = QSizeF(_options.itemWidth, _options.itemHeight).grownBy(padding());
    // At least 1, so that a cell without extent can't divide by zero and NO_WRAP still gives a
    // count that fits an int.
    const double step = std::max(1.0, _options.isHorizontal ? cell.width() : cell.height());
    // The limit itself is excluded. Columns of 36 high cells with a limit of 200 give ceil(5.56) -
    // 1 = 5 cells, 180 high; a limit of 180 gives only 4.
    const int perLine = int(std::max(1.0, std::ceil(_options.maxBeforeWrap / step) - 1));
    const auto placeOf = [&](int slot) {
        const int along = slot % perLine, line = slot / perLine;
        const QPointF place(padding().left() + cell.width() * (_options.isHorizontal ? along : line),
                            padding().top() + cell.height() * (_options.isHorizontal ? line : along));
        return _options.snapToPixel ? QPointF(roundHalfUp(place.x()), roundHalfUp(place.y())) : place;
    };

    // A copy, so reversing it changes only the places; child order and indices stay.
    auto views = children();
    if (_reversed)
        std::ranges::reverse(views);
    // Hidden children count in the list's size, so they wait in the first cell.
    int shown = 0;
    for (const auto& view : views)
        view->setPosition(placeOf(view->visible() ? shown++ : 0));
    _optionsVisible = shown > 0;
    coverGaps();
}

void ZdList::coverGaps()
{
    // Cleared before measuring, so the former rectangle can't count in the bounds. The new one is
    // transparent and starts at the origin, which takes in the left and top padding.
    graphics().clear();
    if (const QRectF items = getBounds(); !items.isEmpty())
        graphics().fillRect({QPointF(), items.bottomRight()}, 0, 0);
}

Ref<IListItem> ZdList::itemAt(int index) const
{
    return index >= 0 && index < std::ssize(_items) ? _items[index] : nullptr;
}

void ZdList::uncheckCurrent()
{
    if (_current)
        _current->setChecked(false);
}

void ZdList::makeCurrent(const Ref<IListItem>& item, bool checked)
{
    if (!item)
        return;
    _current = item;
    item->setChecked(checked);
}

// Needs a current item: callers set one just before.
void ZdList::reportCurrent()
{
    _options.onSelect(_current->index(), _current->text());
}

void ZdList::setSelectedItem(int index, Report report)
{
    // Without such an item makeCurrent does nothing, so the former item stays current but
    // unchecked, and nothing is reported.
    const auto item = itemAt(index);
    uncheckCurrent();
    makeCurrent(item, true);
    if (item && report == Report::Yes)
        reportCurrent();
}

void ZdList::deselectItem(int index)
{
    uncheckCurrent();
    makeCurrent(itemAt(index), false);
}

void ZdList::setSelectedItemByText(const QString& text, Report report)
{
    // Choosing the text that is already checked changes nothing and isn't reported again.
    if (_current && _current->checked() && _current->text() == text)
        return;
    uncheckCurrent();
    bool found = false;
    // There is no stop at the first match: items with the same text are all checked, and the last
    // of them becomes current and is reported once.
    for (const auto& item : _items) {
        if (item->text() == text) {
            makeCurrent(item, true);
            found = true;
        }
    }
    if (found && !text.isEmpty() && report == Report::Yes)
        reportCurrent();
}

std::vector<int> ZdList::getSelectedItems() const
{
    std::vector<int> indices;
    for (const auto& item : _items) {
        if (item->checked())
            indices.push_back(item->index());
    }
    return indices;
}

void ZdList::setMultiSelection(const std::vector<int>& indices)
{
    // Starts from nothing checked. The last valid index becomes the current item.
    deselectAll();
    for (const int index : indices)
        makeCurrent(itemAt(index), true);
}

void ZdList::deselectAll()
{
    for (const auto& item : _items)
        item->setChecked(false);
    _current.reset();
}

void ZdList::press(MouseEvent& event)
{
    event.stopPropagation();
    if (const auto item = event.targetAs<IListItem>())
        _pressed = item;
}

void ZdList::release(MouseEvent& event)
{
    event.stopPropagation();
    const auto item = event.targetAs<IListItem>();
    if (!item)
        return;
    if (!multiSelect())
        uncheckCurrent();
    _current = item;
    // Only a press and release on the same item make a click. Otherwise the item under the release
    // becomes current, but is neither checked nor reported.
    if (item != _pressed)
        return;
    // A single choice is checked even if it was before; with multiSelect the click toggles.
    item->setChecked(!multiSelect() || !item->checked());
    reportCurrent();
}

void ZdList::hover(MouseEvent& event)
{
    event.stopPropagation();
    if (const auto item = event.targetAs<IListItem>())
        item->reDraw(event.type == MouseEvent::MOUSE_OVER ? IListItem::State::Over : IListItem::State::Out);
}

void ZdList::activateListeners(bool state)
{
    _armed = state;
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdList::press});
    setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdList::release});
    // Disarming removes the hover listeners whatever the setting is now, as it may have been
    // switched off since they were added.
    if (!state || mouseOverList()) {
        for (const auto type : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT})
            setEventListener(state, type, {this, &ZdList::hover});
    }
    for (const auto& item : _items)
        item->activateListeners(state);
}

void ZdList::destroy()
{
    // Disarming comes first, then the callback is dropped, and the empty data destroys the items.
    activateListeners(false);
    _options.onSelect = {};
    setData({});
}

} // namespace vistrel
