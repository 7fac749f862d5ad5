#pragma once

#include "services/Services.h"

namespace vistrel::services {

/// The list that the start screen shows after a login.
Json recentDocuments(Services& services, const User& user);

} // namespace vistrel::services
