/*
 * Answers the requests about lessons, folders, sharing and ratings. addFileRoutes() prepares the
 * tables and registers two kinds of routes. Those for signed-in users get a fresh Call, whose
 * store acts for that user, and return JSON that is wrapped as a success; refusals leave as
 * exceptions. The others need no sign-in: content is reached by a key that open() issued,
 * thumbnails by their blob key. State shared between requests is limited to the mail counters and
 * the memory budget for lessons being rewritten.
 */
#include "services/files/FileRoutes.h"

#include "services/accounts/AccountStore.h"
#include "services/accounts/Mail.h"
#include "services/accounts/RateLimits.h"
#include "services/files/CoreObjectives.h"
#include "services/files/FileStore.h"
#include "services/files/RecentDocuments.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

// A type's id is its place in the table plus one, and files store that id. New types can therefore
// only be appended, and save() takes the table's length as the highest id it accepts.
struct FileType {
    int tool;
    const char* icon;
};
/// By id, from 1.
constexpr FileType fileTypes[] = {{0, "mcIconFileVistrel"}, {583, "mcIconTaviroQuiz"}, {583, "mcIconTaviroQuizResult"},
                                  {581, "mcIconTimeline"},  {593, "mcIconFlashcard"},  {459, "mcIconWordSearch"},
                                  {483, "mcIconMindmap"},   {597, "mcIconMemory"},     {0, "mcIconFileImage"},
                                  {0, "mcIconAudio"}};
constexpr int defaultPageSize = 40;
constexpr int startScreenFiles = 6;

/// One request of a signed-in user.
struct Call {
    std::int64_t id() const { return request.integer("id"); }
    std::vector<std::int64_t> ids() const
    {
        // An entry that is not a number becomes 0 instead of being dropped, so the store still
        // gets to see it as an id.
        std::vector<std::int64_t> numbers;
        for (const auto& text : split(request.field("ids"), ','))
            numbers.push_back(toInteger(text).value_or(0));
        return numbers;
    }
    std::string say(const std::string& key) const { return translate("files", key, *request.locale); }

    // addFileRoutes() fills these three by position, so their order counts. The references are
    // borrowed: a Call must not outlive its request.
    Services& services;
    const Request& request;
    FileStore store;
};

Json describe(const Folder& folder)
{
    // An empty icon goes out as null, not as an empty string.
    return {{"key", folder.key},
            {"title", folder.title},
            {"right", folder.right},
            {"icon", folder.icon.empty() ? Json() : Json(folder.icon)}};
}

Json describe(const std::vector<Folder>& folders)
{
    Json list = Json::array();
    for (const auto& folder : folders)
        list.push_back(describe(folder));
    return list;
}

Json describe(const Call& call, const Row& row)
{
    // Ownership alone adds the right to modify here; any other reader of the row gets the right to
    // view.
    const bool own = row.integer("owner") == call.store.user().id;
    Json file = {{"id", row.integer("id")},
                 {"title", row.text("title")},
                 {"rating", row.real("rating")},
                 {"favorite", row.integer("favorite") != 0},
                 {"file_type_id", row.integer("type")},
                 {"right", right::view | (own ? right::modify : 0)},
                 {"user_fullname", row.text("owner_name")},
                 {"date", row.text("date")}};
    // For a sound, the length is the number after the last dot of its media key: "abc.42" gives
    // 42. Without a dot, rfind() returns npos, adding 1 wraps to 0, and the whole key is tried as
    // a number, with 0 when it is none.
    const auto media = row.text("media");
    if (row.integer("type") == soundType)
        file["length"] = toInteger(media.substr(media.rfind('.') + 1)).value_or(0);
    else if (row.integer("type") == pictureType)
        file["thumb"] = call.request.address("/image/get?key=" + media + "&size=thumb");
    else if (!row.text("thumb").empty())
        file["thumb"] = call.request.address("/file/thumb/" + row.text("thumb"));
    return file;
}

Json info(Call& call, std::int64_t id)
{
    const auto row = call.store.file(id);
    const bool own = row.integer("owner") == call.store.user().id;
    auto file = describe(call, row);
    // The owner sees the file's real folder path, as does any reader when the space is 0. In all
    // other cases the path shown is that of SHARED.
    file.update(
        {{"description", row.text("description")},
         {"minage", row.integer("minage")},
         {"maxage", row.integer("maxage")},
         {"user_rating", row.integer("stars")},
         {"deleted", row.integer("deleted") != 0},
         {"has_grid", row.integer("type") == 1},
         {"is_owner", own},
         {"version", row.integer("version")},
         {"folders", describe(call.store.path(own || row.integer("space") == 0 ? row.text("folder") : "SHARED"))}});
    file["coresubjects"] = coreObjectives(row.text("objectives"), *call.request.locale);
    // Only picture addresses carry "size=thumb", so they get a larger preview. A stored
    // thumbnail's address passes through unchanged and serves as its own preview.
    if (file.contains("thumb"))
        file["preview"] = Json::array({replaceAll(file["thumb"].get<std::string>(), "size=thumb", "size=thumblarge")});
    return file;
}

