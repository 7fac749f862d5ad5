/*
 * Keeps the tie between one lesson and its stored file, and runs the opening, saving, sharing and
 * exporting of that lesson. A save or an open hands the file browser a request with a copy of the
 * file record; the browser's callbacks then tie the lesson to the result, or keep what was typed
 * for another try. Content to be opened goes through a step that finds a tab or asks before
 * replacing, and that may pass the work to the manager of another document. A change count taken
 * when the text is collected tells which later edits the stored file lacks.
 */
#include "board/loadSave/LoadSaveManager.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "board/controller/UIController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/SaveIWB.h"
#include "board/loadSave/SavePDF.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/media/MediaController.h"
#include "board/tools/CommandToolAdd.h"
#include "board/view/mediaBrowser/SoundPlacement.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/loaders/PostLoader.h"
#include "core/log/Logger.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/time/EventLoop.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr QSize THUMBNAIL_SIZE(1336, 756);

// Has neither an id nor a content address. It thus matches no stored file, and a first Save with
// it counts as a save-as.
Ref<FileDataModel> unstoredFile()
{
    return make<FileDataModel>({.fileTypeID = FileTypes::FILEVISTREL, .isOwner = true});
}

} // namespace

LoadSaveManager::LoadSaveManager(Vistrel& mainApp, const Ref<Document>& document)
    : _mainApp(mainApp), _document(document), _file(unstoredFile())
{}

void LoadSaveManager::openFile(const QString& library)
{
    showBrowser(Action::Open, library);
}

void LoadSaveManager::saveFile()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    showSaveBrowser(Action::Save);
}

void LoadSaveManager::saveAsFile()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    showSaveBrowser(Action::SaveAs);
}

namespace {

/// The browser turns a save into a save-as unless the lesson is a stored file of the teacher's own.
bool savesAs(LoadSaveSettings::Action action, const FileDataModel& record)
{
    // Any one missing condition is enough: a plain Save of a colleague's file, or of a lesson with
    // an empty id, becomes a save-as too.
    return action == LoadSaveSettings::Action::SaveAs || !record.isOwner || !record.hasParentFolderKey() ||
           record.dbID.isEmpty();
}

} // namespace

void LoadSaveManager::showSaveBrowser(Action action)
{
    // An earlier question that is still open must not answer later and open a second browser.
    destroyAndReset(_lookup);
    // The store is asked only when a save-as has failed, this save would be one again, and the
    // record has a `saver` to look it up by. Otherwise the browser opens at once.
    if (!_failedSaveAs || !savesAs(action, *_file) || _file->saver.isEmpty())
        return showBrowser(action);
    // A save-as whose answer never came may still have been stored. Then the lesson is that file, and this save goes
    // in place to it, where another save-as would store the lesson twice. Without an answer it goes on as asked.
    const auto lookedUp = [this, action](const QString& reply) {
        // An empty result means that the reply named no usable file. The id that the lesson
        // already has is no news either: only a different one shows that the failed save-as was
        // stored after all.
        const auto stored = savedFrom(*_file, reply);
        if (stored && stored->dbID != _file->dbID) {
            // The count dates from the collection of the text, so edits made after it still count
            // as unsaved. The tie also clears the failed state and the typed texts before the
            // browser opens.
            tieTo(stored, _collectedAt);
            return showBrowser(Action::Save);
        }
        showBrowser(action);
    };
    // A store that hangs would take the save as long: the teacher is told at once, and the lesson stays as it is.
    const auto unanswered = [this, action] {
        // A request that failed outright goes on with the save as asked. Only one that ran out of
        // time stops here, with the message.
        if (!_lookup || !_lookup->timedOut())
            return showBrowser(action);
        ZdAlert::show({.stage = _mainApp.stage(),
                       .description = Config::text("saveLookupUnanswered"),
                       .buttons = {{Config::text("ok")}}});
    };
    _lookup =
        make<PostLoader>(Callback<void(const QString&)>(this, lookedUp), Callback<void()>(this, unanswered), true);
    _lookup->setTimeout(SAVE_LOOKUP_TIMEOUT);
    _lookup->load(Config::dataURL("/file/savedby"), UserConfig::withCredentials({{"saver", _file->saver}}));
}

