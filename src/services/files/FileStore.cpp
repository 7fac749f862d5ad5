/*
 * Keeps one user's view of files and folders in SQLite, while contents and thumbnails lie in a
 * blob store and the rows only name them. A folder key goes through folder(), which yields its
 * space and the user's rights; methods that change files or folders build on that with require(),
 * or on ownFile(), so that a refusal comes before the row changes. Listings, single files and
 * content keys share the same SQL fragments for what is readable. Copies share blobs, so release()
 * has to run after the rows have changed.
 */
#include "services/files/FileStore.h"

#include "services/accounts/AccountStore.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {
namespace {

// Counts the fixed folder at the top too: below a parent whose path has 31 folders a new one is
// allowed as the 32nd, below a path of 32 it is refused.
constexpr std::size_t maxDepth = 32;
/// A content address is fetched at once after the lesson is opened; a day leaves room for a slow network.
constexpr std::int64_t contentKeySeconds = std::int64_t{24} * 3600;

// file_counts lets a listing say how many pages it has without reading them.
constexpr auto firstSchema = R"(
CREATE TABLE folders (key TEXT PRIMARY KEY, space INTEGER, parent TEXT, owner INTEGER, title TEXT);
CREATE INDEX folders_by_parent ON folders (space, parent);
CREATE TABLE files (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER, space INTEGER, folder TEXT, type INTEGER,
    title TEXT, name TEXT, description TEXT, words TEXT, minage INTEGER DEFAULT 0, maxage INTEGER DEFAULT 0,
    modified INTEGER, rating REAL DEFAULT 0, deleted INTEGER DEFAULT 0, content TEXT, thumb TEXT, media TEXT,
    origin TEXT, share TEXT UNIQUE);
CREATE INDEX files_by_name ON files (space, folder, deleted, name);
CREATE INDEX files_by_date ON files (space, folder, deleted, modified);
CREATE INDEX files_by_rating ON files (space, folder, deleted, rating);
CREATE INDEX files_by_owner ON files (owner, deleted);
CREATE INDEX files_by_content ON files (content);
CREATE INDEX files_by_thumb ON files (thumb);
CREATE TABLE marks (user INTEGER, file INTEGER REFERENCES files ON DELETE CASCADE, favorite INTEGER DEFAULT 0,
    stars INTEGER DEFAULT 0, opened INTEGER DEFAULT 0, shared INTEGER DEFAULT 0, PRIMARY KEY (user, file));
CREATE INDEX marks_by_file ON marks (file);
CREATE TABLE sharing_terms (user INTEGER PRIMARY KEY);
CREATE TABLE file_counts (space, folder, deleted, type, minage, maxage, n,
    PRIMARY KEY (space, folder, deleted, type, minage, maxage));
CREATE TRIGGER count_added AFTER INSERT ON files BEGIN
    INSERT INTO file_counts VALUES (new.space, new.folder, new.deleted, new.type, new.minage, new.maxage, 1)
        ON CONFLICT DO UPDATE SET n = n + 1; END;
CREATE TRIGGER count_changed AFTER UPDATE ON files BEGIN
    INSERT INTO file_counts VALUES (new.space, new.folder, new.deleted, new.type, new.minage, new.maxage, 1),
        (old.space, old.folder, old.deleted, old.type, old.minage, old.maxage, -1)
        ON CONFLICT DO UPDATE SET n = n + excluded.n; END;
CREATE TRIGGER count_removed AFTER DELETE ON files BEGIN
    UPDATE file_counts SET n = n - 1 WHERE (space, folder, deleted, type, minage, maxage) =
        (old.space, old.folder, old.deleted, old.type, old.minage, old.maxage); END;)";

/// Each save counts a version, so that a save made from an older one can be told. A content address serves one reader
/// for one file, as long as the file is theirs to read.
constexpr auto versionSchema = R"(
ALTER TABLE files ADD version INTEGER DEFAULT 1;
CREATE TABLE content_keys (digest TEXT PRIMARY KEY, file INTEGER REFERENCES files ON DELETE CASCADE, user INTEGER,
    expires INTEGER);)";

