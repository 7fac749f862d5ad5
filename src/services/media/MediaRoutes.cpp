/*
 * Builds the one Media object that the media routes share and has each route group register its
 * handlers with the router. Every handler added through Media::route owns a share of that object,
 * so it outlives addMediaRoutes for as long as the router keeps a handler. The small helpers turn
 * keys into addresses and bytes into replies, and the access key is made at its first use and then
 * kept in the data folder.
 */
#include "services/media/MediaRoutes.h"

#include "services/media/Media.h"
#include "services/storage/Disk.h"
#include "services/util/Secrets.h"

namespace vistrel::services {
namespace {

std::filesystem::path videoFolderOf(const Options& options)
{
    // A variable that is set but empty counts as unset, so the default folder applies.
    const char* named = std::getenv("VISTREL_VIDEOS");
    return named && *named ? named : options.dataDir / "videos";
}

} // namespace

Media::Media(Services& services)
    : services(services),
      installed(services.shareDir / "media"),
      store(services),
      videos(videoFolderOf(services.options), installed / "videos")
{}

void Media::route(std::string pattern, Reply (*answer)(const Media&, const Request&)) const
{
    services.router.add(std::move(pattern),
                        [self = shared_from_this(), answer](const Request& request) { return answer(*self, request); });
}

const std::string& Media::accessKey() const
{
    // Handlers may ask at the same time, and call_once lets one of them read or make the key while
    // the others wait. If that throws, the flag stays unset and the next call tries again.
    std::call_once(_accessKeyRead, [this] {
        const auto file = services.options.dataDir / "media-access-key";
        _accessKey = readFile(file).value_or("");
        if (_accessKey.empty()) {
            _accessKey = randomKey();
            writeFileDurably(file, _accessKey);
        }
    });
    return _accessKey;
}

void Media::requireAccess(std::string_view key) const
{
    if (digest(key) != digest(accessKey()))
        throw Refusal(403, "You are not signed in.");
}

std::string Media::text(const char* key, const Locale& locale) const
{
    return localized(readInstalledJson(installed / "texts.json").at(key), locale);
}

std::string pictureAddress(const Request& request, std::string_view key, std::string_view size)
{
    return request.address("/image/get?key=") + std::string(key) + (size.empty() ? "" : "&size=") + std::string(size);
}

Reply pictureReply(std::optional<std::string> bytes)
{
    // The type must be read before the bytes are moved into the reply.
    const auto type = pictureType(bytes ? *bytes : std::string_view());
    if (!bytes || type.empty())
        throw HttpError(404, "There is no such picture.");
    auto reply = Reply::bytes(std::move(*bytes), type);
    // A "graphic-N" key hands out an SVG as it is; opened as a page of its own, it then runs no
    // scripts.
    reply.headers["Content-Security-Policy"] = "sandbox";
    return reply;
}

Reply numberedPicture(const Media& media, const Request& request, const std::string& kind, std::optional<PixelSize> box)
{
    // With kind "graphic", the rest "12_thumb.png" gives the key "graphic-12". Without an
    // underscore the whole rest is taken as the number.
    return pictureReply(media.store.picture(kind + "-" + request.rest.substr(0, request.rest.find('_')), box));
}

void addMediaRoutes(Services& services)
{
    // A shared pointer must own the object before any route is added, because Media::route calls
    // shared_from_this.
    const auto media = std::make_shared<Media>(services);
    addPictureAndSoundRoutes(*media);
    addLibraryRoutes(*media);
    addArchiveRoutes(*media);
    addSeasonalRoutes(*media);
    addSchoolTvRoutes(*media);
    addToolCatalogueRoutes(*media);
    addVideoRoutes(*media);
}

} // namespace vistrel::services
