#pragma once

#include "services/Services.h"

namespace vistrel::services {

/// The bits of an item's "right".
namespace right {
constexpr int view = 1, modify = 2, addFolder = 4 | 16 | 128, addFile = 8 | 32, askTerms = 64, below = 16 | 32;
}

/// Files of these types hold a media key in place of content of their own.
constexpr int pictureType = 9, soundType = 10;

struct Folder {
    std::string key;
    /// Empty for a location at the top.
    std::string parent;
    std::string title;
    std::string icon;
    int right = 0;
    /// Whose tree it lies in: the user's id, or 0 for the community.
    std::int64_t space = 0;
};

struct Listing {
    std::string key;
    std::int64_t page = 0;
    std::int64_t limit = 0;
    std::int64_t order = 0;
    std::string keyword;
    bool byUserName = false;
    /// Comma-separated; empty for all.
    std::string types;
    std::int64_t minAge = 0;
    std::int64_t maxAge = 99;
};

struct FileDetails {
    std::string title;
    std::string description;
    std::int64_t type = 1;
    std::int64_t minAge = 0;
    std::int64_t maxAge = 0;
    /// Absent leaves what is stored.
    std::optional<std::string_view> content;
    /// In place of `content`: a file of the data folder, moved into the store.
    std::optional<std::filesystem::path> contentFile;
    std::optional<std::string_view> thumbnail;
    std::string mediaKey;
    /// The ids of its core objectives, joined by commas.
    std::string objectives;
    /// The version that the saved copy was opened as. A save made from one that is no longer the newest is refused
    /// with 409; absent saves over whatever is stored.
    std::optional<std::int64_t> baseVersion;
    /// Names the open copy that saves, so that its save after one of its own whose answer was lost is not stale.
    std::string saver;
};

/// The files and folders as one user may see and change them. What they may not throws a Refusal with 403 or 404.
class FileStore {
public:
    static void migrate(Database& database);
    FileStore(Services& services, User user, const Locale& locale);

    const User& user() const { return _user; }
    Folder folder(const std::string& key);
    /// From the location down to the folder itself.
    std::vector<Folder> path(const std::string& key);
    std::vector<Folder> children(const Folder& parent);
    /// One page of files, and how many there are on all pages.
    std::pair<std::vector<Row>, std::int64_t> list(const Listing& listing);
    Row file(std::int64_t id);
    Row ownFile(std::int64_t id);
    /// The user's newest file, not in the bin, that the named open copy saved last: the lesson that a board ended
    /// before it heard the answer to its save has become. None for an empty name.
    std::optional<std::int64_t> savedBy(std::string_view saver);

    /// Updates the file, or with id 0 adds one to the folder. Returns its id once all is durable.
    std::int64_t save(std::int64_t id, const std::string& folderKey, const FileDetails& details);
    std::string addFolder(const std::string& parentKey, const std::string& title);
    void renameFolder(const std::string& key, const std::string& title);
    void moveFile(std::int64_t id, const std::string& targetKey, bool copy);
    void moveFolder(const std::string& key, const std::string& targetKey, bool copy);
    void binFile(std::int64_t id, bool binned);
    /// Its files go to the bin one by one, from where they return to the location at the top.
    void deleteFolder(const std::string& key);
    void purge(std::int64_t id);
    /// A key for the file's content address, which serves this user while the file is theirs to read and the sign-in
    /// that asked for it holds: a logout or a password change ends it.
    std::string issueContentKey(std::int64_t id, std::string_view signInKey);
    /// The file whose content the key serves, while its holder may still read it.
    static std::optional<Row> contentOf(Services& services, std::string_view key);
    /// Sets the user's "favorite", "stars", "opened" or "shared" for a file.
    void mark(std::int64_t id, const char* column, std::int64_t value);

private:
    Folder require(const std::string& key, int rights);
    std::vector<Row> filesIn(const Folder& folder);
    void release(const std::string& blob);

    Database& _database;
    Services& _services;
    User _user;
    const Locale& _locale;
};

} // namespace vistrel::services
