#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services {

/// Tells who a request or a classroom link comes from, for the limits that count per source. Behind a proxy of the
/// school's that adds the X-Forwarded-For header, every client arrives from the proxy's address, so the address that
/// the proxy passes on there counts instead. That header is believed only from the proxies that the school names,
/// since any other client could write anything there, and so could any client through a proxy that passes the header
/// on as it came, such as a plain TLS tunnel.
class Sources {
public:
    /// Without proxies, every source is the peer's own address.
    explicit Sources(const std::vector<std::string>& proxies = {});
    /// The addresses of the proxies' host names or addresses. Throws std::invalid_argument for a name that has none.
    static Sources trusting(const std::vector<std::string>& hosts);

    /// The peer's address, or from a trusted proxy the last address of its X-Forwarded-For header when that is an
    /// address. Mapped IPv4 addresses are given in their short form.
    std::string of(std::string_view peer, std::string_view forwardedFor) const;
    const std::vector<std::string>& proxies() const { return _proxies; }

private:
    std::vector<std::string> _proxies;
};

/// The teacher's own computer, where boards and pupils are not told apart by address and are not bounded by it.
bool isLoopback(std::string_view address);

/// The values of every header of that name in a request head, joined by commas as HTTP allows; empty when there is
/// none.
std::string headerOf(std::string_view head, std::string_view name);

} // namespace vistrel::services
