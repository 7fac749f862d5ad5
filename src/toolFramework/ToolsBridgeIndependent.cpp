/*
 * Serves a tool's requests from files and web addresses through the shared LoaderPool. A request
 * made by tool number first becomes a file name in toolFile, then goes through loadXML or
 * loadJSON, where onServer may put a server into the address. Pictures and raw bytes go to the
 * pool without that step. Icons come from a library that loadIconLib must have loaded first. Some
 * calls only log a line and give back a fixed or empty value.
 */
#include "toolFramework/ToolsBridgeIndependent.h"

#include "core/loaders/LoaderPool.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Stage.h"
#include "platform/system/Desktop.h"
#include "toolFramework/toolsBridgeReturnModels/GetGraphicModel.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "widgets/assets/Icons.h"

#include <QDebug>

namespace vistrel {

namespace {

// Replaces only the first marker and returns an address without one unchanged, so plain file names
// pass through. With the server "data", "tools_kelvarn/a.json" becomes "data/a.json"; an empty
// server just cuts the marker out. The address is taken by value because replace changes it in
// place.
QString onServer(QString url, const QString& server)
{
    const QString marker = QStringLiteral("tools_kelvarn");
    const auto position = url.indexOf(marker);
    return position < 0 ? url : url.replace(position, marker.size(), server);
}

} // namespace

QString ToolsBridgeIndependent::notAvailable(const QString& answer)
{
    qDebug("CALLED FUNCTION IS NOT AVAILABLE OUTSIDE VISTREL");
    return answer;
}

// Puts no separator between the parts, so the folder must bring its own slash: "pkg/", 12 and
// "_info.xml" give "pkg/12_info.xml".
QString ToolsBridgeIndependent::toolFile(int toolID, const char* ending) const
{
    return _options.folder + QString::number(toolID) + ending;
}

void ToolsBridgeIndependent::loadIconLib(const Callback<void()>& onComplete, const OnError& onError)
{
    const auto take = [this, onComplete, onError](const QByteArray& bytes) {
        try {
            // A LibraryError leaves before the assignment, so icons loaded earlier stay in use.
            _icons = make<Assets>(Library(bytes));
        } catch (const LibraryError&) {
            return onError();
        }
        // Set before onComplete, so that controls built in the callback can already get their
        // icons here.
        Icons::GETICONBRIDGE = this;
        onComplete();
    };
    loadGraphic(_options.iconLibrary, {this, take}, onError);
}

// Without a library each call makes a new sprite, which is not filled in when the library arrives
// later.
Ref<Sprite> ToolsBridgeIndependent::getIcon(const QString& name, Rgb color)
{
    return _icons ? _icons->getIcon(name, color) : make<Sprite>();
}

void ToolsBridgeIndependent::loadJSON(const QString& url, const OnLoaded<QJsonValue>& onComplete,
                                      const OnError& onError)
{
    LoaderPool::getInstance()->loadData(onServer(url, _options.jsonServer), LoaderPool::JSON, onComplete, onError);
}

void ToolsBridgeIndependent::loadXML(const QString& url, const OnLoaded<Xml>& onComplete, const OnError& onError)
{
    // A reply can arrive and still test false; it then goes to onError, just as a failed load
    // does.
    const auto answer = [onComplete, onError](const XmlReply& reply) { reply ? onComplete(reply) : onError(); };
    LoaderPool::getInstance()->loadData(onServer(url, _options.xmlServer), LoaderPool::XML, {this, answer}, onError);
}

void ToolsBridgeIndependent::loadGraphic(const QString& url, const OnLoaded<QByteArray>& onComplete,
                                         const OnError& onError)
{
    LoaderPool::getInstance()->loadData(url, LoaderPool::BINARY, onComplete, onError);
}

void ToolsBridgeIndependent::loadGraphic(const Ref<GetGraphicModel>& request)
{
    const auto take = [request](const Ref<DisplayObject>& module) {
        // onLoaded gets no argument, so the picture must be in the request before it runs.
        request->data = module;
        request->onLoaded();
    };
    LoaderPool::getInstance()->loadImage(request->swfURL, {request, take}, {request, &GetGraphicModel::onLoadedError});
}

void ToolsBridgeIndependent::loadImage(const Ref<GetImageModel>& request)
{
    // The key serves as the address only when imageUrl is empty. It is overwritten after the check
    // below, so a refused request keeps its key.
    const QString url = request->imageUrl.isEmpty() ? request->imageKey : request->imageUrl;
    if (!Desktop::isWebAddress(url)) {
        notAvailable();
        return;
    }
    request->imageKey = url;
    LoaderPool::getInstance()->loadImage(url, {request, &GetImageModel::onLoaded},
                                         {request, &GetImageModel::onLoadedError});
}

// The type is also the file's ending: for tool 12, "json" asks for "12_lang.json" in the folder.
// Anything but exactly "xml" is read as JSON.
void ToolsBridgeIndependent::getLanguage(int toolID, const QString& type,
                                         const OnLoaded<Ref<LanguageObject>>& onComplete, const OnError& onError)
{
    const auto fromXml = [onComplete](const Xml& file) { onComplete(make<LanguageObject>(file)); };
    // toObject gives an empty object when the file holds something else, such as an array, so that
    // case still ends in onComplete.
    const auto fromJson = [onComplete](const QJsonValue& file) { onComplete(make<LanguageObject>(file.toObject())); };
    if (type == "xml")
        loadXML(toolFile(toolID, "_lang.xml"), {this, fromXml}, onError);
    else
        loadJSON(toolFile(toolID, "_lang.") + type, {this, fromJson}, onError);
}

void ToolsBridgeIndependent::getConfig(int toolID, const OnLoaded<QJsonValue>& onComplete, const OnError& onError)
{
    loadJSON(toolFile(toolID, "_config.json"), onComplete, onError);
}

void ToolsBridgeIndependent::getInfoScreen(int toolID, const OnLoaded<Xml>& onComplete, const OnError& onError)
{
    loadXML(toolFile(toolID, "_info.xml"), onComplete, onError);
}

void ToolsBridgeIndependent::showToolLoadSaveBrowser(const Ref<VistrelLoadSaveSettingsModel>& model)
{
    notAvailable();
    // Both the file data model and its function may be unset. Whatever the function returns is
    // dropped here.
    if (model->fileDataModel && model->fileDataModel->getFileDataFunction)
        model->fileDataModel->getFileDataFunction();
}

Ref<Stage> ToolsBridgeIndependent::getMainStage() const
{
    return _options.stage;
}

QJsonObject ToolsBridgeIndependent::mainConstants() const
{
    // FILEEND stops at the dot, so adding "svg" to it gives the value of SVGFILEEND. UID goes out
    // as a number, not as text.
    return {{"DOMAIN", _options.domain},        {"FILEEND", "_bestand."},       {"SVGFILEEND", "_bestand.svg"},
            {"PNGFILEEND", "_bestand.png"},     {"JPGFILEEND", "_bestand.jpg"}, {"THUMBNAILEND", "_thumbnail.jpg"},
            {"TOOLTHUMBTYPE", "_114.jpg"},      {"UID", _options.userID},       {"UIKEY", _options.userKey},
            {"USERNAME", _options.userName},    {"TAVIROENABLED", true},        {"BASEURL", _options.baseURL},
            {"ASSETSSWF", _options.iconLibrary}};
}

Ref<LanguageObject> ToolsBridgeIndependent::mainLang() const
{
    return make<LanguageObject>();
}

Ref<IStageObject> ToolsBridgeIndependent::renderXMLtoCanvas(const Xml&)
{
    notAvailable();
    return {};
}

// Unlike the two controllers below, this leaves no line in the debug output.
Ref<IMediaController> ToolsBridgeIndependent::mediaController() const
{
    return {};
}

Ref<INotificationController> ToolsBridgeIndependent::notificationController() const
{
    notAvailable();
    return {};
}

Ref<ISoundController> ToolsBridgeIndependent::soundController() const
{
    notAvailable();
    return {};
}

} // namespace vistrel