// ?1 is always the user.
const std::string columns = "SELECT files.*, favorite, stars, users.name AS owner_name, "
                            "datetime(modified, 'unixepoch') AS date";
// The user is compared in the join and not in a WHERE, so that a file without marks of this user
// still gives a row, with nulls for the marks. The primary key of marks allows one row per user
// and file, so no file comes twice.
const std::string tables =
    " FROM files JOIN users ON users.id = owner LEFT JOIN marks ON file = files.id AND user = ?1";
// AND binds tighter than OR: owners reach their files even in the bin, others only unbinned ones
// that lie in the community or carry their shared mark. The outer parentheses let callers append
// conditions.
const std::string readable = "(owner = ?1 OR NOT deleted AND (space = 0 OR shared))";

// A folder without a row in the folders table. Its title is a translation looked up by the key.
struct FixedFolder {
    const char* key;
    // An empty parent puts the folder among the children of ROOT. With "-" it appears below no
    // folder, and folder() reports an empty parent for it.
    const char* parent;
    const char* icon;
    int right;
};
// Comes to 1 + 148 + 40 = 189. The value 2, right::modify, is not in it, so the fixed folders can
// be filled but not renamed, moved or deleted.
constexpr int writable = right::view | right::addFolder | right::addFile;
/// The browser offers no search and no multiple selection in such a folder.
constexpr int cloudItem = 256;
constexpr FixedFolder fixedFolders[] = {{"ROOT", "-", "", right::view | right::below},
                                        {"HOME", "", "mcIconFolderHome", writable},
                                        {"COMMUNITY", "", "mcIconFolderCommunity", writable},
                                        {"LIBRARY", "", "mcIconFolderPackage", right::view},
                                        {"LIBRARY_IMAGE", "LIBRARY", "mcIconImages", writable},
                                        {"LIBRARY_AUDIO", "LIBRARY", "mcIconAudio", writable},
                                        {"LIBRARY_IMPORT", "LIBRARY", "mcIconImport", writable},
                                        {"SHARED", "-", "mcIconShare", right::view},
                                        {"FAVORITE", "-", "mcIconFavoriteOn", right::view},
                                        {"RECENT", "-", "mcIconRecent", right::view},
                                        {"CLOUDSERVICE", "", "mcIconCloud", writable | cloudItem},
                                        {"DELETED", "-", "mcIconTrashCan", right::view},
                                        {"SEARCH", "-", "", right::view}};

/// The key of a folder that a user made is that of its fixed ancestor, a dot and a random part.
std::string locationOf(const std::string& key)
{
    // "HOME.abc" gives "HOME"; a key without a dot comes back whole, since find() then returns
    // npos.
    return key.substr(0, key.find('.'));
}

// Gives the condition for folders that collect files by a property instead of by place. An empty
// result tells list() to select by space and folder. The conditions use ?1 and columns of marks,
// so they need `tables` in the query.
std::string scopeOf(const std::string& key)
{
    for (const auto& [special, condition] : {std::pair{"SHARED", "(shared OR owner = ?1 AND share IS NOT NULL)"},
                                             {"FAVORITE", "favorite"},
                                             {"RECENT", "opened"},
                                             {"SEARCH", "1"}})
        if (key == special)
            return readable + " AND NOT deleted AND " + condition;
    return key == "DELETED" ? "owner = ?1 AND deleted = 1" : "";
}

void checkTitle(const std::string& title)
{
    // size() counts bytes, so a title with characters outside ASCII reaches the limit sooner.
    if (title.empty() || title.size() > 1000)
        throw Refusal(400, "The title is empty or too long.");
}

} // namespace

void FileStore::migrate(Database& database)
{
    // The order matters: later entries alter tables that earlier ones create, such as content_keys
    // from versionSchema.
    database.migrate("files",
                     {firstSchema, "ALTER TABLE files ADD objectives TEXT DEFAULT ''", versionSchema,
                      "ALTER TABLE files ADD saver TEXT DEFAULT ''", "ALTER TABLE content_keys ADD sign_in TEXT"});
}

