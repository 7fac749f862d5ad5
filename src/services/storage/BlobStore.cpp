/*
 * Keeps each blob as a file under a random key, leaving durability to the disk functions and
 * checking keys from callers in find(), which get() and remove() go through.
 */
#include "services/storage/BlobStore.h"

#include "services/storage/Disk.h"
#include "services/util/Secrets.h"

namespace vistrel::services {

constexpr std::size_t keyBytes = 16;

std::string BlobStore::put(std::string_view bytes)
{
    auto key = randomKey(keyBytes);
    writeFileDurably(pathOf(key), bytes);
    return key;
}

std::string BlobStore::adopt(const std::filesystem::path& file)
{
    auto key = randomKey(keyBytes);
    moveFileDurably(file, pathOf(key));
    return key;
}

std::optional<std::string> BlobStore::get(std::string_view key) const
{
    const auto path = find(key);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::filesystem::path> BlobStore::find(std::string_view key) const
{
    // Checked before a path is built, so a key with slashes or dots never reaches pathOf(), which
    // checks nothing itself.
    if (key.size() != 2 * keyBytes || key.find_first_not_of("0123456789abcdef") != key.npos)
        return {};
    auto path = pathOf(key);
    return std::filesystem::exists(path) ? std::optional(path) : std::nullopt;
}

void BlobStore::remove(std::string_view key)
{
    std::error_code ignored;
    if (const auto path = find(key))
        std::filesystem::remove(*path, ignored);
}

std::filesystem::path BlobStore::pathOf(std::string_view key) const
{
    // Key "ab12…" lies at "ab/ab12…", which spreads the blobs over at most 256 folders.
    return _folder / key.substr(0, 2) / key;
}

} // namespace vistrel::services
