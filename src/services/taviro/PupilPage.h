#pragma once

namespace vistrel::services {
class Services;
}

namespace vistrel::services::taviro {

/// The pupils' page at /taviro, from which pupils join a board's group, and the broker's address in the server
/// configuration.
void addPupilPageRoutes(Services& services);

} // namespace vistrel::services::taviro