// The locale is kept by reference and has to outlive the store.
FileStore::FileStore(Services& services, User user, const Locale& locale)
    : _database(services.database), _services(services), _user(std::move(user)), _locale(locale)
{}

Folder FileStore::folder(const std::string& key)
{
    // The part before the dot decides the space: "COMMUNITY" and "COMMUNITY.abc" lie in space 0,
    // other keys in the user's own.
    const bool common = locationOf(key) == "COMMUNITY";
    const std::int64_t space = common ? 0 : _user.id;
    // Set as long as the user has no row in sharing_terms. The bit is added to the other rights
    // and takes none away.
    const int terms =
        common && !_database.first("SELECT 1 FROM sharing_terms WHERE user = ?", {_user.id}) ? right::askTerms : 0;
    for (const auto& fixed : fixedFolders)
        if (key == fixed.key)
            return {key,
                    fixed.parent[0] == '-' ? "" : fixed.parent,
                    translate("files", key, _locale),
                    fixed.icon,
                    fixed.right | terms,
                    space};
    const auto row = _database.first("SELECT * FROM folders WHERE key = ?", {key});
    // The space that follows from the key has to agree with the stored one, which keeps out
    // folders in the trees of other users.
    if (!row || row->integer("space") != space)
        throw Refusal(row ? 403 : 404, "There is no such folder of yours.");
    // In the community a folder made by someone else can be viewed, but not filled or changed.
    return {key,
            row->text("parent"),
            row->text("title"),
            "",
            terms | (row->integer("owner") == _user.id ? writable | right::modify : right::view),
            space};
}

Folder FileStore::require(const std::string& key, int rights)
{
    auto found = folder(key);
    // All requested bits are needed, not just one: ROOT has 1 + 16 + 32 = 49, and 49 & 40 gives
    // 32, so a request for addFile (40) is refused.
    if ((found.right & rights) != rights)
        throw Refusal(403, "You may not do that in this folder.");
    return found;
}

std::vector<Folder> FileStore::path(const std::string& key)
{
    // Climbs from the folder to its location and puts each parent in front. Each step goes through
    // folder(), so one refusal ends the whole path.
    std::vector<Folder> folders{folder(key)};
    while (!folders.front().parent.empty())
        folders.insert(folders.begin(), folder(folders.front().parent));
    return folders;
}

std::vector<Folder> FileStore::children(const Folder& parent)
{
    std::vector<Folder> folders;
    // Fixed folders come first, in the order of their table, then the user-made ones by title.
    for (const auto& fixed : fixedFolders)
        if (fixed.parent == (parent.key == "ROOT" ? "" : parent.key))
            folders.push_back(folder(fixed.key));
    for (const auto& row :
         _database.query("SELECT key FROM folders WHERE space = ? AND parent = ? ORDER BY title COLLATE NOCASE",
                         {parent.space, parent.key}))
        folders.push_back(folder(row.text("key")));
    return folders;
}

