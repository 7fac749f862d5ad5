/*
 * Turns one fixed set of numbered runs of goals into JSON, either as a whole tree or as a flat
 * selection by id. Both ways go through the same helper, which fills in the texts for the caller's
 * locale, so a goal looks alike in either. Nothing is kept between calls.
 */
#include "services/files/CoreObjectives.h"

#include "services/util/Text.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

/// A run of goals. Stored files name goals by id, so ids must keep their meaning.
struct Subject {
    const char* key;
    int first;
    int last;
    const char* color;
};
constexpr Subject reading{"reading", 1, 2, "B40000"}, expression{"expression", 3, 4, "C55800"},
    mathematics{"mathematics", 5, 8, "2266AF"}, world{"world", 9, 12, "1C9700"};

std::string say(const std::string& key, const Locale& locale)
{
    return translate("objectives", key, locale);
}

Json describe(const Subject& subject, const Locale& locale)
{
    Json items = Json::array();
    for (int id = subject.first; id <= subject.last; ++id)
        items.push_back({{"id", id},
                         {"number", std::to_string(id)},
                         {"color", subject.color},
                         {"text", say(std::to_string(id), locale)}});
    return {{"id", subject.first}, {"title", say(subject.key, locale)}, {"icon", ""}, {"items", items}};
}

} // namespace

Json coreObjectiveTree(const Locale& locale)
{
    // This group has no run of its own and borrows id 1 from reading, so an id is unique among
    // goals but not between goals and groups.
    const Json language = {{"id", reading.first},
                           {"title", say("language", locale)},
                           {"icon", ""},
                           {"children", Json::array({describe(reading, locale), describe(expression, locale)})}};
    return Json::array({language, describe(mathematics, locale), describe(world, locale)});
}

Json coreObjectives(std::string_view ids, const Locale& locale)
{
    // Ids are compared as text, so "03" does not find goal 3. The result follows the runs, not the
    // list: "5,1,99,5" gives goals 1 and 5, once each.
    const auto wanted = split(ids, ',');
    Json found = Json::array();
    for (const auto& subject : {reading, expression, mathematics, world}) {
        const Json described = describe(subject, locale);
        for (const auto& item : described["items"])
            if (std::ranges::count(wanted, item["id"].dump()))
                found.push_back(item);
    }
    return found;
}

} // namespace vistrel::services