Json init(Call& call)
{
    // The root is kept apart from the result, since its key is blanked in the answer while its
    // children are still looked up with the real one.
    const auto root = call.store.folder("ROOT");
    auto result = describe(root);
    result["key"] = "";
    result["folders"] = describe(call.store.children(root));
    for (const auto* key : {"SHARED", "FAVORITE", "RECENT", "DELETED"})
        result["special_folders"].push_back(describe(call.store.folder(key)));
    // The counter runs beside the table to give ids from 1, which also pick the titles "type1",
    // "type2" and so on.
    for (int id = 1; const auto& type : fileTypes) {
        result["file_types"].push_back({{"id", id},
                                        {"title", call.say("type" + std::to_string(id))},
                                        {"tool_id", type.tool},
                                        {"icon", type.icon}});
        ++id;
    }
    result["coresubjects"] = coreObjectiveTree(*call.request.locale);
    // The list order is the order of the choices in the answer; the ids themselves keep their
    // meaning and their "order" texts.
    for (const int id : {2, 1, 3})
        result["sort_types"].push_back({{"id", id}, {"text", call.say("order" + std::to_string(id))}});
    return result;
}

Json listFolder(Call& call)
{
    const auto& request = call.request;
    const auto& key = request.field("key");
    // A key such as "ROOT.x" is listed as the root, yet the answer below repeats the key that was
    // asked for.
    const auto folder = call.store.folder(key.starts_with("ROOT.") ? "ROOT" : key);
    // Out of range values are clamped, not refused. The lower bound of 1 on the limit also keeps
    // the page count below from dividing by zero.
    Listing listing{.key = folder.key,
                    .page = std::clamp<std::int64_t>(request.integer("page"), 0, 1'000'000),
                    .limit = std::clamp<std::int64_t>(request.integer("limit", defaultPageSize), 1, 200),
                    .order = request.integer("order")};
    // A filter with anything but digits and commas is ignored as a whole, and the listing keeps
    // its default types.
    if (const auto& types = request.field("file_type_ids"); types.find_first_not_of("0123456789,") == types.npos)
        listing.types = types;
    const bool searching = request.field("context") == "search";
    // Keyword and age bounds count only in a search. A maximum age of 0 or less means no bound was
    // given, so the default of the listing stays.
    if (searching) {
        listing.keyword = trimmed(request.field("keyword"));
        listing.byUserName = request.flag("username");
        listing.minAge = request.integer("minage");
        listing.maxAge = request.integer("maxage") > 0 ? request.integer("maxage") : listing.maxAge;
    }
    const auto [rows, count] = call.store.list(listing);
    auto result = describe(folder);
    // The page count rounds up: 81 files at 40 a page give (81 + 39) / 40 = 3. An empty folder
    // still has one page.
    result.update({{"key", key},
                   {"page", listing.page},
                   {"num_pages", std::max<std::int64_t>(1, (count + listing.limit - 1) / listing.limit)},
                   // A search finds files: the folders of the one searched in are no match.
                   {"folders", listing.page == 0 && !searching ? describe(call.store.children(folder)) : Json::array()},
                   {"files", Json::array()}});
    for (const auto& row : rows)
        result["files"].push_back(describe(call, row));
    return result;
}

