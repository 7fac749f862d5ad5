#pragma once

#include <string_view>

namespace vistrel::services {

/// What a request's head alone refuses, as the status line and any fields that go with it, or nothing. The head is
/// whole, with the empty line that ends it.
std::string_view refusalOf(std::string_view head);

/// Whether a whole head asks to leave HTTP for another protocol: only then is the upgrader asked.
bool asksToUpgrade(std::string_view head);

} // namespace vistrel::services
