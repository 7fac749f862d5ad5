#pragma once

#include "services/util/Locales.h"

#include <cstdint>
#include <span>
#include <string>

namespace vistrel::services {

/// A pair of user type and target group, such as a teacher in primary education.
struct TargetType {
    int id;
    std::string_view type;
    std::string_view targetGroup;
};

std::span<const TargetType> targetTypes();
const TargetType* findTargetType(std::int64_t id);
const TargetType* findTargetType(std::string_view type, std::string_view targetGroup);

struct User {
    bool isPupil() const { return targetType->type == "STUDENT"; }

    std::int64_t id = 0;
    /// Empty for the pupils of a class.
    std::string email;
    std::string fullName;
    const Locale* locale = &defaultLocale();
    const TargetType* targetType = &targetTypes().front();
    /// 0 for none.
    std::int64_t schoolId = 0;
    std::string avatar;
    std::string preferences;
    bool active = true;
    bool acceptedTerms = true;
};

} // namespace vistrel::services
