/*
 * Registers a factory for each archive and builds a plugin's parts on first demand. Settings and
 * view need each other: the view writes its search controls into the settings, and the settings
 * call back into the view, so asking for either one builds both. Once destroyed, neither is built
 * again.
 */
#include "plugins/archives/ArchivePlugin.h"

#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "plugins/archives/ArchiveSearchWidget.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"

namespace vistrel {

void registerArchives()
{
    using archives::ArchivePlugin;
    PluginRegistry::add(archives::flickr().pluginID,
                        []() -> Ref<IPlugin> { return make<ArchivePlugin>(archives::flickr()); });
    PluginRegistry::add(archives::nasa().pluginID,
                        []() -> Ref<IPlugin> { return make<ArchivePlugin>(archives::nasa()); });
    PluginRegistry::add(archives::rijksmuseum().pluginID,
                        []() -> Ref<IPlugin> { return make<ArchivePlugin>(archives::rijksmuseum()); });
}

namespace archives {

const QJsonObject& ArchivePlugin::getConfigObject()
{
    // The optional tells "not loaded yet" from a config that is empty, so an empty one is not
    // loaded twice.
    if (!_config)
        _config = PluginBlocks::config(_archive.pluginID);
    return *_config;
}

const Ref<LanguageObject>& ArchivePlugin::getLangObject()
{
    if (!_texts)
        _texts = PluginBlocks::texts(_archive.pluginID);
    return _texts;
}

Ref<MediaBrowserPluginSettings> ArchivePlugin::mediaBrowserSettings()
{
    if (_destroyed)
        return {};
    // _settings must be assigned before view() runs, because view() calls back into this method.
    // The inner call then finds the settings and returns at once, instead of recursing without
    // end.
    if (!_settings) {
        _settings = make<MediaBrowserPluginSettings>(!_archive.ownSearchField);
        _settings->title = _archive.title;
        _settings->icon = _archive.icon;
        _settings->menuPosition = toInt(getConfigObject()["order"]);
        view();
        if (!_archive.ownSearchField)
            _settings->onInputChange = {_view, &ArchiveSearchWidget::zoekveldChangedValue};
        _settings->onContentSizeChanged = {_view, &ArchiveSearchWidget::contentSizeChanged};
    }
    return _settings;
}

const Ref<ArchiveSearchWidget>& ArchivePlugin::view()
{
    if (!_view && !_destroyed) {
        mediaBrowserSettings();
        // Tested again because mediaBrowserSettings() may just have built the view through its own
        // call of view(); without this a second view would replace the one the settings' callbacks
        // point to.
        if (!_view)
            _view = make<ArchiveSearchWidget>({.archive = &_archive,
                                               .host = _host,
                                               .settings = _settings,
                                               .config = getConfigObject(),
                                               .texts = getLangObject()});
    }
    return _view;
}

Ref<DisplayObject> ArchivePlugin::container()
{
    return view();
}

void ArchivePlugin::setOnSelected(const Callback<void(const QString& url, const QString& title)>& onSelected)
{
    // Builds the view if need be, so the callback is not lost when it is set before the tab is
    // first shown. After destroy() it is dropped.
    if (view())
        _view->setImageLoadFunction(onSelected);
}

void ArchivePlugin::activateListeners(bool state)
{
    // Uses the member, not view(), so that switching listeners does not build a view that nobody
    // has asked for.
    if (_view)
        _view->activateListeners(state);
}

void ArchivePlugin::destroy()
{
    // The flag is set before anything is torn down, so view() and mediaBrowserSettings() build
    // nothing from here on, and a second call does nothing.
    if (std::exchange(_destroyed, true))
        return;
    destroyAndReset(_settings);
    destroyAndReset(_view);
    _host.reset();
    _config.reset();
    _texts.reset();
}

} // namespace archives
} // namespace vistrel
