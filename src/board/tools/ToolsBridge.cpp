/*
 * Passes what a tool asks for on to the board and the loaders, and answers its questions about
 * settings. getLanguage, getConfig and getInfoScreen build the path of a tool's own file from its
 * id and the current locale, then go through loadJSON or loadXML, which hand the work to the
 * shared LoaderPool. Graphics and images described by a request object go to the main object's
 * loaders instead, once the request has been completed here. The other methods reach the main
 * object or the configuration at the moment of the call and keep no copy, so a later change shows
 * in the next answer.
 */
#include "board/tools/ToolsBridge.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/BitmapContentLoader.h"
#include "board/media/GraphicContentLoader.h"
#include "board/media/MediaController.h"
#include "board/stageObjects/StageObject.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/taviro/sendScreen/SendScreenInboxFactory.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "core/models/SelectMediaModel.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "core/util/runtime/DetectBrowser.h"
#include "platform/display/Stage.h"
#include "platform/system/Desktop.h"
#include "toolFramework/toolsBridgeReturnModels/GetGraphicModel.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "widgets/audio/SoundController.h"

namespace vistrel {

namespace {

// For tool 7, locale "en" and the name "lang.json" the result is the local assets location
// followed by "tools/7/en/lang.json". The location has to bring its own trailing slash, as none is
// added after it. arg() applies to the literal alone, so a percent sign in the location or the
// locale is not taken for a placeholder.
QString toolFile(int toolID, const char* name)
{
    return Config::TOOLLOCALASSETSLOCATION + QString("tools/%1/").arg(toolID) + UserConfig::locale + '/' + name;
}

// Turns a callback that wants a LanguageObject into one that takes what a loader delivers. File
// cannot be deduced from the argument, so the caller has to name it. The lambda holds its own copy
// of onComplete, because the answer may come after getLanguage has returned.
template <class File>
OnLoaded<File> asLanguage(const OnLoaded<Ref<LanguageObject>>& onComplete)
{
    return {unowned, [onComplete](const File& file) {
                // Chosen at compile time, since only the JSON value has to be unpacked first.
                // toObject() gives an empty object for JSON that is no object, such as a list, so
                // onComplete is called even then.
                if constexpr (std::is_same_v<File, Xml>)
                    onComplete(make<LanguageObject>(file));
                else
                    onComplete(make<LanguageObject>(file.toObject()));
            }};
}

} // namespace

void ToolsBridge::loadJSON(const QString& url, const OnLoaded<QJsonValue>& onComplete, const OnError& onError)
{
    LoaderPool::getInstance()->loadData(url, LoaderPool::JSON, onComplete, onError);
}

void ToolsBridge::loadXML(const QString& url, const OnLoaded<Xml>& onComplete, const OnError& onError)
{
    // A reply can arrive and still test false; it then counts as an error, so onError is reached
    // both from here and from the loader itself. The callbacks are copied into the lambda, as they
    // may be needed after this method has returned.
    const auto answer = [onComplete, onError](const XmlReply& reply) { reply ? onComplete(reply) : onError(); };
    LoaderPool::getInstance()->loadData(url, LoaderPool::XML, {this, answer}, onError);
}

void ToolsBridge::loadGraphic(const QString& url, const OnLoaded<QByteArray>& onComplete, const OnError& onError)
{
    LoaderPool::getInstance()->loadData(url, LoaderPool::BINARY, onComplete, onError);
}

void ToolsBridge::loadGraphic(const Ref<GetGraphicModel>& request)
{
    // This is set on the caller's own request, not on a copy, and overrides whatever the caller
    // had put there.
    request->loadDirect = true;
    _mainApp.myGraphicLoader->load(request);
}

void ToolsBridge::loadImage(const Ref<GetImageModel>& request)
{
    // Key and address stand in for each other: with only the address "a.png" given, both become
    // "a.png". If both are empty, both stay so.
    if (request->imageKey.isEmpty())
        request->imageKey = request->imageUrl;
    if (request->imageUrl.isEmpty())
        request->imageUrl = request->imageKey;
    // This has to follow the filling in above, because it tests the key, which may have just come
    // from the address. A web address as key gives true unless loadDirect is set; a key that is no
    // web address gives false either way.
    request->getImageKey = !request->loadDirect && Desktop::isWebAddress(request->imageKey);
    _mainApp.myBitmapLoader->load(request);
}

void ToolsBridge::getLanguage(int toolID, const QString& type, const OnLoaded<Ref<LanguageObject>>& onComplete,
                              const OnError& onError)
{
    // The comparison is exact: "XML" or an empty type also takes the JSON branch.
    if (type == "xml")
        loadXML(toolFile(toolID, "lang.xml"), asLanguage<Xml>(onComplete), onError);
    else
        loadJSON(toolFile(toolID, "lang.json"), asLanguage<QJsonValue>(onComplete), onError);
}

void ToolsBridge::getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError)
{
    loadJSON(toolFile(toolID, "config.json"), onComplete, onError);
}

void ToolsBridge::getInfoScreen(int toolID, const OnLoaded<Xml>& onComplete, const OnError& onError)
{
    loadXML(toolFile(toolID, "info.xml"), onComplete, onError);
}

QString ToolsBridge::getToolAssetsBaseLocation(int id) const
{
    return Config::TOOLASSETSLOCATION + QString::number(id) + '/';
}

