#pragma once

namespace vistrel::services {

class Services;

/// What the program reports of its use: the tools that were opened, and its log lines, whose keys are masked.
void addUsageRoutes(Services& services);

} // namespace vistrel::services
