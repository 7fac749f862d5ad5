#include "plugins/news/NewsPlugin.h"

#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "platform/data/Values.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Files.h"
#include "platform/system/Paths.h"
#include "plugins/news/NewsRules.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"
#include "toolFramework/ui/WidgetInfoScreen.h"

namespace vistrel {

void registerNews()
{
    PluginRegistry::add(news::jeugdjournaal().pluginID,
                        []() -> Ref<IPlugin> { return make<news::NewsPlugin>(news::jeugdjournaal()); });
    PluginRegistry::add(news::sinterklaasjournaal().pluginID,
                        []() -> Ref<IPlugin> { return make<news::NewsPlugin>(news::sinterklaasjournaal()); });
}

namespace news {

namespace {

constexpr QSizeF VIEW_SIZE(601, 465);
constexpr int NOTICE_PRIORITY = 3;
const QString ARROW_TOOL = QStringLiteral("tool_arrow");

Ref<DisplayObject> artOf(const QString& symbol)
{
    static const Library library(
        Files::read(Paths::resolve("tablet_assets/assetLibrary/news_assets.svg")).value_or(QByteArray()));
    return library.symbol(symbol).create();
}

} // namespace

const Tab& jeugdjournaal()
{
    static const Tab tab{.pluginID = "jeugdjournaal_plugin",
                         .title = "Jeugdjournaal",
                         .icon = "mcIconNos",
                         .logo = "JeugdJournaalIcon",
                         .descriptionKey = "imageExampleDescription",
                         .player = &newsPlayer(),
                         .noticeSeconds = 4,
                         .placesEditionType = true};
    return tab;
}

const Tab& sinterklaasjournaal()
{
    static const Tab tab{.pluginID = "sinterklaasjournaal_plugin",
                         .title = "Sinterklaasjournaal",
                         .icon = "mcIconSinterklaas",
                         .logo = "SinterklaasJournaalIcon",
                         .descriptionKey = "videoExampleDescription",
                         .player = &seasonalNewsPlayer()};
    return tab;
}

const QJsonObject& NewsPlugin::getConfigObject()
{
    if (!_config)
        _config = PluginBlocks::config(_tab.pluginID);
    return *_config;
}

Ref<MediaBrowserPluginSettings> NewsPlugin::mediaBrowserSettings()
{
    if (_destroyed)
        return {};
    if (!_settings) {
        container();
        _settings = make<MediaBrowserPluginSettings>(false);
        _settings->title = _tab.title;
        _settings->icon = _tab.icon;
        _settings->onContentSizeChanged = {this, &NewsPlugin::resize};
    }
    return _settings;
}

Ref<DisplayObject> NewsPlugin::container()
{
    if (!_overview && !_destroyed && _host) {
        _overview = make<Sprite>();
        buildOverview();
    }
    return _overview;
}

void NewsPlugin::buildOverview()
{
    const auto chosen = [this](const WidgetInfoScreen::Example& example) { exampleChosen(example.data); };
    _infoScreen =
        _overview->addChild(make<WidgetInfoScreen>({.size = VIEW_SIZE,
                                                    .icons = _host,
                                                    .title = Config::text(_tab.descriptionKey),
                                                    .callback = {this, chosen},
                                                    .logo = artOf(_tab.logo),
                                                    .info = getConfigObject(),
                                                    .largeThumbnails = _host->is4KMode(),
                                                    .constants = _host->getMainConfig()["CONSTANTS"].toObject()}));
    _armed.emplace_back(_infoScreen);
}

void NewsPlugin::resize()
{
    if (_infoScreen && _settings)
        _infoScreen->updateSize(_settings->contentSize);
}

void NewsPlugin::notify(const QString& title) const
{
    _host->notificationController()->showSimpleNotification(
        {.title = title, .isGlobalNotification = true, .priority = NOTICE_PRIORITY, .autoHide = _tab.noticeSeconds});
}

void NewsPlugin::place(const QString& state) const
{
    _host->setActiveToolTo(ARROW_TOOL);
    const Player& player = *_tab.player;
    if (const auto object = _host->renderXMLtoCanvas(playerElement(player, state)))
        _host->centerObjectOnStageFixedSize(object, player.size.width(), player.size.height());
}

void NewsPlugin::exampleChosen(const QJsonObject& example)
{
    if (!_host || (_tab.placesEditionType && !example.contains("type")))
        return;
    if (_settings && _settings->closeCallback)
        _settings->closeCallback();
    notify(Config::text("not_title_load_video"));
    place(_tab.placesEditionType ? newsState(toText(example["type"])) : QString());
}

void NewsPlugin::activateListeners(bool state)
{
    for (const auto& part : _armed)
        part->activateListeners(state);
}

void NewsPlugin::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    _armed.clear();
    _infoScreen.reset();
    destroyAndReset(_settings);
    destroyAndReset(_overview);
    _host.reset();
}

} // namespace news
} // namespace vistrel
