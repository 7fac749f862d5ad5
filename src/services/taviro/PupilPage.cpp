#include "services/taviro/PupilPage.h"

#include "services/Services.h"
#include "services/util/Text.h"

#include <nlohmann/json.hpp>

namespace vistrel::services::taviro {
namespace {

/// Host and port of an origin such as "http://[::1]:8080".
std::pair<std::string, int> hostAndPort(std::string_view origin)
{
    auto rest = origin.substr(std::min(origin.find("://") + 3, origin.size()));
    const auto colon = rest.rfind(':');
    if (colon == rest.npos || (rest.starts_with('[') && colon < rest.find(']')))
        return {std::string(rest), 80};
    return {std::string(rest.substr(0, colon)), static_cast<int>(toInteger(rest.substr(colon + 1)).value_or(80))};
}

void addBrokerAddress(const Services& services, Json& configuration, const Request& request)
{
    auto& section = configuration["TAVIRO"];
    if (const auto& given = services.options.taviroAddress) {
        section["SERVER"] = given->host;
        section["PORTS"] = Json::array({{{"PORT", given->port}, {"SECURE", given->secure}}});
        return;
    }
    // Pupils type the address that the teacher's board shows, so it is the one by which the board came.
    const auto [host, port] = hostAndPort(request.origin);
    section["SERVER"] = host;
    section["PORTS"] = Json::array({{{"PORT", port}, {"SECURE", false}}});
}

} // namespace

void addPupilPageRoutes(Services& services)
{
    services.serverConfiguration.push_back([&services](Json& configuration, const Request& request) {
        addBrokerAddress(services, configuration, request);
    });
}

} // namespace vistrel::services::taviro
