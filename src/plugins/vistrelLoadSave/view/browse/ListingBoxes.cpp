/*
 * Builds two combo boxes that share one look, one for the view mode and one for the sort order.
 * The number of an item carries its meaning: a mode in the first box, a position in the sort
 * options in the second.
 */
#include "plugins/vistrelLoadSave/view/browse/ListingBoxes.h"

#include "plugins/vistrelLoadSave/logic/ViewModeController.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"

namespace vistrel {

namespace {

Ref<ZdComboBox> createBox()
{
    auto box = make<ZdComboBox>({.arrowIcon = kit::icon(Icons::ICONARROWDOWN), .width = 142});
    box->activateListeners(true);
    return box;
}

void addItem(ZdComboBox& box, const QString& text, int id)
{
    const auto item = make<ZdComboBoxTextItem>(text, 140, 30);
    box.addItem(item);
    item->setId(id);
}

} // namespace

Ref<ZdComboBox> createViewModeBox()
{
    auto made = createBox();
    addItem(*made, kit::text("listView"), ViewModeController::LISTVIEW);
    addItem(*made, kit::text("tileView"), ViewModeController::TILEVIEW);
    // The callback holds a plain pointer to the box, since a Ref kept inside the box's own
    // callback would keep the box alive for good.
    made->setOnChangeCallback(
        {made, [box = made.get()] { ViewModeController::setViewMode(box->selectedItem()->id()); }});
    ViewModeController::follow({made, [box = made.get()](ViewModeController::Mode mode) { box->selectByID(mode); }});
    return made;
}

Ref<ZdComboBox> createSortBox(const Ref<PathController>& path)
{
    auto made = createBox();
    for (const SortOrderModel& order : path->dataController()->sortOptions())
        addItem(*made, order.text, int(made->items().size()));
    // Selected before the callback is set, so that this first choice does not start a listing.
    made->selectByID(0);
    made->setOnChangeCallback({made, [box = made.get(), path] {
                                   path->listing.sortOrderID = box->selectedItem()->id();
                                   // Setting the same folder again makes the controller list it in
                                   // the new order.
                                   path->setCurrentFolder(path->getCurrentFolder());
                               }});
    return made;
}

} // namespace vistrel
