/*
 * Answers the media windows from one installed JSON library: its category menu, the items of a
 * category and a ranked word search. The queries go through content(), which parses the file on
 * first use and then hands out references into that one tree. Item lists are pointers into the
 * same tree, so they hold only as long as the catalogue lives.
 */
#include "services/media/Catalogue.h"

#include "services/storage/Disk.h"
#include "services/util/Text.h"

#include <set>

namespace vistrel::services {
namespace {

Json menuOf(const Json& categories, const Locale& locale)
{
    auto menu = Json::array();
    for (const auto& category : categories) {
        auto& entry = menu.emplace_back();
        entry = {{"id", category.at("id")},
                 {"title", localized(category.at("titles"), locale)},
                 {"children", menuOf(category.at("children"), locale)}};
        if (category.at("icon") != "")
            entry["icon"] = category.at("icon");
    }
    return menu;
}

/// Lower is better: the very title, a word of the title, a tag, a part of the title, a part of a tag.
int rank(const std::string& title, const std::string& tags, const std::string& query)
{
    const auto hasWord = [&](const std::string& text) {
        return (" " + text + " ").find(" " + query + " ") != text.npos;
    };
    // For "cat", the title "cat" gives 0, "black cat" 1, "lion" with the tag "cat" 2,
    // "caterpillar" 3 and a mere tag "cattle" 4. Nothing tests for 4, since search ranks only
    // items that hold the words.
    return title == query ? 0 : hasWord(title) ? 1 : hasWord(tags) ? 2 : holdsWords(title, query) ? 3 : 4;
}

} // namespace

Json readInstalledJson(const std::filesystem::path& file)
{
    const auto text = readFile(file);
    if (!text)
        throw std::runtime_error(file.string() + " is not installed");
    return Json::parse(*text);
}

bool holdsWords(std::string_view text, std::string_view words)
{
    const auto lower = lowerCase(text);
    return std::ranges::all_of(split(lowerCase(replaceAll(words, "+", " ")), ' '),
                               [&](const std::string& word) { return lower.find(word) != lower.npos; });
}

const Json& Catalogue::content() const
{
    // When reading or parsing throws, the flag stays unset, so the next call tries again.
    std::call_once(_loaded, [this] { _content = readInstalledJson(_file); });
    return _content;
}

Json Catalogue::menu(const Locale& locale) const
{
    return menuOf(categories(), locale);
}

Catalogue::Items Catalogue::inCategory(std::int64_t id) const
{
    // The loop compares top-level ids only; the id of a sub-category stays alone in the set and
    // gives just its own items.
    std::set<std::int64_t> wanted{id};
    for (const auto& category : categories())
        if (category.at("id") == id)
            for (const auto& child : category.at("children"))
                wanted.insert(child.at("id").get<std::int64_t>());
    Items found;
    for (const auto& item : items())
        if (wanted.contains(item.at("category").get<std::int64_t>()))
            found.push_back(&item);
    return found;
}

Catalogue::Items Catalogue::search(std::string_view words, const Locale& locale) const
{
    const auto query = lowerCase(trimmed(words));
    if (query.empty())
        return {};
    // A multimap keeps equal keys in the order of insertion, so items of the same rank stay in the
    // order of the file.
    std::multimap<int, const Json*> ranked;
    for (const auto& item : items()) {
        const auto title = lowerCase(localized(item.at("titles"), locale));
        const auto tags = item.contains("tags") ? lowerCase(localized(item.at("tags"), locale)) : "";
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): two short words
        if (holdsWords(title + " " + tags, query))
            ranked.emplace(rank(title, tags, query), &item);
    }
    Items found;
    for (const auto& [_, item] : ranked)
        found.push_back(item);
    return found;
}

} // namespace vistrel::services
