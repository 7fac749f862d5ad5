/*
 * Wraps a plug-in so that the media window can treat it like its own tabs. Construction copies the
 * plug-in's settings into a category and links them to the menu; later calls are passed on to the
 * plug-in.
 */
#include "board/view/mediaBrowser/tabs/MediaBrowserPluginGeneric.h"

#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"
#include "core/config/Config.h"
#include "toolFramework/plugins/IPlugin.h"
#include "widgets/ui/menus/ZdSlideMenu.h"

namespace vistrel {

MediaBrowserPluginGeneric::MediaBrowserPluginGeneric(const MediaBrowserWindowBase& window, const Ref<IPlugin>& plugin,
                                                     int position, const Ref<ZdSlideMenu>& menu)
    : _plugin(plugin),
      _settings(plugin->mediaBrowserSettings()),
      _category(window.makeCategory(position, _settings->title, _settings->icon))
{
    // Both sizes must be set before onContentSizeChanged, which tells the plug-in's settings that
    // they changed.
    if (Config::tabletVersion) {
        _settings->contentSize = window.contentSize();
        _settings->itemSize = window.itemSize();
        _settings->onContentSizeChanged();
    }
    for (const auto& child : _settings->subCategories)
        _category->addSubCategory(child);
    _category->ownCallback = _settings->categoryCallback;
    // Lets the plug-in switch the menu to another category by its id.
    _settings->selectCategoryWithIdCallBack = {menu, &ZdSlideMenu::selectCategoryWithId};
}

Ref<DisplayObject> MediaBrowserPluginGeneric::container()
{
    return _plugin->container();
}

void MediaBrowserPluginGeneric::setOnSelected(const OnSelected& onSelected)
{
    _plugin->setOnSelected(onSelected);
}

void MediaBrowserPluginGeneric::activateListeners(bool state)
{
    // destroy resets _plugin, so a later call to switch listeners must find nothing to do.
    if (_plugin)
        _plugin->activateListeners(state);
}

} // namespace vistrel
