/*
 * Declares the plugin of the school-TV tab, which holds the init reply, the settings and the view
 * together: the view is made on demand from the other two, and destroy() releases them all.
 */
#pragma once

#include "toolFramework/plugins/IPlugin.h"

#include <QJsonValue>

namespace vistrel {

class LanguageObject;

namespace ntr {

class NTRVideoBrowser;

/// The school-TV tab of the video window. It starts by asking the passage for its age groups.
class NTRPlugin final : public IPlugin {
public:
    NTRPlugin();

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    bool initialized() const override { return _initialized; }
    void initPlugin(const Callback<void()>& onReady) override;
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override { return "ntr_plugin"; }
    PluginTypes pluginType() const override { return PluginTypes::MEDIABROWSERVIDEO; }
    Ref<DisplayObject> container() override;
    Ref<MediaBrowserPluginSettings> mediaBrowserSettings() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const Ref<LanguageObject>& getLangObject() const { return _texts; }
    const QJsonValue& jsonInitDataPlugin() const { return _initReply; }

private:
    void started(const QJsonValue& reply);
    void report();
    const Ref<NTRVideoBrowser>& view();

    Ref<IPluginInterface> _host;
    Ref<LanguageObject> _texts;
    QJsonArray _ageNames;
    Callback<void()> _onReady;
    // Null until a reply arrives; a failed load leaves it so, and the tab then opens without age
    // groups.
    QJsonValue _initReply;
    // Stays false when the load fails, although the ready callback runs then too.
    bool _initialized = false;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<NTRVideoBrowser> _view;
    // Once set, view() and mediaBrowserSettings() create nothing more.
    bool _destroyed = false;
};

} // namespace ntr
} // namespace vistrel
