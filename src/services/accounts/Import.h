#pragma once

#include <filesystem>

namespace vistrel::services {

class Services;

/// Loads the accounts, schools, classes and sign-on providers of a JSON file (docs/services.md): all of it, or, when
/// it throws, none. Importing again updates what is there.
void importAccounts(Services& services, const std::filesystem::path& file);

} // namespace vistrel::services