std::pair<std::vector<Row>, std::int64_t> FileStore::list(const Listing& listing)
{
    const auto scope = scopeOf(listing.key);
    // The commas around both sides keep type 1 from matching the list "10,9", since ",1," is not
    // in ",10,9,". Ages match when the ranges overlap: a file for 6 to 10 fits a listing for 8 to
    // 12, as 10 >= 8 and 6 <= 12. A file with maxage 0 fits any ages.
    const std::string where = " WHERE " + (scope.empty() ? "space = ?2 AND folder = ?3 AND deleted = 0" : scope) +
                              " AND (?4 = '' OR instr(',' || ?4 || ',', ',' || type || ',')) AND (maxage = 0 OR maxage "
                              ">= ?5 AND minage <= ?6) AND (?7 = '' OR ";
    const std::string matches = listing.byUserName ? "instr(lower(users.name), ?7))" : "instr(words, ?7))";
    // folder() also refuses a key that is not the user's before any file is read.
    Values values{_user.id,       folder(listing.key).space, listing.key, listing.types, listing.minAge,
                  listing.maxAge, lowerCase(listing.keyword)};
    // A plain folder without a keyword is counted from file_counts, which the triggers keep
    // current and which has all the columns that the condition names. It has neither words nor
    // user names, so other listings count the files themselves. The appended "0)" closes the
    // keyword clause, which holds because ?7 is empty.
    const auto count =
        _database.first(scope.empty() && listing.keyword.empty() ? "SELECT sum(n) AS n FROM file_counts" + where + "0)"
                                                                 : "SELECT count(*) AS n" + tables + where + matches,
                        values);
    // The id settles ties, so that files with equal names or dates do not change places between
    // pages.
    const std::string order = listing.order == 1        ? "files.name, files.id"
                              : listing.order == 3      ? "rating DESC, files.id DESC"
                              : listing.key == "RECENT" ? "opened DESC, files.id DESC"
                                                        : "modified DESC, files.id DESC";
    // Added after the count, whose parameters end at ?7. Pages start at 0: with a limit of 20,
    // page 2 skips 40 rows.
    values.insert(values.end(), {listing.limit, listing.limit * listing.page});
    return {_database.query(columns + tables + where + matches + " ORDER BY " + order + " LIMIT ?8 OFFSET ?9", values),
            count->integer("n")}; // NOLINT(bugprone-unchecked-optional-access): a sum or a count gives one row
}

// A file that exists but is not readable gives the same 404 as a missing one.
Row FileStore::file(std::int64_t id)
{
    const auto row = _database.first(columns + tables + " WHERE files.id = ?2 AND " + readable, {_user.id, id});
    if (!row)
        throw Refusal(404, "There is no such file of yours.");
    return *row;
}

// Goes through file() first, so 403 is given only for files that the user may at least read.
Row FileStore::ownFile(std::int64_t id)
{
    auto row = file(id);
    if (row.integer("owner") != _user.id)
        throw Refusal(403, "The file belongs to someone else.");
    return row;
}

std::optional<std::int64_t> FileStore::savedBy(std::string_view saver)
{
    // Files saved without a name store an empty one, which an empty search would match.
    if (saver.empty())
        return {};
    const auto row = _database.first("SELECT id FROM files WHERE owner = ? AND saver = ? AND deleted = 0 "
                                     "ORDER BY modified DESC, id DESC LIMIT 1",
                                     {_user.id, std::string(saver)});
    return row ? std::optional(row->integer("id")) : std::nullopt;
}

std::vector<Row> FileStore::filesIn(const Folder& folder)
{
    return _database.query("SELECT id FROM files WHERE space = ? AND folder = ? AND deleted = 0",
                           {folder.space, folder.key});
}

void FileStore::release(const std::string& blob)
{
    // Copies of a file share their blobs.
    if (!_database.first("SELECT 1 FROM files WHERE content = ?1 OR thumb = ?1", {blob}))
        _services.blobs.remove(blob);
}

