#include "services/media/Media.h"

#include "services/storage/Disk.h"
#include "services/util/JsonDepth.h"
#include "services/util/Text.h"

#include <algorithm>
#include <iostream>

namespace vistrel::services {
namespace {

constexpr std::size_t maxWords = 40;
/// Of the records of a list, what is sent: more than the board shows.
constexpr std::size_t maxRecords = 500;
/// Of the school's own lists, what is read: a file of many thousand records, far short of what would hold up its
/// request. Its records nest a level or two.
constexpr std::uintmax_t maxListsFile = std::uintmax_t{16} << 20;
constexpr std::size_t maxListsDepth = 32;
constexpr auto table = "illustrations";
/// The request fields that select records; the others shape the request.
constexpr std::array selectors{"method_id", "book_id", "page_nr", "link_id", "table_name", "word_id"};

std::string text(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// What a record says to match a query by.
std::string wordsOf(const Json& record)
{
    for (const char* name : {"value", "word", "clipalias"})
        if (const auto found = record.find(name); found != record.end())
            return text(*found);
    return {};
}

/// The school's own lists: "DIR/clips.json" maps each request type to its records, which carry the fields that the
/// requests select by.
Json schoolLists(const Media& media, const Request& request)
{
    const auto path = media.services.options.dataDir / "clips.json";
    std::error_code failed;
    if (std::filesystem::file_size(path, failed) > maxListsFile || failed) {
        std::cerr << "vistrel-services: " + path.string() +
                         " is larger than 16 MiB or cannot be read; its lists are left out\n";
        return Json::array();
    }
    const auto file = readFile(path);
    const auto lists = file && nestsAtMost(*file, maxListsDepth) ? Json::parse(*file, nullptr, false) : Json();
    const auto& type = request.field("requesttype");
    if (!lists.is_object() || !lists.contains(type) || !lists.at(type).is_array())
        return Json::array();
    auto results = Json::array();
    for (const auto& record : lists.at(type)) {
        if (!record.is_object())
            continue;
        const bool selected = std::ranges::all_of(selectors, [&](const char* name) {
            return !request.has(name) || (record.contains(name) && text(record.at(name)) == request.field(name));
        });
        const auto words = wordsOf(record);
        if (selected && (!request.has("query") || holdsWords(words, request.field("query"))))
            results.push_back(record);
        if (results.size() == maxRecords)
            break;
    }
    return results;
}

/// The films of the video folder as the clips of a word.
Json films(const Media& media, const Request& request, const std::string& word)
{
    auto clips = Json::array();
    for (const auto& video : media.videos.list(media.accessKey())) {
        if (video.type != "video/mp4")
            continue;
        if (clips.size() == maxRecords)
            break;
        clips.push_back({{"productname", video.title},
                         {"clipalias", word},
                         {"clipgroup", "Film"},
                         {"clipimage", request.address("/video/still?id=" + video.id)},
                         {"clipname", video.title},
                         {"clippath", request.address("/video/stream?id=" + video.id)}});
    }
    return clips;
}

/// Where a school has no lists of its own: one method whose books are the illustration library's categories, whose
/// pages are their sub-categories and whose words are the pictures' names, every word linked to the films.
Json sampleLists(const Media& media, const Request& request)
{
    const auto& type = request.field("requesttype");
    // The clip service is a Dutch one, and its requests name no locale.
    const auto& locale = request.has("locale") ? *request.locale : *findLocale("nl_NL");
    const auto& books = media.illustrations.categories();
    auto results = Json::array();
    if (type == "methodes")
        results.push_back({{"title", media.text("clipMethod", locale)}, {"method_id", 1}});
    if (type == "methodeboeken")
        for (const auto& book : books)
            results.push_back({{"title", localized(book.at("titles"), locale)}, {"book_id", book.at("id")}});
    const auto bookId = request.integer("book_id");
    const auto book = std::ranges::find_if(books, [&](const Json& entry) { return entry.at("id") == bookId; });
    if (type == "methodepaginas" && book != books.end())
        for (std::size_t page = 1; page <= book->at("children").size(); ++page)
            results.push_back({{"page_nr", page}, {"book_id", bookId}});
    const auto pageNr = std::size_t(request.integer("page_nr"));
    if (type == "methodewoorden" && book != books.end() && pageNr >= 1 && pageNr <= book->at("children").size()) {
        const auto category = book->at("children").at(pageNr - 1).at("id").get<std::int64_t>();
        for (const auto* item : media.illustrations.inCategory(category))
            if (results.size() < maxWords)
                results.push_back({{"word", localized(item->at("titles"), locale)},
                                   {"link_id", item->at("id")},
                                   {"table_name", table},
                                   {"word_id", item->at("id")}});
    }
    if (type == "woorden")
        for (const auto* item : media.illustrations.search(request.field("query"), locale))
            if (results.size() < maxWords)
                results.push_back({{"value", localized(item->at("titles"), locale)}});
    if (type == "fragmenten")
        results = films(media, request, request.field("query"));
    if (type == "methodelinks") {
        const auto& items = media.illustrations.items();
        const auto word = std::ranges::find_if(
            items, [&](const Json& item) { return text(item.at("id")) == request.field("word_id"); });
        results = films(media, request, word == items.end() ? std::string() : localized(word->at("titles"), locale));
    }
    return results;
}

} // namespace

Reply clipLists(const Media& media, const Request& request)
{
    const bool own = std::filesystem::is_regular_file(media.services.options.dataDir / "clips.json");
    return Reply::json({{"type", request.field("requesttype")},
                        {"results", own ? schoolLists(media, request) : sampleLists(media, request)}});
}

} // namespace vistrel::services
