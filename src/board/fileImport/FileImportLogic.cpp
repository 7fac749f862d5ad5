/*
 * Takes one file through the import as a chain of callbacks: choose, read, upload, convert, and
 * then load the pages or report them saved. Between upload and conversion the user may have to
 * pick pages, in which case the controller's view calls importFile(). The target, the import's id
 * and the current transfer are shared by these steps. clear() breaks the chain wherever it stands.
 */
#include "board/fileImport/FileImportLogic.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/fileImport/FileImportController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "board/logic/Document.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/log/Logger.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/net/HttpTransfer.h"

namespace vistrel {

namespace {

using State = FileImportController::State;

// The timeout of the upload as well as of the conversion.
constexpr auto PATIENCE = 1h;
/// The statuses with which the service says that the file is at fault, and not the connection.
constexpr std::array REFUSALS{400, 413, 415, 422};

} // namespace

// The controller holds this object with a Ref, so the way back is weak; two strong references
// would keep both alive.
FileImportLogic::FileImportLogic(Vistrel& mainApp, const Ref<FileImportController>& controller)
    : _mainApp(mainApp), _controller(controller)
{}

FileImportLogic::~FileImportLogic() = default;

void FileImportLogic::selectFile(ImportTarget target)
{
    // clear() leaves the target alone, so it is still known when the file has been chosen and when
    // the pages arrive.
    _target = target;
    _mainApp.myUIcontroller->selectLocalMedia({this, &FileImportLogic::fileChosen}, LocalDataTypes::IMPORT, {}, true);
}

void FileImportLogic::fileChosen(const QString& path)
{
    // Ends an earlier import before the new round number is captured below.
    clear();
    _controller->showLoadingView(State::Uploading);
    // A read may finish after the import was given up. If it began in round 1 and a cancel has
    // made that 2, its file is dropped.
    SelectDataFromDisk::read(path, {this, [this, round = _round](const LocalFile& file) {
                                        if (round == _round)
                                            upload(file);
                                    }});
}

QJsonObject FileImportLogic::commonFields() const
{
    return UserConfig::withCredentials(
        {{"width", _mainApp.myCanvasEngine->canvasWidth()}, {"height", _mainApp.myCanvasEngine->canvasHeight()}});
}

void FileImportLogic::upload(const LocalFile& file)
{
    // An empty file is turned down without a request.
    if (file.bytes.isEmpty())
        return _controller->showLoadingView(State::ProcessingError);
    QJsonObject fields = commonFields();
    fields["title"] = file.name;
    // The inner get request only serves to put the fields into the URL; the body carries the file.
    HttpRequest request = HttpRequest::multipart(HttpRequest::get(Config::dataURL("/import/import"), fields).url, {},
                                                 {{"file", file.name, file.bytes}});
    request.timeout = PATIENCE;
    const auto progressed = [this](qint64 sent, qint64 total) {
        // Once everything is sent, the service is at work and the bar makes way for the busy view.
        // Until then 250 of 1000 bytes gives 0.25; a total that isn't positive gives no share.
        if (sent == total)
            _controller->showLoadingView(State::Converting);
        else if (total > 0)
            _controller->updateUploadProgress(double(sent) / double(total));
    };
    _transfer = HttpTransfer::start(
        request, {.onDone = {this, &FileImportLogic::uploaded}, .onUploadProgress = {this, progressed}});
}

// Shows the error itself, so a caller only has to stop when this returns true. Status 413 gives a
// processing error, 500 an upload error.
bool FileImportLogic::reportsFailure(const HttpReply& reply)
{
    if (reply.ok())
        return false;
    _controller->showLoadingView(std::ranges::count(REFUSALS, reply.status) ? State::ProcessingError
                                                                            : State::UploadError);
    return true;
}

void FileImportLogic::uploaded(const HttpReply& reply)
{
    if (reportsFailure(reply))
        return;
    const QJsonValue json = parseJson(reply.body);
    // Without success the result is empty, so neither type below matches and the import ends in a
    // processing error.
    const QJsonObject result = toBool(json["success"]) ? json["result"].toObject() : QJsonObject();
    _importID = toText(result["id"]);
    // A whiteboard file has no pages to choose from here and is converted whole at once.
    if (result["type"] == "vistrel")
        importFile();
    else if (result["type"] == "thumbnails")
        _controller->showPageSelection(result["thumbnails"].toArray(), toInt(result["pages"]));
    else
        _controller->showLoadingView(State::ProcessingError);
}

void FileImportLogic::importFile(std::vector<int> pages)
{
    _controller->showLoadingView(State::Generating);
    QJsonObject fields = commonFields();
    fields["id"] = _importID;
    for (const char* name : {"no_return", "save"})
        fields[name] = int(_target == ImportTarget::Library);
    // Pages go out in ascending order, however they were ticked: 4, 0, 2 becomes "0,2,4".
    std::ranges::sort(pages);
    QStringList numbers;
    for (const int page : pages)
        numbers << QString::number(page);
    if (!pages.empty())
        fields["pages"] = numbers.join(',');

    HttpRequest request = HttpRequest::get(Config::dataURL("/import/vistrel"), fields);
    request.timeout = PATIENCE;
    _transfer = HttpTransfer::start(request, {.onDone = {this, &FileImportLogic::converted}});
    Logger::logImportFileStart("PDFImportLogic::loadPages");
}

void FileImportLogic::converted(const HttpReply& reply)
{
    if (reportsFailure(reply))
        return;
    // For the library the reply is a JSON status and not a document.
    if (_target == ImportTarget::Library) {
        // Only a reply that says so counts as saved: null, or any other text, saved nothing.
        const bool saved = toBool(parseJson(reply.body)["success"]);
        return _controller->showLoadingView(saved ? State::SavedInLibrary : State::ProcessingError);
    }
    const Xml document = Xml::parse(reply.body);
    // Text that holds no pages, such as an error message, must not reach the current document.
    if (!document.child("pages"))
        return _controller->showLoadingView(State::ProcessingError);
    // Closing also clears this object and its transfer. The document is parsed by now and the
    // target survives, so both can still be used below.
    _controller->close();
    _mainApp.currentDocument()->loadSaveManager()->loadXMLDocument(document, _target == ImportTarget::NewDocument);
}

void FileImportLogic::clear()
{
    // The new round stops a file that is still being read; destroying the transfer stops a
    // request.
    ++_round;
    _importID.clear();
    destroyAndReset(_transfer);
}

} // namespace vistrel