// Turns the reply into a file record, or into nothing if it does not describe a lesson of the
// teacher's own. The reply is not taken at its word: numbers are bounded and lists and the
// description cut, so that an odd answer cannot put absurd values into the record.
Ref<FileDataModel> LoadSaveManager::savedFrom(const FileData& copy, const QString& reply)
{
    const QJsonObject answer = parseJson(reply).toObject();
    const QJsonObject result = answer["result"].toObject();
    constexpr double LARGEST_ID = 1e15;
    const double id = toNumber(result["id"]);
    // The id arrives as a double. Up to 1e15 a double holds whole numbers exactly, so the
    // conversion to qint64 below loses nothing; 12.5 is refused, because its floor is 12.
    if (!toBool(answer["success"]) || id < 1 || id > LARGEST_ID || id != std::floor(id) ||
        toInt(result["file_type_id"]) != FileTypes::FILEVISTREL || !toBool(result["is_owner"]))
        return {};
    constexpr int MOST_FOLDERS = 100, MOST_OBJECTIVES = 1000, OLDEST_AGE = 20;
    constexpr qsizetype LONGEST_DESCRIPTION = 10'000;
    // Starts from the lesson's own record, so whatever the reply does not set below keeps its
    // present value.
    const auto stored = make<FileDataModel>(copy);
    stored->dbID = QString::number(qint64(id));
    stored->isOwner = true;
    stored->version = std::max(0, toInt(result["version"]));
    stored->description = toText(result["description"]).left(LONGEST_DESCRIPTION);
    // An age of -3 becomes 0 and one of 35 becomes 20.
    stored->minAge = std::clamp(toInt(result["minage"]), 0, OLDEST_AGE);
    stored->maxAge = std::clamp(toInt(result["maxage"]), 0, OLDEST_AGE);
    stored->coreSubjectIDs.clear();
    for (const QJsonValue objective : result["coresubjects"].toArray()) {
        // Ids of zero or less are skipped and do not count towards the maximum.
        if (const int objectiveID = toInt(objective["id"]);
            objectiveID > 0 && std::ssize(stored->coreSubjectIDs) < MOST_OBJECTIVES)
            stored->coreSubjectIDs.push_back(objectiveID);
    }
    stored->simpleFolderPath.clear();
    for (const QJsonValue folder : result["folders"].toArray()) {
        if (std::ssize(stored->simpleFolderPath) == MOST_FOLDERS)
            break;
        // A negative `right` is raised to 0 before the cast, since -1 would turn into the largest
        // unsigned value.
        stored->simpleFolderPath.push_back({.key = toText(folder["key"]),
                                            .text = toText(folder["title"]),
                                            .right = unsigned(std::max(0, toInt(folder["right"]))),
                                            .icon = toText(folder["icon"])});
    }
    stored->setTitle(toText(result["title"]));
    return stored;
}

void LoadSaveManager::shareFile()
{
    showBrowser(Action::Share);
}

void LoadSaveManager::loadSharedFile(const QString& key, bool askBeforeLoad)
{
    // The key goes into the request's copy of the record. The lesson's own record stays as it is
    // until the shared file is really opened.
    const Request request = createRequest(Action::OpenShare, askBeforeLoad);
    request->fileDataModel->fileKey = key;
    _mainApp.menubar->showPluginWindow(VistrelLoadSaveSettingsModel::PLUGIN_ID, request);
}

void LoadSaveManager::showBrowser(Action action, const QString& library)
{
    const Request request = createRequest(action);
    request->openFolder = library;
    _mainApp.menubar->showPluginWindow(VistrelLoadSaveSettingsModel::PLUGIN_ID, request);
    EventCentral::dispatchEvent(LoadSaveEvent(LoadSaveEvent::Step::LoadingWindowOpened));
}

