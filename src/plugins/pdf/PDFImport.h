#pragma once

#include "toolFramework/plugins/IPlugin.h"

namespace vistrel {
class LanguageObject;
}

namespace vistrel::pdf {

class PDFImportWidget;

/// Turns an office, PDF, notebook or whiteboard file into pages of the current document, through the import
/// service. A window of the load and save menu.
class PDFImport final : public IPlugin {
public:
    PDFImport();

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    bool initialized() const override { return true; }
    void initPlugin(const Callback<void()>&) override {}
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override { return "pdfImport_plugin"; }
    PluginTypes pluginType() const override { return PluginTypes::WINDOW; }
    std::optional<PluginWindowSettings> windowSettings() override;
    Ref<DisplayObject> container() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const Ref<LanguageObject>& texts() const { return _texts; }
    /// The window, once the host has asked for it.
    const Ref<PDFImportWidget>& widget() const { return _widget; }

private:
    Ref<IPluginInterface> _host;
    Ref<LanguageObject> _texts;
    Ref<PDFImportWidget> _widget;
};

} // namespace vistrel::pdf
