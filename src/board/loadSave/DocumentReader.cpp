/*
 * Loads a document file from disk or from the web and builds its pages. Both ways meet in open(),
 * which parses the bytes and then has renderFullScene() clear the old document if asked, register
 * the media and create a loader for each page. One transfer and one notice are held at a time, and
 * a new load replaces those of the last. A failure on either way goes through fail(), which turns
 * the notice into an error.
 */
#include "board/loadSave/DocumentReader.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/loadSave/DocumentFormat.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageLoader.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/media/MediaController.h"
#include "board/selection/SelectAndTransform.h"
#include "core/config/Config.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/net/HttpTransfer.h"
#include "platform/system/FileDialog.h"
#include "platform/system/Files.h"
#include "platform/system/HostingPage.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QFileInfo>

namespace vistrel {

namespace {

QString loadTitle()
{
    return Config::text("not_title_load_presentation");
}

} // namespace

DocumentReader::DocumentReader(Vistrel& mainApp, const Ref<Document>& document)
    : _mainApp(mainApp), _document(document), _objects(mainApp)
{}

// The clearing must come before the new media and pages are added, or it would take them away
// again.
void DocumentReader::renderFullScene(const Xml& file, bool clearDocument)
{
    // showProgress() keeps a notice that still stands, and one from a download has a cancel button
    // that no longer fits, so it goes first.
    if (const auto earlier = std::exchange(_notification, {}))
        earlier->remove();
    if (clearDocument)
        clearFor(file);
    warnIfNewer(file);
    registerMedia(file.child("media"));
    showProgress();
    addPages(file.child("pages").children("page"));
    _notification.reset();
}

void DocumentReader::clearFor(const Xml& file)
{
    _document->pageManager()->clearAllPages(false);
    _document->undoQueue()->clearUndoQueue();
    _mainApp.notificationController->clearAllFromDocument(_document);
    _mainApp.myMediaController->releaseDocumentMedia(_document.get());

    const Xml canvas = file.child("documentProperties").child("canvasSize");
    if (!canvas)
        return;
    const QSize size = DocumentFormat::usableSectorSize(canvas.number("sectorWidth"), canvas.number("sectorHeight"));
    _document->setSectorWidth(size.width());
    _document->setSectorHeight(size.height());
    // The user may have gone to another tab while the file was on its way.
    if (_mainApp.myDocumentManager->currentDocument() == _document)
        _mainApp.myCanvasEngine->setCanvasSize(CanvasEngine::SIZECUSTOM, size.width(), size.height());
}

// Only warns; loading goes on. What counts is the version the file requires, not the one that
// wrote it: a file that requires 3.2 gives a warning in 3.1, but none in 3.2 itself.
void DocumentReader::warnIfNewer(const Xml& file)
{
    if (!DocumentFormat::isNewerVersion(file.attribute("minimumrequiredversion"), Config::version))
        return;
    _mainApp.notificationController->showError({.title = Config::text("not_title_file"),
                                                .text = Config::text("not_sub_file_wrong_version"),
                                                .document = _document,
                                                .forceOpen = true});
}

void DocumentReader::registerMedia(const Xml& media)
{
    _objects.useDocumentBin(media);
    addCarriedMedia(media);
}

void DocumentReader::addCarriedMedia(const Xml& media)
{
    for (const Xml& entry : media.children()) {
        const QString key = entry.attribute("internalKey");
        const QString type = entry.attribute("mediaType");
        // The SVG texts share this element, but file() gives them neither attribute, so they are
        // passed over here.
        if (key.isEmpty() || type.isEmpty())
            continue;
        if (const QString text = entry.text(); !text.isEmpty())
            _mainApp.myMediaController->addLoadSaveMedia(key, type, text, _document.get());
    }
}

void DocumentReader::addPages(const std::vector<Xml>& pages)
{
    const auto pageManager = _document->pageManager();
    NotificationChange change{
        .title = loadTitle(), .icon = Icons::ICONFILEVISTREL, .iconColor = BaseStyles::defaultColorBlue};
    if (pages.empty()) {
        // Asks the page manager instead of setting false, since other pages may still be loading
        // there.
        _document->setIsLoading(pageManager->isLoading());
        pageManager->newPage();
        pageManager->toFirstPage();
        change.text = "No pages found";
        change.style = NotificationStyle::Complete;
        change.autoHide = 2;
        change.closeEnabled = true;
        _notification->changeTo(change);
        return;
    }

    _document->setIsLoading(true);
    change.text = Config::text("not_sub_load_presentation_building");
    change.forceOpen = true;
    change.hideProgress = false;
    _notification->changeTo(change);
    for (int number = 1; const Xml& page : pages) {
        // Takes `number` before the next line raises it: three pages report 1, 2 and 3 of 3, and
        // the view moves only to the first.
        const PageLoader::Progress progress{number, int(pages.size()), _notification};
        pageManager->newPage({.moveToNewPage = number++ == 1, .loader = make<PageLoader>(_mainApp, page, progress)});
    }
}

// Without a layer, the object goes onto the page that is current at the moment of the call.
Ref<StageObject> DocumentReader::renderObject(const Xml& element, const Ref<SmartObjectsLayer>& layer,
                                              const Callback<void()>& onLoaded, bool select)
{
    return _objects.read(element, layer ? layer : _document->pageManager()->currentSmartObjectsLayer(), onLoaded,
                         select);
}

// Draws onto the current page, so the caller must have moved to the right one before.
void DocumentReader::renderPage(const Xml& page)
{
    _mainApp.mySat->deselectAll();
    // Without an identifier the page keeps its present background, whether media keys are given or
    // not. pageElement() always writes one, and it is 0 where there is no built-in background.
    if (const QString identifier = page.attribute("backgroundIdentifier");
        !identifier.isEmpty() && identifier != "undefined")
        _document->pageManager()->currentPage()->changeBackground(DocumentFormat::readBackground(page));
    for (const Xml& element : page.children())
        renderObject(element, {}, {}, false);
}

void DocumentReader::loadFromDisk(const QString& path, const Callback<void()>& onParsed)
{
    if (Config::device == Devices::DESKTOP)
        _document->pageManager()->toFirstPage();
    if (!path.isEmpty()) {
        openPath(path, onParsed);
        return;
    }
    chooseFile({this, [this, onParsed](const QString& chosen) {
                    if (_document)
                        openPath(chosen, onParsed);
                }});
}

void DocumentReader::chooseFile(const Callback<void(const QString&)>& onChosen)
{
    // Being static, this has no object of its own to give as owner, so the wrapper takes the owner
    // of `onChosen`.
    FileDialog::open({.filters = {{"Vistrel: (*.vistrel, *.kelvarn)", "*.vistrel; *.kelvarn"}}},
                     {onChosen.owner(), [onChosen](const QString& chosen) {
                          Logger::logOpenLocalFile("LoadSaveDocument::selectXMLHandler");
                          onChosen(chosen);
                      }});
}

void DocumentReader::openPath(const QString& path, const Callback<void()>& onParsed)
{
    // A download under way must not arrive later and replace the file opened here.
    destroyAndReset(_transfer);
    const auto bytes = Files::read(path);
    if (!bytes)
        fail("could not load xml file", "loadFileIoErrorListener");
    else if (!open(*bytes, true, onParsed))
        fail("could not render file", "loadXMLCompleteHandler");
    else {
        // A lesson that is not stored in the cloud goes by the name of its file.
        _document->setTitle(QFileInfo(path).completeBaseName());
        HostingPage::call("setDocumentTitle", {Document::DEFAULT_TITLE});
    }
}

void DocumentReader::loadFromUrl(const QString& url, bool clearDocument, const Callback<void()>& onParsed,
                                 const Callback<void()>& onFailed, const Callback<void()>& onCancelled)
{
    ZdFlyoutArea::hideAll();
    if (Config::device == Devices::DESKTOP)
        _document->pageManager()->toFirstPage();
    _document->setIsLoading(true);
    Logger::logOpenOnlineFile(url, "LoadSaveDocument::loadOnlineDocumentFromUrl");
    destroyAndReset(_transfer);
    // The notice of an earlier file cannot cancel this one.
    if (const auto earlier = std::exchange(_notification, {}))
        earlier->remove();
    showProgress({this, &DocumentReader::cancelDownload});
    // Set before the address is looked at, as the failure below already takes `_onFailed` out.
    _onFailed = onFailed;
    _onCancelled = onCancelled;
    if (url.isEmpty()) {
        fail("Can't load online XML", "handleOnlineXMLError");
        // The member is emptied before the call, so a callback that starts another load does not
        // lose the one it sets.
        std::exchange(_onFailed, {})();
        return;
    }

    const auto done = [this, clearDocument, onParsed](const HttpReply& reply) {
        // With no transfer left, cancelDownload() does nothing: from here on the file is being
        // built and can no longer be cancelled.
        _transfer.reset();
        _onCancelled = {};
        const auto onFailed = std::exchange(_onFailed, {});
        if (!reply.ok())
            fail("Can't load online XML", "handleOnlineXMLError");
        else if (!open(reply.body, clearDocument, onParsed))
            fail("Can't render document XML error: the text is no XML", "handleOnlineXMLloaded");
        else
            return;
        onFailed();
    };
    const auto progressed = [this](qint64 loaded, qint64 total) {
        if (_notification && total > 0)
            _notification->setProgress(double(loaded) / double(total));
    };
    _transfer = HttpTransfer::start(HttpRequest::get(url), {.onDone = {this, done}, .onProgress = {this, progressed}});
}

// False means only that the text did not parse. A file without pages counts as opened, and gets an
// empty page.
bool DocumentReader::open(const QByteArray& bytes, bool clearDocument, const Callback<void()>& onParsed)
{
    const Xml file = Xml::parse(bytes);
    if (!file)
        return false;
    // Comes before anything is cleared, so the caller can still act on the old document.
    onParsed();
    renderFullScene(file, clearDocument);
    return true;
}

// A notice that still stands is kept, and `onClose` is then ignored, so a caller that needs its
// own must remove the old notice first. Without `onClose`, a new notice has closing switched off.
void DocumentReader::showProgress(const Callback<void()>& onClose)
{
    if (_notification && !_notification->removed())
        return;
    _notification = _mainApp.notificationController->showProgressNotification({.title = loadTitle(),
                                                                               .document = _document,
                                                                               .priority = 1,
                                                                               .icon = Icons::ICONFILEVISTREL,
                                                                               .forceOpen = true,
                                                                               .closeEnabled = bool(onClose),
                                                                               .onClose = onClose});
}

// Runs when the notice is closed, so the notice is only let go here, not removed. Once the reply
// is in there is no transfer, and nothing happens.
void DocumentReader::cancelDownload()
{
    if (!_transfer)
        return;
    destroyAndReset(_transfer);
    _notification.reset();
    _onFailed = {};
    _document->setIsLoading(_document->pageManager()->isLoading());
    // Comes last, as the callback may start a new load, whose state the lines above would wipe.
    std::exchange(_onCancelled, {})();
}

void DocumentReader::fail(const QString& message, const QString& from)
{
    Logger::logError(Logger::OPENFILEERROR, message, "LoadSaveDocument::" + from);
    _document->setIsLoading(_document->pageManager()->isLoading());
    // A file from disk can fail before any notice was shown, and the next step needs one to
    // change.
    showProgress();
    // The notice is given up as it changes, so the error stays when the next load removes the
    // notice it holds.
    std::exchange(_notification, {})
        ->changeTo({.title = loadTitle(),
                    .text = Config::text("not_sub_load_presentation_failed"),
                    .style = NotificationStyle::Error,
                    .closeEnabled = true,
                    .forceOpen = true});
}

void DocumentReader::destroy()
{
    destroyAndReset(_transfer);
    _onFailed = _onCancelled = {};
    _objects.useDocumentBin({});
    _notification.reset();
    _document.reset();
}

} // namespace vistrel
