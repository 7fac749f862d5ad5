/*
 * Registers the Cedicu tab and builds its view and settings on first demand, once a host has been
 * set. The two refer to each other: view() makes the settings first and passes them in, and
 * mediaBrowserSettings() then adds the callbacks that lead back to the view. After destroy()
 * neither is built again.
 */
#include "plugins/cedicu/CedicuPlugin.h"

#include "plugins/cedicu/CedicuSearchWidget.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"

namespace vistrel {

void registerCedicu()
{
    PluginRegistry::add<cedicu::CedicuPlugin>("cedicu_plugin");
}

namespace cedicu {

const QJsonObject& CedicuPlugin::getConfigObject()
{
    if (_config.isEmpty())
        _config = PluginBlocks::config(pluginID());
    return _config;
}

const Ref<CedicuSearchWidget>& CedicuPlugin::view()
{
    if (!_view && !_destroyed && _host) {
        if (!_settings)
            _settings = make<MediaBrowserPluginSettings>(true);
        _view = make<CedicuSearchWidget>({.host = _host, .settings = _settings, .config = getConfigObject()});
    }
    return _view;
}

Ref<MediaBrowserPluginSettings> CedicuPlugin::mediaBrowserSettings()
{
    if (_destroyed || !view())
        return {};
    // An empty title marks settings that are not filled in yet, so later calls skip this block.
    // The object itself exists by now, because view() makes it before the widget.
    if (_settings->title.isEmpty()) {
        _settings->title = "Laat eens zien";
        _settings->icon = "mcIconCedicu";
        _settings->onInputChange = {_view, &CedicuSearchWidget::zoekveldChangedValue};
        _settings->onContentSizeChanged = {_view, &CedicuSearchWidget::contentSizeChanged};
    }
    return _settings;
}

Ref<DisplayObject> CedicuPlugin::container()
{
    return view();
}

void CedicuPlugin::activateListeners(bool state)
{
    if (_view)
        _view->activateListeners(state);
}

void CedicuPlugin::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    destroyAndReset(_view);
    destroyAndReset(_settings);
    _host.reset();
    _config = {};
}

} // namespace cedicu
} // namespace vistrel
