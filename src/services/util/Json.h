#pragma once

#include <nlohmann/json_fwd.hpp>

namespace vistrel::services {

/// Include <nlohmann/json.hpp> where values are built or read.
using Json = nlohmann::json;

} // namespace vistrel::services
