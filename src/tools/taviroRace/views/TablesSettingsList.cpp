#include "tools/taviroRace/views/TablesSettingsList.h"

#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/lists/TextListItems.h"

namespace vistrel {

void RaceButtonsSettingsView::activateListeners(bool on)
{
    if (list)
        list->activateListeners(on);
    for (const auto& box : boxes)
        box->activateListeners(on);
}

void RaceButtonsSettingsView::destroy()
{
    if (list)
        list->destroy();
    for (const auto& box : boxes)
        box->destroy();
    boxes.clear();
    removeChildren();
}

Ref<ZdList> makeRaceButtonList(const Ref<AssetLibraryLoader>& library, const QString& clip, const QStringList& texts,
                               QSizeF itemSize, Callback<void(int, const QString&)> onSelect)
{
    constexpr int WRAP = 500;
    std::vector<ListItemData> data;
    for (const QString& text : texts)
        data.push_back({.text = text, .mcData = library->instanceClip(clip)});
    auto list = make<ZdList>(ZdList::Options{.data = std::move(data),
                                             .itemClass = listItemClass<ZdListItemClip>,
                                             .onSelect = std::move(onSelect),
                                             .itemWidth = int(itemSize.width()),
                                             .itemHeight = int(itemSize.height()),
                                             .maxBeforeWrap = WRAP,
                                             .padding = {20, 2, 2, 32},
                                             .multiSelect = true});
    list->setName("buttons");
    list->activateListeners(true);
    return list;
}

} // namespace vistrel
