#pragma once

#include "toolFramework/plugins/IPlugin.h"

namespace vistrel {

class LanguageObject;
class VistrelLoadSaveDocClass;
class VistrelLoadSaveSettingsModel;

/// The file browser as the program sees it: a window with four menu buttons, and one entry for every request.
class VistrelLoadSavePlugin final : public IPlugin {
public:
    VistrelLoadSavePlugin();
    ~VistrelLoadSavePlugin() override;

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    bool initialized() const override { return true; }
    void initPlugin(const Callback<void()>&) override {}
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override;
    PluginTypes pluginType() const override;
    Ref<DisplayObject> container() override;
    /// The first read starts the browser.
    std::optional<PluginWindowSettings> windowSettings() override;

    /// Takes a VistrelLoadSaveSettingsModel. Until the file service has answered, the latest request waits.
    void openWidget(const Ref<Object>& request);
    const Ref<VistrelLoadSaveDocClass>& getWidget();

    /// A save whose result waits for its continue counts as continued, so that the lesson is the file it was saved as.
    void programEnds() override;
    void activateListeners(bool) override {}
    void destroy() override;

private:
    bool readyFor(const VistrelLoadSaveSettingsModel& request) const;
    void servePending();
    void initFailed();
    void offerToSaveFirst(const Ref<VistrelLoadSaveSettingsModel>& request);
    void showError(const QString& textKey);

    Weak<IPluginInterface> _host;
    Ref<LanguageObject> _texts;
    Ref<VistrelLoadSaveDocClass> _widget;
    Ref<VistrelLoadSaveSettingsModel> _pending;
};

} // namespace vistrel
