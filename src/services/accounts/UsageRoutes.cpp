#include "services/accounts/UsageRoutes.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

constexpr std::uintmax_t maxLogSize = std::uintmax_t{8} * 1024 * 1024;
/// Tool ids are below this, so one count holds at most so many rows.
constexpr std::int64_t toolIdLimit = 1000;

/// The uses are added up before the database is asked, so that the time under its lock is bounded by the number of
/// tools, not by what the caller sends.
Reply countTools(Services& services, const Request& request)
{
    const auto& list = request.field("tool_ids");
    if (static_cast<std::size_t>(std::ranges::count(list, ',')) >= services.options.limits.toolUses)
        throw Refusal(400, "The list of tools is too long.");
    std::map<std::int64_t, std::int64_t> uses;
    for (const auto& text : split(list, ','))
        if (const auto id = toInteger(text).value_or(0); id > 0 && id < toolIdLimit)
            ++uses[id];
    if (uses.empty())
        return Reply::success(Json::object());
    services.database.transaction([&] {
        for (const auto& [id, count] : uses)
            services.database.run("INSERT INTO tool_usage VALUES (?1, ?2) ON CONFLICT DO UPDATE SET uses = uses + ?2",
                                  {id, count});
    });
    return Reply::success(Json::object());
}

/// Addresses and messages in a record may hold keys, which are long runs of hexadecimal digits.
std::string withoutKeys(std::string text)
{
    constexpr auto digits = "0123456789abcdef";
    for (auto start = text.find_first_of(digits); start != text.npos;) {
        const auto end = std::min(text.find_first_not_of(digits, start), text.size());
        if (end - start >= 32)
            text.replace(start, end - start, end - start, '*');
        start = text.find_first_of(digits, end);
    }
    return text;
}

Reply log(Services& services, const Request& request)
{
    Json record = request.fields;
    record.erase("password");
    record["time"] = currentTime();
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const auto file = services.options.dataDir / "log.jsonl";
    if (exists(file) && file_size(file) > maxLogSize)
        std::filesystem::rename(file, services.options.dataDir / "log.old.jsonl");
    std::ofstream(file, std::ios::app) << withoutKeys(record.dump()) << '\n';
    return Reply::success(Json::object());
}

} // namespace

void addUsageRoutes(Services& services)
{
    services.addRoutes({{"/user/tools", countTools}, {"/log/*", log}});
}

} // namespace vistrel::services
