/*
 * Answers what the program asks for around its start: addresses, languages, sign-on providers, the
 * texts of the start screen, and the configuration for a user. The larger handlers fill a Json
 * object step by step from built-in resources, translations and database rows, and some steps rely
 * on earlier ones, so their order matters. The handlers server and data ask for a user first,
 * while those of the start screen work without one. Other code adds to the configuration through
 * the callbacks in services.serverConfiguration.
 */
#include "services/configuration/ConfigurationRoutes.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vistrel::services {
namespace {

Json localeList()
{
    Json list = Json::array();
    for (const auto& locale : locales())
        list.push_back({{"id", locale.id}, {"code", locale.code}, {"title", locale.title}});
    return list;
}

// The type and target group go out twice: as fixed names, and as titles that are looked up with
// those same names as keys. A new pair in targetTypes() therefore needs its texts in the
// "startScreen" table too.
Json userTypes(const Locale& locale)
{
    Json list = Json::array();
    for (const auto& entry : targetTypes())
        list.push_back({{"id", entry.id},
                        {"type", entry.type},
                        {"targetgroup", entry.targetGroup},
                        {"type_title", translate("startScreen", entry.type, locale)},
                        {"targetgroup_title", translate("startScreen", entry.targetGroup, locale)}});
    return list;
}

/// A path of these services becomes their address; any other address stays as it is.
std::string ownOrOther(const Request& request, const std::string& address)
{
    return address.starts_with('/') ? request.address(address) : address;
}

Reply startUp(Services& services, const Request& request)
{
    auto result = Json::parse(resource("startUp.json"));
    // The resource groups its paths under "addresses". Each is made a full address for this
    // request, then the group is lifted to the top level of the reply and removed.
    for (auto& address : result.at("addresses"))
        address = request.address(address.get<std::string>());
    // The merge reads from a copy, because result itself changes while it runs. An entry of the
    // same name at the top level is replaced.
    result.update(Json(result.at("addresses")));
    result.erase("addresses");
    result["LOCALES"] = localeList();
    for (const auto& row : services.database.query("SELECT * FROM providers ORDER BY rowid")) {
        Json provider = {{"url", request.address("/sso/provider/" + percentEncode(row.text("name")))},
                         {"action", row.text("action")},
                         {"data", {{"provider", row.text("name")}}},
                         {"icon", ownOrOther(request, row.text("icon"))}};
        // The column holds JSON text, and just an array is passed on: for a value such as null the
        // provider gets no "locale" entry at all.
        if (const auto offered = Json::parse(row.text("locales")); offered.is_array())
            provider["locale"] = offered;
        result["SSO"].push_back(provider);
    }
    return Reply::success(result);
}

// Runs one query for the classes and one more for each class, so the work grows with the number of
// classes. A class without active pupils is still listed, with an empty array, because pupils
// starts out as one.
Json classesOf(Database& database, std::int64_t school)
{
    Json classes = Json::array();
    for (const auto& row : database.query("SELECT * FROM classes WHERE school = ? ORDER BY id", {school})) {
        Json pupils = Json::array();
        for (const auto& pupil : database.query(
                 "SELECT id, name, avatar FROM users WHERE class = ? AND active ORDER BY name", {row.integer("id")}))
            pupils.push_back(
                {{"id", pupil.integer("id")}, {"fullname", pupil.text("name")}, {"avatar", pupil.text("avatar")}});
        classes.push_back({{"id", row.integer("id")},
                           {"title", row.text("title")},
                           {"login_type", row.text("login_type")},
                           {"students", pupils}});
    }
    return classes;
}

Reply startScreenLanguage(Services& services, const Request& request)
{
    auto texts = translatedTable("startScreen", *request.locale);
    // Every entry has to be a string at this point, as get throws on another type. The objects,
    // numbers and flags are therefore added after this loop, not before it.
    for (auto& text : texts)
        text = replaceAll(text.get<std::string>(), "$terms", request.localAddress("/terms"));
    texts["news"] = {
        {"title", "Zendrik Vistrel"}, {"text", texts["newsText"]}, {"image", request.address("/news.svg")}};
    texts["registerNews"] = texts["news"];
    texts["userTypes"] = userTypes(*request.locale);
    texts["dateFormat"] = request.locale->monthFirst ? "MDY" : "DMY";
    // A missing row and an empty value both come back as an empty string, so one fallback at the
    // place of use covers both.
    const auto setting = [&](const char* name) {
        const auto row = services.database.first("SELECT value FROM settings WHERE name = ?", {name});
        return row ? row->text("value") : std::string();
    };
    // A setting that is missing or holds no number counts as 0.
    texts["updateType"] = toInteger(setting("updateType")).value_or(0);
    const auto link = setting("updateLink");
    texts["updateLink"] = link.empty() ? request.localAddress("/update") : link;
    texts["updateDescription"] = {{"title", texts["updateNewsTitle"]},
                                  {"text", texts["updateNewsText"]},
                                  {"image", request.address("/update.svg")}};
    texts["schoolCodeInfoLink"] = request.localAddress("/schoolCode");
    texts["show_schools_button"] = services.database.first("SELECT 1 FROM schools LIMIT 1").has_value();
    // The keys are separated by dots, and a key that no school has is passed over without an
    // error. When none matches, this loop adds no "student_data" to the reply.
    for (const auto& key : split(request.field("schoolkeys"), '.'))
        if (const auto school = services.database.first("SELECT * FROM schools WHERE key = ?", {key}))
            texts["student_data"]["groups"].push_back(
                {{"title", school->text("title")},
                 {"schoolkey", key},
                 {"targetgroup", school->text("target_group")},
                 {"student_groups", classesOf(services.database, school->integer("id"))}});
    return Reply::success(texts);
}

Reply server(Services& services, const Request& request)
{
    // The returned user is not needed here; the call is made for its check, ahead of any work on
    // the reply.
    services.requireUser(request);
    Json configuration;
    configuration["CONSTANTS"]["BASEURL"] = request.localAddress("/");
    // Each name serves twice, as the key of the translated title and as the file name of the
    // picture: "join" gives "wizard/join.svg".
    for (const std::string page : {"start", "join", "work"}) {
        configuration["TAVIRO"]["PAGES"].push_back(
            {{"title", translate("wizard", page, *request.locale)}, {"imageUrl", "wizard/" + page + ".svg"}});
    }
    // The callbacks run last, so they find the entries above in place and can extend or replace
    // them.
    for (const auto& add : services.serverConfiguration)
        add(configuration, request);
    return Reply::success(configuration);
}

Reply data(Services& services, const Request& request)
{
    services.requireUser(request);
    return Reply::success({{"user_types", userTypes(*request.locale)}, {"locales", localeList()}});
}

// Letters, digits, "_" and "-" pass, so "my-tool_2" is plain, while "..", "a/b" and the empty name
// are not. The lambda takes an unsigned char because isalnum is undefined for negative values,
// which a plain char may have.
bool isPlainName(std::string_view name)
{
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

/// A plug-in module that the school offers, as "<folder>/<id>". The board only asks whether it is there: what it
/// holds is never run, and no other file is ever read through this address.
Reply pluginModule(Services& services, const Request& request)
{
    // Splits at the first slash. Without one the id stays empty, and "a/b/c" gives the id "b/c";
    // both fail the name check and end in the 404 below.
    const auto slash = request.rest.find('/');
    const std::string_view folder = std::string_view(request.rest).substr(0, slash);
    const std::string_view id =
        slash == std::string::npos ? std::string_view() : std::string_view(request.rest).substr(slash + 1);
    // With an error code, a path that cannot be examined counts as no file instead of throwing, so
    // the caller gets the same 404 as for a missing module.
    std::error_code ignored;
    // Both names are checked before they become part of a path, so that neither can lead out of
    // the plug-in folder with dots or slashes.
    if (isPlainName(folder) && isPlainName(id)) {
        auto module = services.shareDir / "plugins" / folder / id;
        if (std::filesystem::is_regular_file(module, ignored))
            return Reply::file(std::move(module), "application/json");
    }
    throw HttpError(404, "There is nothing at this address.");
}

Reply newsPicture(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("news.svg")), "image/svg+xml");
}

Reply updatePicture(Services&, const Request&)
{
    return Reply::bytes(std::string(resource("update.svg")), "image/svg+xml");
}

} // namespace

void addConfigurationRoutes(Services& services)
{
    services.addRoutes({{"/preloader/*", startUp},
                        {"/vistrel/language", startScreenLanguage},
                        {"/vistrel/config", server},
                        {"/vistrel/data", data},
                        {"/plugins/*", pluginModule},
                        {"/news.svg", newsPicture},
                        {"/update.svg", updatePicture}});
}

} // namespace vistrel::services