// New and existing files share one UPDATE; for id 0 a bare row is inserted first. The folder, the
// type and the media key count only for that insert, and a later save leaves them as stored.
std::int64_t FileStore::save(std::int64_t id, const std::string& folderKey, const FileDetails& details)
{
    checkTitle(details.title);
    if (!id && !details.content && !details.contentFile && details.mediaKey.empty())
        throw Refusal(400, "A new file needs content.");
    Value content, thumb;
    // Collects blobs that may have lost their use: new ones as soon as they are stored, old ones
    // once the row is read. Both outcomes can pass the whole list to release(): after a commit the
    // rows name the new blobs, after a rollback the old ones, and whatever no row names is
    // removed.
    std::vector<std::string> unused;
    try {
        if (details.content)
            content = unused.emplace_back(_services.blobs.put(*details.content));
        else if (details.contentFile)
            content = unused.emplace_back(_services.blobs.adopt(*details.contentFile));
        if (details.thumbnail)
            thumb = unused.emplace_back(_services.blobs.put(*details.thumbnail));
        _database.transaction([&] {
            if (!id)
                id = _database.insert(
                    "INSERT INTO files (owner, space, folder, type, media) VALUES (?, ?, ?, ?, ?)",
                    {_user.id, require(folderKey, right::addFile).space, folderKey, details.type, details.mediaKey});
            const auto old = ownFile(id);
            // A newer version that the same copy stored itself, whose answer it never heard, is not another's work.
            const bool ownLastSave = !details.saver.empty() && old.text("saver") == details.saver;
            // With a base version of 4 and a stored 5 the save is refused, unless the stored saver
            // is this one. A new row starts at 1 and its first save makes it 2.
            if (details.baseVersion && old.integer("version") != *details.baseVersion && !ownLastSave)
                throw Refusal(409, "This lesson was saved elsewhere after this copy was opened.");
            unused.insert(unused.end(), {old.text("content"), old.text("thumb")});
            // The first seven parameters count by position and the rest by number, so a new column
            // must keep both in step. Null content or a null thumbnail leaves the stored one, and
            // origin changes only along with content. Saving also takes a file out of the bin.
            _database.run("UPDATE files SET title = ?, name = ?, description = ?, words = ?, minage = ?, maxage = ?, "
                          "modified = ?, "
                          "deleted = 0, content = IFNULL(?8, content), thumb = IFNULL(?9, thumb), origin = IIF(?8 IS "
                          "NULL, origin, ?10), "
                          "objectives = ?12, saver = ?13, version = version + 1 WHERE id = ?11",
                          {details.title, lowerCase(details.title), details.description,
                           lowerCase(details.title + "\n" + details.description), details.minAge, details.maxAge,
                           currentTime(), content, thumb, _services.origin, id, details.objectives, details.saver});
            // Makes the saved file appear in RECENT.
            mark(id, "opened", currentTime());
        });
    } catch (...) {
        for (const auto& blob : unused)
            release(blob);
        throw;
    }
    for (const auto& blob : unused)
        release(blob);
    return id;
}

std::string FileStore::addFolder(const std::string& parentKey, const std::string& title)
{
    checkTitle(title);
    // Only the location goes into the key: a folder made in "HOME.abc" gets "HOME." and a random
    // part. The nesting is in the parent column alone.
    auto key = locationOf(parentKey) + "." + randomKey(8);
    _database.transaction([&] {
        if (path(parentKey).size() >= maxDepth)
            throw Refusal(400, "The folders are nested too deeply.");
        _database.run("INSERT INTO folders VALUES (?, ?, ?, ?, ?)",
                      {key, require(parentKey, right::addFolder).space, parentKey, _user.id, title});
    });
    return key;
}

void FileStore::renameFolder(const std::string& key, const std::string& title)
{
    checkTitle(title);
    _database.run("UPDATE folders SET title = ? WHERE key = ?", {title, require(key, right::modify).key});
}

// A copy needs only a readable file and becomes the user's own, while a move needs ownership. The
// copy names the same blobs, so no content is stored again.
void FileStore::moveFile(std::int64_t id, const std::string& targetKey, bool copy)
{
    const Values values{_user.id, require(targetKey, right::addFile).space, targetKey,
                        (copy ? file(id) : ownFile(id)).integer("id")};
    // A copy starts with the defaults for the columns left out, such as rating, version and saver.
    // The share value is unique and could not stand in two rows.
    const std::string kept =
        "type, title, name, description, words, minage, maxage, modified, content, thumb, media, origin, objectives";
    _database.run(copy ? "INSERT INTO files (owner, space, folder, " + kept + ") SELECT ?1, ?2, ?3, " + kept +
                             " FROM files WHERE id = ?4"
                       : "UPDATE files SET space = ?2, folder = ?3 WHERE id = ?4",
                  values);
}

