/*
 * Connects the school-TV tab to its host: it loads the init reply and builds the settings and the
 * view from it. The host has to be set before initPlugin(), which reads the base address from its
 * configuration. The view copies its age groups from the reply as it stands when container() or
 * mediaBrowserSettings() is first called; these two lead to each other, so either may come first.
 */
#include "plugins/ntr/NTRPlugin.h"

#include "core/config/Config.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "plugins/ntr/NTRVideoBrowser.h"
#include "plugins/ntr/NtrRules.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"
#include "widgets/ui/menus/Category.h"

#include <QJsonArray>

namespace vistrel {

void registerNtr()
{
    PluginRegistry::add<ntr::NTRPlugin>("ntr_plugin");
}

namespace ntr {

NTRPlugin::NTRPlugin()
    : _texts(PluginBlocks::texts("ntr_plugin")),
      _ageNames(PluginBlocks::lastRecord(Config::Data, "PLUGINSLANGUAGE", "ntr_plugin")["categoryNames"].toArray())
{}

void NTRPlugin::initPlugin(const Callback<void()>& onReady)
{
    _onReady = onReady;
    const QString base = _host ? toText(_host->getMainConfig()["CONSTANTS"].toObject()["BASEURL"]) : QString();
    LoaderPool::getInstance()->loadData(initAddress(base), LoaderPool::JSON, {this, &NTRPlugin::started},
                                        {this, &NTRPlugin::report});
}

void NTRPlugin::started(const QJsonValue& reply)
{
    // A reply without success also counts as initialized; it only leaves out the age groups and
    // their menu rows.
    _initReply = reply;
    _initialized = true;
    report();
}

void NTRPlugin::report()
{
    // The callback is taken out before it runs, so one initPlugin() reports at most once, after a
    // load that worked or one that failed.
    if (const auto onReady = std::exchange(_onReady, nullptr))
        onReady();
}

const Ref<NTRVideoBrowser>& NTRPlugin::view()
{
    if (!_view && !_destroyed && _host) {
        mediaBrowserSettings();
        // mediaBrowserSettings() calls view() while it creates the settings, and that inner call
        // makes the view. Without this second test another view would replace the one that the
        // callbacks are bound to.
        if (!_view) {
            _view = make<NTRVideoBrowser>({.host = _host,
                                           .settings = _settings,
                                           .texts = _texts,
                                           .ageGroups = ageGroupsOf(_initReply),
                                           .ageNames = _ageNames});
        }
    }
    return _view;
}

Ref<MediaBrowserPluginSettings> NTRPlugin::mediaBrowserSettings()
{
    if (_destroyed)
        return {};
    if (!_settings) {
        // Stored before view() runs, so that the nested call finds the settings instead of
        // recursing without end.
        _settings = make<MediaBrowserPluginSettings>(true);
        _settings->title = "NTR Schooltv";
        _settings->icon = "mcIconNTR";
        view();
        if (!_view)
            return _settings;
        _settings->onInputChange = {_view, &NTRVideoBrowser::onSearch};
        _settings->categoryCallback = {_view, &NTRVideoBrowser::onCategoryChange};
        _settings->onContentSizeChanged = {_view, &NTRVideoBrowser::contentSizeChanged};
        if (toBool(_initReply["success"])) {
            const auto all = make<Category>(1, 0, _texts->get("allAges"));
            all->ownCallback = {_view, &NTRVideoBrowser::onCategoryChange};
            _settings->subCategories.push_back(all);
            const QJsonArray groups = ageGroupsOf(_initReply);
            for (qsizetype i = 0; i < groups.size(); ++i) {
                // A row's id is its place in the reply plus one: entry 0 gets id 1 and the first
                // name, since id 0 asks for all ages.
                const auto category = make<Category>(1, int(i) + 1, toText(_ageNames.at(i)));
                category->ownCallback = {_view, &NTRVideoBrowser::onCategoryChange};
                _settings->subCategories.push_back(category);
            }
        }
    }
    return _settings;
}

Ref<DisplayObject> NTRPlugin::container()
{
    return view();
}

void NTRPlugin::activateListeners(bool state)
{
    if (_view)
        _view->activateListeners(state);
}

void NTRPlugin::destroy()
{
    // The flag is up before the view goes, so nothing called during the teardown can build a new
    // one.
    if (std::exchange(_destroyed, true))
        return;
    destroyAndReset(_view);
    destroyAndReset(_settings);
    _host.reset();
    _onReady = nullptr;
    _initReply = {};
    _texts.reset();
}

} // namespace ntr
} // namespace vistrel
