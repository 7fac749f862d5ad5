#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

/// Large contents, each a file that never changes, under a random key of 32 hexadecimal digits. Store the blob first
/// and its key in the database second: a crash in between then loses nothing.
class BlobStore {
public:
    explicit BlobStore(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Returns the new key once the bytes are durable; throws when they cannot be written.
    std::string put(std::string_view bytes);
    /// The same for a file of the data folder that holds the bytes, which is moved into the store.
    std::string adopt(const std::filesystem::path& file);
    /// Keys may come straight from a request: one that is malformed names nothing.
    std::optional<std::string> get(std::string_view key) const;
    std::optional<std::filesystem::path> find(std::string_view key) const;
    void remove(std::string_view key);

private:
    std::filesystem::path pathOf(std::string_view key) const;

    std::filesystem::path _folder;
};

} // namespace vistrel::services
