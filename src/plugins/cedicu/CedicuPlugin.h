/*
 * Declares the plugin that hands the host a search widget and the settings of the window around
 * it. Both come from one lazily built view, so the host must be set before container() or
 * mediaBrowserSettings() can return anything. The widget is only forward-declared here, which
 * keeps its header out of files that include this one.
 */
#pragma once

#include "toolFramework/plugins/IPlugin.h"

#include <QJsonObject>

namespace vistrel::cedicu {

class CedicuSearchWidget;

/// The educational clips tab of the video window.
class CedicuPlugin final : public IPlugin {
public:
    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    bool initialized() const override { return true; }
    void initPlugin(const Callback<void()>&) override {}
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override { return "cedicu_plugin"; }
    PluginTypes pluginType() const override { return PluginTypes::MEDIABROWSERVIDEO; }
    Ref<DisplayObject> container() override;
    Ref<MediaBrowserPluginSettings> mediaBrowserSettings() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const QJsonObject& getConfigObject();

private:
    const Ref<CedicuSearchWidget>& view();

    Ref<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<CedicuSearchWidget> _view;
    QJsonObject _config;
    // Set once by destroy() and never cleared; it keeps later calls from rebuilding the view.
    bool _destroyed = false;
};

} // namespace vistrel::cedicu
