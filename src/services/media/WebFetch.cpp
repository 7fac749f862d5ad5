#include "services/media/WebFetch.h"

#include "services/http/Router.h"
#include "services/util/Text.h"

#include <httplib.h>

namespace vistrel::services {
namespace {

constexpr int maxRedirections = 5;
constexpr std::size_t maxBytes = 30 << 20;
constexpr std::size_t maxAddressLength = 4096;
constexpr std::chrono::seconds silenceLimit{10};
constexpr std::chrono::seconds timeLimit{60};

bool isPublic(const in_addr& address)
{
    struct Range {
        std::uint32_t start;
        int bits;
    };
    // "This network", private, shared, loopback, link-local, protocol assignments, benchmarking, multicast and
    // reserved.
    constexpr Range special[]{{0x00000000, 8}, {0x0a000000, 8},  {0xac100000, 12}, {0xc0a80000, 16}, {0x64400000, 10},
                              {0x7f000000, 8}, {0xa9fe0000, 16}, {0xc0000000, 24}, {0xc6120000, 15}, {0xe0000000, 3}};
    const std::uint32_t value = ntohl(address.s_addr);
    return std::ranges::none_of(special, [&](Range range) { return (value ^ range.start) >> (32 - range.bits) == 0; });
}

/// Global unicast, but for the two tunnel ranges, which wrap an IPv4 address.
bool isPublic(const in6_addr& address)
{
    const int first = address.s6_addr[0] << 8 | address.s6_addr[1];
    const int second = address.s6_addr[2] << 8 | address.s6_addr[3];
    return (first & 0xe000) == 0x2000 && first != 0x2002 && !(first == 0x2001 && second == 0);
}

/// The numeric address to connect to. Connecting to it and not to the name leaves no second look-up to cheat on.
std::string resolvePublic(const std::string& host)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        throw HttpError(502, "The picture's server cannot be found.");
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    const bool allowed = found->ai_family == AF_INET
                             ? isPublic(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr)
                             : isPublic(reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr);
    char numeric[NI_MAXHOST];
    if (!allowed || getnameinfo(found->ai_addr, found->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST))
        throw HttpError(403, "Pictures are fetched from public addresses only.");
    return numeric;
}

} // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text)
{
    static const std::regex form(R"((https?)://(?:([a-z0-9._-]+)|\[([0-9a-f:.]+)\])(?::(\d{1,5}))?)",
                                 std::regex::icase);
    if (text.size() > maxAddressLength || std::ranges::any_of(text, [](unsigned char c) { return c < ' '; }))
        return std::nullopt;
    text = text.substr(0, text.find('#'));
    const std::string head(text.substr(0, text.find_first_of("/?", text.find("://") + 3)));
    std::smatch parts;
    if (!std::regex_match(head, parts, form))
        return std::nullopt;

    WebAddress address{.secure = lowerCase(parts.str(1)) == "https", .host = lowerCase(parts.str(2) + parts.str(3))};
    address.port = parts[4].matched ? std::stoi(parts[4]) : address.secure ? 443 : 80;
    text.remove_prefix(head.size());
    address.target = text.starts_with('/') ? "" : "/";
    for (const char& c : text)
        address.target += c == ' ' || c & 0x80 ? percentEncode({&c, 1}) : std::string(1, c);
    return address;
}

std::string WebAddress::origin() const
{
    return (secure ? "https://" : "http://") + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" +
           std::to_string(port);
}

std::string fetchFromInternet(std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    auto address = WebAddress::parse(text);
    for (int hop = 0; hop <= maxRedirections; ++hop) {
        if (!address)
            throw HttpError(403, "Pictures are fetched over http and https only.");
        httplib::Client client(address->origin());
        client.set_hostname_addr_map({{address->host, resolvePublic(address->host)}});
        client.set_connection_timeout(silenceLimit);
        client.set_read_timeout(silenceLimit);
        client.set_url_encode(false);
        std::string body;
        const auto reply = client.Get(address->target, [&](const char* bytes, std::size_t count) {
            body.append(bytes, count);
            return body.size() <= maxBytes && std::chrono::steady_clock::now() < deadline;
        });
        if (reply && reply->status == 200)
            return body;
        if (!reply || !reply->has_header("Location"))
            break;
        const auto next = reply->get_header_value("Location");
        address = WebAddress::parse(next.starts_with("//")  ? (address->secure ? "https:" : "http:") + next
                                    : next.starts_with('/') ? address->origin() + next
                                                            : next);
    }
    throw HttpError(502, "The picture could not be fetched.");
}

} // namespace vistrel::services
