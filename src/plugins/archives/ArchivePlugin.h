/*
 * Declares the plugin that presents one archive row to the host as an image tab. Identity and
 * version come straight from the row, while config, texts, settings and view are filled in on
 * first use and kept until destroy().
 */
#pragma once

#include "plugins/archives/Archive.h"
#include "toolFramework/plugins/IPlugin.h"

#include <QJsonObject>

namespace vistrel {

class LanguageObject;

namespace archives {

class ArchiveSearchWidget;

/// A picture archive as a tab of the image window. Its row says which archive and how it differs.
class ArchivePlugin final : public IPlugin {
public:
    // Keeps a reference, so the row must outlive the plugin.
    explicit ArchivePlugin(const Archive& archive) : _archive(archive) {}

    // Must come before the first call that builds the view, since the view's constructor uses the
    // host at once.
    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    // There is nothing to wait for, as the parts are built when first asked for.
    bool initialized() const override { return true; }
    void initPlugin(const Callback<void()>&) override {}
    QString pluginVersion() const override { return _archive.version; }
    QString pluginID() const override { return _archive.pluginID; }
    PluginTypes pluginType() const override { return PluginTypes::MEDIABROWSERIMAGE; }
    Ref<DisplayObject> container() override;
    Ref<MediaBrowserPluginSettings> mediaBrowserSettings() override;
    void setOnSelected(const Callback<void(const QString& url, const QString& title)>& onSelected) override;
    void activateListeners(bool state) override;
    void destroy() override;

    const QJsonObject& getConfigObject();
    const Ref<LanguageObject>& getLangObject();
    const Ref<ArchiveSearchWidget>& view();

private:
    const Archive& _archive;
    Ref<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<ArchiveSearchWidget> _view;
    std::optional<QJsonObject> _config;
    Ref<LanguageObject> _texts;
    bool _destroyed = false;
};

} // namespace archives
} // namespace vistrel