/// The browser writes into the record that it gets, so it gets a copy: a save that fails or is given up changes
/// nothing.
LoadSaveManager::Request LoadSaveManager::createRequest(Action action, bool askBeforeLoad)
{
    const bool opens = action == Action::Open || action == Action::OpenShare;
    const auto record = _file->clone();
    if (!opens)
        prepareUpload(record);
    // Comes after the preparation, so that a title typed for the failed save wins over the one
    // filled in from the document. Sharing gets no typed texts back.
    if (action == Action::Save || action == Action::SaveAs)
        refill(record, action);

    // The save is marked as ended and the tabs are enabled before the result is handled, because
    // opening may have to move to another tab.
    const auto succeeded = [this, opens, askBeforeLoad](const Request& request) {
        if (!opens)
            saveEnded(true);
        browserClosed();
        opens ? opened(request->fileDataModel, askBeforeLoad) : uploaded(request->fileDataModel);
    };
    const auto failed = [this, opens](const Request& request) {
        Logger::logError(Logger::SAVEFILEERROR, "FileType:" + QString::number(request->fileDataModel->fileTypeID),
                         "LoadSaveManager::errorCallback");
        if (!opens) {
            saveEnded(false);
            // Judged by the record as the browser left it, not by the lesson's own. If it was a
            // save-as, the next save first asks whether the file was stored after all.
            _failedSaveAs = savesAs(request->action, *request->fileDataModel);
            keepTyped(request);
        }
        browserClosed();
    };
    const auto cancelled = [this, opens](const Request& /*request*/) {
        // Closing the browser before a save has started is no failed save, so the result of the
        // last one then stands.
        if (!opens && _saving)
            saveEnded(false);
        browserClosed();
    };
    // Held, so that the tabs come back and a chosen file is opened even if this document is closed meanwhile.
    using Report = LoadSaveSettings::Report;
    return make<VistrelLoadSaveSettingsModel>({.action = action,
                                               .fileDataModel = record,
                                               .successCallback = Report(this, succeeded).held(),
                                               .startCallback = {this,
                                                                 [this, opens](const Request& request) {
                                                                     // An open runs through here too and sets this to
                                                                     // false. The request is kept for saves alone, so
                                                                     // that finishSaveUnattended can reach the one under
                                                                     // way.
                                                                     _saving = !opens;
                                                                     if (!opens)
                                                                         _saveRequest = request;
                                                                     enableTabs(false);
                                                                 }},
                                               .cancelCallback = Report(this, cancelled).held(),
                                               .errorCallback = Report(this, failed).held()});
}

// Makes a record ready for the browser: type, title, picture and the function that delivers the
// content. The content itself is not collected here but when the browser asks for it.
void LoadSaveManager::prepareUpload(const Ref<FileDataModel>& record)
{
    // Entries whose record is already gone are dropped here, so the list does not grow with each
    // save. What remains lets tieTo end the uploads that are still open.
    std::erase(_uploads, nullptr);
    _uploads.emplace_back(record);
    record->fileTypeID = FileTypes::FILEVISTREL;
    // A lesson that is not stored yet offers the name that it goes by, such as that of the file it came from.
    if (record->title().isEmpty() && _document->title() != Document::DEFAULT_TITLE)
        record->setTitle(_document->title());
    if (const auto pages = _document->pageManager(); pages->pageCount() > 0) {
        const auto page = pages->getPage(0);
        const QSizeF sector = page->sectorSize();
        // Covers three by three sectors, starting one sector to the left of and above the origin.
        // A sector of 1000 by 500 gives a rectangle from (-1000, -500) that is 3000 wide and 1500
        // high.
        const QRectF allSectors(QPointF(-sector.width(), -sector.height()), 3 * sector);
        // A canvas narrower than wide screen gets a picture of its own shape, so that its sectors fill the picture
        // and meet the grid that previews lay over it; the picture is never wider than a wide-screen one.
        const int width = std::min(THUMBNAIL_SIZE.width(),
                                   int(std::lround(THUMBNAIL_SIZE.height() * sector.width() / sector.height())));
        // A sector of 800 by 600 gives a width of 756 * 800 / 600 = 1008. One of 1920 by 1080
        // would give 1344 and is held at 1336. The lower bound of 1 keeps a very narrow sector
        // from asking for a picture without width.
        record->thumbnail =
            page->renderPageToBitmap(std::max(width, 1), THUMBNAIL_SIZE.height(), {.forcedRectangle = allSectors})
                ->image();
    }
    // The record owns this function, so the function holds it weakly; a strong reference would
    // keep the record alive through itself. If the text cannot be collected at once, an empty one
    // is returned, `fileDataLoaded` becomes false, and the second step fills in the data some
    // frames later.
    record->getFileDataFunction = {
        this, [this, record = Weak<FileDataModel>(record)] {
            // Counted once the collection has begun: leaving the tool for it may itself record a change.
            QString text = _document->loadSaveDocumentXML()->getDocumentAsXmlString(
                {record, [record](const QString& text) { record->setFileData(text.toUtf8()); }},
                {record, [record] { record->fileDataLoaded = false; }});
            _document->noteToolChanges();
            _collectedAt = _document->changeCount();
            return text;
        }};
}