void FileStore::moveFolder(const std::string& key, const std::string& targetKey, bool copy)
{
    const auto source = require(key, copy ? right::view : right::modify);
    // The path includes the target itself, so the folder and all below it are refused as targets.
    // Otherwise a copy would find the folder it has just made among the children still to be
    // copied.
    if (std::ranges::count(path(targetKey), key, &Folder::key))
        throw Refusal(400, "A folder cannot go into itself.");
    // Keys begin with the location, so inside one location a new parent is enough and the tree
    // below comes along. Across locations the tree is rebuilt under new keys.
    if (!copy && locationOf(key) == locationOf(targetKey)) {
        _database.run("UPDATE folders SET parent = ? WHERE key = ?", {require(targetKey, right::addFolder).key, key});
        return;
    }
    const auto made = addFolder(targetKey, source.title);
    // children() returns a finished list, so moving its folders away does not disturb the loop.
    for (const auto& child : children(source))
        moveFolder(child.key, made, copy);
    for (const auto& row : filesIn(source))
        moveFile(row.integer("id"), made, copy);
    if (!copy)
        deleteFolder(key);
}

void FileStore::binFile(std::int64_t id, bool binned)
{
    // The folder stays as it is, so a restored file is back where it was.
    _database.run("UPDATE files SET deleted = ? WHERE id = ?", {binned, ownFile(id).integer("id")});
}

void FileStore::deleteFolder(const std::string& key)
{
    const auto doomed = require(key, right::modify);
    for (const auto& child : children(doomed))
        deleteFolder(child.key);
    // Without a condition on deleted, files binned earlier are rehomed as well. Their folder is
    // about to go, and a restored file needs one that exists.
    _database.run("UPDATE files SET deleted = 1, folder = ? WHERE space = ? AND folder = ?",
                  {locationOf(key), doomed.space, key});
    _database.run("DELETE FROM folders WHERE key = ?", {key});
}

// The table holds digests of both keys, and the key itself only leaves as the return value.
// Whether the user may read the file is decided at each use, in contentOf().
std::string FileStore::issueContentKey(std::int64_t id, std::string_view signInKey)
{
    auto key = randomKey();
    _database.run("DELETE FROM content_keys WHERE expires < ?", {currentTime()});
    _database.run("INSERT INTO content_keys (digest, file, user, expires, sign_in) VALUES (?, ?, ?, ?, ?)",
                  {digest(key), id, _user.id, currentTime() + contentKeySeconds, digest(signInKey)});
    return key;
}

// Starts without a user: the key leads to a sign-in, the sign-in to its holder, and file() then
// applies the holder's present rights. A Refusal from there becomes an empty result.
std::optional<Row> FileStore::contentOf(Services& services, std::string_view key)
{
    const auto row = services.database.first(
        "SELECT file, user, sign_in FROM content_keys WHERE digest = ? AND expires >= ?", {digest(key), currentTime()});
    // The address lasts no longer than the sign-in that it was issued to.
    const auto holder = row ? services.accounts->signedInUnder(row->text("sign_in")) : std::nullopt;
    if (!holder || holder->id != row->integer("user"))
        return {};
    try {
        // Its owner still sees a binned lesson, to restore it, but no longer opens it.
        auto file = FileStore(services, *holder, *holder->locale).file(row->integer("file"));
        if (file.integer("deleted"))
            return {};
        return file;
    } catch (const Refusal&) {
        return {};
    }
}

void FileStore::purge(std::int64_t id)
{
    const auto row = ownFile(id);
    // A file outside the bin fails this condition and stays; its row still names the blobs, so
    // release() keeps them too.
    _database.run("DELETE FROM files WHERE id = ? AND deleted", {id});
    release(row.text("content"));
    release(row.text("thumb"));
}

void FileStore::mark(std::int64_t id, const char* column, std::int64_t value)
{
    // A column name cannot be a bound parameter, so it is joined into the text and must be a
    // column of marks. On a conflict only that column changes, and the user's other marks for the
    // file stay.
    const std::string name = column;
    _database.run("INSERT INTO marks (user, file, " + name + ") VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET " + name +
                      " = ?3",
                  {_user.id, id, value});
}

} // namespace vistrel::services
