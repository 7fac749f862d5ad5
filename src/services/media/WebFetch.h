#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

/// An http or https address in its parts.
struct WebAddress {
    /// Nothing for any other scheme, and for an address with a user name or control characters.
    static std::optional<WebAddress> parse(std::string_view text);
    std::string origin() const;

    bool secure = false;
    /// Without the brackets of an IPv6 address.
    std::string host;
    int port = 0;
    /// Path and query.
    std::string target;
};

/// Fetches from the public internet only: a host with a loopback, private or otherwise special address is refused
/// with an HttpError, after every redirection too.
std::string fetchFromInternet(std::string_view address);

} // namespace vistrel::services
