/*
 * Carries the traffic between the browser and the file service: every request goes out through
 * send(), which gives callers one form of reply for success and failure. init() reads the type
 * lists and the folder tree, and the libraries follow in a second request. An open puts the record
 * it has read into the request that asked for it. A save runs from saveFile() through upload() to
 * finishUpload(), with a stop in awaitContent() if the content has to be collected first, or a
 * detour through saveAsCopy() if the stored file has changed. settingsModel, the current request,
 * may be replaced while a reply is on its way, so open() remembers who asked.
 */
#include "plugins/vistrelLoadSave/logic/DataController.h"

#include "core/config/UserConfig.h"
#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/object/UncaughtErrors.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"

namespace vistrel {

namespace {

using Action = LoadSaveSettings::Action;
using RequestFactory::call;

constexpr int TABLET_PAGE_SIZE = 20;
/// Anything longer is a share key.
constexpr int LONGEST_FILE_ID = 12;

RequestFactory::Parameter idOf(const QString& dbID)
{
    return {"id", encodeURIComponent(dbID)};
}

// A file type that the service did not list leaves the tool ID at 0; the record is still made.
Ref<FileDataModel> readRecord(const QJsonObject& result, const std::vector<FileTypeModel>& types)
{
    const FileTypeModel* type = findByID(types, toInt(result["file_type_id"]));
    const auto record = make<FileDataModel>({.dbID = toText(result["id"]),
                                             .fileTypeID = toInt(result["file_type_id"]),
                                             .toolID = type ? type->toolID : 0,
                                             .description = toText(result["description"]),
                                             .minAge = toInt(result["minage"]),
                                             .maxAge = toInt(result["maxage"]),
                                             .simpleFolderPath = readFolderPath(result["folders"]),
                                             .isOwner = toBool(result["is_owner"]),
                                             .fileDataURL = toText(result["file"]),
                                             .fileKey = toText(result["key"]),
                                             .externalContentID = toInt(result["external_content_id"]),
                                             .version = toInt(result["version"])});
    record->setTitle(toText(result["title"]));
    for (const QJsonValue id : result["coresubject_ids"].toArray())
        record->coreSubjectIDs.push_back(toInt(id));
    return record;
}

} // namespace

// A failed load is answered like a reply without content, so onReply runs with success false and
// an empty result and callers need only one path. After destroy() no reply is passed on, so
// handlers may use this object freely.
void DataController::send(const HttpRequest& request, const OnReply& onReply)
{
    const auto answer = [this, onReply](const QJsonValue& json) {
        if (!_destroyed)
            // Only the services' own true is a success: a text such as "no" is none.
            onReply({json["success"] == QJsonValue(true), json["result"].toObject(), toInt(json["status"])});
    };
    LoaderPool::getInstance()->uploadData(request, LoaderPool::JSON, {this, answer}, {this, [answer] { answer({}); }});
}

void DataController::init()
{
    // The flag is set in the same step that tests it, so calls made during a request send no
    // second one. readInit() clears it for success and failure alike, which is what lets a later
    // call try again.
    if (!initialized() && !std::exchange(_initUnderWay, true))
        send(RequestFactory::init(), {this, &DataController::readInit});
}

void DataController::readInit(const FileServiceReply& reply)
{
    _initUnderWay = false;
    if (!reply.success || reply.result.isEmpty()) {
        dispatchEvent(Event(DataControllerEvent::INITFAILED));
        return;
    }
    const QJsonObject& result = reply.result;
    _fileTypes = readList(result["file_types"], [](const QJsonObject& type) {
        return FileTypeModel{toInt(type["id"]), toText(type["title"]), toInt(type["tool_id"]), toText(type["icon"])};
    });
    _sortOptions = readList(result["sort_types"], [](const QJsonObject& order) {
        return SortOrderModel{toInt(order["id"]), toText(order["text"])};
    });
    _externalContent = readList(result["external_content"], [](const QJsonObject& source) {
        return ExternalContentModel{toInt(source["id"]), toText(source["title"])};
    });
    _coreObjectives = readList(result["coresubjects"], CoreObjectiveMainCatModel::fromJson);
    // The items of all categories are also kept in one flat list, in the order of the categories.
    for (const CoreObjectiveMainCatModel& category : _coreObjectives)
        _coreObjectiveItems.insert(_coreObjectiveItems.end(), category.items.begin(), category.items.end());
    for (const QJsonValue entry : result["special_folders"].toArray())
        _specialFolders[toText(entry["key"])] = FolderModel::fromEntry(entry.toObject());

    _root = make<FolderModel>();
    _root->fillWithJSON(result, _fileTypes, false);
    // A root without a key of its own gets one from the target group: "abc" gives "ROOT.ABC".
    if (_root->dbID.isEmpty())
        _root->dbID = "ROOT." + UserConfig::targetGroup.toUpper();
    // Must come before INIT is sent. If there is no library folder, the libraries count as known
    // right here and no LIBRARIES event follows, so a request that names a folder has to be served
    // on INIT.
    loadLibraries();
    dispatchEvent(Event(DataControllerEvent::INIT));
}

// Looks for the library among the root's direct children and, if it is there, reads its subfolders
// into the special folders by key.
void DataController::loadLibraries()
{
    const auto library = std::ranges::find_if(
        _root->folders, [](const Ref<FolderModel>& folder) { return folder->dbID == SpecialFolderTypes::LIBRARY; });
    _librariesKnown = library == _root->folders.end();
    if (_librariesKnown)
        return;
    // The folder itself is captured, because the iterator ends with this call. A failed reply has
    // no folders, yet the libraries still count as known: waiting requests then go on, and a
    // library that was not found falls back to the default folder.
    getFolderContent(*library, {}, {this, [this, library = *library](const FileServiceReply& reply) {
                                        for (const QJsonValue entry : reply.result["folders"].toArray())
                                            _specialFolders[toText(entry["key"])] =
                                                FolderModel::fromEntry(entry.toObject(), library);
                                        _librariesKnown = true;
                                        dispatchEvent(Event(DataControllerEvent::LIBRARIES));
                                    }});
}

// The root's first child, or the root itself if it has none; null until the service has answered.
Ref<FolderModel> DataController::defaultFolder() const
{
    return _root && !_root->folders.empty() ? _root->folders.front() : _root;
}

QString DataController::getExternalContentTitle(int id) const
{
    const ExternalContentModel* source = findByID(_externalContent, id);
    return source ? source->title : QString();
}

// Without a folder nothing is sent, and onReply is not called.
void DataController::getFolderContent(const Ref<FolderModel>& folder, const ListingOptions& options,
                                      const OnReply& onReply)
{
    if (!folder)
        return;
    // options.sortOrderID is an index into the sort options, not the service's ID. With three
    // options, 2 sends the ID of the third, while -1 or 3 sends 0.
    const bool sorted = options.sortOrderID >= 0 && options.sortOrderID < std::ssize(_sortOptions);
    send(RequestFactory::folder(folder->dbID, options, sorted ? _sortOptions.at(options.sortOrderID).id : 0,
                                _options.tabletMode ? TABLET_PAGE_SIZE : 0, *_search),
         onReply);
}

void DataController::addFolder(const Ref<FolderModel>& parentFolder, const QString& title, const OnReply& onReply)
{
    send(call("file/addfolder", {{"parent_key", encodeURIComponent(parentFolder->dbID)}, {"title", escape(title)}},
              _search.get()),
         onReply);
}

void DataController::renameFolder(const Ref<FolderModel>& folder, const QString& title, const OnReply& onReply)
{
    send(
        call("file/renamefolder", {{"key", encodeURIComponent(folder->dbID)}, {"title", escape(title)}}, _search.get()),
        onReply);
}

void DataController::moveItems(const Ref<FolderModel>& newParent, const ItemSelection& items, bool copy,
                               const OnReply& onReply)
{
    send(RequestFactory::moveItems(newParent->dbID, items, copy, *_search), onReply);
}

void DataController::deleteItems(bool intoBin, const ItemSelection& items, const OnReply& onReply)
{
    send(RequestFactory::deleteItems(intoBin, items), onReply);
}

// The files go in one request, as a comma-separated list: IDs 12 and 15 become "12,15" before
// escaping.
void DataController::emptyBin(const std::vector<Ref<FileModel>>& files, const OnReply& onReply)
{
    QStringList ids;
    for (const auto& file : files)
        ids << file->dbID;
    send(call("file/empty", {{"ids", escape(ids.join(','))}}), onReply);
}

void DataController::getExtendedFileInfo(const QString& dbID, const OnReply& onReply)
{
    send(call("file/info", {idOf(dbID)}), onReply);
}

void DataController::openAudio(const Ref<FileModel>& file, const OnReply& onReply)
{
    send(call("file/open", {idOf(file->dbID)}), onReply);
}

void DataController::changeFavorite(const Ref<FileModel>& file, bool makeFavorite, const OnReply& onReply)
{
    // QString::number() turns the flag into "1" or "0".
    send(call("file/favorite", {idOf(file->dbID), {"value", QString::number(makeFavorite)}}), onReply);
}

void DataController::changeRating(const Ref<FileModel>& file, int rating, const OnReply& onReply)
{
    send(call("file/rating", {idOf(file->dbID), {"rating", QString::number(rating)}}), onReply);
}

void DataController::getShareLink(const Ref<FileModel>& file, const OnReply& onReply)
{
    send(call("file/share", {idOf(file->dbID)}), onReply);
}

void DataController::shareMail(const QString& fileID, const QString& mails, const QString& message,
                               const OnReply& onReply)
{
    send(call("file/sharemail", {idOf(fileID), {"emails", escape(mails)}, {"message", escape(message)}}), onReply);
}

void DataController::getQueueInfo(const OnReply& onReply)
{
    send(call("file/importList"), onReply);
}

void DataController::loadCreativeCommons(const OnReply& onReply)
{
    send(RequestFactory::sharingTerms(), onReply);
}

// Nothing in the browser waits for this reply.
void DataController::postCreativeCommons()
{
    send(call("user/acceptCc"), {});
}

void DataController::openFile(const Ref<FileModel>& file)
{
    // The veil is laid invisibly, so that a second click opens nothing. It has to come before
    // OPENING: laying it cancels a pending busy icon, and in the reverse order it would cancel the
    // one that OPENING has just scheduled.
    VistrelLoadSaveSimpleBridge::disablePlugin(true, {}, 0);
    dispatchEvent(Event(DataControllerEvent::OPENING));
    open(call("file/open", {idOf(file->dbID)}));
}

// The fileKey of such a request holds either a file ID or a share key, and only its length tells
// them apart: 12 characters are still opened as an ID, 13 are looked up as a key. An empty key
// sends nothing.
void DataController::loadSharedFileData()
{
    if (!settingsModel || settingsModel->action != Action::OpenShare || !settingsModel->fileDataModel)
        return;
    const QString& key = settingsModel->fileDataModel->fileKey;
    if (key.size() > LONGEST_FILE_ID)
        open(call("file/getkey", {{"key", encodeURIComponent(key)}}));
    else if (!key.isEmpty())
        open(call("file/open", {idOf(key)}));
}

void DataController::open(const HttpRequest& request)
{
    // The reply is for the request that asked: a save that has begun meanwhile must keep its own record.
    const auto opened = [this, asker = settingsModel](const FileServiceReply& reply) {
        // Lifts the veil laid by openFile(). A shared file is opened without one, and if another
        // request is current by now, the veil may belong to that one.
        if (asker && asker == settingsModel && asker->action != Action::OpenShare)
            VistrelLoadSaveSimpleBridge::disablePlugin(false);
        if (!reply.success || reply.result.isEmpty()) {
            dispatchEvent(Event(DataControllerEvent::OPENFAILED));
        } else if (asker) {
            // The record goes to the request that asked, even if it is no longer the current one,
            // and is in place before the callback reads it.
            asker->fileDataModel = readRecord(reply.result, _fileTypes);
            guarded([&] { asker->successCallback(asker); });
        }
        // Compared again, because the callback may have brought in another request, whose window
        // must not be closed.
        if (asker == settingsModel)
            dispatchEvent(Event(DataControllerEvent::FILEDOPENED));
    };
    send(request, {this, opened});
}

// The browser hears of the start before the caller does, so that it already counts as saving while
// the caller's callback runs. An error in that callback does not stop the upload.
void DataController::saveFile(const Ref<FileDataModel>& file)
{
    if (!settingsModel)
        return;
    _options.onUploadStarted();
    guarded([&] { settingsModel->startCallback(settingsModel); });
    upload(file);
}

// Runs once if the content is at hand, and twice if it has to be collected. Loaded bytes are used
// first, otherwise the record's function is asked. If the record is still not loaded after that,
// the function has only started the collecting, and awaitContent() calls back here when the bytes
// are there.
void DataController::upload(const Ref<FileDataModel>& file)
{
    std::optional<QByteArray> content = file->fileDataLoaded ? file->fileData() : std::nullopt;
    if (!content && file->getFileDataFunction) {
        if (!guarded([&] { content = file->getFileDataFunction().toUtf8(); }))
            return finishUpload(file, {});
        if (!file->fileDataLoaded)
            return awaitContent(file);
    }
    // Whatever has gone wrong on the way, a stored file is never replaced by nothing, nor called saved without content.
    const bool ofRequest = file == settingsModel->fileDataModel && settingsModel->saves();
    // Content that is there must not be empty. Missing content is accepted only for a record that
    // is not being saved for the request, such as one whose details alone were edited.
    if (file->destroyed() || (content ? content->isEmpty() : ofRequest))
        return finishUpload(file, {});
    // Only the request's own record can be stored as a new file; other records keep their identity
    // even during a SaveAs.
    send(RequestFactory::save(*file, content, ofRequest && settingsModel->action == Action::SaveAs),
         {this, [this, file, content](const FileServiceReply& reply) {
              // A copy needs content. A change of details that meets a newer version goes straight
              // to finishUpload() and is reported there.
              if (reply.status == STALE && content && _options.onStale)
                  return _options.onStale({this, [this, file, content] { saveAsCopy(file, *content); }},
                                          {this, [this, file, reply] { finishUpload(file, reply); }});
              finishUpload(file, reply);
          }});
}

void DataController::saveAsCopy(const Ref<FileDataModel>& file, const QByteArray& content)
{
    // The record keeps its own name until the copy is stored, so that a failed copy can be tried again as it was.
    const QString own = file->title();
    const QString name = _options.nameCopy ? _options.nameCopy(own) : own;
    // The request is built while the record carries the copy's name, and the old name is put back
    // before anything is sent.
    file->setTitle(name);
    const HttpRequest request = RequestFactory::save(*file, content, true);
    file->setTitle(own);
    send(request, {this, [this, file, name](const FileServiceReply& reply) {
                       // The same test as in finishUpload(), so the record takes the new name
                       // exactly when the copy counts as saved.
                       if (reply.success && !toText(reply.result["id"]).isEmpty())
                           file->setTitle(name);
                       finishUpload(file, reply);
                   }});
}

// The record holds these listeners, so they refer to it weakly; a strong reference would keep it
// alive through itself. The proceed callback holds it strongly instead, since the record must last
// until the user continues.
void DataController::awaitContent(const Ref<FileDataModel>& file)
{
    const auto ended = [this, file = Weak<FileDataModel>(file)](Event& event) {
        // Completion and cancel exclude each other, so the first of them removes both listeners.
        file->removeEventListeners(this);
        if (_destroyed)
            return;
        if (event.type == Event::CANCEL)
            return finishUpload(file, {});
        // The upload does not go on by itself: the browser gets the next step as a callback and
        // runs it on the user's continue.
        _options.onCollecting(true, {this, [this, file = Ref<FileDataModel>(file)] { upload(file); }});
    };
    file->addEventListener(Event::COMPLETE, {this, ended});
    file->addEventListener(Event::CANCEL, {this, ended});
    // Reported after the listeners are in place, so that the end of the collecting cannot be
    // missed while the window is being shown.
    _options.onCollecting(false, {});
}

// The uploads end here, and failures found before anything was sent pass an empty reply. A success
// without an ID counts as not saved, because the record could not be tied to a stored file.
void DataController::finishUpload(const Ref<FileDataModel>& file, const FileServiceReply& reply)
{
    const QString id = toText(reply.result["id"]);
    const bool saved = reply.success && !id.isEmpty();
    if (saved) {
        // Written back before the result is reported, so that the caller's callback sees the new
        // ID and the next save of this record carries the version just stored.
        file->dbID = id;
        file->isOwner = true;
        file->version = toInt(reply.result["version"]);
    }
    // Collected bytes are those of this moment: the next save of the same record asks anew.
    if (file->getFileDataFunction)
        file->setFileData({});
    _options.onUploadFinished(saved, file == settingsModel->fileDataModel, !saved && reply.status == DISK_FULL);
}

void DataController::destroy()
{
    // Set first, so that replies and collected content that arrive from now on are dropped.
    // Clearing the options then lets go of the callbacks into the browser.
    _destroyed = true;
    _options = {};
    settingsModel.reset();
    // The map is emptied before its folders are destroyed, so nothing can look up a folder that is
    // half gone.
    for (const auto& folder : std::exchange(_specialFolders, {}))
        folder->destroy();
    if (_root)
        _root->destroy();
}

} // namespace vistrel
