#pragma once

namespace vistrel::services {

class Services;

/// The street map: its tiles and the search for places.
void addMapRoutes(Services& services);

} // namespace vistrel::services
