#pragma once

#include "plugins/vistrelLoadSave/logic/RequestFactory.h"
#include "plugins/vistrelLoadSave/logic/SearchController.h"
#include "plugins/vistrelLoadSave/models/ItemModels.h"

namespace vistrel {

struct DataControllerEvent {
    /// The service's first reply has been read.
    static constexpr EventType<Event> INIT{"DataControllerEvent.init"};
    /// That reply did not come, or was a refusal. init() may be called again.
    static constexpr EventType<Event> INITFAILED{"DataControllerEvent.initFailed"};
    /// The three library folders are known, or will not be.
    static constexpr EventType<Event> LIBRARIES{"DataControllerEvent.libraries"};
    /// A file is asked for, behind an invisible veil.
    static constexpr EventType<Event> OPENING{"DataControllerEvent.opening"};
    /// A file could not be opened; FILEDOPENED follows.
    static constexpr EventType<Event> OPENFAILED{"DataControllerEvent.openFailed"};
    /// An open has ended, either way.
    static constexpr EventType<Event> FILEDOPENED{"DataControllerEvent.fileOpened"};
};

/// The answer to a call. One that never came has no success and no status.
struct FileServiceReply {
    bool success = false;
    QJsonObject result;
    int status = 0;
};

/// The file browser's only way to the file service, and the keeper of what all screens share. Every call ends in its
/// callback exactly once, also when it fails, unless the controller has been destroyed by then.
class DataController final : public EventDispatcher {
public:
    using OnReply = Callback<void(const FileServiceReply& reply)>;

    struct Options {
        bool tabletMode = false;
        Callback<void()> onUploadStarted;
        /// The content is being collected; then it is ready, and `proceed` uploads it.
        Callback<void(bool complete, const Callback<void()>& proceed)> onCollecting;
        /// `ofRequest` is false for a record other than the current request's, such as edited file information.
        /// `diskFull` where the services had no room for the lesson.
        Callback<void(bool saved, bool ofRequest, bool diskFull)> onUploadFinished;
        /// The store holds a newer version than the one the content was made from: `saveCopy` saves the content as a
        /// new file beside it, `giveUp` ends the save unsaved. Without it such a save fails.
        Callback<void(const Callback<void()>& saveCopy, const Callback<void()>& giveUp)> onStale;
        /// The name of such a copy, made from the lesson's own, so that the two stand apart in their folder.
        Callback<QString(const QString& title)> nameCopy;
    };

    explicit DataController(const Options& options) : _options(options) {}

    void init();
    bool initialized() const { return bool(_root); }
    bool librariesKnown() const { return _librariesKnown; }

    const Ref<SearchController>& searchController() const { return _search; }
    const Ref<FolderModel>& rootFolder() const { return _root; }
    /// The first location.
    Ref<FolderModel> defaultFolder() const;
    /// One of the four special folders or the three libraries, by its key of SpecialFolderTypes; empty if there is
    /// none.
    Ref<FolderModel> specialFolder(const QString& key) const { return _specialFolders.value(key); }

    // Look entries up with findByID().
    const std::vector<FileTypeModel>& fileTypes() const { return _fileTypes; }
    const std::vector<SortOrderModel>& sortOptions() const { return _sortOptions; }
    const std::vector<CoreObjectiveMainCatModel>& coreObjectives() const { return _coreObjectives; }
    const std::vector<CoreObjectiveItemModel>& coreObjectiveItems() const { return _coreObjectiveItems; }
    bool hasCoreObjectives() const { return !_coreObjectives.empty(); }
    QString getExternalContentTitle(int id) const;

    void getFolderContent(const Ref<FolderModel>& folder, const ListingOptions& options, const OnReply& onReply);
    void addFolder(const Ref<FolderModel>& parentFolder, const QString& title, const OnReply& onReply);
    void renameFolder(const Ref<FolderModel>& folder, const QString& title, const OnReply& onReply);
    void moveItems(const Ref<FolderModel>& newParent, const ItemSelection& items, bool copy, const OnReply& onReply);
    /// Into the bin, or back out of it.
    void deleteItems(bool intoBin, const ItemSelection& items, const OnReply& onReply);
    void emptyBin(const std::vector<Ref<FileModel>>& files, const OnReply& onReply);

    /// The result is for FileModel::fillWithJSONExtended().
    void getExtendedFileInfo(const QString& dbID, const OnReply& onReply);
    /// The result has the sound's "key" and "length".
    void openAudio(const Ref<FileModel>& file, const OnReply& onReply);
    void changeFavorite(const Ref<FileModel>& file, bool makeFavorite, const OnReply& onReply = {});
    /// From 0 to 100. The result has the file's "id" and its new average "rating".
    void changeRating(const Ref<FileModel>& file, int rating, const OnReply& onReply);
    /// The result has the file's "id" and the "url".
    void getShareLink(const Ref<FileModel>& file, const OnReply& onReply);
    /// `mails` are addresses joined by commas.
    void shareMail(const QString& fileID, const QString& mails, const QString& message, const OnReply& onReply);
    void getQueueInfo(const OnReply& onReply);
    /// The result's "html" holds the terms of sharing.
    void loadCreativeCommons(const OnReply& onReply);
    /// The user does not want to see them again.
    void postCreativeCommons();

    /// Answers the current request with that file; the browser is blocked meanwhile.
    void openFile(const Ref<FileModel>& file);
    /// Answers a current request of Action::OpenShare.
    void loadSharedFileData();
    void saveFile(const Ref<FileDataModel>& file);
    /// The service's status for a save made from a version that is no longer the newest.
    static constexpr int STALE = 409;
    static constexpr int DISK_FULL = 507;

    void destroy() override;

    /// The request that the browser is serving.
    Ref<VistrelLoadSaveSettingsModel> settingsModel;

private:
    void send(const HttpRequest& request, const OnReply& onReply);
    void readInit(const FileServiceReply& reply);
    void loadLibraries();
    void open(const HttpRequest& request);
    void awaitContent(const Ref<FileDataModel>& file);
    void upload(const Ref<FileDataModel>& file);
    void finishUpload(const Ref<FileDataModel>& file, const FileServiceReply& reply);
    void saveAsCopy(const Ref<FileDataModel>& file, const QByteArray& content);

    Options _options;
    Ref<SearchController> _search = make<SearchController>();
    Ref<FolderModel> _root;
    QHash<QString, Ref<FolderModel>> _specialFolders;
    std::vector<FileTypeModel> _fileTypes;
    std::vector<SortOrderModel> _sortOptions;
    std::vector<ExternalContentModel> _externalContent;
    std::vector<CoreObjectiveMainCatModel> _coreObjectives;
    std::vector<CoreObjectiveItemModel> _coreObjectiveItems;
    bool _initUnderWay = false;
    bool _librariesKnown = false;
    bool _destroyed = false;
};

} // namespace vistrel
