/*
 * Keeps a flyout for each plug-in that asks for a window, looked up by the plug-in's id. add()
 * fills the map, and anchor() positions what is in it by then, so it has to run after the windows
 * are added. show() and close() ignore an id that isn't there.
 */
#include "board/view/menus/PluginWindows.h"

#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

std::vector<PluginWindowSettings::Button> PluginWindows::add(IPlugin& plugin, DisplayObjectContainer& leftPart,
                                                             DisplayObjectContainer& rightPart)
{
    const std::optional<PluginWindowSettings> settings = plugin.windowSettings();
    // Such a plug-in gets neither a window nor buttons.
    if (!settings)
        return {};
    const auto flyout = make<ZdFlyoutArea>({.content = plugin.container(),
                                            .titleBar = settings->closeButton,
                                            .closeButton = settings->closeButton,
                                            .divider = false,
                                            .closeOnClickOutside = settings->closeOnClickOutside});
    settings->setFlyout(flyout);
    flyout->setWindowWidth(settings->windowWidth);
    flyout->setWindowHeight(settings->windowHeight);
    if (settings->windowOnFocus)
        flyout->onOpenCallFunction(settings->windowOnFocus);
    if (settings->windowOnBlur)
        flyout->onCloseCallFunction(settings->windowOnBlur);
    (settings->alignRight ? rightPart : leftPart).addChild(flyout);
    _windows[plugin.pluginID()] = {flyout, *settings};
    return settings->buttons;
}

void PluginWindows::anchor(const QRectF& fileButton, double rightRowWidth)
{
    constexpr double MARGIN = 10;
    for (const auto& [id, window] : _windows) {
        // A row 400 wide and a window 300 wide give x = 400 - 150 - 10 = 240, so a window centred
        // there ends at 390, the margin short of the row's end.
        if (window.settings.alignRight)
            window.flyout->setRectangleFromPoint({rightRowWidth - window.settings.windowWidth / 2 - MARGIN, -MARGIN});
        else
            window.flyout->setAttachToRectangle(fileButton);
    }
}

void PluginWindows::show(const QString& pluginID, const Ref<Object>& request)
{
    if (!_windows.contains(pluginID))
        return;
    // A copy, so that the window stays valid even if onOpen changes the map.
    const Window window = _windows.at(pluginID);
    // The plug-in gets the request before its window shows. The toggle below closes a window that
    // is already open.
    window.settings.onOpen(request);
    // The file browser decides by the request whether its window is needed.
    if (pluginID != "VistrelLoadSavePlugin")
        window.flyout->toggleVisibility();
}

void PluginWindows::close(const QString& pluginID)
{
    if (_windows.contains(pluginID))
        _windows.at(pluginID).flyout->close();
}

void PluginWindows::destroy()
{
    // The map is emptied first, so a show() or close() that arrives during the loop finds no
    // half-destroyed window.
    for (const auto& [id, window] : std::exchange(_windows, {})) {
        window.flyout->destroy();
        window.flyout->removeFromParent();
    }
}

} // namespace vistrel
