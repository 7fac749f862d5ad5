/*
 * Declares the call that registers the start-up, configuration and plug-in addresses.
 */
#pragma once

namespace vistrel::services {

class Services;

void addConfigurationRoutes(Services& services);

} // namespace vistrel::services
