#pragma once

#include "toolFramework/plugins/IPlugin.h"

#include <map>

namespace vistrel {

class DisplayObjectContainer;
class ZdFlyoutArea;

/// The menu bar's windows for the plug-ins of one signed-in user.
class PluginWindows final : public virtual Object {
public:
    /// Makes the plug-in's window in one part of the bar, and gives the file buttons that it asks for.
    std::vector<PluginWindowSettings::Button> add(IPlugin& plugin, DisplayObjectContainer& leftPart,
                                                  DisplayObjectContainer& rightPart);
    /// Points the windows at the file menu's button, or lets those at the right end just short of the bar's end.
    void anchor(const QRectF& fileButton, double rightRowWidth);
    void show(const QString& pluginID, const Ref<Object>& request);
    void close(const QString& pluginID);
    void destroy() override;

private:
    struct Window {
        Ref<ZdFlyoutArea> flyout;
        PluginWindowSettings settings;
    };

    std::map<QString, Window> _windows;
};

} // namespace vistrel