// Keeps a copy of what the browser's record holds after a failed save, without picture, content
// and content function, since the next try makes those anew.
void LoadSaveManager::keepTyped(const Request& request)
{
    const auto& record = request->fileDataModel;
    if (!record || record->destroyed())
        return;
    _typed = record->clone();
    _typed->thumbnail = {};
    _typed->getFileDataFunction = nullptr;
    _typed->setFileData({});
    // Remembered with the texts, because refill gives them back only to a save of the same kind.
    _typedAs = savesAs(request->action, *record);
}

void LoadSaveManager::refill(const Ref<FileDataModel>& record, Action action) const
{
    // What the teacher typed for a save that failed comes back for the same save, so that trying again needs no
    // retyping. A save in place never takes the title of a save-as, which would rename the stored file.
    if (!_typed || savesAs(action, *record) != _typedAs)
        return;
    // Only these fields return. The id and the folder come from the lesson's present record, so
    // the typed texts cannot redirect the save to another file.
    record->setTitle(_typed->title());
    record->description = _typed->description;
    record->minAge = _typed->minAge;
    record->maxAge = _typed->maxAge;
    record->coreSubjectIDs = _typed->coreSubjectIDs;
}

void LoadSaveManager::finishSaveUnattended()
{
    // The request stays set after a save has ended, so `_saving` decides whether there is still
    // one to finish.
    if (const Request request = _saveRequest; request && _saving)
        request->unattended = true;
}

void LoadSaveManager::saveEnded(bool stored)
{
    _saving = false;
    _lastSaveStored = stored;
}

void LoadSaveManager::browserClosed()
{
    enableTabs(true);
    EventCentral::dispatchEvent(LoadSaveEvent(LoadSaveEvent::Step::LoadingWindowClosed));
}

void LoadSaveManager::enableTabs(bool enabled)
{
    // There may be no tab bar, and then there is nothing to switch.
    if (const auto tabs = _mainApp.mcDocumentTabBar)
        enabled ? tabs->enable() : tabs->disable();
}

// A destroyed record means that the lesson was tied to other content while the upload ran, as
// tieTo destroys the open uploads. Its result must then not be tied to the new content.
void LoadSaveManager::uploaded(const Ref<FileDataModel>& record)
{
    ZdFlyoutArea::hideAll();
    // What was drawn while the save was on its way is not in the stored file.
    if (!record->destroyed())
        tieTo(record, _collectedAt);
}

// The one place where the lesson changes its file: after a save, after an open and when it is
// cleared. Besides replacing the record it forgets the typed texts and the failed save-as, which
// belonged to the earlier file, and sets the title and the saved state of the document.
void LoadSaveManager::tieTo(const Ref<FileDataModel>& file, std::optional<int> savedAt)
{
    // A copy, so that stripping the picture and the content leaves the caller's record whole.
    _file = file->clone();
    _file->thumbnail = {};
    _file->getFileDataFunction = nullptr;
    _file->setFileData({});
    _typed = {};
    _failedSaveAs = false;
    // What the browser still holds was meant for the earlier content, and must not take this one into its file.
    for (const Weak<FileDataModel>& upload : std::exchange(_uploads, {})) {
        if (upload)
            upload->destroy();
    }
    // The document is already let go when destroy comes through here.
    if (_document) {
        _document->setTitle(isCurrentPresentationSaved() ? _file->title() : Document::DEFAULT_TITLE);
        _document->markSaved(savedAt);
    }
}

