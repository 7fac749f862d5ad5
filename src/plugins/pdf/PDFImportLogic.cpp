/*
 * Takes a chosen document through import: it uploads the bytes, shows the page pictures the server
 * returns, fetches the resulting XML and hands it to the host. selectFile() leads to fileChosen()
 * and upload(), uploaded() opens the page grid, and loadPages() leads to documentArrived() and
 * loadVistrelXML(). The asynchronous callbacks capture _round and compare it with the current
 * value, which forget() raises, so work begun before a cancel has no effect afterwards. _importID
 * must be non-zero before pictures or pages can be asked for.
 */
#include "plugins/pdf/PDFImportLogic.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/log/Logger.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/FileDialog.h"
#include "platform/system/Files.h"
#include "platform/time/Timer.h"
#include "plugins/pdf/PDFImportWidget.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/progress/ZdProgressBar.h"

#include <QFileInfo>

namespace vistrel::pdf {
namespace {

const QString CLASS_NAME = QStringLiteral("PDFImportLogic");
constexpr auto BAR_TIME = 0.4s;
/// How soon the animation stands in for a bar that has not moved.
constexpr auto STILL_CHECK = 0.3ms;
constexpr auto PATIENCE = 1h;

const std::vector<FileFilter>& fileFilters()
{
    static const std::vector<FileFilter> filters{
        {"Office (*.doc, *.docx, *.xls, *.xlsx, *.ppt, *.pptx,*.txt, *.ods, *.odt, *.odp)",
         "*.doc; *.docx; *.xls; *.xlsx; *.ppt; *.pptx; *.txt; *.ods; *.odt; *.odp"},
        {"PDF (*.pdf)", "*.pdf"},
        {"Smart Notebook (*.notebook)", "*.notebook"},
        {"Interactive White Board  (*.iwb)", "*.iwb"}};
    return filters;
}

} // namespace

PDFImportLogic::PDFImportLogic(PDFImportWidget& window, const Ref<IPluginInterface>& host)
    : _window(&window), _host(host)
{}

PDFImportLogic::~PDFImportLogic() = default;

// Builds the values the requests share, and callers strip what does not apply. The id goes as
// text, and the document size is left out without a host.
QJsonObject PDFImportLogic::fields() const
{
    QJsonObject values{{"id", QString::number(_importID)}};
    if (_host) {
        values["width"] = _host->getDocumentWidth();
        values["height"] = _host->getDocumentHeight();
    }
    return UserConfig::withCredentials(values);
}

// Raising the round makes a callback that still fires see a different number and return.
// _importID, _pages and _document keep their values here; fileChosen() resets those.
void PDFImportLogic::forget()
{
    ++_round;
    destroyAndReset(_upload, _batch, _documentRequest, _stillCheck);
}

void PDFImportLogic::selectFile()
{
    if (!_host)
        return;
    if (const auto stage = _host->getMainStage();
        stage && _host->browser() == "Chrome" && stage->displayState() != DisplayState::Normal)
        stage->setDisplayState(DisplayState::Normal);
    // Cancelling first raises the round, so the lambda below captures the new value. If another
    // selection or a cancel happens while the dialog is open, the path it delivers is dropped.
    cancel();
    FileDialog::open({.filters = fileFilters()}, {this, [this, round = _round](const QString& path) {
                                                      if (round == _round && _window)
                                                          fileChosen(path);
                                                  }});
}

void PDFImportLogic::fileChosen(const QString& path)
{
    const QFileInfo file(path);
    // Tested before the file is read. A missing file has size 0, passes here and ends on the error
    // page when upload() cannot read it.
    if (file.size() >= LARGEST_UPLOAD)
        return _window->goToPage("_pageDocumentToBig");
    forget();
    _importID = 0;
    _pages = 0;
    _batches.start(0);
    // Has to be 0 again, because both the still check and the first progress report test for it.
    _fraction = 0;
    _document.clear();
    _documentAsked = false;
    upload(path);
}

void PDFImportLogic::upload(const QString& path)
{
    const auto bytes = Files::read(path, LARGEST_UPLOAD);
    if (!bytes)
        return _window->goToPage("_pageError");
    _fileName = QFileInfo(path).fileName();
    _window->goToPage("_pageUploadFile");
    _window->showProgressBar();

    QJsonObject values = fields();
    // The server has given no id yet; it comes back in uploaded().
    values.remove("id");
    values["title"] = _fileName;
    HttpRequest request =
        HttpRequest::multipart(Config::dataURL("/import/import"), values, {{"file", _fileName, *bytes}});
    request.timeout = PATIENCE;
    const int round = _round;
    _upload = HttpTransfer::start(request, {.onDone = {this,
                                                       [this, round](const HttpReply& reply) {
                                                           if (round == _round)
                                                               uploaded(reply);
                                                       }},
                                            .onUploadProgress = {this, [this, round](qint64 sent, qint64 total) {
                                                                     if (round == _round)
                                                                         uploadProgress(sent, total);
                                                                 }}});
    // Runs once. If no progress above 0 has come by then, the animation shows; a later report
    // brings the bar back, since _fraction is still 0.
    _stillCheck = make<Timer>(STILL_CHECK, 1);
    _stillCheck->addEventListener(TimerEvent::TIMER_COMPLETE, {this, [this, round] {
                                                                   if (round == _round && _fraction == 0)
                                                                       _window->showProgressAnimation();
                                                               }});
    _stillCheck->start();
}

void PDFImportLogic::uploadProgress(qint64 sent, qint64 total)
{
    if (total <= 0)
        return;
    if (_fraction == 0)
        _window->showProgressBar();
    // 50 of 200 bytes gives 0.25 and the bar moves there over BAR_TIME. At 1 the window changes to
    // its processing state and waits for the reply.
    _fraction = std::clamp(double(sent) / double(total), 0.0, 1.0);
    if (_fraction >= 1) {
        _window->uploadComplete();
        _window->progressBar()->setProgress(1);
    } else {
        _window->progressBar()->setProgress(_fraction, true, BAR_TIME);
    }
}

void PDFImportLogic::uploaded(const HttpReply& reply)
{
    _upload.reset();
    _window->showProgressAnimation();
    _fileName.clear();
    // A failed reply becomes a null value, whose members are undefined, so the type stays empty
    // and the test below leads to the error page.
    const QJsonValue json = reply.ok() ? parseJson(reply.body) : QJsonValue();
    const QJsonObject result = toBool(json["success"]) ? json["result"].toObject() : QJsonObject();
    const QString type = result["type"].toString();
    if (type != "vistrel" && type != "thumbnails")
        return _window->goToPage("_pageError");
    _importID = toInt(result["id"]);
    // This type brings no pictures: _pages is still 0 from fileChosen(), so the grid stays empty
    // and only the whole document can be opened.
    if (type == "vistrel")
        return _window->showThumnailSelect({});
    // Must be set before showThumnailSelect(), which reads pages() to add tiles for pages without
    // a picture. A negative count becomes 0.
    _pages = std::max(0, toInt(result["pages"]));
    _batches.start(_pages);
    _window->showThumnailSelect(result["thumbnails"].toArray());
}

// Asks that come while a batch is under way are counted by _batches and answered from
// batchArrived().
void PDFImportLogic::loadExtraThumbs()
{
    if (_documentAsked || _importID == 0)
        return;
    if (const auto batch = _batches.more())
        sendBatch(*batch);
}

void PDFImportLogic::sendBatch(ThumbnailBatches::Batch batch)
{
    QJsonObject values = fields();
    values.remove("width");
    values.remove("height");
    values["offset"] = batch.offset;
    values["limit"] = batch.limit;
    const int round = _round;
    _batch = HttpTransfer::start(HttpRequest::get(Config::dataURL("/import/thumbnail"), values),
                                 {.onDone = {this, [this, round](const HttpReply& reply) {
                                                 if (round == _round && !_documentAsked)
                                                     batchArrived(reply);
                                             }}});
}

void PDFImportLogic::batchArrived(const HttpReply& reply)
{
    _batch.reset();
    // A failed batch ends the whole import, not just the loading of pictures.
    if (!reply.ok())
        return failed("loader error " + reply.body.left(200), "onPostPagesError");
    const QJsonValue json = parseJson(reply.body);
    if (json["type"] == "thumbnails")
        _window->addExtraThumbs(json["thumbnails"].toArray());
    // Reached even when the reply held no pictures; otherwise _batches would stay under way and
    // hand out no further batch.
    if (const auto next = _batches.done())
        sendBatch(*next);
}

void PDFImportLogic::loadPages(bool chosenOnly)
{
    if (_importID == 0)
        return;
    // Set before anything else, so that a picture reply already on its way is dropped and
    // scrolling asks for no more batches.
    _documentAsked = true;
    destroyAndReset(_batch);
    _window->goToPage("_pageDocumentWordtOpgeslagen");
    QJsonObject values = fields();
    if (chosenOnly) {
        QStringList pages;
        // The page change above leaves the selection alone, so it can still be read here. Tiles 0
        // and 2 are sent as "0,2", counted from 0.
        for (const int page : _window->selectedThumbs())
            pages << QString::number(page);
        values["pages"] = pages.join(',');
    }
    HttpRequest request = HttpRequest::get(Config::dataURL("/import/vistrel"), values);
    request.timeout = PATIENCE;
    const int round = _round;
    _documentRequest = HttpTransfer::start(request, {.onDone = {this, [this, round](const HttpReply& reply) {
                                                                    if (round == _round)
                                                                        documentArrived(reply);
                                                                }}});
    Logger::logImportFileStart(CLASS_NAME + "::loadPages");
}

void PDFImportLogic::documentArrived(const HttpReply& reply)
{
    _documentRequest.reset();
    if (!reply.ok())
        return failed("loader error " + reply.body.left(200), "onPostPagesError");
    if (reply.body.trimmed().isEmpty())
        return failed("loader data is null, lege xml van server gehad", "onPostPagesSucces");
    const Xml document = Xml::parse(reply.body);
    if (!document || !document.child("pages"))
        return _window->goToPage("_pageError");
    _document = QString::fromUtf8(reply.body);
    // A ticked box gives clearPage as false, so the imported pages join the current document and
    // get linked.
    loadVistrelXML(!_window->openInCurrentPresentation()->checked());
}

void PDFImportLogic::failed(const QString& message, const QString& function)
{
    Logger::logError("importerror", message, CLASS_NAME + "::" + function);
    forget();
    _window->goToPage("_pageError");
}

void PDFImportLogic::loadVistrelXML(bool clearPage)
{
    if (_document.isEmpty() || !_host)
        return;
    Logger::logImportFileComplete(CLASS_NAME + "::loadVistrelXML");
    // Taking the text out leaves _document empty, so a second call returns at the check above.
    const Xml document = Xml::parse(std::exchange(_document, {}));
    // The local reference keeps the host alive up to the render call, even if _host is reset
    // during the steps between.
    const auto host = _host;
    // Counted before rendering, because the links number the imported pages from the pages that
    // were already there.
    const int pagesBefore = host->getPageCount();
    ZdFlyoutArea::hideAll();
    _window->goToPage("_pageSelectFile");
    if (!clearPage)
        linkImportedPages(document, pagesBefore);
    host->renderXMLDocument(document, clearPage);
}

void PDFImportLogic::cancel()
{
    _fileName.clear();
    forget();
}

void PDFImportLogic::destroy()
{
    // Comes first, so that pending callbacks fail their round check before they would use the
    // cleared window pointer.
    forget();
    _window = nullptr;
    _host.reset();
    _document.clear();
    _fileName.clear();
}

} // namespace vistrel::pdf
