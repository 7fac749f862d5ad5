/*
 * Declares the call that adds the account routes to a Services object.
 */
#pragma once

namespace vistrel::services {

class Services;

void addAccountRoutes(Services& services);

} // namespace vistrel::services
