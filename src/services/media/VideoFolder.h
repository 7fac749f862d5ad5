#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::services {

struct Video {
    /// A PNG of a frame from its first seconds; nothing when the file cannot be decoded.
    std::optional<std::string> still() const;

    /// Eleven characters, as the players expect. It follows from the file's name, so it lasts as long as that does.
    std::string id;
    std::string title;
    /// The sub-folder in which it lies.
    std::string description;
    std::filesystem::path file;
    /// "video/mp4", or "video/webm", which the players cannot use.
    std::string type;
};

/// The MP4 and WebM files in a folder and below it, after those of the installed samples. It is read anew for every
/// question, so new files show at once.
class VideoFolder {
public:
    explicit VideoFolder(std::filesystem::path folder, std::filesystem::path samples = {})
        : _folder(std::move(folder)), _samples(std::move(samples))
    {}

    /// By title. The secret keeps ids from being worked out from file names.
    std::vector<Video> list(std::string_view secret) const;
    const std::filesystem::path& path() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::filesystem::path _samples;
};

} // namespace vistrel::services
