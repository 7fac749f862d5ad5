#include "services/Limits.h"

#include "services/util/Text.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vistrel::services {

void Limits::set(std::string_view setting)
{
    constexpr std::pair<std::string_view, std::size_t Limits::*> names[] = {
        {"wrongPasswords", &Limits::wrongPasswords},
        {"lockMinutes", &Limits::lockMinutes},
        {"wrongSchoolCodes", &Limits::wrongSchoolCodes},
        {"slowSchoolCodes", &Limits::slowSchoolCodes},
        {"signInsPerSource", &Limits::signInsPerSource},
        {"requestsPerSource", &Limits::requestsPerSource},
        {"resetMailsPerAccount", &Limits::resetMailsPerAccount},
        {"resetMailsPerSource", &Limits::resetMailsPerSource},
        {"shareMailsPerAccount", &Limits::shareMailsPerAccount},
        {"shareMailsPerSource", &Limits::shareMailsPerSource},
        {"outboxMails", &Limits::outboxMails},
        {"toolUses", &Limits::toolUses},
        {"pupilsPerDevice", &Limits::pupilsPerDevice},
        {"namesPerPage", &Limits::namesPerPage},
        {"pupilsPerGroup", &Limits::pupilsPerGroup},
        {"wrongGroupCodes", &Limits::wrongGroupCodes},
        {"groupJoins", &Limits::groupJoins},
        {"waitingLinksPerSource", &Limits::waitingLinksPerSource}};
    const auto equals = setting.find('=');
    const auto name = setting.substr(0, equals);
    const auto number = equals == setting.npos ? std::nullopt : toInteger(setting.substr(equals + 1));
    for (const auto& [known, field] : names) {
        if (known != name)
            continue;
        if (!number || *number < 1 || *number > 1'000'000)
            throw std::invalid_argument("--limit " + std::string(name) + " takes a number from 1 to 1000000");
        this->*field = static_cast<std::size_t>(*number);
        return;
    }
    std::string all;
    for (const auto& entry : names)
        all += (all.empty() ? "" : ", ") + std::string(entry.first);
    throw std::invalid_argument("--limit takes NAME=N, with a NAME of " + all);
}

} // namespace vistrel::services
