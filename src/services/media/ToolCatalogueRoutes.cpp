/*
 * Serves the tool catalogue: thumbnails, a menu of categories and ages as XML, and a filtered list
 * of tools as JSON. The menu and the list both place a tool through categoryOf, so a tool is found
 * under the category that the menu shows for it. The addresses of these routes reach the program
 * through a callback that fills in the server configuration for a request.
 */
#include "services/media/Media.h"

#include "services/util/Text.h"

#include <map>

namespace vistrel::services {
namespace {

// Both ends are included, so the menu offers the ages 2 to 20.
constexpr int youngestAge = 2;
constexpr int oldestAge = 20;

Json builtTools(const Media& media)
{
    return readInstalledJson(media.services.shareDir / "tools/catalogue.json");
}

/// A tool whose category the menu does not know is listed with the classroom helpers.
std::int64_t categoryOf(const Media& media, const Json& tool)
{
    // Stays 0 when the menu has no "classroom" category either.
    std::int64_t fallback = 0;
    for (const auto& category : media.toolMenu.categories()) {
        if (category.at("name") == tool.at("category"))
            return category.at("id");
        if (category.at("name") == "classroom")
            fallback = category.at("id");
    }
    return fallback;
}

Reply toolMenu(const Media& media, const Request& request)
{
    // Read once here, since the loop below goes through the tools again for each category. A
    // category without tools is left out.
    const auto tools = builtTools(media);
    std::string xml = "<menu><menuItems>";
    for (const auto& category : media.toolMenu.menu(*request.locale))
        if (std::ranges::any_of(tools, [&](const Json& tool) { return category.at("id") == categoryOf(media, tool); }))
            xml += "<item id=\"" + category.at("id").dump() + "\" tekst=\"" +
                   escapeMarkup(category.value("title", "")) + "\" icon=\"" + category.value("icon", "") + "\"/>";
    xml += "</menuItems><filters><filter type=\"label\" tekst=\"" + escapeMarkup(media.text("age", *request.locale)) +
           "\"/>";
    for (int age = youngestAge; age <= oldestAge; ++age)
        xml += "<filter type=\"checkbox\" tekst=\"" + std::to_string(age) + "\"/>";
    return Reply::xml(xml + "</filters></menu>");
}

Reply toolList(const Media& media, const Request& request)
{
    if (request.has("UID"))
        media.services.requireUser(
            {.fields = {{"user_id", request.field("UID")}, {"user_key", request.field("UIKEY")}}});
    // Ages come joined by underscores. One that fits is enough: "6_9" keeps a tool for ages 8 to
    // 12, because of the 9.
    const auto ages = split(request.field("Groep"), '_');
    const auto wanted = [&](const Json& tool, const std::string& title) {
        // A question for one id passes over the filters below, yet its answer has the same form as
        // a list.
        if (request.has("ID"))
            return tool.at("id") == request.integer("ID");
        const auto suits = [&](const std::string& text) {
            const auto age = toInteger(text).value_or(0);
            return tool.at("minAge") <= age && tool.at("maxAge") >= age;
        };
        if (!ages.empty() && std::ranges::none_of(ages, suits))
            return false;
        // A search still names the category shown before, although the window no longer marks it.
        if (!request.field("q").empty())
            return holdsWords(title, request.field("q"));
        // Without a category, tools of every category are listed.
        return request.field("mainCat").empty() || categoryOf(media, tool) == request.integer("mainCat");
    };
    // Sorts by title regardless of case, and unlike a map keeps tools that share a title.
    std::multimap<std::string, Json> byTitle;
    for (const auto& tool : builtTools(media)) {
        const auto title = localized(tool.at("names"), *request.locale);
        const auto id = tool.at("id").dump();
        if (wanted(tool, title))
            byTitle.emplace(lowerCase(title), Json{{"id", id},
                                                   {"Titel", title},
                                                   {"thumbID", id},
                                                   {"saveStateEnabled", "1"},
                                                   {"LockInPlace", tool.value("lockInPlace", false) ? "1" : "0"}});
    }
    Json reply;
    // Made an array before the loop, so that a search without results gives an empty list and not
    // null.
    auto& items = reply["results"]["item"] = Json::array();
    for (const auto& [_, item] : byTitle)
        items.push_back(item);
    return Reply::json(reply);
}

} // namespace

void addToolCatalogueRoutes(const Media& media)
{
    media.route("/library/tools/pictures/*", [](const Media& media, const Request& request) {
        return numberedPicture(media, request, "tool",
                               request.rest.ends_with("_large.png") ? largeThumbnailBox : thumbnailBox);
    });
    media.route("/library/tools/menu", toolMenu);
    media.route("/library/tools/list", toolList);
    // The list and item addresses differ only in "type", which toolList does not read; "ID" is
    // what narrows its answer to one tool.
    media.services.serverConfiguration.push_back([](Json& configuration, const Request& request) {
        configuration["DIRECTORIES"]["TOOLTHUMBS"] = request.address("/library/tools/pictures/");
        configuration["MENUS"]["TOOLS"] = request.localAddress("/library/tools/menu");
        configuration["LISTS"]["TOOLS"] = request.localAddress("/library/tools/list?type=List");
        configuration["ITEMS"]["TOOLS"] = request.localAddress("/library/tools/list?type=Item");
    });
}

} // namespace vistrel::services
