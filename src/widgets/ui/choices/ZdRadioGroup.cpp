/*
 * Joins separate items into one choice. An item's click callback passes its index to selectItem,
 * which filters it; changeSelection then stores it, updates the items and calls back.
 */
#include "widgets/ui/choices/ZdRadioGroup.h"

namespace vistrel {

int ZdRadioGroup::addItem(const Ref<IRadioItem>& item)
{
    const int index = int(_items.size());
    _items.push_back(item);
    // The captured index stays right because items are only appended until destroy empties the
    // list. The call is virtual, so ZdCheckboxGroup gets its own handling.
    item->setOnClick({this, [this, index] { selectItem(index); }});
    item->setControlledByRadioGroup(true);
    return index;
}

void ZdRadioGroup::registerList(const std::vector<Ref<IRadioItem>>& items)
{
    for (const auto& item : items)
        addItem(item);
}

void ZdRadioGroup::selectItem(int id)
{
    if (id >= 0 && id < std::ssize(_items) && id != _selectedId)
        changeSelection(id);
}

void ZdRadioGroup::changeSelection(int id)
{
    _selectedId = id;
    for (int index = 0; index < std::ssize(_items); ++index) {
        // With NONE no index matches, so the selected item is cleared.
        if (_items[index]->selected() != (index == id))
            _items[index]->setSelected(index == id);
    }
    _onUpdate();
}

void ZdRadioGroup::activateListeners(bool state)
{
    for (const auto& item : _items)
        item->activateListeners(state);
}

void ZdRadioGroup::destroy()
{
    _selectedId = NONE;
    _onUpdate = {};
    for (const auto& item : std::exchange(_items, {}))
        item->destroy();
}

void ZdCheckboxGroup::selectItem(int id)
{
    // The base ignores the selected index, so clearing goes to changeSelection directly.
    id != NONE&& id == selectedId() ? changeSelection(NONE) : ZdRadioGroup::selectItem(id);
}

} // namespace vistrel