Json save(Call& call)
{
    const auto& request = call.request;
    FileDetails details{request.field("title"), request.field("description"), request.integer("file_type_id"),
                        request.integer("minage"), request.integer("maxage")};
    // Overlong objectives are cut, whereas an unknown type or a description above 10,000 bytes
    // refuses the whole save.
    details.objectives = request.field("coresubject_ids").substr(0, 1000);
    if (details.type < 1 || details.type > std::ssize(fileTypes) || details.description.size() > 10'000)
        throw Refusal(400, "The file type is unknown or the description too long.");
    // The base version is set only when the board sent one, so the store can tell a save without a
    // version from one based on a certain version.
    if (request.has("version"))
        details.baseVersion = request.integer("version", -1);
    // savedBy() cuts to the same 64 bytes. Both must change together, or a long value would no
    // longer be found again.
    details.saver = request.field("saver").substr(0, 64);
    // Declared outside the loop so that the picture's bytes last until the store has saved.
    std::string thumbnail;
    // The field "image" is the thumbnail; any other upload that has a file is the content. If
    // several of a kind arrive, the last one wins.
    for (const auto& upload : request.uploads) {
        if (upload.field == "image")
            details.thumbnail = thumbnail = upload.read();
        else if (upload.file)
            details.contentFile = *upload.file;
    }
    const auto id = call.store.save(call.id(), request.field("key"), details);
    return {{"id", id}, {"version", call.store.file(id).integer("version")}};
}

/// What became of a save whose answer the board never heard: the information of the file, as "file/info" gives it.
Json savedBy(Call& call)
{
    const auto id = call.store.savedBy(call.request.field("saver").substr(0, 64));
    if (!id)
        throw Refusal(404, "No file of yours was saved from that copy.");
    return info(call, *id);
}

Json open(Call& call, std::int64_t id)
{
    const auto row = call.store.file(id);
    auto result = info(call, id);
    // The content key is issued here, outside the try block below, so a failure to issue it still
    // fails the call. Only the note of the opening may be lost.
    result.update({{"key", row.text("media").empty() ? row.text("content") : row.text("media")},
                   {"coresubject_ids", Json::array()},
                   {"file", call.request.address("/file/content/" +
                                                 call.store.issueContentKey(id, call.request.field("user_key")))}});
    // The loop runs over a copy, because its body writes into the same object.
    for (const auto& objective : Json(result["coresubjects"]))
        result["coresubject_ids"].push_back(objective["id"]);
    try {
        call.store.mark(id, "opened", currentTime());
        // NOLINTNEXTLINE(bugprone-empty-catch): a full disk must not keep a lesson from opening
    } catch (const std::runtime_error&) {
        // A full disk must not keep a lesson from opening.
    }
    return result;
}

Json openShared(Call& call)
{
    const auto row = call.services.database.first("SELECT id FROM files WHERE share = ? AND NOT deleted",
                                                  {call.request.field("key")});
    if (!row)
        throw Refusal(404, "No file is shared under this key.");
    // The mark comes before open(), so that the file already counts as shared with this user when
    // the store looks it up. shareByMail() leaves the same mark for addressees with an account.
    call.store.mark(row->integer("id"), "shared", 1);
    return open(call, row->integer("id"));
}

Json share(Call& call)
{
    // The row is not used. The lookup goes through the user's store and has to come before the key
    // is written.
    call.store.file(call.id());
    // IFNULL keeps a key that is already there, so links handed out earlier go on working and
    // repeated calls return the same one. The new random key is used only for a file that has
    // none.
    const auto row = call.services.database.first(
        "UPDATE files SET share = IFNULL(share, ?) WHERE id = ? RETURNING share", {randomKey(), call.id()});
    if (!row)
        throw HttpError(404, "There is no such file.");
    return {{"id", call.id()}, {"url", "zendrikvistrel:id=" + row->text("share")}};
}

Json shareByMail(Call& call)
{
    const auto addresses = split(call.request.field("emails"), ',');
    if (addresses.empty() || addresses.size() > 100 || !std::ranges::all_of(addresses, isMailAddress))
        throw Refusal(400, "An address is not valid.");
    // These counters are shared by all requests of the process and start empty when it does.
    static RateCounter byAccount(std::chrono::hours(1));
    static RateCounter bySource(std::chrono::hours(1));
    static std::mutex counting;
    const auto account = std::to_string(call.store.user().id);
    const auto source = sourceOf(call.request);
    const auto& limits = call.services.options.limits;
    // Checked before counting, so that a full outbox does not use up anyone's hour.
    if (outboxRoom(call.services.options.dataDir, limits.outboxMails) < addresses.size())
        throw Refusal(503, "Too many mails are waiting to be sent; try again later.");
    {
        // A call is counted against both bounds or neither, so that one refused by its source's mails leaves the
        // teacher's own hour as it was.
        const std::lock_guard lock(counting);
        // Checking and adding happen under one lock, or two calls could both fit into the same
        // remaining room. Reaching a bound exactly is allowed: with 95 counted and a bound of 100,
        // 5 more mails pass and 6 are refused.
        if (byAccount.count(account) + addresses.size() > limits.shareMailsPerAccount ||
            bySource.count(source) + addresses.size() > limits.shareMailsPerSource)
            throw Refusal(429, "Too many mails were sent; try again later.");
        byAccount.add(account, addresses.size());
        bySource.add(source, addresses.size());
    }
    // Sharing comes before the first mail, so a file that cannot be shared stops the call with
    // nothing sent.
    auto link = share(call);
    const auto subject = call.store.user().fullName + ": " + call.store.file(call.id()).text("title");
    for (const auto& address : addresses) {
        sendMail(call.services.options.dataDir, limits.outboxMails, address, subject,
                 call.request.field("message") + "\r\n\r\n" + link["url"].get<std::string>());
        // Marks belong to the user of the store, hence a store for the reader and not the sender's
        // own.
        if (const auto reader = call.services.accounts->findByEmail(address))
            FileStore(call.services, *reader, *reader->locale).mark(call.id(), "shared", 1);
    }
    return link;
}

Json moveItems(Call& call)
{
    const auto& request = call.request;
    // Files and folders go in one transaction, so that a refusal halfway does not leave part of
    // the selection moved.
    call.services.database.transaction([&] {
        for (const auto id : call.ids())
            call.store.moveFile(id, request.field("parent_key"), request.flag("copy"));
        for (const auto& key : split(request.field("keys"), ','))
            call.store.moveFolder(key, request.field("parent_key"), request.flag("copy"));
    });
    return Json::object();
}

Json deleteItems(Call& call)
{
    // With the flag off, the files are taken back out of the bin and the folder keys are ignored.
    const bool binned = call.request.flag("delete");
    call.services.database.transaction([&] {
        for (const auto id : call.ids())
            call.store.binFile(id, binned);
        for (const auto& key : split(binned ? call.request.field("keys") : "", ','))
            call.store.deleteFolder(key);
    });
    return Json::object();
}

Json emptyBin(Call& call)
{
    // All files are checked for ownership before the first is purged, so that one foreign id stops
    // the call while everything is still there.
    for (const auto id : call.ids())
        call.store.ownFile(id);
    for (const auto id : call.ids())
        call.store.purge(id);
    return Json::object();
}

Json favorite(Call& call)
{
    call.store.mark(call.store.file(call.id()).integer("id"), "favorite", call.request.flag("value"));
    return Json::object();
}

Json rate(Call& call)
{
    // A missing rating becomes -1 and is refused, so it cannot pass for a 0.
    const auto rating = call.request.integer("rating", -1);
    if (rating < 0 || rating > 100)
        throw Refusal(400, "A rating runs from 0 to 100.");
    call.store.mark(call.store.file(call.id()).integer("id"), "stars", rating);
    // Runs after the mark, so that the new rating is included. Marks of 0 stars do not count: 80,
    // 40 and 0 average to 60. When no stars are left, IFNULL makes the rating 0.
    call.services.database.run(
        "UPDATE files SET rating = (SELECT IFNULL(avg(stars), 0) FROM marks WHERE file = ?1 AND stars) WHERE id = ?1",
        {call.id()});
    // The file is read again, as the answer must show the new average.
    return describe(call, call.store.file(call.id()));
}

Json addFolder(Call& call)
{
    return {{"key", call.store.addFolder(call.request.field("parent_key"), call.request.field("title"))}};
}

Json renameFolder(Call& call)
{
    call.store.renameFolder(call.request.field("key"), call.request.field("title"));
    return Json::object();
}

Json acceptSharingTerms(Call& call)
{
    // REPLACE lets a user accept more than once without an error.
    call.services.database.run("REPLACE INTO sharing_terms VALUES (?)", {call.store.user().id});
    return Json::object();
}

Reply sharingTerms(Services&, const Request& request)
{
    return Reply::success({{"html", translate("files", "sharingTerms", *request.locale)}});
}

/// Lessons whose addresses are moved to a new port are held in memory, about three times over while that is done.
/// Together they stay within this, so that readers asking for a large lesson many times at once cannot exhaust the
/// memory; one lesson alone is always let in.
constexpr std::uintmax_t maxLessonsMoving = std::uintmax_t{512} << 20;
// The sum of the shares now held, in bytes, over all requests.
std::atomic<std::uintmax_t> lessonsMoving = 0;

/// A share of that budget, given back when the last copy goes.
struct MovingShare {
    // A lesson of 100 MiB takes 300 MiB. A second one beside it would make 600, above 512, and
    // gets a 503. A lesson of 200 MiB also takes 600, but is let in when nothing else is held.
    explicit MovingShare(std::uintmax_t size) : share(3 * size)
    {
        // When another request changes the sum in between, the exchange fails and reloads it, so
        // the bound is tested again on the new value. If the constructor throws, nothing has been
        // added and no destructor runs.
        auto held = lessonsMoving.load();
        do
            if (held != 0 && held + share > maxLessonsMoving)
                throw HttpError(503, "The services are busy. Try again in a moment.");
        while (!lessonsMoving.compare_exchange_weak(held, held + share));
    }
    ~MovingShare() { lessonsMoving -= share; }
    // A copy would give the same share back twice.
    MovingShare(const MovingShare&) = delete;

    std::uintmax_t share;
};

/// The address is the reader's own and ends when the lesson is no longer theirs to read: withdrawn, binned or deleted.
/// A document may name addresses of these services, plainly or escaped in a tool's state. They follow a new port;
/// a lesson whose addresses need not move is sent from its file.
Reply content(Services& services, const Request& request)
{
    const auto row = FileStore::contentOf(services, request.rest);
    const auto path = row ? services.blobs.find(row->text("content")) : std::nullopt;
    if (!path)
        throw HttpError(404, "There is no such file.");
    // The closing slash keeps an origin ending in ":80" from matching the start of one ending in
    // ":8080". A row without an origin yields just "/", which must not be replaced, as that would
    // hit every slash in the lesson.
    const auto before = row->text("origin") + "/", now = services.origin + "/";
    if (before == now || before == "/")
        return Reply::file(*path, "application/octet-stream");
    std::error_code failed;
    // The share is taken before the lesson is read, so that a refused request never loads it.
    auto held = std::make_shared<const MovingShare>(std::filesystem::file_size(*path, failed));
    // The address is then replaced in three spellings: plain, with only its colons escaped, and
    // fully percent-encoded.
    auto bytes = services.blobs.get(row->text("content"));
    if (!bytes || failed)
        throw HttpError(404, "There is no such file.");
    *bytes = replaceAll(*bytes, before, now);
    *bytes = replaceAll(*bytes, replaceAll(before, ":", "%3A"), replaceAll(now, ":", "%3A"));
    *bytes = replaceAll(*bytes, percentEncode(before), percentEncode(now));
    auto reply = Reply::bytes(std::move(*bytes), "application/octet-stream");
    // The reply carries the share along, so the budget stays taken for as long as the bytes may be
    // in memory.
    reply.keep = std::move(held);
    return reply;
}

Reply thumbnail(Services& services, const Request& request)
{
    // The blob must also be some file's thumbnail. Otherwise this route would hand out any blob,
    // lesson contents included, to whoever has its key.
    const auto path = services.blobs.find(request.rest);
    if (!path || !services.database.first("SELECT 1 FROM files WHERE thumb = ?", {request.rest}))
        throw HttpError(404, "There is no such thumbnail.");
    return Reply::file(*path, "image/png");
}

} // namespace

