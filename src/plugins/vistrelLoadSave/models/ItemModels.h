#pragma once

#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "plugins/vistrelLoadSave/models/ReferenceModels.h"

namespace vistrel {

/// What the user may do with a file or folder.
struct PermissionModel {
    static constexpr unsigned NORIGHTS = 0, CANVIEW = 1, CANMODIFY = 2, CANADDFOLDER = 4, CANADDFILE = 8,
                              CANADDFOLDERINSUBTREE = 16, CANADDFILEINSUBTREE = 32, RIGHT_CREATIVE_COMMONS = 64,
                              SHOWADDNEWFOLDER = 128, ISCLOUDITEM = 256;

    /// Any of the mask's rights.
    bool hasRight(unsigned mask) const { return (permissionID & mask) != 0; }
    /// All of them.
    static bool controlFlag(unsigned rights, unsigned mask) { return (rights & mask) == mask; }

    unsigned permissionID = NORIGHTS;
};

/// What folders and files share, so that one list can hold both.
class IItemModel : public EventDispatcher {
public:
    /// Its position in the listing that it came from.
    int id = 0;
    /// A folder's key, or a file's id in the store.
    QString dbID;
    QString name;
    QString owner;
    /// In local time and the user's order.
    QString date;
    PermissionModel permissionModel;

protected:
    void readItem(const QJsonObject& item);
};

class FileModel final : public IItemModel {
public:
    void fillWithJSON(const QJsonObject& file, const std::vector<FileTypeModel>& types);
    /// Takes the reply of DataController::getExtendedFileInfo(), unless it is about another file.
    void fillWithJSONExtended(const QJsonObject& info, const std::vector<FileTypeModel>& types);
    std::vector<int> coreSubjectIDs() const;

    /// Its id is 0 for a kind that is not known.
    FileTypeModel type;
    /// Both from 0 to 100.
    double globalRating = 0, personalRating = 0;
    bool isFavorite = false;
    QString thumbURL;
    /// Of a sound, in milliseconds.
    int length = 0;

    // From the extended information.
    QString description;
    std::vector<SimpleFolderModel> location;
    int minAge = 0, maxAge = 0;
    bool showGrid = false;
    bool isDeleted = false;
    QString previewURL;
    std::vector<CoreObjectiveItemModel> coreObjectives;
    int externalContentId = 0;
};

struct FolderEvent {
    /// The folder's own listing, or an error, has come in.
    static constexpr EventType<Event> CONTENTCHANGED{"FolderEvent.contentChanged"};
};

/// A folder with its sub-folders and one page of its files.
class FolderModel final : public IItemModel {
public:
    /// A folder that is known from a listing of its parent, or from a path, and has not been listed itself.
    static Ref<FolderModel> fromEntry(const QJsonObject& entry, const Ref<FolderModel>& parent = {});
    static Ref<FolderModel> fromEntry(const SimpleFolderModel& entry, const Ref<FolderModel>& parent = {});
    /// One folder for each entry of a path, each the parent of the next.
    static std::vector<Ref<FolderModel>> chainOf(const std::vector<SimpleFolderModel>& path,
                                                 const Ref<FolderModel>& root);

    /// Takes its listing. Files of unknown kinds are left out. Without `adoptChildren` they get no parent.
    void fillWithJSON(const QJsonObject& folder, const std::vector<FileTypeModel>& types, bool adoptChildren = true);
    /// A refusal takes its name and rights away; the items stay.
    void fillWithError(int status);
    void clearContent();

    /// The sub-folders, then the files.
    std::vector<Ref<IItemModel>> children() const;
    /// From its topmost ancestor down to itself.
    std::vector<SimpleFolderModel> simpleFolderPath() const;
    bool useNavBarIcon() const { return !navBarIconID.isEmpty(); }

    /// Also lets go of its sub-folders, which hold it as their parent.
    void destroy() override { clearContent(); }

    std::vector<Ref<FolderModel>> folders;
    std::vector<Ref<FileModel>> files;
    /// Owned, since a path outlives the listings that led down it. Empty for locations and special folders.
    Ref<FolderModel> parentFolder;
    bool isLoaded = false;
    /// 403 or 404 when the service refused the listing, another status when it failed, and NO_ANSWER when no
    /// reply came that could be read; 0 once listed.
    int errorStatus = 0;
    static constexpr int NO_ANSWER = -1;
    QString navBarIconID;
    /// From 0.
    int currentPage = 0;
    int numPages = 1;
    /// The location bar draws a divider between groups.
    int groupID = 0;

private:
    void readFolder(const QJsonObject& folder);
};

} // namespace vistrel
