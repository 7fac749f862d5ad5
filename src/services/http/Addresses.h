#pragma once

#include <string>
#include <vector>

namespace vistrel::services {

/// Scheme, host and port by which a client reaches a server there.
std::string originOf(const std::string& host, int port);

/// This machine's addresses of that family, or of both for AF_UNSPEC, those of its networks first. IPv6 link-local
/// ones are left out, since they name no network without the interface.
std::vector<std::string> ownAddresses(int family);

} // namespace vistrel::services
