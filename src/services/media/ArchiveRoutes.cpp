#include "services/media/Media.h"

#include "services/media/WebFetch.h"
#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <algorithm>

namespace vistrel::services {
namespace {

constexpr std::size_t pageSize = 24, maxHints = 12;
constexpr auto thumbnailEnding = "_thumb.jpg";
/// The accounts of the archive of libraries and record offices, as the chooser lists them.
constexpr std::array commonsAccounts{"12403504@N02", "31575009@N05", "14456531@N07", "54403180@N04", "47290943@N03"};

struct Picture {
    std::string account;
    std::string name;
    std::string title;
    std::string words;
};

/// Letters, digits, "@", "-" and "_": an account or picture name can never leave its folder.
bool isPlainName(std::string_view name)
{
    return !name.empty() && name.size() < 100 &&
           std::ranges::all_of(
               name,
               [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '@' || c == '-' || c == '_'; });
}

std::vector<std::filesystem::path> roots(const Media& media)
{
    return {media.installed / "archives", media.services.options.dataDir / "archives"};
}

/// The pictures of one account: the installed samples, then the school's own. A picture "x.jpg" has its thumbnail
/// "x_thumb.jpg" beside it, and may have "x.json" with "title" and "words".
std::vector<Picture> picturesOf(const Media& media, const std::string& account)
{
    std::vector<Picture> pictures;
    for (const auto& root : roots(media)) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(root / account, error))
            files.push_back(entry.path());
        std::ranges::sort(files);
        for (const auto& file : files) {
            const auto name = file.stem().string();
            if (file.extension() != ".jpg" || name.ends_with("_thumb") || !isPlainName(name))
                continue;
            Picture picture{account, name, replaceAll(name, "-", " "), {}};
            if (const auto sidecar = readFile(file.parent_path() / (name + ".json"))) {
                const auto about = Json::parse(*sidecar, nullptr, false);
                if (about.is_object()) {
                    picture.title = about.value("title", picture.title);
                    picture.words = about.value("words", std::string());
                }
            }
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

std::vector<std::string> accountsOf(const Request& request)
{
    const auto& archive = request.field("archive");
    if (archive == "rijksmuseum")
        return {"rijksmuseum"};
    const auto& id = request.field("ID");
    if (archive == "commons" && id.empty())
        return {commonsAccounts.begin(), commonsAccounts.end()};
    if (!isPlainName(id))
        throw HttpError(404, "There is no such archive.");
    return {id};
}

std::string pictureAddress(const Request& request, const Picture& picture, bool thumbnail)
{
    return request.address("/archives/" + picture.account + "/" + picture.name +
                           (thumbnail ? thumbnailEnding : ".jpg"));
}

Reply search(const Media& media, const Request& request)
{
    std::vector<Picture> found;
    for (const auto& account : accountsOf(request))
        for (auto& picture : picturesOf(media, account))
            if (holdsWords(picture.title + " " + picture.words, request.field("q")))
                found.push_back(std::move(picture));
    const auto pages = (found.size() + pageSize - 1) / pageSize;
    const auto page = std::size_t(std::clamp<std::int64_t>(request.integer("pageID"), 0, std::int64_t(pages)));
    const bool ownThumbnails = request.field("archive") == "rijksmuseum";
    auto items = Json::array();
    for (auto i = page * pageSize; i < std::min(found.size(), (page + 1) * pageSize); ++i)
        items.push_back({{"title", found[i].title},
                         {ownThumbnails ? "thumb" : "preview", pictureAddress(request, found[i], true)},
                         {"url", pictureAddress(request, found[i], false)}});
    // The image window's archive tabs read the count each in their own way: the sky archive's compares it with the
    // number of the page after the shown one, the others' with the shown page's own index. Each gets the count at
    // which its next-page button is on only where another page of pictures follows.
    const bool countsFromZero = request.field("archive") != "nasa";
    const auto count = countsFromZero && pages > 0 ? pages - 1 : pages;
    return Reply::json({{"pageCount", count}, {ownThumbnails ? "results" : "objects", items}});
}

Reply hints(const Media& media, const Request& request)
{
    // Titles that begin with the typed text come first, then those with a word that begins with it, then the others:
    // "or" offers Orion before Canis Major, and keeps it within the list however many titles hold the letters.
    const auto typed = lowerCase(trimmed(request.field("q")));
    const auto rank = [&typed](const std::string& title) {
        const auto lower = lowerCase(title);
        if (lower.starts_with(typed))
            return 0;
        return lower.find(" " + typed) != std::string::npos ? 1 : 2;
    };
    std::vector<std::pair<int, std::string>> found;
    for (const auto& account : accountsOf(request))
        for (const auto& picture : picturesOf(media, account))
            if (holdsWords(picture.title, request.field("q")))
                found.emplace_back(rank(picture.title), picture.title);
    std::ranges::stable_sort(found, {}, &std::pair<int, std::string>::first);
    auto keywords = Json::array();
    for (const auto& [order, title] : found)
        if (keywords.size() < maxHints)
            keywords.push_back(title);
    return Reply::json({{"Keywords", keywords}});
}

/// A picture file of an archive, by account and name.
std::optional<std::filesystem::path> archiveFile(const Media& media, std::string_view path)
{
    const auto parts = split(path, '/');
    if (parts.size() != 2 || !isPlainName(parts[0]) || !parts[1].ends_with(".jpg") ||
        !isPlainName(parts[1].substr(0, parts[1].size() - 4)))
        return std::nullopt;
    auto candidates = roots(media);
    std::ranges::reverse(candidates);
    for (const auto& root : candidates)
        if (std::filesystem::is_regular_file(root / parts[0] / parts[1]))
            return root / parts[0] / parts[1];
    return std::nullopt;
}

Reply archivePicture(const Media& media, const Request& request)
{
    if (const auto file = archiveFile(media, request.rest))
        return Reply::file(*file, "image/jpeg");
    throw HttpError(404, "There is no such picture.");
}

} // namespace

Reply archiveQuery(const Media& media, const Request& request)
{
    return request.field("type") == "hints" ? hints(media, request) : search(media, request);
}

std::optional<std::filesystem::path> ownArchivePicture(const Media& media, const Request& request,
                                                       std::string_view address)
{
    // Any port will do, since a document may hold the address of an earlier run.
    const auto parsed = WebAddress::parse(address), own = WebAddress::parse(request.origin);
    if (!parsed || !((own && parsed->host == own->host) || parsed->host == "127.0.0.1" || parsed->host == "localhost"))
        return std::nullopt;
    const auto inner = Request::parse("GET", parsed->target);
    constexpr std::string_view prefix = "/archives/";
    if (!inner.path.starts_with(prefix))
        return std::nullopt;
    return archiveFile(media, std::string_view(inner.path).substr(prefix.size()));
}

Reply itemPicture(const Media& media, const Request& request)
{
    // The address comes from a reply: only our own pictures are fetched, never one of another host.
    const auto& address = request.field("q");
    if (const auto file = ownArchivePicture(media, request, address))
        return Reply::file(*file, "image/jpeg");
    // The still of one of our own films.
    const auto parsed = WebAddress::parse(address), own = WebAddress::parse(request.origin);
    if (parsed && own && parsed->origin() == own->origin() &&
        Request::parse("GET", parsed->target).path == "/video/still")
        return Reply::redirect(address);
    throw HttpError(403, "Only the pictures of these services are shown.");
}

void addArchiveRoutes(const Media& media)
{
    media.route("/archives/*", archivePicture);
}

} // namespace vistrel::services
