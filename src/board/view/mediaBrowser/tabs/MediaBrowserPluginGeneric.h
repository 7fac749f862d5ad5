#pragma once

#include "board/view/mediaBrowser/tabs/IMediaBrowserPlugin.h"

namespace vistrel {

class IPlugin;
class MediaBrowserWindowBase;
class ZdSlideMenu;

/// Presents a content plug-in as a tab, and destroys it with itself.
class MediaBrowserPluginGeneric final : public IMediaBrowserPlugin {
public:
    /// The position, counted from 1, is the id of its category.
    MediaBrowserPluginGeneric(const MediaBrowserWindowBase& window, const Ref<IPlugin>& plugin, int position,
                              const Ref<ZdSlideMenu>& menu);

    Ref<Category> category() const override { return _category; }
    Ref<MediaBrowserPluginSettings> settings() const override { return _settings; }
    Ref<DisplayObject> container() override;
    void setOnSelected(const OnSelected& onSelected) override;
    void activateListeners(bool state) override;
    void destroy() override { destroyAndReset(_plugin); }

private:
    Ref<IPlugin> _plugin;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<Category> _category;
};

} // namespace vistrel
