/*
 * Runs three tabs with one plugin class; a Tab record holds what differs between them. container()
 * builds the content on first demand, either a screen of examples or a grid of fixed clips. A
 * press goes through exampleChosen() or clipChosen(), and both end in notify() and place(), which
 * puts the tab's player on the page with a saved state. The host must be set before container()
 * can build anything, and after destroy() nothing is built or placed any more.
 */
#include "plugins/news/NewsPlugin.h"

#include "core/config/Config.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "platform/data/Values.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/system/Paths.h"
#include "plugins/news/NewsRules.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "toolFramework/plugins/MediaBrowserPluginSettings.h"
#include "toolFramework/plugins/PluginBlocks.h"
#include "toolFramework/plugins/PluginRegistry.h"
#include "toolFramework/ui/WidgetInfoScreen.h"
#include "widgets/ui/layout/ZdGridLayout.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/tiles/ZdMediaGridTile.h"

namespace vistrel {

void registerNews()
{
    // Only the id is read at registration; the plugin itself is made when the registry calls the
    // factory.
    PluginRegistry::add(news::jeugdjournaal().pluginID,
                        []() -> Ref<IPlugin> { return make<news::NewsPlugin>(news::jeugdjournaal()); });
    PluginRegistry::add(news::sinterklaasjournaal().pluginID,
                        []() -> Ref<IPlugin> { return make<news::NewsPlugin>(news::sinterklaasjournaal()); });
    PluginRegistry::add(news::sinterklaascedicu().pluginID,
                        []() -> Ref<IPlugin> { return make<news::NewsPlugin>(news::sinterklaascedicu()); });
}

namespace news {

namespace {

constexpr QSizeF VIEW_SIZE(601, 465);
constexpr QRectF CLIP_AREA(0, 140, 575, 320);
constexpr double CLIP_GAP = 6;
constexpr int CLIPS_PER_ROW = 4, NOTICE_PRIORITY = 3;
/// The clips tab speaks Dutch only.
const QString CLIP_NOTICE = QStringLiteral("Video laden");
const QString ARROW_TOOL = QStringLiteral("tool_arrow");

Ref<DisplayObject> artOf(const QString& symbol)
{
    return Library::pictureOrNothing(Paths::resolve("tablet_assets/assetLibrary/news_assets.svg"), symbol);
}

} // namespace

const Tab& jeugdjournaal()
{
    // Must outlive every plugin made from it, because NewsPlugin keeps a reference to the tab and
    // not a copy. The static gives it that lifetime, and the player it points to is static as
    // well.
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

const Tab& sinterklaascedicu()
{
    // Has no descriptionKey, since buildClips() shows a header picture where the other tabs have a
    // main text.
    static const Tab tab{.pluginID = "sinterklaascedicu_plugin",
                         .title = "Sinterklaas Rekenen",
                         .icon = "mcIconSinterklaas",
                         .type = PluginTypes::MEDIABROWSERIMAGE,
                         .logo = "SinterklaasCedicu",
                         .player = &clipPlayer(),
                         .clips = true};
    return tab;
}

const QJsonObject& NewsPlugin::getConfigObject()
{
    // The optional tells "not read yet" from "read and empty", so an empty configuration is also
    // looked up only once.
    if (!_config)
        _config = PluginBlocks::config(_tab.pluginID);
    return *_config;
}

Ref<MediaBrowserPluginSettings> NewsPlugin::mediaBrowserSettings()
{
    if (_destroyed)
        return {};
    if (!_settings) {
        // Builds the content before the settings exist. Without a host it builds nothing, yet the
        // settings are still made, and a later container() call can catch up.
        container();
        _settings = make<MediaBrowserPluginSettings>(false);
        _settings->title = _tab.title;
        _settings->icon = _tab.icon;
        // The clips keep the fixed CLIP_AREA, so their tab does not follow the size of the window.
        if (!_tab.clips)
            _settings->onContentSizeChanged = {this, &NewsPlugin::resize};
    }
    return _settings;
}

Ref<DisplayObject> NewsPlugin::container()
{
    if (!_overview && !_destroyed && _host) {
        _overview = make<Sprite>();
        _tab.clips ? buildClips() : buildOverview();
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
    // activateListeners() reaches only what is listed in _armed, so each builder has to add its
    // interactive part.
    _armed.emplace_back(_infoScreen);
}

void NewsPlugin::buildClips()
{
    _overview->addChild(artOf(_tab.logo));
    const QJsonObject& config = getConfigObject();
    // Every cell carries a margin of CLIP_GAP on its right, hence the gap counted four times and
    // not three: tiles 100 wide would need 4 * 106 = 424.
    const auto grid = make<ZdGridLayout>({.size = CLIPS_PER_ROW * (ZdMediaGridTile::DEFAULT_WIDTH + CLIP_GAP),
                                          .forceWidth = ZdMediaGridTile::DEFAULT_WIDTH,
                                          .forceHeight = ZdMediaGridTile::DEFAULT_HEIGHT});
    grid->setMargin(0, CLIP_GAP, CLIP_GAP, 0);
    const auto& clips = seasonalClips();
    // The tile keeps the index and not the clip, and clipChosen() looks it up in the same list.
    // With a pictureBase of "pics/", the second tile loads "pics/g4_sd1_lm1_v.png".
    for (std::size_t i = 0; i < clips.size(); ++i)
        grid->addChild(make<ZdMediaGridTile>({.title = clips[i].name,
                                              .imageUrl = toText(config["pictureBase"]) + clips[i].id + ".png",
                                              .onTileClick = {this, [this, i] { clipChosen(i); }}}));
    grid->positionItems();
    const auto scroll = _overview->addChild(
        make<ZdThrowScroll>({.content = grid, .bounds = {{}, CLIP_AREA.size()}, .useScrollBar = true}));
    scroll->setPosition(CLIP_AREA.topLeft());
    scroll->update();
    _armed.emplace_back(scroll);
}

void NewsPlugin::resize()
{
    // On the clips tab _infoScreen stays empty, and destroy() empties it on the others, so both
    // are tested before use.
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
    // Centres by the size stated for the player, not by the measured bounds of the object. If
    // rendering gives no object, nothing is centred.
    if (const auto object = _host->renderXMLtoCanvas(playerElement(player, state)))
        _host->centerObjectOnStageFixedSize(object, player.size.width(), player.size.height());
}

void NewsPlugin::exampleChosen(const QJsonObject& example)
{
    // On a tab that places editions, an example without a "type" does nothing at all: the window
    // stays open and no notice appears.
    if (!_host || (_tab.placesEditionType && !example.contains("type")))
        return;
    if (_settings && _settings->closeCallback)
        _settings->closeCallback();
    notify(Config::text("not_title_load_video"));
    // An empty state makes playerElement() leave out the saved state, so the player starts without
    // one.
    place(_tab.placesEditionType ? newsState(toText(example["type"])) : QString());
}

void NewsPlugin::clipChosen(std::size_t index)
{
    const auto& clips = seasonalClips();
    // Callers may pass any index; with ten clips, 0 to 9 pass and 10 is ignored.
    if (!_host || index >= clips.size())
        return;
    notify(CLIP_NOTICE);
    const Clip& clip = clips.at(index);
    // With a clipBase of "clips/", index 1 gives the address "clips/g4_sd1_lm1_v.mp4". The full
    // name of the clip goes along as its title.
    place(clipState(clip.name, toText(getConfigObject()["clipBase"]) + clip.id + ".mp4"));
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
    // The extra references to the parts go first, so that activateListeners() finds nothing left
    // to reach and the overview is destroyed last. The host goes after them, and exampleChosen()
    // and clipChosen() test for it.
    _armed.clear();
    _infoScreen.reset();
    destroyAndReset(_settings);
    destroyAndReset(_overview);
    _host.reset();
}

} // namespace news
} // namespace vistrel
