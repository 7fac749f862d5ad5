#pragma once

namespace vistrel::services {

class Services;

/// The pages of terms, help and news that the start screen links to, and the icons of its sign-on providers.
void addPageRoutes(Services& services);

} // namespace vistrel::services