// The id is ignored: the answer is one folder shared by the tools, whereas
// getToolAssetsBaseLocation(12) ends in "12/".
QString ToolsBridge::getToolLocalAssetsBaseLocation(int) const
{
    return Config::TOOLLOCALASSETSLOCATION + "assetLibrary/";
}

QString ToolsBridge::toolSharedAssetsBaseLocation() const
{
    return Config::TOOLASSETSLOCATION + "sharedAssets/";
}

QString ToolsBridge::toolAssetCacheID() const
{
    return Config::assetsCacheId;
}

void ToolsBridge::showMediaBrowser(const Ref<SelectMediaModel>& request)
{
    const auto& menubar = _mainApp.menubar;
    // The request travels along to the flyout that fits its media type. A type other than these
    // four opens nothing.
    if (request->mediaType == ToolsBridgeTypes::IMAGE)
        menubar->openFlyoutImage(request);
    else if (request->mediaType == ToolsBridgeTypes::ILLUSTRATION)
        menubar->openIllustrationsFlyOut(request);
    else if (request->mediaType == ToolsBridgeTypes::AUDIO)
        menubar->openAudioFlyOut(request);
    else if (request->mediaType == ToolsBridgeTypes::VIDEO)
        menubar->openVideoFlyOut(request);
}

void ToolsBridge::showTextEditorTablet(const TextEditorOptions& options)
{
    _mainApp.showTextEditorTablet(options);
}

void ToolsBridge::getLink(const QString& currentLink, const OnLoaded<GetLinkReturnModel>& onComplete,
                          const OnError& onError, const Ref<DisplayObject>& attachTo)
{
    _mainApp.menubar->openFlyoutLinkTo(onComplete, currentLink, attachTo, onError);
}

void ToolsBridge::goToLink(const QString& url)
{
    _mainApp.myLinkManager->activateStringLink(url);
}

void ToolsBridge::moveVistrelToToolCenter(const Ref<DisplayObject>& tool)
{
    // The bounds are measured in the space of the current page's object layer rather than that of
    // the stage.
    _mainApp.myZoomPan->zoomToBoundsFromRect(tool->getBounds(_mainApp.currentPage()->smartObjectsLayer()));
}

Ref<IStageObject> ToolsBridge::renderXMLtoCanvas(const Xml& data)
{
    // The renderer works on a copy, so the element that the tool passed in is not the one it gets.
    return _mainApp.currentDocument()->loadSaveDocumentXML()->renderSingleXMLObject(data.copy());
}

void ToolsBridge::showToolLoadSaveBrowser(const Ref<VistrelLoadSaveSettingsModel>& model)
{
    // A file to open goes to the tool that asked; a save has taken what it stores and may go on.
    _mainApp.menubar->showPluginWindow(VistrelLoadSaveSettingsModel::PLUGIN_ID, model, !model->saves());
}

bool ToolsBridge::openTabletApp(const QString& id)
{
    // The result is that of whichever call was made. An app that is not installed yet is not
    // started here after its installation.
    return Desktop::isAppInstalled(id) ? Desktop::runApp(id) : Desktop::installApp(id);
}

QString ToolsBridge::toolMode() const
{
    return _mainApp.myToolManager->getActiveTool();
}

void ToolsBridge::setToolMode(const QString& mainTool)
{
    _mainApp.myToolManager->setActiveToolTo(mainTool);
}

void ToolsBridge::setVistrelFullScreen()
{
    _mainApp.setToFullScreen();
}

void ToolsBridge::closeVistrelFullScreen()
{
    _mainApp.setToNormalScreen();
}

Ref<Sprite> ToolsBridge::getIcon(const QString& name, Rgb color)
{
    return _mainApp.getIcon(name, color);
}

Ref<Stage> ToolsBridge::getMainStage() const
{
    return _mainApp.stage();
}

Ref<IMediaController> ToolsBridge::mediaController() const
{
    return _mainApp.myMediaController;
}

Ref<INotificationController> ToolsBridge::notificationController() const
{
    return _mainApp.notificationController;
}

Ref<ISoundController> ToolsBridge::soundController() const
{
    return _mainApp.soundController;
}

Ref<ITaviroToolsBridge> ToolsBridge::taviroToolsBridge() const
{
    // Null as long as the main object has no taviroLogic, so the caller has to test the result
    // before using it.
    return _mainApp.taviroLogic ? _mainApp.taviroLogic->taviroToolsBridge() : Ref<ITaviroToolsBridge>();
}

Ref<ISendScreenResultsInbox> ToolsBridge::createSendScreenResultsInbox(SendScreenResultsInboxModel model)
{
    return makeSendScreenResultsInbox(std::move(model));
}

bool ToolsBridge::tabletBuild() const
{
    return Config::tabletVersion;
}

QString ToolsBridge::locale() const
{
    return UserConfig::locale;
}

QString ToolsBridge::dateFormat() const
{
    return UserConfig::dateFormat;
}

QJsonObject ToolsBridge::mainConstants() const
{
    // An absent "CONSTANTS" entry, or one that is not an object, gives an empty object and no
    // error.
    return Config::Data.value("CONSTANTS").toObject();
}

Ref<LanguageObject> ToolsBridge::mainLang() const
{
    return Config::Lang;
}

QString ToolsBridge::browser() const
{
    return DetectBrowser().browser();
}

} // namespace vistrel
