/*
 * Lets the user pick a picture or a sound from the device, from a grid of recent files or from the
 * library. All three ways end in finish, which has the derived tab deliver the key and then calls
 * closeAfterChoice on the window. A request taken from the window means that someone waits for the
 * medium; without one it goes on the page. Loading the recent list and opening a recent file share
 * one request counter, so only the later of the two is answered. The derived tabs supply the texts
 * and types, the tiles and the delivery.
 */
#include "board/view/mediaBrowser/tabs/OwnMediaTabs.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/UIController.h"
#include "board/logic/ToolManager.h"
#include "board/media/MediaController.h"
#include "board/view/mediaBrowser/SoundPlacement.h"
#include "board/view/menus/MainMenuBar.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/constants/LibraryDataTypes.h"
#include "core/interfaces/media/IDataUploader.h"
#include "core/loaders/LoaderPool.h"
#include "core/models/SelectMediaModel.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "platform/data/Values.h"
#include "toolFramework/ui/TileGrid.h"
#include "widgets/audio/SoundController.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/ZdMediaGridTileAudio.h"

#include <QJsonArray>

namespace vistrel {

namespace {

constexpr double GAP = TileGrid::GAP, BUTTON_WIDTH = 180, BUTTON_TOP = 85, DIVIDER_TOP = 117, HEADING_TOP = 123;
constexpr double ART_HEIGHT = 60, UPLOAD_HINT_WIDTH = 250;
constexpr int RECENT_ROWS = 4;
constexpr double SOUND_TILE_HEIGHT = 71;

} // namespace

// The base reads title and icon before kind is moved into _kind. _tileSize is then taken from
// _kind, so it must stay declared after it. Nothing is loaded here: filling the grid needs
// makeTile, which is pure virtual in this class, so loading waits for activateListeners.
OwnMediaTab::OwnMediaTab(MediaBrowserWindowBase& window, Kind kind)
    : BuiltInTab(window, Config::text(kind.title), kind.icon, false),
      _kind(std::move(kind)),
      _tileSize(_kind.tileSize.value_or(window.itemSize()))
{
    const double top = buildHead() + GAP;
    const QSizeF area(window.gridWidth(), window.contentSize().height() - top - GAP);
    _grid = addChild(make<TileGrid>(area, _tileSize));
    _grid->setPosition(GAP, top);
    if (Config::tabletVersion) {
        // Asks for enough files to fill a larger screen, but for at least four rows and one
        // column. With a gap of 10, an area of 630 by 400 and tiles of 150 by 110, 400 / 120 gives
        // 3 rows, raised to 4, and 640 / 160 gives 4 columns, so 16 files are requested. The last
        // column needs no gap after it, hence the GAP added to the width. Other devices keep the
        // default count.
        const int rows = std::max(RECENT_ROWS, int(area.height() / (_tileSize.height() + GAP)));
        _recentCount = rows * std::max(1, int((area.width() + GAP) / (_tileSize.width() + GAP)));
    }
}

// Lays out the upload part on the left and the library part on the right, with the divider and the
// heading of the recent files below them.
double OwnMediaTab::buildHead()
{
    const double right = window->contentSize().width() - GAP, libraryX = right - BUTTON_WIDTH;
    const auto addHint = [this](const QString& key, double x, double width) {
        const auto hint = addChild(
            make<ZdLabelSizeColor>({.text = Config::text(key), .size = 12, .width = width, .multiline = true}));
        // Places the hint by its bottom edge, so a longer text grows upwards and not into the
        // button. With a gap of 10, a hint 30 high starts at 85 - 20 - 30 = 35.
        hint->setPosition(std::round(x), std::round(BUTTON_TOP - 2 * GAP - hint->height()));
    };
    const auto addButton = [this](const QString& key, double x, Callback<void()> onClick) {
        const auto button = addChild(
            make<ZdButton>({.label = Config::text(key), .width = BUTTON_WIDTH, .onClick = std::move(onClick)}));
        button->setPosition(x, BUTTON_TOP);
        return button;
    };
    const auto art = addChild(makeArt(_kind.uploadArt, ART_HEIGHT));
    art->setPosition(GAP, 3 * GAP);
    addHint(_kind.uploadHint, art->x() + art->width() + 2 * GAP, UPLOAD_HINT_WIDTH);
    addButton(_kind.uploadButton, GAP, {this, &OwnMediaTab::chooseLocalFile});
    addHint(_kind.libraryHint, libraryX, BUTTON_WIDTH);
    addButton(_kind.libraryButton, libraryX, {this, &OwnMediaTab::chooseFromLibrary})
        ->addIcon(mainApp.getIcon("mcIconArrowRight"), {.autoPositioning = false, .rightAligned = true});
    graphics().fillRect({GAP, DIVIDER_TOP, right - GAP, 1}, BaseStyles::colorBlue_25);
    const auto heading = addChild(make<ZdLabelSizeColor>(Config::text(_kind.recentHeading), 14));
    heading->setPosition(GAP, HEADING_TOP);
    // Rounded up so that the grid starts on a whole number: a heading 17.2 high gives 141, not
    // 140.2.
    return std::ceil(HEADING_TOP + heading->height());
}

// While active, the tab listens for finished uploads of its type and reloads the list after each.
// The callback is registered and removed under the same id, so the ids of the tabs must differ.
void OwnMediaTab::activateListeners(bool state)
{
    _grid->activateListeners(state);
    if (state)
        mainApp.myUploader->addItemUploadedCallBack(_kind.id, {this, &OwnMediaTab::loadRecentFiles}, _kind.localType);
    else
        mainApp.myUploader->removeItemUploadedCallBack(_kind.id);
    // Each activation fetches the list anew. On leaving, a pending reply is dropped, which also
    // stops a recent file that is still being opened from being delivered.
    state ? loadRecentFiles() : dropReplies();
}

void OwnMediaTab::loadRecentFiles()
{
    loadLatest(Config::dataURL("/file/folder") + "?key=RECENT" + UserConfig::credentialsQuery() +
                   "&context=browse&order=2&file_type_ids=" + QString::number(_kind.fileType) +
                   "&limit=" + QString::number(_recentCount),
               {this, &OwnMediaTab::showRecentFiles});
}

// A reply without success is treated as an empty list, so the tiles shown before do not stay.
void OwnMediaTab::showRecentFiles(const QJsonValue& reply)
{
    std::vector<Ref<DisplayObject>> tiles;
    for (const QJsonValue file : toBool(reply["success"]) ? reply["result"]["files"].toArray() : QJsonArray())
        tiles.push_back(
            makeTile(file, {.width = _tileSize.width(),
                            .height = _tileSize.height(),
                            .title = toText(file["title"]),
                            .onTileClick = {this, [this, id = toText(file["id"])] { openRecentFile(id); }}}));
    _grid->show(tiles);
}

// A recent file is known only by its id, so its key has to be fetched before it can be delivered.
void OwnMediaTab::openRecentFile(const QString& id)
{
    const auto take = [this](const QJsonValue& reply) {
        // The request is taken only once there is a key. After a failure or an empty key it stays
        // with the window, which remains open for another choice.
        if (const QString key = toText(reply["result"]["key"]); toBool(reply["success"]) && !key.isEmpty())
            finish(key, window->takeRequest(), false);
    };
    loadLatest(Config::dataURL("/file/open") + "?id=" + encodeURIComponent(id) + UserConfig::credentialsQuery(),
               {this, take});
}

void OwnMediaTab::chooseLocalFile()
{
    // takeRequest runs when the key arrives, not when the button is clicked, so a selection that
    // yields no key leaves the request with the window.
    mainApp.myUIcontroller->selectLocalMedia(
        {this, [this](const QString& key) { finish(key, window->takeRequest(), true); }}, _kind.localType,
        window->selectMediaModel());
}

void OwnMediaTab::chooseFromLibrary()
{
    // The file browser closes this window, which must not fail the request for that.
    _libraryRequest = window->takeRequest();
    // Runs when the file browser reports success, which may still come without a key. In that case
    // the request stays in _libraryRequest, where ended can find it.
    const auto chosen = [this](const Ref<VistrelLoadSaveSettingsModel>& answer) {
        // The exchange empties _libraryRequest as it hands the request on, so a later call of
        // ended cannot also report an error for it.
        if (const QString key = answer->fileDataModel->fileKey; !key.isEmpty())
            finish(key, std::exchange(_libraryRequest, nullptr), false);
        if (!window->keepsOpen())
            ZdFlyoutArea::hideAll();
    };
    // Serves both cancelling and errors. The exchange makes sure that the waiting request hears of
    // the failure once at most, and without a request nothing happens.
    const auto ended = [this] {
        if (const auto request = std::exchange(_libraryRequest, nullptr))
            request->onSelectError();
    };
    // Comes after takeRequest, so that closing finds no open request. Without a request, and not
    // on a tablet, the window stays open behind the file browser.
    if (_libraryRequest || Config::tabletVersion)
        window->closeWindow();
    mainApp.menubar->showPluginWindow(VistrelLoadSaveSettingsModel::PLUGIN_ID,
                                      make<VistrelLoadSaveSettingsModel>({.fileDataModel = make<FileDataModel>(),
                                                                          .visibleFileTypes = {_kind.fileType},
                                                                          .openFolder = _kind.libraryFolder,
                                                                          .successCallback = {this, chosen},
                                                                          .cancelCallback = {this, ended},
                                                                          .errorCallback = {this, ended}}));
}

// The common end of all three ways. A null request means that the medium was put on the page.
void OwnMediaTab::finish(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded)
{
    deliver(key, request, uploaded);
    // With the medium on the page, the arrow tool is made active so that the user can go on with
    // it. When a request was answered, the current tool is left alone.
    if (!request)
        mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    window->closeAfterChoice();
}

MediaBrowserPluginImagePicker::MediaBrowserPluginImagePicker(MediaBrowserWindowBase& window)
    : OwnMediaTab(window, {.id = "localImage",
                           .localType = LocalDataTypes::IMAGE,
                           .fileType = FileTypes::FILEOPENIMAGE,
                           .libraryFolder = LibraryDataTypes::LIBRARY_IMAGE,
                           .icon = "mcIconMyImages",
                           .uploadArt = "imageLocalUpload",
                           .title = "myImage",
                           .uploadHint = "myImageSelectFromPC",
                           .uploadButton = "myImageImport",
                           .libraryHint = "myContentInLibrary",
                           .libraryButton = "toMyLibrary",
                           .recentHeading = "recentImageItems"})
{}

Ref<DisplayObject> MediaBrowserPluginImagePicker::makeTile(const QJsonValue& file,
                                                           const ZdMediaGridTile::Options& options)
{
    // The options are shared and constant, so the thumbnail is added to a copy.
    auto withPicture = options;
    withPicture.imageUrl = toText(file["thumb"]);
    return make<ZdMediaGridTile>(withPicture);
}

// Without a request the picture becomes an object on the page through a command. Otherwise its key
// is stored in the request before the window answers it.
void MediaBrowserPluginImagePicker::deliver(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded)
{
    if (!request)
        return StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(key, 0);
    request->imageKey = key;
    // A bitmap is asked for only if the request wants one and the picture was not just uploaded:
    // returnBitmap with an upload gives false, with a library file true.
    window->answer(request, request->returnBitmap && !uploaded);
}

MediaBrowserPluginAudioPicker::MediaBrowserPluginAudioPicker(MediaBrowserWindowBase& window)
    : OwnMediaTab(window, {.id = "LocalAudio",
                           .localType = LocalDataTypes::AUDIO,
                           .fileType = FileTypes::FILEOPENAUDIO,
                           .libraryFolder = LibraryDataTypes::LIBRARY_AUDIO,
                           .icon = "mcIconMyAudio",
                           .uploadArt = "audioLocalUpload",
                           .title = "myAudio",
                           .uploadHint = "myAudioSelectFromPC",
                           .uploadButton = "myAudioImport",
                           .libraryHint = "myContentInSounds",
                           .libraryButton = "myAudio",
                           .recentHeading = "recentAudioItems",
                           .tileSize = QSizeF(window.itemSize().width(), SOUND_TILE_HEIGHT)})
{}

Ref<DisplayObject> MediaBrowserPluginAudioPicker::makeTile(const QJsonValue& file,
                                                           const ZdMediaGridTile::Options& options)
{
    // Sounds have no thumbnail, so the tile gets the id, the length and the shared sound
    // controller instead. Its lower height comes from the tileSize of this tab's Kind.
    return make<ZdMediaGridTileAudio>({.tile = options,
                                       .icons = &mainApp,
                                       .soundID = toText(file["id"]),
                                       .soundDuration = toNumber(file["length"]),
                                       .soundController = mainApp.soundController,
                                       .drawWithoutThumb = true,
                                       .loadUserSoundKey = true});
}

void MediaBrowserPluginAudioPicker::deliver(const QString& key, const Ref<SelectMediaModel>& request, bool uploaded)
{
    // An uploaded sound is already in the media store and keeps its key. One from the library or
    // the recent files is added first, and the key that addMedia returns is used from here on.
    const QString soundKey = uploaded ? key : mainApp.myMediaController->addMedia(key);
    if (!request)
        return SoundIllustration::standard().place(soundKey);
    request->audioKey = soundKey;
    // A requester that wants a picture gets the standard illustration along with the sound. Its
    // key goes into swfKey for an upload and into imageKey otherwise.
    if (request->returnBitmap)
        (uploaded ? request->swfKey : request->imageKey) = SoundIllustration::standard().key;
    window->answer(request, request->returnBitmap);
}

} // namespace vistrel
