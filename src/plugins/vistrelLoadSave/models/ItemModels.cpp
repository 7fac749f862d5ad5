/*
 * Turns the file service's JSON into file and folder models. Both kinds read their common fields
 * through readItem(), then add their own. A folder's listing replaces its content and is announced
 * with CONTENTCHANGED, as is a failure. Sub-folders may own their parent, so clearing the content
 * also breaks that circle of references.
 */
#include "plugins/vistrelLoadSave/models/ItemModels.h"

#include "core/config/UserConfig.h"
#include "core/util/time/DateUtil.h"
#include "platform/data/Values.h"

namespace vistrel {

namespace {

/// Sets the field only if the object has that key.
template <class Field, class Convert>
void take(Field& field, const QJsonObject& object, const char* key, Convert convert)
{
    // An absent or null key leaves the field as it was, so a sparse reply does not wipe what an
    // earlier one gave.
    if (const QJsonValue value = object[key]; !value.isUndefined() && !value.isNull())
        field = convert(value);
}

} // namespace

void IItemModel::readItem(const QJsonObject& item)
{
    // Title, rights and date are written at every call; the owner changes only if the reply has
    // one.
    name = toText(item["title"]);
    permissionModel = {toUint(item["right"])};
    take(owner, item, "user_fullname", toText);
    date = DateUtil::getLocalDateString(DateUtil::stringToDate(toText(item["date"])), UserConfig::dateFormat, true);
}

void FileModel::fillWithJSON(const QJsonObject& file, const std::vector<FileTypeModel>& types)
{
    readItem(file);
    dbID = toText(file["id"]);
    // Points into the caller's list, so the entry is copied into the model.
    const FileTypeModel* known = findByID(types, toInt(file["file_type_id"]));
    type = known ? *known : FileTypeModel();
    globalRating = toNumber(file["rating"]);
    isFavorite = toBool(file["favorite"]);
    take(thumbURL, file, "thumb", toText);
    take(length, file, "length", toInt);
}

void FileModel::fillWithJSONExtended(const QJsonObject& info, const std::vector<FileTypeModel>& types)
{
    // A reply about another file must not overwrite this one.
    if (toText(info["id"]) != dbID)
        return;
    fillWithJSON(info, types);
    // Must follow fillWithJSON(), so that "user" and "user_favorite" win over the "user_fullname"
    // and "favorite" read there.
    take(owner, info, "user", toText);
    take(personalRating, info, "user_rating", toNumber);
    take(description, info, "description", toText);
    take(location, info, "folders", readFolderPath);
    take(minAge, info, "minage", toInt);
    take(maxAge, info, "maxage", toInt);
    showGrid = toBool(info["has_grid"]);
    take(isFavorite, info, "user_favorite", toBool);
    take(isDeleted, info, "deleted", toBool);
    take(externalContentId, info, "external_content_id", toInt);
    take(coreObjectives, info, "coresubjects",
         [](const QJsonValue& list) { return readList(list, CoreObjectiveItemModel::fromJson); });
    // Without a first preview that is a string, the old address stays.
    previewURL = info["preview"][0].toString(previewURL);
}

std::vector<int> FileModel::coreSubjectIDs() const
{
    std::vector<int> ids;
    std::ranges::transform(coreObjectives, std::back_inserter(ids), &CoreObjectiveItemModel::id);
    return ids;
}

Ref<FolderModel> FolderModel::fromEntry(const QJsonObject& entry, const Ref<FolderModel>& parent)
{
    const auto folder = make<FolderModel>();
    folder->parentFolder = parent;
    folder->readFolder(entry);
    return folder;
}

Ref<FolderModel> FolderModel::fromEntry(const SimpleFolderModel& entry, const Ref<FolderModel>& parent)
{
    // Goes through JSON so that both kinds of entry are read by readFolder(). The rights are cast
    // because QJsonValue has no constructor for unsigned.
    return fromEntry(
        QJsonObject{{"key", entry.key}, {"title", entry.text}, {"right", qint64(entry.right)}, {"icon", entry.icon}},
        parent);
}

// With root A, the path A, B, C gives B under A and C under B; the root itself is not in the
// result. Without a root, A comes first and has no parent.
std::vector<Ref<FolderModel>> FolderModel::chainOf(const std::vector<SimpleFolderModel>& path,
                                                   const Ref<FolderModel>& root)
{
    std::vector<Ref<FolderModel>> chain;
    for (const SimpleFolderModel& entry : path) {
        // The path of a folder that was reached through such a chain begins with the root already.
        if (!root || entry.key != root->dbID)
            chain.push_back(fromEntry(entry, chain.empty() ? root : chain.back()));
    }
    return chain;
}

void FolderModel::readFolder(const QJsonObject& folder)
{
    readItem(folder);
    dbID = toText(folder["key"]);
    errorStatus = 0;
    take(currentPage, folder, "page", toInt);
    take(numPages, folder, "num_pages", toInt);
    take(groupID, folder, "file_folder_group_id", toInt);
    take(navBarIconID, folder, "icon", toText);
}

void FolderModel::fillWithJSON(const QJsonObject& folder, const std::vector<FileTypeModel>& types, bool adoptChildren)
{
    clearContent();
    readFolder(folder);
    for (const QJsonValue entry : folder["folders"].toArray()) {
        // The parent is an owning reference, so a folder and its adopted children hold each other
        // until clearContent().
        folders.push_back(fromEntry(entry.toObject(), adoptChildren ? this : nullptr));
        folders.back()->id = int(folders.size()) - 1;
    }
    int position = 0;
    for (const QJsonValue entry : folder["files"].toArray()) {
        const auto file = make<FileModel>();
        // Skipped files count too: if the second of three has an unknown type, the kept ones get
        // ids 0 and 2, so an id is no index into `files`.
        file->id = position++;
        file->fillWithJSON(entry.toObject(), types);
        if (file->type.id != 0)
            files.push_back(file);
    }
    // Set only when both lists are full, so that listeners to the event find the folder complete.
    isLoaded = true;
    dispatchEvent(Event(FolderEvent::CONTENTCHANGED));
}

void FolderModel::fillWithError(int status)
{
    // An outage says nothing about the folder, and a location without rights could not be chosen for the next save.
    // A refusal takes the rights; the name stays what the parent's listing called it, as every location bar that is
    // built afterwards, a chooser's among them, labels its button with it.
    if (status == 403 || status == 404)
        permissionModel = {};
    currentPage = 0;
    numPages = 1;
    // A status of 500 is kept as it is; 0 or less becomes NO_ANSWER, as 0 stands for no error.
    errorStatus = status > 0 ? status : NO_ANSWER;
    isLoaded = true;
    dispatchEvent(Event(FolderEvent::CONTENTCHANGED));
}

void FolderModel::clearContent()
{
    isLoaded = false;
    folders.clear();
    files.clear();
}

std::vector<Ref<IItemModel>> FolderModel::children() const
{
    std::vector<Ref<IItemModel>> items(folders.begin(), folders.end());
    items.insert(items.end(), files.begin(), files.end());
    return items;
}

std::vector<SimpleFolderModel> FolderModel::simpleFolderPath() const
{
    // Recurses up to the topmost ancestor first, so for C under B under A the order is A, B, C.
    auto path = parentFolder ? parentFolder->simpleFolderPath() : std::vector<SimpleFolderModel>();
    path.push_back({dbID, name, permissionModel.permissionID, navBarIconID});
    return path;
}

} // namespace vistrel