Json recentDocuments(Services& services, const User& user)
{
    // The filter on type "1" and the icon of the first table entry belong together; change both or
    // neither.
    Json list = Json::array();
    for (const auto& row :
         FileStore(services, user, *user.locale).list({.key = "RECENT", .limit = startScreenFiles, .types = "1"}).first)
        list.push_back({{"id", row.integer("id")}, {"title", row.text("title")}, {"icon", fileTypes[0].icon}});
    return list;
}

void addFileRoutes(Services& services)
{
    // The tables must be in place before a route can query them.
    FileStore::migrate(services.database);
    services.addRoutes({{"/file/content/*", content}, {"/file/thumb/*", thumbnail}, {"/user/getCc", sharingTerms}});
    // The handlers share one signature so that the loop below can wrap them alike. open() and
    // info() also take an id, which the small lambdas supply.
    const std::pair<const char*, Json (*)(Call&)> calls[] = {
        {"/file/init", init},
        {"/file/folder", listFolder},
        {"/file/save", save},
        {"/file/open", [](Call& call) { return open(call, call.id()); }},
        {"/file/info", [](Call& call) { return info(call, call.id()); }},
        {"/file/savedby", savedBy},
        {"/file/getkey", openShared},
        {"/file/share", share},
        {"/file/sharemail", shareByMail},
        {"/file/moveitems", moveItems},
        {"/file/deleteitems", deleteItems},
        {"/file/empty", emptyBin},
        {"/file/favorite", favorite},
        {"/file/rating", rate},
        {"/file/addfolder", addFolder},
        {"/file/renamefolder", renameFolder},
        {"/user/acceptCc", acceptSharingTerms}};
    // The handler is captured by value, because this table is gone once the function returns. The
    // services are captured by reference and must outlive the router's use of them.
    for (const auto& entry : calls)
        services.router.add(entry.first, [&services, answer = entry.second](const Request& request) {
            // The user is required while the Call is being built, so no handler runs for a request
            // that is not signed in.
            Call call{services, request, {services, services.requireUser(request), *request.locale}};
            return Reply::success(answer(call));
        });
}

} // namespace vistrel::services