// Makes the lesson one that has no stored file, so the next Save becomes a save-as. The pages are
// not touched.
void LoadSaveManager::clear()
{
    tieTo(unstoredFile());
}

bool LoadSaveManager::isPresentationOpened(const Ref<FileDataModel>& file) const
{
    // Copies of a file share the address of their content, so an id, where there is one, decides.
    if (!file->dbID.isEmpty())
        return file->dbID == _file->dbID;
    // Two files without an address are not the same file, hence the test for an empty one.
    return !file->fileDataURL.isEmpty() && file->fileDataURL == _file->fileDataURL;
}

// Handles whatever kind of file was chosen. Sound, image and tool are added to a lesson; only what
// remains is opened as a lesson of its own, and then not if a tab already shows it.
void LoadSaveManager::opened(const Ref<FileDataModel>& file, bool askBeforeLoad)
{
    // The document was closed while the browser was open. The current one takes the file, but is
    // asked for its consent first, as it was not the one that the file was chosen for.
    if (!_document)
        return _mainApp.currentDocument()->loadSaveManager()->opened(file, true);

    if (file->fileTypeID == FileTypes::FILEOPENAUDIO) {
        SoundIllustration::standard().place(_mainApp.myMediaController->addMedia(file->fileKey));
        ZdFlyoutArea::hideAll();
    } else if (file->fileTypeID == FileTypes::FILEOPENIMAGE) {
        StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(file->fileKey, 0);
        ZdFlyoutArea::hideAll();
    } else if (file->toolID != 0) {
        askBeforeLoad ? askWhereToolGoes(file) : placeTool(file, false);
    } else if (_mainApp.myDocumentManager->checkIfPresentationIsAlreadyOpened(file)) {
        // Its tab is shown, which changes nothing where it was the current one already.
        _mainApp.notificationController->showSimpleNotification(
            {.title = Config::text("not_title_load_presentation"),
             .text = Config::text("not_sub_load_presentation_already_open"),
             .document = _mainApp.currentDocument(),
             .autoHide = 3,
             .icon = Icons::ICONFILEVISTREL,
             .forceOpen = true});
    } else if (askBeforeLoad) {
        place({this, [file](LoadSaveManager& receiver) { receiver.doOpen(file); }});
    } else {
        doOpen(file);
    }
}

// Finds the lesson that is to take new content and calls `load` with its manager, which need not
// be this one. With room it loads at once; without, it asks first, and a refusal means that `load`
// is not called.
void LoadSaveManager::place(const Callback<void(LoadSaveManager&)>& load)
{
    const auto documents = _mainApp.myDocumentManager;
    const Ref<Document> before = documents->currentDocument();
    const bool hasRoom = documents->requestNewDocument();
    const auto receiver = documents->currentDocument()->loadSaveManager();
    if (hasRoom) {
        // Set only if another document has become current. If the present one takes the content
        // itself, there is no tab to go back from.
        if (documents->currentDocument() != before)
            receiver->_returnTo = before;
        // The load copies `_returnTo` into its callbacks while it starts, so it must be set before
        // this call. It is cleared right after, or a later load into the same lesson could close
        // its tab.
        load(*receiver);
        receiver->_returnTo = {};
        return;
    }

    const QString question = QString("weet_u_het_zeker__de_huidige_presentatie_zal_vervangen_worden") +
                             (documents->maxNumberOfDocuments() > 0 ? "_tabbladen" : "");
    // The lesson may be closed while the question is on screen, and then the answer loads nothing.
    const auto replace = [receiver = receiver.get(), load] {
        if (receiver->_document)
            load(*receiver);
    };
    ZdAlert::show({.stage = _mainApp.stage(),
                   .description = Config::text(question),
                   .buttons = {{Config::text("doorgaan"), {receiver, replace}}, {Config::text("afbreken")}}});
}

// The record changes only once the file has been parsed. A request that fails or is cancelled
// leaves the lesson tied to the file it had.
void LoadSaveManager::doOpen(const Ref<FileDataModel>& file)
{
    _document->loadSaveDocumentXML()->loadOnlineDocumentFromUrl(
        file->fileDataURL, true, {this, [this, file] { tieTo(file); }}, closeEmptyTab(true), closeEmptyTab(false));
}

