/*
 * Adapts the server-fed media window to the tools library, whose menu is XML while its lists are
 * JSON. The menu supplies both the categories and the age filter. Category, search text and chosen
 * ages all go into the address built by listAddress(), so a change in any of them makes
 * requestList() fetch a new list. Clicking a tile puts a command on the current undo queue and
 * selects the arrow again.
 */
#include "board/view/mediaBrowser/MediaBrowserWindowTools.h"

#include "board/Vistrel.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/tools/CommandToolAdd.h"
#include "board/view/mediaBrowser/ToolsLoadWidgetGroupFilter.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/menus/ZdSlideMenu.h"

namespace vistrel {

MediaBrowserWindowTools::MediaBrowserWindowTools(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : MediaBrowserWindowBaseExtended(mainApp, menuButton, {"mcIconTools", "taviroGereedschappen"}, "TOOLS")
{}

void MediaBrowserWindowTools::loadCategoryData()
{
    LoaderPool::getInstance()->loadData(Config::setting("MENUS", "TOOLS"), LoaderPool::XML,
                                        {this, &MediaBrowserWindowTools::takeMenu},
                                        {this, &MediaBrowserWindowTools::onCategoriesLoadError});
}

void MediaBrowserWindowTools::takeMenu(const Xml& menu)
{
    // An unreadable menu takes the inherited path of reloads and error screen, which also ignores
    // a reply after destruction.
    if (destroyed() || !menu)
        return onCategoriesLoadError();
    // The filter is made from the first usable menu and kept if another arrives, so the top row
    // never gets a second one.
    if (!_ageFilter) {
        _ageFilter = make<ToolsLoadWidgetGroupFilter>(mainApp, menu,
                                                      Callback<void()>(this, &MediaBrowserWindowTools::requestList));
        topRow->addMCbegin(_ageFilter);
    }
    std::vector<Ref<Category>> categories;
    for (const Xml& element : menu.child("menuItems").children()) {
        const Ref<Category> category = categories.emplace_back(readCategory(element));
        for (const Xml& child : element.children())
            category->addSubCategory(readCategory(child));
    }
    categoriesLoaded(std::move(categories));
}

Ref<Category> MediaBrowserWindowTools::readCategory(const Xml& element) const
{
    const QString icon = element.attribute("icon");
    const auto category =
        makeCategory(element.integer("id"), element.attribute("tekst"), icon.isEmpty() ? icon : "mcIcon" + icon);
    // The id is kept as text as well, because listAddress() sends it as written: "007" keeps its
    // zeros there, which the number would lose.
    category->setStringId(element.attribute("id"));
    return category;
}

QString MediaBrowserWindowTools::listAddress() const
{
    const Ref<Category> chosen = selectedCategory();
    // A sub-category is sent together with its parent: 12 under 3 gives mainCat=3 and subCat=12,
    // while 3 itself gives mainCat=3 and an empty subCat. With nothing chosen both are empty, so
    // no category is required here.
    const Ref<Category> parent = chosen ? Ref<Category>(chosen->parentCategory) : nullptr;
    const auto idOf = [](const Ref<Category>& category) {
        return category ? encodeURIComponent(category->stringId()) : QString();
    };
    const QString ages = _ageFilter ? _ageFilter->getGroupFilter() : QString();
    // Unlike in the base class, a search does not replace the category: both are sent, and the
    // search stays within the last chosen one. The ages are left out entirely when none is
    // selected.
    return Config::setting("LISTS", "TOOLS") + "&mainCat=" + idOf(parent ? parent : chosen) +
           "&subCat=" + idOf(parent ? chosen : nullptr) + "&q=" + encodeURIComponent(searchString()) +
           (ages.isEmpty() ? QString() : "&Groep=" + encodeURIComponent(ages)) +
           "&UID=" + QString::number(UserConfig::userID) + "&UIKEY=" + encodeURIComponent(UserConfig::userKey) +
           "&DYNAMIC=1";
}

std::optional<QJsonArray> MediaBrowserWindowTools::itemsOf(const QJsonValue& reply) const
{
    // These replies are judged by the array alone, without a "success" flag. A missing "results"
    // or "item" yields no array, and the user sees the failure message.
    const QJsonValue items = reply["results"]["item"];
    return items.isArray() ? std::optional(items.toArray()) : std::nullopt;
}

Ref<DisplayObject> MediaBrowserWindowTools::makeTile(const QJsonObject& item, TileOptions options)
{
    // Only title and picture are replaced, as the fields have other names here. Size and callbacks
    // must stay, since the thumbnail queue depends on them.
    options.title = toText(item["Titel"]);
    // The address is directory, id and ending joined: a thumbID of "42" puts 42 between the two
    // settings, and the ending picks the resolution.
    options.imageUrl = Config::setting("DIRECTORIES", "TOOLTHUMBS") + toText(item["thumbID"]) +
                       Config::setting("CONSTANTS", Config::is4kMode() ? "THUMBNAILHDJPGEND" : "THUMBNAILSDJPGEND");
    return make<ZdMediaGridTile>(options);
}

void MediaBrowserWindowTools::itemClicked(const QJsonObject& item)
{
    // Each of the two flags is on only if its text is exactly "1"; a missing field counts as off.
    mainApp.myDocumentManager->currentUndoQueue()->addCommand(
        make<CommandToolAdd>(mainApp, mainApp.currentPage(), toInt(item["id"]), toText(item["saveStateEnabled"]) == "1",
                             toText(item["LockInPlace"]) == "1"));
    selectArrow();
}

void MediaBrowserWindowTools::activateListeners(bool state)
{
    MediaBrowserWindowBaseExtended::activateListeners(state);
    // The filter is null until a menu has arrived. Its list is closed along with the window's
    // listeners so that it does not stay open by itself.
    if (state)
        selectArrow();
    else if (_ageFilter)
        _ageFilter->closeList();
}

} // namespace vistrel
