/*
 * Declares one function and only forward-declares `Services`, taken by reference.
 */
#pragma once

namespace vistrel::services {

class Services;

void addFileRoutes(Services& services);

} // namespace vistrel::services
