/*
 * Reduces addresses to one spelling, so that equal ones match as plain strings, and picks the one
 * that a request counts against. The names of trusted proxies are resolved by trusting(), and the
 * constructor keeps each address once in that spelling. Then of() looks the peer up among them and
 * turns to the forwarded addresses only on a match. Header values are read from a raw request head
 * by headerOf().
 */
#include "services/http/Source.h"

#include "services/util/Text.h"

#include <algorithm>
#include <arpa/inet.h>
#include <netdb.h>
#include <stdexcept>

namespace vistrel::services {
namespace {

/// The canonical text of an address, or empty when the text is none.
std::string canonical(std::string_view text)
{
    const std::string given(trimmed(text));
    in_addr ip4{};
    in6_addr ip6{};
    char out[INET6_ADDRSTRLEN] = {};
    if (inet_pton(AF_INET, given.c_str(), &ip4) == 1)
        return inet_ntop(AF_INET, &ip4, out, sizeof out);
    // IPv6 may come in brackets, as in a URL: "[::1]" is read as "::1".
    const auto bare = given.starts_with('[') && given.ends_with(']') ? given.substr(1, given.size() - 2) : given;
    if (inet_pton(AF_INET6, bare.c_str(), &ip6) != 1)
        return {};
    if (IN6_IS_ADDR_V4MAPPED(&ip6)) {
        std::copy_n(ip6.s6_addr + 12, 4, reinterpret_cast<unsigned char*>(&ip4));
        return inet_ntop(AF_INET, &ip4, out, sizeof out);
    }
    return inet_ntop(AF_INET6, &ip6, out, sizeof out);
}

} // namespace

Sources::Sources(const std::vector<std::string>& proxies)
{
    for (const auto& proxy : proxies)
        if (auto address = canonical(proxy); !address.empty() && std::ranges::find(_proxies, address) == _proxies.end())
            _proxies.push_back(std::move(address));
}

Sources Sources::trusting(const std::vector<std::string>& hosts)
{
    std::vector<std::string> addresses;
    for (const auto& host : hosts) {
        const auto name = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
        // One socket type, or getaddrinfo may list each address once per type.
        addrinfo wanted{.ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (name.empty() || getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0)
            throw std::invalid_argument("--trusted-proxy names no address: " + host);
        for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
            char text[INET6_ADDRSTRLEN] = {};
            if (entry->ai_family == AF_INET)
                inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text, sizeof text);
            else if (entry->ai_family == AF_INET6)
                inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr, text,
                          sizeof text);
            if (*text)
                addresses.emplace_back(text);
        }
        freeaddrinfo(found);
    }
    return Sources(addresses);
}

std::string Sources::of(std::string_view peer, std::string_view forwardedFor) const
{
    auto own = canonical(peer);
    // A peer that is no address still counts under its own text, not under an empty one shared
    // with others.
    if (own.empty())
        own = peer;
    if (forwardedFor.empty() || std::ranges::find(_proxies, own) == _proxies.end())
        return own;
    // The proxy appends the address it saw to whatever the client wrote there, so only the last one is its own.
    const auto comma = forwardedFor.rfind(',');
    const auto last = canonical(comma == forwardedFor.npos ? forwardedFor : forwardedFor.substr(comma + 1));
    return last.empty() ? own : last;
}

bool isLoopback(std::string_view address)
{
    const auto text = canonical(address);
    return text == "::1" || text.starts_with("127.");
}

std::string headerOf(std::string_view head, std::string_view name)
{
    const auto wanted = lowerCase(name);
    std::string values;
    // Starting at the first line break skips the request line. At the last line `end` may be npos:
    // substr then takes the rest, and the loop ends.
    for (std::size_t start = head.find("\r\n"); start != head.npos && start + 2 < head.size();) {
        start += 2;
        const auto end = head.find("\r\n", start);
        const auto line = head.substr(start, end - start);
        start = end;
        const auto colon = line.find(':');
        if (colon == line.npos || lowerCase(trimmed(line.substr(0, colon))) != wanted)
            continue;
        if (!values.empty())
            values += ',';
        values += trimmed(line.substr(colon + 1));
    }
    return values;
}

} // namespace vistrel::services
