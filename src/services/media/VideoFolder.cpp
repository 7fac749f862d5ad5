/*
 * Lists the videos below two folders and draws a still of one with a GStreamer pipeline. An id is
 * the start of a digest over the secret and the file's path within its folder. Moving the whole
 * folder therefore keeps the ids, while renaming a file or changing the secret gives new ones.
 */
#include "services/media/VideoFolder.h"

#include "services/process/Workspace.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t idLength = 11;
constexpr std::chrono::seconds timeLimit{20};
/// Films tend to open on black, so each of the first seconds overwrites the picture of the one before.
constexpr auto stillPipeline = "gst-launch-1.0 -q filesrc location=video ! decodebin ! videoconvert ! videorate ! "
                               "video/x-raw,framerate=1/1 ! identity eos-after=5 ! videoconvert ! pngenc ! "
                               "multifilesink location=still.png";

} // namespace

std::optional<std::string> Video::still() const
{
    const Workspace workspace;
    // The pipeline is split at blanks, so it names a fixed link instead of the film's own path,
    // which may hold some. The target is absolute because a relative one would be resolved from
    // the workspace.
    fs::create_symlink(fs::absolute(file), workspace.folder() / "video");
    workspace.run(split(stillPipeline, ' '), timeLimit);
    return workspace.read("still.png");
}

std::vector<Video> VideoFolder::list(std::string_view secret) const
{
    std::vector<Video> videos;
    // The samples must come first: the stable sort below keeps this order for videos with the same
    // title and id.
    for (const auto& folder : {_samples, _folder}) {
        std::error_code failure;
        if (folder.empty())
            continue;
        // Given an error code, a folder that cannot be opened yields no entries instead of an
        // exception.
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, failure)) {
            const auto name = entry.path().lexically_relative(folder);
            const auto ending = lowerCase(name.extension().string());
            const auto type = ending == ".mp4" || ending == ".m4v" ? "video/mp4"
                              : ending == ".webm"                  ? "video/webm"
                                                                   : "";
            // An empty type marks an ending that is not listed.
            if (*type && entry.is_regular_file(failure))
                videos.push_back({.id = digest(std::string(secret) + name.string()).substr(0, idLength),
                                  .title = toUtf8(name.stem().string()),
                                  .description = toUtf8(name.parent_path().string()),
                                  .file = entry.path(),
                                  .type = type});
        }
    }
    // A sample and a file of the same name have one id; the sample is found first.
    std::ranges::stable_sort(videos, {}, [](const Video& video) { return lowerCase(video.title) + video.id; });
    return videos;
}

} // namespace vistrel::services
