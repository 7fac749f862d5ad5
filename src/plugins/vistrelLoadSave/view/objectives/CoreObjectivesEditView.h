#pragma once

#include "plugins/vistrelLoadSave/logic/DataController.h"
#include "plugins/vistrelLoadSave/view/objectives/CoreObjectiveViews.h"

namespace vistrel {

class Category;

/// Picks a file's core objectives from the tree of all. Every change counts at once.
class CoreObjectivesEditView final : public Sprite {
public:
    CoreObjectivesEditView(const Ref<DataController>& data, const Callback<void()>& onChange,
                           const Callback<void()>& onOk);

    /// Any number of them; those that are not known are dropped.
    void setSelectedIDs(std::vector<int> ids);
    /// In ascending order.
    const std::vector<int>& selectedIDs() const { return _chosen; }
    CoreObjectives getSelectedItems() const;

    void destroy() override;

private:
    void addMenu();
    void showCategory(const Ref<Category>& category);
    void rowClicked(int id);
    void toggle(int id);

    Ref<DataController> _data;
    Callback<void()> _onChange;
    Ref<CoreObjectivesListView> _list;
    Ref<Sprite> _chips;
    std::vector<int> _chosen;
};

} // namespace vistrel
