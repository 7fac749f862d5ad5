/*
 * Serves the films of the school-TV folder as a paged search and as single cards, along with the
 * pictures of the age groups, the newest children's news film and the installed samples. Search
 * and card both start from programmes(), which joins each listed film with its sidecar, and share
 * itemOf for the common fields. No list is kept between requests: the folder and the sidecars are
 * read each time, so a changed file shows at the next request. Films and stills are handed out as
 * addresses of the video routes, by the id of the film.
 */
#include "services/media/Media.h"

#include "services/media/Pictures.h"
#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace vistrel::services {
namespace {

constexpr std::int64_t pageSize = 9;
// Must equal the number of entries in agePictures: init() looks up each group's picture by its
// number less one and would throw for a group without one.
constexpr int ageGroups = 6;
/// The sub-folder of the video folder that holds the school-TV films.
constexpr auto folderName = "schooltv";
/// The picture of each age group, from the youngest up.
constexpr std::array agePictures{"baby", "child", "girl", "boy", "student", "person"};

// The order of the first three members matters, since programmes() fills them by position. The
// others start empty.
struct Programme {
    Video video;
    std::string title;
    /// Short: the name of the episode.
    std::string description;
    Json agegroups = Json::array();
    /// What the programme's card tells of it.
    std::string about;
    std::string publicationDate;
    std::string duration;
};

/// Day, month and year of the file's last change.
std::string fileDate(const std::filesystem::path& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    // A film whose time cannot be read stays in the list, with an empty date.
    if (error)
        return {};
    // The day is that of UTC. East of it, a film changed shortly after local midnight carries the
    // date of the day before.
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::file_clock::to_sys(time));
    const std::chrono::year_month_day date{days};
    char text[16];
    // Two digits each for day and month, four for the year and two hyphens make ten characters,
    // which fit the buffer with their terminator.
    std::snprintf(text, sizeof text, "%02u-%02u-%04d", unsigned(date.day()), unsigned(date.month()), int(date.year()));
    return text;
}

/// The films of the school-TV folder, each with what its sidecar "<film>.json" says of it.
std::vector<Programme> programmes(const Media& media)
{
    std::vector<Programme> found;
    for (auto& video : media.videos.list(media.accessKey())) {
        // The description of a listed video is compared with the folder's name here. The
        // description that users see comes from the sidecar instead.
        if (video.description != folderName || video.type != "video/mp4")
            continue;
        Programme programme{video, video.title, {}};
        // Set first as a fallback, which a "publication_date" in the sidecar replaces.
        programme.publicationDate = fileDate(video.file);
        // A copy, because replace_extension changes the path in place and `video.file` must go on
        // naming the film.
        auto sidecar = video.file;
        if (const auto text = readFile(sidecar.replace_extension(".json"))) {
            // With the last argument false, broken JSON gives a discarded value instead of an
            // exception. That is no object, so the film keeps its title and date from the file.
            const auto about = Json::parse(*text, nullptr, false);
            if (about.is_object()) {
                programme.title = about.value("title", programme.title);
                programme.description = about.value("description", std::string());
                programme.about = about.value("about", std::string());
                programme.publicationDate = about.value("publication_date", programme.publicationDate);
                programme.duration = about.value("duration", std::string());
                // Other entries are dropped one by one: [0, 3, "4", 9] leaves [3].
                for (const auto& group : about.value("agegroups", Json::array()))
                    if (group.is_number_integer() && group.get<int>() >= 1 && group.get<int>() <= ageGroups)
                        programme.agegroups.push_back(group);
            }
        }
        found.push_back(std::move(programme));
    }
    return found;
}

Reply init(const Media&, const Request& request)
{
    auto groups = Json::array();
    // The oldest group comes first: 6 with "person.png", down to 1 with "baby.png".
    for (int group = ageGroups; group >= 1; --group)
        groups.push_back({{"agegroup", group},
                          {"image", request.address("/toolschooltv/picture/") + agePictures.at(group - 1) + ".png"}});
    return Reply::success(groups);
}

Json itemOf(const Request& request, const Programme& programme)
{
    return {{"id", programme.video.id},
            {"url", request.address("/video/stream?id=" + programme.video.id)},
            {"title", programme.title},
            {"description", programme.description},
            {"thumb", request.address("/video/still?id=" + programme.video.id)},
            {"agegroups", programme.agegroups}};
}

Reply search(const Media& media, const Request& request)
{
    const auto group = request.integer("agegroup");
    auto found = programmes(media);
    std::erase_if(found, [&](const Programme& programme) {
        // A group of 0 or less means all programmes. One without age groups is found only that
        // way.
        const bool inGroup = group <= 0 || std::ranges::count(programme.agegroups, Json(group)) > 0;
        // The query looks at the title and the short description; the longer text of the card is
        // not searched.
        return !inGroup || !holdsWords(programme.title + " " + programme.description, request.field("query"));
    });
    const auto count = std::int64_t(found.size());
    // Rounds up: 19 films give (19 + 8) / 9 = 3 pages, and none give 0.
    const auto pages = (count + pageSize - 1) / pageSize;
    // Pages count from 0. With 19 films page 2 starts at 18 and holds one film, while page 3 and
    // anything above start at 27 and give an empty list. Clamping before the multiplication keeps
    // a huge page number from overflowing.
    const auto first = std::clamp<std::int64_t>(request.integer("page"), 0, pages) * pageSize;
    auto items = Json::array();
    for (auto i = first; i < std::min(first + pageSize, count); ++i)
        items.push_back(itemOf(request, found[std::size_t(i)]));
    return Reply::success({{"items", items}, {"total_pages", pages}});
}

