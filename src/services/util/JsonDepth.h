#pragma once

#include <cstddef>
#include <string_view>

namespace vistrel::services {

/// Whether no array or object of a JSON text lies deeper than that: a text from the network is checked before it is
/// parsed, since reading, copying and freeing a value each go down its levels one call at a time.
bool nestsAtMost(std::string_view json, std::size_t maxDepth);

} // namespace vistrel::services
