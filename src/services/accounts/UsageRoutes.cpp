#include "services/accounts/UsageRoutes.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vistrel::services {
namespace {

constexpr std::uintmax_t maxLogSize = std::uintmax_t{8} * 1024 * 1024;

Reply countTools(Services& services, const Request& request)
{
    services.database.transaction([&] {
        for (const auto& text : split(request.field("tool_ids"), ','))
            if (const auto id = toInteger(text).value_or(0); id > 0 && id < 1000)
                services.database.run("INSERT INTO tool_usage VALUES (?, 1) ON CONFLICT DO UPDATE SET uses = uses + 1",
                                      {id});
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
