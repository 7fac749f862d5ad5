#pragma once

#include "core/interfaces/controls/IRadioItem.h"

namespace vistrel {

/// Keeps at most one of its items selected, and calls back after every change. It shows nothing itself.
class ZdRadioGroup : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    static constexpr int NONE = -1;

    explicit ZdRadioGroup(Callback<void()> onUpdate = {}) : _onUpdate(std::move(onUpdate)) {}

    /// From now on the item reports to the group only. Gives its index.
    int addItem(const Ref<IRadioItem>& item);
    void registerList(const std::vector<Ref<IRadioItem>>& items);
    const std::vector<Ref<IRadioItem>>& items() const { return _items; }

    /// Does nothing for the selected index, and for one outside the list.
    virtual void selectItem(int id);
    int selectedId() const { return _selectedId; }
    Ref<IRadioItem> selectedItem() const { return _selectedId == NONE ? nullptr : _items.at(_selectedId); }

    void activateListeners(bool state) override;
    /// Destroys the items too.
    void destroy() override;

protected:
    void changeSelection(int id);

private:
    std::vector<Ref<IRadioItem>> _items;
    Callback<void()> _onUpdate;
    int _selectedId = NONE;
};

/// A radio group in which choosing the selected item again clears the choice.
class ZdCheckboxGroup final : public ZdRadioGroup {
public:
    using ZdRadioGroup::ZdRadioGroup;

    void selectItem(int id) override;
};

} // namespace vistrel
