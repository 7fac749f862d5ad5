/*
 * Builds the requests to the file service and leaves the sending to the caller. call() writes a
 * query string itself, while selectionForm() and save() gather JSON fields and choose the HTTP
 * method by what has to be carried. These three add the user's credentials; sharingTerms() goes
 * without. The search settings come from searchParameters() on both the query and the form route.
 */
#include "plugins/vistrelLoadSave/logic/RequestFactory.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "platform/data/Values.h"
#include "platform/graphics/Images.h"
#include "plugins/vistrelLoadSave/logic/SearchController.h"

namespace vistrel::RequestFactory {

namespace {

// In characters. A request estimated at exactly this length is still a GET.
constexpr int LONGEST_GET = 2000;
/// Stands for everything but the address and the selection.
constexpr int OTHER_PARAMETERS_LENGTH = 100;

QString addressOf(const char* path)
{
    return Config::dataURL(QString('/') + path);
}

/// The keyword and the types as they are, still to be encoded.
std::vector<Parameter> searchParameters(const SearchController& search)
{
    // An empty list lets both callers leave the search out without a check of their own.
    if (!search.enabled)
        return {};
    std::vector<Parameter> parameters{{"minage", QString::number(search.minAge)},
                                      {"maxage", QString::number(search.maxAge)},
                                      {"context", search.searching ? "search" : "browse"}};
    if (!search.keyword.isEmpty())
        parameters.emplace_back("keyword", search.keyword);
    if (search.searchOnUsername)
        parameters.emplace_back("username", "1");
    // Sent even when empty, unlike the keyword, since an empty list of kinds has a meaning of its
    // own: all of them.
    parameters.emplace_back("file_type_ids", search.searchTypes);
    return parameters;
}

QJsonObject withSelection(QJsonObject fields, const ItemSelection& items)
{
    // An empty half is left out, so a selection of files alone sends no "keys" field.
    if (!items.keys.isEmpty())
        fields["keys"] = items.keys;
    if (!items.ids.isEmpty())
        fields["ids"] = items.ids;
    return fields;
}

// Used where a selection of any length may have to travel: the fields are the same either way, and
// only the method depends on the length.
HttpRequest selectionForm(const char* path, QJsonObject fields, const ItemSelection& items,
                          const SearchController& search)
{
    for (const auto& [name, value] : searchParameters(search))
        fields[name] = value;
    fields = UserConfig::withCredentials(withSelection(fields, items));
    const QString address = addressOf(path);
    // Keys of 1500 characters, ids of 380 and an address of 40 come to 2020 with the allowance, so
    // the request is a POST. With ids of 360 the sum is 2000 and it stays a GET.
    const bool tooLong = items.keys.size() + items.ids.size() + address.size() + OTHER_PARAMETERS_LENGTH > LONGEST_GET;
    return tooLong ? HttpRequest::post(address, fields) : HttpRequest::get(address, fields);
}

} // namespace

HttpRequest call(const char* path, const std::vector<Parameter>& parameters, const SearchController* search)
{
    // Escaping leaves a plus as it is, which a query reads as a blank: "a+b@school" would become another address.
    const auto pair = [](const char* name, QString value) { return name + ('=' + value.replace('+', "%2B")); };
    QStringList pairs;
    for (const auto& [name, value] : parameters)
        pairs << pair(name, value);
    pairs << HttpRequest::encodeForm(UserConfig::withCredentials());
    // Of the search values only the keyword is free text, so it alone is escaped here. The plus is
    // replaced after that, in pair(): the other way round, the percent sign of "%2B" would itself
    // be escaped.
    for (const auto& [name, value] : search ? searchParameters(*search) : std::vector<Parameter>())
        pairs << pair(name, qstrcmp(name, "keyword") == 0 ? escape(value) : value);
    return {.url = addressOf(path) + '?' + pairs.join('&')};
}

HttpRequest init()
{
    // call() supplies the address with the credentials already in its query; the target group is
    // added as a field.
    return HttpRequest::get(call("file/init").url, {{"targetgroup", UserConfig::targetGroup.toUpper()}});
}

HttpRequest sharingTerms()
{
    return {.url = addressOf("user/getCc")};
}

HttpRequest folder(const QString& key, const ListingOptions& options, int order, int limit,
                   const SearchController& search)
{
    // Both flags are needed. With searchInAllFolders set but no search running, the folder's own
    // key is sent and the folder is listed as usual.
    const bool everywhere = search.searching && search.searchInAllFolders;
    QJsonObject fields{{"key", everywhere ? SpecialFolderTypes::SEARCH : key},
                       {"page", options.page},
                       {"order", order},
                       {"copy", int(options.copy)}};
    if (limit > 0)
        fields["limit"] = limit;
    if (options.externalContentID != 0)
        fields["external_content_id"] = options.externalContentID;
    // A chooser's pending selection goes along with the listing, and a long one turns it into a
    // POST.
    return selectionForm("file/folder", fields, options.moving, search);
}

HttpRequest moveItems(const QString& parentKey, const ItemSelection& items, bool copy, const SearchController& search)
{
    return selectionForm("file/moveitems", {{"parent_key", parentKey}, {"copy", int(copy)}}, items, search);
}

HttpRequest deleteItems(bool intoBin, const ItemSelection& items)
{
    // The flag is 1 for into the bin and 0 for back out. It stays in the query with the
    // credentials, while ids and keys go as posted fields, so their length needs no check here.
    return HttpRequest::post(call("file/deleteitems", {{"delete", QString::number(intoBin)}}).url,
                             withSelection({}, items));
}

// Fields alone make a GET; content, a thumbnail or both make a multipart request with the same
// fields.
HttpRequest save(const FileDataModel& file, const std::optional<QByteArray>& content, bool asNewFile)
{
    // Ids 4 and 7 become "4,7". Without objectives the field is still sent, as an empty text.
    QStringList objectives;
    for (const int id : file.coreSubjectIDs)
        objectives << QString::number(id);
    QJsonObject fields = UserConfig::withCredentials({{"title", file.title()},
                                                      {"description", file.description},
                                                      {"minage", file.minAge},
                                                      {"maxage", file.maxAge},
                                                      {"coresubject_ids", objectives.join(',')},
                                                      {"file_type_id", file.fileTypeID},
                                                      {"key", file.parentFolderKey()},
                                                      // A new file is named by it too, so that a board that ended
                                                      // before the answer came can find the lesson at its next start.
                                                      {"saver", file.saver}});
    // Id and version mark a save onto an existing file. For id 12 at version 3 both are sent, at
    // version 0 only the id. A save as a new file sends neither, even if the model still has them
    // from the file it came from.
    if (!asNewFile && !file.dbID.isEmpty()) {
        fields["id"] = file.dbID;
        if (file.version > 0)
            fields["version"] = file.version;
    }
    if (file.externalContentID > 0)
        fields["external_content_id"] = file.externalContentID;

    std::vector<FilePart> parts;
    // Tests whether content was given, not whether it has bytes: an empty array still goes as a
    // part.
    if (content)
        parts.push_back({"file", "file_data", *content});
    if (!file.thumbnail.isNull())
        parts.push_back({"image", "thumb_data", Images::encodePng(file.thumbnail)});
    const QString address = addressOf("file/save");
    HttpRequest request =
        parts.empty() ? HttpRequest::get(address, fields) : HttpRequest::multipart(address, fields, parts);
    // A full disk is told apart by the status in the reply, which the teacher is told of.
    request.readsErrorReply = true;
    return request;
}

} // namespace vistrel::RequestFactory