/// One programme by its id, for the card that shows it: the search's item with what the card tells of it.
Reply item(const Media& media, const Request& request)
{
    for (const auto& programme : programmes(media)) {
        // Ids come from the same listing as in the search, so an id from a result finds its film
        // here while the listing still has it.
        if (programme.video.id != request.field("id"))
            continue;
        auto found = itemOf(request, programme);
        // The card shows the longer text in the field where the search has the short one, and
        // falls back to the short one.
        found["description"] = programme.about.empty() ? programme.description : programme.about;
        found["publication_date"] = programme.publicationDate;
        // Left out altogether when the sidecar gives none, so the program never gets an empty
        // duration.
        if (!programme.duration.empty())
            found["duration"] = programme.duration;
        return Reply::success(found);
    }
    return Reply::refusal(404, "There is no such programme.");
}

/// The picture of an age group, drawn from the installed emoji.
Reply picture(const Media& media, const Request& request)
{
    // The ending is ignored: "girl.png" gives "girl".
    const auto name = request.rest.substr(0, request.rest.find('.'));
    // Only the six known names go on, so the request cannot name another file of the folder.
    if (std::ranges::find(agePictures, name) == agePictures.end())
        throw HttpError(404, "There is no such picture.");
    const auto drawing = readFile(media.installed / "schooltv" / (name + ".svg"));
    // Drawn anew for each request, as this does not pass through the store's cache.
    const auto fitted = drawing ? fitPicture(*drawing, thumbnailBox) : std::nullopt;
    if (!fitted)
        throw HttpError(404, "There is no such picture.");
    return Reply::bytes(fitted->bytes, "image/png");
}

/// The newest edition of a kind of children's news: the latest film of the folder "jeugdjournaal/<type>" of the videos.
Reply newsEdition(const Media& media, const Request& request)
{
    // One programme is served, and only its newest edition.
    const std::string& app = request.field("app");
    const std::string& date = request.field("date");
    // Either field may be left empty and then stands for the one value that is served.
    if ((!app.empty() && app != "Jeugdjournaal") || (!date.empty() && date != "latest"))
        return Reply::refusal(404, "There is no such programme or edition.");
    // The requested type is just compared with the folders of listed films; no path is opened with
    // it.
    const auto folder = std::string("jeugdjournaal/") + request.field("type");
    std::optional<Video> newest;
    std::filesystem::file_time_type newestTime;
    for (auto& video : media.videos.list(media.accessKey())) {
        std::error_code error;
        const auto time = std::filesystem::last_write_time(video.file, error);
        // A film whose time cannot be read is passed over. `newestTime` has no meaning until a
        // first film is taken, so `newest` is tested before it. Of two films with the same time
        // the one listed first stays.
        if (video.description == folder && video.type == "video/mp4" && !error && (!newest || time > newestTime)) {
            newestTime = time;
            // The move comes last in the turn, since the video's fields are read above it.
            newest = std::move(video);
        }
    }
    // An unknown type ends here too, because no film matches its folder.
    if (!newest)
        return Reply::refusal(404, "This school has no edition of that kind in its video folder.");
    const auto stream = request.address("/video/stream?id=" + newest->id);
    return Reply::success({{"id", newest->id},
                           {"title", newest->title},
                           {"stream", stream},
                           {"url", stream},
                           {"thumb", request.address("/video/still?id=" + newest->id)}});
}

/// A film of the installed samples by its path below their folder, which the configuration files may name.
Reply sample(const Media& media, const Request& request)
{
    const auto parts = split(request.rest, '/');
    const bool plain = !parts.empty() && parts.size() <= 2 && request.rest.ends_with(".mp4") &&
                       std::ranges::none_of(parts, [](const std::string& part) {
                           return part.starts_with('.') || part.find('\\') != std::string::npos;
                       });
    const auto file = media.installed / "videos" / std::filesystem::path(request.rest);
    // A name that is not allowed and a file that does not exist get the same answer, and the disk
    // is asked only about an allowed name.
    if (!plain || !std::filesystem::is_regular_file(file))
        throw HttpError(404, "There is no such sample.");
    return Reply::file(file, "video/mp4");
}

} // namespace

// The two patterns that end in "*" belong to the handlers that read `request.rest`; the others
// take what they need from the fields.
void addSchoolTvRoutes(const Media& media)
{
    media.route("/toolschooltv/init", init);
    media.route("/toolschooltv/search", search);
    media.route("/toolschooltv/picture/*", picture);
    media.route("/data/toolschooltv/item", item);
    media.route("/video/sample/*", sample);
    media.route("/tooljeugdjournaal/get", newsEdition);
}

} // namespace vistrel::services
