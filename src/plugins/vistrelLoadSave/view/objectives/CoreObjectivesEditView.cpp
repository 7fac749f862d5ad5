/*
 * Lets the user pick objectives by walking a two-level menu and clicking rows in a list, and shows
 * the picks as chips that can be removed. Row clicks and the chips' close buttons meet in
 * toggle(), which goes through setSelectedIDs(), the one place where _chosen changes. That method
 * cleans the ids, rebuilds the chips, marks the list and then reports the change. The selection
 * does not depend on the category shown, so it survives a switch to another one.
 */
#include "plugins/vistrelLoadSave/view/objectives/CoreObjectivesEditView.h"

#include "core/util/display/DestroyUtil.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/ui/menus/ZdSlideMenu.h"

namespace vistrel {

namespace {

constexpr QSizeF SIZE(805, 410);
constexpr QSizeF MENU(230, 340);
constexpr double CHIPS_TOP = SIZE.height() - 37;
// Limits picking by row click only; setSelectedIDs() accepts longer lists.
constexpr std::size_t MOST_CHOSEN = 10;

} // namespace

CoreObjectivesEditView::CoreObjectivesEditView(const Ref<DataController>& data, const Callback<void()>& onChange,
                                               const Callback<void()>& onOk)
    : _data(data), _onChange(onChange)
{
    setScrollRect(QRectF({}, SIZE));
    addMenu();
    _list = addChild(make<CoreObjectivesListView>(QSizeF(SIZE.width() - MENU.width(), MENU.height()),
                                                  Callback<void(int)>{this, &CoreObjectivesEditView::rowClicked}));
    _list->setX(MENU.width());
    // Until a category is picked, the list holds all objectives.
    _list->fill(data->coreObjectiveItems());
    addChild(
        kit::label(kit::text("editCoreObjectivesText"), {0, MENU.height() + 8}, BaseStyles::uiTextFormatRegular()));

    kit::drawBox(*this, {0, CHIPS_TOP, SIZE.width(), SIZE.height() - CHIPS_TOP}, BaseStyles::colorWhite,
                 BaseStyles::colorBlue_50);
    _chips = addChild(make<Sprite>());
    _chips->setPosition(kit::MARGIN, CHIPS_TOP + kit::MARGIN);
    kit::lineUpFromRight({SIZE.width() - kit::MARGIN, _chips->y()},
                         {addChild(kit::button(kit::mainText("ok"), {}, onOk, 100))});
}

void CoreObjectivesEditView::addMenu()
{
    std::vector<Ref<Category>> categories;
    for (const CoreObjectiveMainCatModel& main : _data->coreObjectives()) {
        const auto category = categories.emplace_back(make<Category>(0, main.id, main.title));
        if (!main.icon.isEmpty())
            category->icon = kit::icon(main.icon, BaseStyles::colorBlue);
        for (const CoreObjectiveSubCatModel& sub : main.children)
            category->addSubCategory(make<Category>(1, sub.id, sub.title));
    }
    const auto menu = addChild(make<ZdSlideMenu>(MENU.width(), MENU.height()));
    menu->addCategories(categories);
    menu->setOnCategorySelected({this, &CoreObjectivesEditView::showCategory});
    menu->activateListeners(true);
}

// Only a subcategory has a parent, so owner tells the two menu levels apart. The main category is
// looked up first, since the subcategory is searched for among its children. If that finds
// nothing, the items of the main category are shown.
void CoreObjectivesEditView::showCategory(const Ref<Category>& category)
{
    const Ref<Category> owner = category->parentCategory;
    const CoreObjectiveMainCatModel* main = findByID(_data->coreObjectives(), (owner ? owner : category)->id);
    if (!main)
        return;
    const CoreObjectiveSubCatModel* sub = owner ? main->getCoreObjectiveSubCatByID(category->id) : nullptr;
    _list->fill(sub ? sub->items : main->items);
    // fill() has just made new, undimmed rows, so the marks must be set again.
    _list->markChosen(_chosen);
}

void CoreObjectivesEditView::rowClicked(int id)
{
    if (_chosen.size() < MOST_CHOSEN)
        toggle(id);
}

void CoreObjectivesEditView::toggle(int id)
{
    std::vector<int> ids = _chosen;
    // Nothing erased means that the id was not chosen yet. From {3, 7}, toggling 7 gives {3},
    // while toggling 5 gives {3, 7, 5}, which setSelectedIDs() then sorts.
    if (std::erase(ids, id) == 0)
        ids.push_back(id);
    setSelectedIDs(ids);
}

void CoreObjectivesEditView::setSelectedIDs(std::vector<int> ids)
{
    // Unknown ids go first, then sorting brings equal ids together, which std::unique needs. If 99
    // is unknown, {7, 3, 99, 7} ends as {3, 7}.
    std::erase_if(ids, [this](int id) { return !findByID(_data->coreObjectiveItems(), id); });
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    _chosen = std::move(ids);

    _chips->removeChildren();
    double x = 0;
    for (const CoreObjectiveItemModel& objective : getSelectedItems()) {
        _chips->addChild(createObjectiveChip(objective, kit::BUTTON))->setX(x);
        // Captures the id by value, as the objective belongs to a temporary list that is gone when
        // the button is clicked.
        _chips->addChild(kit::plainButton(Icons::ICONCLOSE, {this, [this, id = objective.id] { toggle(id); }}))
            ->setX(x + kit::BUTTON);
        x += 2 * kit::BUTTON + 2;
    }
    _list->markChosen(_chosen);
    // Called last, so the callback can already read the new selection. It is called even if the
    // ids are the same as before, so it must not call setSelectedIDs() unconditionally.
    _onChange();
}

CoreObjectives CoreObjectivesEditView::getSelectedItems() const
{
    CoreObjectives objectives;
    for (const int id : _chosen) {
        if (const auto* objective = findByID(_data->coreObjectiveItems(), id))
            objectives.push_back(*objective);
    }
    return objectives;
}

void CoreObjectivesEditView::destroy()
{
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
