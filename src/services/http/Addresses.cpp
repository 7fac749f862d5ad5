/*
 * Formats a server's HTTP origin and lists this machine's IP addresses as text, read from its
 * network interfaces.
 */
#include "services/http/Addresses.h"

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace vistrel::services {

std::string originOf(const std::string& host, int port)
{
    // A colon marks an IPv6 host, whose brackets keep its own colons apart from the one before the
    // port.
    return "http://" + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

std::vector<std::string> ownAddresses(int family)
{
    std::vector<std::string> outward, loopback;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
        // An entry may come without an address, so the null check has to precede the look at the
        // family.
        if (!address || !(entry->ifa_flags & IFF_UP) || (family != AF_UNSPEC && address->sa_family != family))
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (address->sa_family == AF_INET) {
            inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
        } else if (address->sa_family == AF_INET6) {
            const auto& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
            if (IN6_IS_ADDR_LINKLOCAL(&ip))
                continue;
            inet_ntop(AF_INET6, &ip, text, sizeof text);
        } else {
            continue;
        }
        auto& list = entry->ifa_flags & IFF_LOOPBACK ? loopback : outward;
        // An address that several entries share is listed once.
        if (std::ranges::find(list, text) == list.end())
            list.emplace_back(text);
    }
    // The lists hold copies of the text, so nothing refers to the freed entries.
    freeifaddrs(interfaces);
    outward.insert(outward.end(), loopback.begin(), loopback.end());
    return outward;
}

} // namespace vistrel::services
