/*
 * Offers the films of the video folder to the program and its players: search, stills, streams and
 * the players' video information. A request that needs videos lists the folder anew, with the
 * access key as the secret behind the ids, so an id holds only as long as that key does. configure
 * gives the program the search and page addresses with the key already in them, and resultPage
 * demands it back before it searches. The stills and streams are then asked for by id.
 */
#include "services/media/Media.h"

#include "services/util/Text.h"

#include <algorithm>
#include <array>

namespace vistrel::services {
namespace {

constexpr std::int64_t pageSize = 24;
constexpr std::size_t exampleCount = 3;
/// The illustration "clapper-board", for a video that gives no picture.
constexpr auto noStillKey = "illustration-1075804993";
/// The folders of the Dutch broadcasters' players, whose films are in Dutch.
constexpr std::array<std::string_view, 3> broadcasterFolders{"schooltv", "jeugdjournaal", "sinterklaas"};

/// Whether the film may stand among the examples of the video search for a teacher of that locale. A film tells no
/// language of its own, so those of the broadcasters are left to the Dutch boards that offer their players.
bool examplesFor(const Video& video, const Locale& locale)
{
    // Only the outermost folder counts: "schooltv/nature" gives "schooltv". Without a slash, find
    // returns npos and the whole description is taken.
    const std::string_view folder = std::string_view(video.description).substr(0, video.description.find('/'));
    return locale.code.starts_with("nl_") || std::ranges::find(broadcasterFolders, folder) == broadcasterFolders.end();
}

// Where two videos share an id the first in the list wins, which is the installed sample. The
// video is copied out, since the list lives only as long as the loop.
std::optional<Video> findVideo(const Media& media, const std::string& id)
{
    for (auto& video : media.videos.list(media.accessKey()))
        if (video.id == id)
            return video;
    return std::nullopt;
}

// For routes that answer with a picture or a film, where an unknown id has to be a 404. videoInfo
// reports the failure in its body instead.
Video requireVideo(const Media& media, const std::string& id)
{
    if (auto video = findVideo(media, id))
        return *video;
    throw HttpError(404, "There is no such video.");
}

std::string stillAddress(const Request& request, const Video& video)
{
    return request.address("/video/still?id=" + video.id);
}

Reply resultPage(const Media& media, const Request& request, const std::string& words, std::int64_t offset)
{
    media.requireAccess(request.field("access"));
    auto videos = media.videos.list(media.accessKey());
    // The folder's name is searched along with the title, so the name of a sub-folder finds the
    // films in it.
    std::erase_if(videos,
                  [&](const Video& video) { return !holdsWords(video.description + " " + video.title, words); });
    const auto count = std::int64_t(videos.size());
    // The offset may come from a token, so it can be negative or lie past the end, for instance
    // when films have been removed since. Past the end the page is empty but still points back.
    offset = std::clamp<std::int64_t>(offset, 0, count);

    Json result{{"items", Json::array()}};
    for (auto i = offset; i < std::min(offset + pageSize, count); ++i)
        result["items"].push_back({{"id", videos[i].id},
                                   {"title", videos[i].title},
                                   {"description", videos[i].description},
                                   {"thumb_small", stillAddress(request, videos[i])},
                                   {"thumb_large", stillAddress(request, videos[i])}});
    // The program sends a token without the words, and appends it to an address as it stands.
    const auto token = [&](std::int64_t start) { return std::to_string(start) + "." + percentEncode(words); };
    // With 50 films and offset 24, the page holds 24 to 47, the previous one starts at 0 and the
    // next at 48. An offset of 10 also leads back to 0, not to -14.
    if (offset > 0)
        result["prev_page_token"] = token(std::max<std::int64_t>(offset - pageSize, 0));
    if (offset + pageSize < count)
        result["next_page_token"] = token(offset + pageSize);
    return Reply::success(result);
}

Reply laterPage(const Media& media, const Request& request)
{
    const auto& token = request.field("token");
    // Only the first dot divides, so the words may hold dots themselves. Without a dot, npos + 1
    // wraps to 0: the whole token is taken as the words, and its offset is 0 unless it is a
    // number.
    const auto dot = token.find('.');
    return resultPage(media, request, token.substr(dot + 1), toInteger(token.substr(0, dot)).value_or(0));
}

/// The variables from which the players take a video's stream address.
Json videoInfo(const Media& media, const Request& request, const std::string& id)
{
    const auto video = findVideo(media, id);
    if (!video)
        return {{"status", "fail"}, {"errorcode", "100"}, {"reason", "This video is unavailable."}};
    // The stream map is a form of its own within a value, so its parts are encoded here.
    // videoInfoAsForm encodes the whole value once more, and a reader has to decode twice to get
    // the address.
    return {{"status", "ok"},
            {"title", video->title},
            {"thumbnail_url", stillAddress(request, *video)},
            {"url_encoded_fmt_stream_map", "type=" + percentEncode(video->type) + "&quality=hd720&url=" +
                                               percentEncode(request.address("/video/stream?id=" + id))}};
}

Reply videoInfoAsForm(const Media& media, const Request& request)
{
    const auto info = videoInfo(media, request, request.field("video_id"));
    std::string form;
    // get throws on anything but a string, so whatever is added to videoInfo must be a string too.
    for (const auto& [name, value] : info.items())
        form += (form.empty() ? "" : "&") + name + "=" + percentEncode(value.get<std::string>());
    return Reply::bytes(form, "application/x-www-form-urlencoded");
}

Reply still(const Media& media, const std::string& id)
{
    const auto video = requireVideo(media, id);
    return pictureReply(media.store.cached(video.file, "still", [&] {
        // A film that yields no frame is passed on as empty bytes; when fitPicture returns
        // nothing, the illustration takes the still's place.
        const auto picture = fitPicture(video.still().value_or(""), largeThumbnailBox);
        return picture ? picture->bytes : media.store.picture(noStillKey, largeThumbnailBox);
    }));
}

void configure(const Media& media, Json& configuration, const Request& request)
{
    // This address and the next end in an open parameter, to which the program appends the words
    // or the token.
    configuration["SEARCH"]["YOUTUBE"] = request.address("/video/search?access=" + media.accessKey() + "&q=");
    configuration["ITEMS"]["YOUTUBE"] = request.address("/video/page?access=" + media.accessKey() + "&token=");
    // The players ask the video site's own paths, which this service answers too.
    configuration["VIDEOSITE"]["BASE"] = request.address("/");
    configuration["VIDEOSITE"]["THUMBNAILS"] = request.address("/");
    auto& info = configuration["VIDEO"];
    info["about"] = media.text("videoAbout", *request.locale);
    // The folder's path is escaped as well, since it may hold characters that mean something in
    // markup.
    info["aboutDescription"] =
        escapeMarkup(media.text("videoDescription", *request.locale) + " " + media.videos.path().string());
    auto& examples = info["VIDEOS"] = Json::array();
    // The list is sorted by title, so the examples are the first three suitable films in that
    // order.
    for (const auto& video : media.videos.list(media.accessKey()))
        if (examples.size() < exampleCount && examplesFor(video, *request.locale))
            examples.push_back(
                {{"id", video.id}, {"url", video.id}, {"title", video.title}, {"thumb", stillAddress(request, video)}});
}

} // namespace

void addVideoRoutes(const Media& media)
{
    media.route("/video/search", [](const Media& media, const Request& request) {
        return resultPage(media, request, request.field("q"), 0);
    });
    media.route("/video/page", laterPage);
    media.route("/video/still",
                [](const Media& media, const Request& request) { return still(media, request.field("id")); });
    // The id is the part before the first slash; the picture name after it is ignored, so each
    // name gives the same still.
    media.route("/vi/*", [](const Media& media, const Request& request) {
        return still(media, request.rest.substr(0, request.rest.find('/')));
    });
    media.route("/video/stream", [](const Media& media, const Request& request) {
        const auto video = requireVideo(media, request.field("id"));
        return Reply::file(video.file, video.type);
    });
    media.route("/get_video_info", videoInfoAsForm);
    media.route("/data/youtube/videoinfo", [](const Media& media, const Request& request) {
        return Reply::success(videoInfo(media, request, request.field("id")));
    });
    // The callback keeps a reference, so media must live as long as the configuration callbacks
    // do.
    media.services.serverConfiguration.push_back(
        [&media](Json& configuration, const Request& request) { configure(media, configuration, request); });
}

} // namespace vistrel::services
