/*
 * Makes file changes survive a crash by syncing contents before a rename and the folder after it.
 * Writes go to a temporary name beside the target, and removeUnfinishedWrites() recognises such
 * names later. System calls report failure through check() as std::system_error, which
 * isDiskFull() can then interpret.
 */
#include "services/storage/Disk.h"

#include "services/util/Secrets.h"

#include <SQLiteCpp/Exception.h>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

void check(bool ok, const char* action)
{
    // Reads errno, so nothing that may change it can come between the system call and this check.
    if (!ok)
        throw std::system_error(errno, std::generic_category(), action);
}

class Descriptor {
public:
    // The mode counts just when a file is created: its owner alone may read it. O_CLOEXEC keeps
    // the descriptor from programs started later.
    Descriptor(const fs::path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0600))
    {
        check(_fd >= 0, "open");
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { ::close(_fd); }

    void write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const auto written = ::write(_fd, bytes.data(), bytes.size());
            check(written >= 0 || errno == EINTR, "write");
            // A write may take part of the bytes: after 4 of 10, the next round offers 6. An
            // interrupted one returns -1, removes nothing and is tried again.
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }
    void sync() const { check(::fsync(_fd) == 0, "sync"); }

private:
    int _fd;
};

constexpr auto unfinished = ".part";

bool isUnfinishedWrite(const fs::path& path)
{
    const auto name = path.filename().string();
    const auto stem =
        std::string_view(name).substr(0, name.size() - std::min(name.size(), std::string_view(unfinished).size()));
    // "3fa9.part" matches; "notes.part" and a bare ".part" do not, so other files with this ending
    // are kept unless their stem is all hexadecimal digits.
    return name.ends_with(unfinished) && !stem.empty() && stem.find_first_not_of("0123456789abcdef") == stem.npos;
}

void makeFolderDurably(const fs::path& folder)
{
    if (fs::exists(folder))
        return;
    // Parents come first. Each new folder's entry is synced in its parent, or a power cut could
    // lose the folder with the files in it.
    makeFolderDurably(folder.parent_path());
    fs::create_directory(folder);
    Descriptor(folder.parent_path(), O_RDONLY).sync();
}

} // namespace

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return {};
    std::string bytes(size, '\0');
    // An empty file gives an empty text; one that is missing or has shrunk since its size was
    // taken gives nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return {};
    return bytes;
}

void writeFileDurably(const fs::path& path, std::string_view bytes)
{
    const auto folder = fs::absolute(path).parent_path();
    makeFolderDurably(folder);
    // In the target's own folder, so the rename stays within one file system and replaces the old
    // file in one step.
    const auto temporary = folder / (randomKey() + unfinished);
    try {
        const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        file.write(bytes);
        // Before the rename, or a crash could leave the final name on incomplete contents.
        file.sync();
        fs::rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    Descriptor(folder, O_RDONLY).sync();
}

void moveFileDurably(const fs::path& from, const fs::path& to)
{
    // The file may have been written without a sync, so its contents are made durable before it
    // gets its final name.
    Descriptor(from, O_RDONLY).sync();
    const auto folder = fs::absolute(to).parent_path();
    makeFolderDurably(folder);
    fs::rename(from, to);
    Descriptor(folder, O_RDONLY).sync();
}

void removeUnfinishedWrites(const fs::path& folder)
{
    std::error_code error;
    // Collected first and removed afterwards, so that the walk does not run over folders that are
    // changing.
    std::vector<fs::path> leftovers;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error) && isUnfinishedWrite(entry->path()))
            leftovers.push_back(entry->path());
    for (const auto& path : leftovers)
        fs::remove(path, error);
}

bool isDiskFull(const std::exception& failure)
{
    // Also catches std::filesystem's errors, which derive from std::system_error.
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return system->code() == std::errc::no_space_on_device || system->code().value() == EDQUOT;
    if (const auto* database = dynamic_cast<const SQLite::Exception*>(&failure))
        return database->getErrorCode() == SQLITE_FULL;
    return false;
}

} // namespace vistrel::services
