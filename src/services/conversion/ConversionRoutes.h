#pragma once

namespace vistrel::services {

class Services;

/// Import of documents and export to the exchange format.
void addConversionRoutes(Services& services);

} // namespace vistrel::services
