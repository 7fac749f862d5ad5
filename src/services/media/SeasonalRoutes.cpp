#include "services/media/Media.h"

#include "services/media/Pictures.h"
#include "services/storage/Disk.h"

#include <algorithm>

namespace vistrel::services {
namespace {

constexpr PixelSize stillBox{320, 180};

/// A clip id: letters, digits and "_" only, so that it names a file of the folder and nothing else.
std::optional<std::string> clipId(std::string_view file, std::string_view ending)
{
    if (!file.ends_with(ending))
        return std::nullopt;
    const auto id = file.substr(0, file.size() - ending.size());
    const bool plain =
        !id.empty() && id.size() < 64 &&
        std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    return plain ? std::optional(std::string(id)) : std::nullopt;
}

/// The drawing of a seasonal clip as a PNG.
Reply still(const Media& media, const Request& request)
{
    const auto id = clipId(request.rest, ".png");
    const auto drawing = id ? readFile(media.installed / "seasonal" / (*id + ".svg")) : std::nullopt;
    const auto picture = drawing ? fitPicture(*drawing, stillBox) : std::nullopt;
    if (!picture)
        throw HttpError(404, "There is no such still.");
    return Reply::bytes(picture->bytes, "image/png");
}

/// A seasonal clip, where the school has put it in the "sinterklaas" folder of its videos.
Reply film(const Media& media, const Request& request)
{
    const auto id = clipId(request.rest, ".mp4");
    const auto file = media.videos.path() / "sinterklaas" / (id ? *id + ".mp4" : std::string());
    if (!id || !std::filesystem::is_regular_file(file))
        throw HttpError(404, "This school has not put that clip in its video folder.");
    return Reply::file(file, "video/mp4");
}

} // namespace

void addSeasonalRoutes(const Media& media)
{
    media.route("/sinterklaas/media/stills/*", still);
    media.route("/sinterklaas/media/videos/*", film);
}

} // namespace vistrel::services