// Gives the callback that undoes a tab made for a load that came to nothing. It closes the tab
// only if there was an earlier document to return to, both still exist, and the tab is still empty
// and current. A cancelled load closes it silently, a failed one also shows an error in the
// earlier document.
Callback<void()> LoadSaveManager::closeEmptyTab(bool failed)
{
    const auto documents = _mainApp.myDocumentManager;
    // `_returnTo` is copied now, because place has cleared it by the time the load fails.
    const auto close = [app = &_mainApp, documents, failed, made = _document, back = _returnTo] {
        const Ref<Document> emptied = made;
        const Ref<Document> previous = back;
        if (!emptied || !previous || emptied->hasContent() || documents->currentDocument() != emptied)
            return;
        // The earlier document becomes active first, so the one being destroyed is no longer the
        // current one.
        documents->makeActiveDocument(previous);
        documents->destroyDocument(emptied);
        if (failed)
            app->notificationController->showError({.title = Config::text("not_title_load_presentation"),
                                                    .text = Config::text("not_sub_load_presentation_failed"),
                                                    .document = previous,
                                                    .forceOpen = true,
                                                    .closeEnabled = true});
    };
    // Posted rather than run at once, so that the load which reports the failure has returned
    // before its document is destroyed. The document manager is the owner, since this object
    // belongs to the document that goes.
    return {documents, [documents, close] { EventLoop::post({documents, close}); }};
}

// Without `autoLoad` a lesson is found first, and its manager then comes back here with true, so
// the second pass loads directly. The result is tied to no stored file.
void LoadSaveManager::loadOnlineDocumentFromUrl(const QString& url, bool autoLoad)
{
    if (autoLoad)
        _document->loadSaveDocumentXML()->loadOnlineDocumentFromUrl(url, true, {this, &LoadSaveManager::clear},
                                                                    closeEmptyTab(true), closeEmptyTab(false));
    else
        place({this, [url](LoadSaveManager& receiver) { receiver.loadOnlineDocumentFromUrl(url, true); }});
}

void LoadSaveManager::loadLocalDocument(const QString& path)
{
    if (!path.isEmpty())
        return place({this, [path](LoadSaveManager& receiver) { receiver.startLoadDialog(path); }});
    // Where the lesson would be replaced, the teacher is asked before choosing a file, so that a No comes before any
    // choice. Elsewhere the file is chosen first: a choice given up leaves no tab behind. A browser shows its dialog
    // only outside full screen.
    const auto documents = _mainApp.myDocumentManager;
    // The chosen path comes back through loadLocalDocument. It is no longer empty, so it goes
    // straight on to find a lesson.
    const auto choose = [this] {
        _mainApp.myUIcontroller->checkFullScreenReturn();
        LoadSaveDocument::chooseLocalFile({this, [this](const QString& chosen) { loadLocalDocument(chosen); }});
    };
    // Either the present lesson is empty or a tab is free, so nothing would be replaced and the
    // file can be chosen first.
    if (!documents->currentDocument()->hasContent() || !documents->maxDocumentsReached())
        return choose();
    place({this, [](LoadSaveManager& receiver) { receiver.startLoadDialog(); }});
}

void LoadSaveManager::startLoadDialog(const QString& path)
{
    _mainApp.myUIcontroller->checkFullScreenReturn();
    _document->loadSaveDocumentXML()->loadXMLFromDisk(path, {this, &LoadSaveManager::clear});
}

void LoadSaveManager::loadXMLDocument(const Xml& file, bool clearPage)
{
    // The pages are added to this lesson, which keeps its file and its title, so nothing needs to
    // be asked.
    if (!clearPage)
        return _document->loadSaveDocumentXML()->renderFullScene(file, false);
    place({this, [file](LoadSaveManager& receiver) {
               receiver.clear();
               receiver._document->loadSaveDocumentXML()->renderFullScene(file);
           }});
}

