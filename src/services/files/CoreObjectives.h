#pragma once

#include "services/util/Json.h"
#include "services/util/Locales.h"

#include <string>
#include <string_view>

namespace vistrel::services {

/// The goals with which a file can be labelled, by category.
Json coreObjectiveTree(const Locale& locale);
/// The goals that a list of ids, joined by commas, names. Unknown ids are left out.
Json coreObjectives(std::string_view ids, const Locale& locale);

} // namespace vistrel::services
