/*
 * Runs media windows in which choosing a category shows a tab. setTabs() joins the built-in tabs
 * with those of the plug-ins, registers them and fills the menu; after that, category changes
 * switch tabs and search text goes to the tab shown. The image window also receives the chosen
 * picture and either answers a waiting request with it or places it on the page.
 */
#include "board/view/mediaBrowser/TabbedWindows.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/plugins/PluginManager.h"
#include "board/view/mediaBrowser/tabs/MediaBrowserPluginGeneric.h"
#include "board/view/mediaBrowser/tabs/OwnMediaTabs.h"
#include "board/view/mediaBrowser/tabs/SearchTabs.h"
#include "core/models/SelectMediaModel.h"
#include "platform/object/UncaughtErrors.h"
#include "toolFramework/plugins/IPlugin.h"
#include "widgets/ui/menus/ZdSlideMenu.h"

namespace vistrel {

void TabbedMediaWindow::setTabs(std::vector<Ref<IMediaBrowserPlugin>> tabs, PluginTypes pluginType)
{
    // Read before plug-in tabs are appended, while the back is still a built-in tab. The vector
    // must therefore not be empty.
    const QString first = tabs.back()->category()->title;
    // Plug-ins without browser settings take no number: if the second of three has none, the
    // others get 1 and 2.
    int position = 0;
    for (const auto& plugin : mainApp.myPluginManager->getPlugins(pluginType)) {
        // A faulty plug-in costs only its own tab.
        guarded([&] {
            if (plugin->mediaBrowserSettings())
                tabs.emplace_back(make<MediaBrowserPluginGeneric>(*this, plugin, ++position, slideMenu));
        });
    }
    std::vector<Ref<Category>> categories;
    for (const auto& tab : tabs) {
        addTab(tab);
        categories.push_back(tab->category());
    }
    // The menu must know the categories before one can be selected by its title.
    setCategories(categories);
    selectCategory(first);
}

void TabbedMediaWindow::searchChangedValue()
{
    if (shownTab())
        shownTab()->settings()->onInputChange(searchString());
}

MediaBrowserWindowImage::MediaBrowserWindowImage(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : TabbedMediaWindow(mainApp, menuButton, {"mcIconImages", "images"})
{
    setTabs({make<MediaBrowserPluginImagePicker>(*this), make<MediaBrowserPluginImage>(*this)},
            PluginTypes::MEDIABROWSERIMAGE);
}

void MediaBrowserWindowImage::onSlideMenuCategoryChange(const Ref<Category>& category)
{
    const auto tab = tabOf(category);
    // Set before the tab is shown, so that a picture chosen there finds its receiver.
    if (tab)
        tab->setOnSelected({this, &MediaBrowserWindowImage::imageChosen});
    // A sub-category has already told its plug-in, which must stay active to show it.
    if (tab != shownTab() || !category->parentCategory)
        showTab(tab);
}

void MediaBrowserWindowImage::imageChosen(const QString& url, const QString& title)
{
    // Taking the request decides where the picture goes: to whoever asked for it, or, if nobody
    // did, onto the page.
    if (const auto request = takeRequest()) {
        request->url = url;
        request->title = title;
        // The second argument is true when the request names no image key or asks for the bitmap
        // explicitly.
        answer(request, request->imageKey.isEmpty() || request->returnBitmap);
    } else {
        StageObjectCommandFactory::getInstance()->createBitmapCommandFrom({}, 0, {}, 0, {}, url);
    }
    closeAfterChoice();
}

MediaBrowserWindowVideo::MediaBrowserWindowVideo(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : TabbedMediaWindow(mainApp, menuButton, {"mcIconVideos", "video"})
{
    setTabs({make<MediaBrowserPluginYouTube>(*this)}, PluginTypes::MEDIABROWSERVIDEO);
}

void MediaBrowserWindowVideo::onSlideMenuCategoryChange(const Ref<Category>& category)
{
    // Choosing another category of the tab already shown does not show that tab again.
    if (tabOf(category) != shownTab())
        showTab(tabOf(category));
}

void MediaBrowserWindowVideo::searchChangedValue()
{
    // An emptied field is not passed on, so the tab is not asked to search for nothing.
    if (!searchString().isEmpty())
        TabbedMediaWindow::searchChangedValue();
}

} // namespace vistrel
