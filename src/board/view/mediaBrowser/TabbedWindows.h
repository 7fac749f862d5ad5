#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBase.h"
#include "core/constants/PluginTypes.h"

// The windows whose every category is a tab: the built-in sources, then one for each content plug-in.
namespace vistrel {

class TabbedMediaWindow : public MediaBrowserWindowBase {
protected:
    using MediaBrowserWindowBase::MediaBrowserWindowBase;

    /// Shows the last of the built-in tabs.
    void setTabs(std::vector<Ref<IMediaBrowserPlugin>> tabs, PluginTypes pluginType);
    void searchChangedValue() override;
};

/// Own pictures, picture search and picture archives.
class MediaBrowserWindowImage final : public TabbedMediaWindow {
public:
    MediaBrowserWindowImage(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

private:
    void onSlideMenuCategoryChange(const Ref<Category>& category) override;
    void imageChosen(const QString& url, const QString& title);
};

/// Video search and video services. Its tabs place their choices themselves.
class MediaBrowserWindowVideo final : public TabbedMediaWindow {
public:
    MediaBrowserWindowVideo(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

private:
    void onSlideMenuCategoryChange(const Ref<Category>& category) override;
    void searchChangedValue() override;
};

} // namespace vistrel