// Puts a saved copy back as a lesson that is still tied to the file it came from but counts as
// unsaved. `onRestored` does not come if the teacher refuses to have the present lesson replaced.
void LoadSaveManager::restoreCopy(const Xml& file, const Ref<FileDataModel>& origin, const QString& title,
                                  const Callback<void(const Ref<Document>&)>& onRestored)
{
    place({this, [file, origin, title, onRestored](LoadSaveManager& receiver) {
               receiver.clear();
               receiver._document->loadSaveDocumentXML()->renderFullScene(file);
               // The order matters: tieTo sets a title of its own and marks the lesson as saved,
               // so the given title and the unsaved mark must follow it.
               receiver.tieTo(origin);
               receiver._document->setTitle(title);
               receiver._document->markUnsaved();
               onRestored(Ref<Document>(receiver._document));
           }});
}

// Lets the teacher choose between the present lesson and an empty one. With tabs, the empty one
// needs a free tab. Without tabs it takes the place of the present lesson, so a lesson with
// content asks for a second confirmation.
void LoadSaveManager::askWhereToolGoes(const Ref<FileDataModel>& file)
{
    const auto documents = _mainApp.myDocumentManager;
    const bool hasTabs = documents->maxNumberOfDocuments() > 0;
    const Callback<void()> inEmpty(this, [this, file] { placeTool(file, true); });
    const Callback<void()> confirmFirst(this, [this, inEmpty] {
        ZdAlert::show({.stage = _mainApp.stage(),
                       .description = Config::text("are_you_sure_to_open_the_tool"),
                       .buttons = {{Config::text("ok"), inEmpty}, {Config::text("afbreken")}}});
    });
    const bool replaces = !hasTabs && documents->currentDocument()->hasContent();
    ZdAlert::show({.stage = _mainApp.stage(),
                   .description = Config::text("where_do_you_want_to_open_the_tool"),
                   .buttons = {{Config::text("current_presentation"), {this, [this, file] { placeTool(file, false); }}},
                               {Config::text("new_presentation"), replaces ? confirmFirst : inEmpty,
                                !hasTabs || !documents->maxDocumentsReached()},
                               {Config::text("afbreken")}}});
}

void LoadSaveManager::placeTool(const Ref<FileDataModel>& file, bool inEmptyDocument)
{
    // Without room for another document the present one is emptied instead. The callers have asked
    // about that beforehand.
    if (inEmptyDocument && !_mainApp.myDocumentManager->requestNewDocument())
        _mainApp.currentDocument()->clearDocument();
    // Fetched only now, because the request above may have made another document current. The file
    // must be set before loadTool, which passes it to the command.
    const auto receiver = _mainApp.currentDocument()->loadSaveManager();
    receiver->setToolFileModel(file);
    receiver->loadTool(file->toolID, true, true, true);
}

void LoadSaveManager::loadTool(int toolID, bool saveStateEnabled, bool locked, bool sendFileModel)
{
    // Added as a command, so that it goes through the undo queue of the current document. Without
    // `sendFileModel` the tool gets no file, even if one is still set from an earlier tool.
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(make<CommandToolAdd>(
        _mainApp, _mainApp.currentPage(), toolID, saveStateEnabled, locked, sendFileModel ? _toolFile : nullptr));
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    ZdFlyoutArea::hideAll();
}

void LoadSaveManager::saveLocalDocument()
{
    _document->loadSaveDocumentXML()->saveDocumentToDisk();
}

void LoadSaveManager::exportPresentationToPDF()
{
    Logger::logExportFile("UIController::exportPresentationToPDF");
    _mainApp.myPDFexport->save(_document, int(_mainApp.myCanvasEngine->canvasWidth()),
                               int(_mainApp.myCanvasEngine->canvasHeight()));
}

void LoadSaveManager::exportPresentationToIWB()
{
    Logger::logExportFile("UIController::exportPresentationToIWB");
    _mainApp.myIWBexport->exportIWB();
}

void LoadSaveManager::destroy()
{
    destroyAndReset(_lookup);
    // Let go before clear, so that tieTo still ends the open uploads but leaves the title and the
    // saved state of the closing document alone.
    _document.reset();
    _toolFile.reset();
    clear();
}

} // namespace vistrel
