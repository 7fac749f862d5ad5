/*
 * Fetches a picture from an address on the internet, and only from public hosts. fetchFromInternet
 * repeats the same steps for each redirection: parse the address, resolve and judge its host, pin
 * the transfer to the numeric result, then read the status. One deadline spans the hops, and the
 * size limit applies to each transfer. Failures surface as an HttpError: 403 for an address that
 * is not allowed, 502 for a fetch that did not work.
 */
#include "services/media/WebFetch.h"

#include "services/http/Router.h"
#include "services/util/Curl.h"
#include "services/util/Text.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <regex>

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
        // Must lie between 1 and 32, since the test shifts by 32 minus this and a shift by the
        // full width is undefined.
        std::uint32_t start;
        int bits;
    };
    // "This network", private, shared, loopback, link-local, protocol assignments, benchmarking, multicast and
    // reserved.
    constexpr Range special[]{{0x00000000, 8}, {0x0a000000, 8},  {0xac100000, 12}, {0xc0a80000, 16}, {0x64400000, 10},
                              {0x7f000000, 8}, {0xa9fe0000, 16}, {0xc0000000, 24}, {0xc6120000, 15}, {0xe0000000, 3}};
    const std::uint32_t value = ntohl(address.s_addr);
    // An address is in a range when its leading bits agree: 0xac140101 ^ 0xac100000 is 0x00040101,
    // which shifted right by 20 gives 0, so it is private. 0xac200001 leaves 3 and is public.
    return std::ranges::none_of(special, [&](Range range) { return (value ^ range.start) >> (32 - range.bits) == 0; });
}

/// Global unicast, but for the two tunnel ranges, which wrap an IPv4 address.
bool isPublic(const in6_addr& address)
{
    const int first = address.s6_addr[0] << 8 | address.s6_addr[1];
    const int second = address.s6_addr[2] << 8 | address.s6_addr[3];
    // Loopback, link-local and IPv4-mapped addresses fail the first test, as their leading three
    // bits are not 001.
    return (first & 0xe000) == 0x2000 && first != 0x2002 && !(first == 0x2001 && second == 0);
}

/// The numeric address to connect to. Connecting to it and not to the name leaves no second look-up to cheat on.
std::string resolvePublic(const std::string& host)
{
    addrinfo hints{};
    // Without a socket type, getaddrinfo would list the same address once for each type. Only the
    // first result is judged and used.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        throw HttpError(502, "The picture's server cannot be found.");
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
    const bool allowed = found->ai_family == AF_INET
                             ? isPublic(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr)
                             : isPublic(reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr);
    char numeric[NI_MAXHOST];
    // A failed conversion to text is refused too, since numeric would then hold nothing usable.
    if (!allowed || getnameinfo(found->ai_addr, found->ai_addrlen, numeric, sizeof numeric, nullptr, 0, NI_NUMERICHOST))
        throw HttpError(403, "Pictures are fetched from public addresses only.");
    return numeric;
}

/// What a transfer has brought so far, up to its bound.
struct Download {
    std::string body;

    static std::size_t take(char* bytes, std::size_t size, std::size_t count, void* data)
    {
        auto& download = *static_cast<Download*>(data);
        const auto length = size * count;
        // Tested before appending, so the body never grows past the bound. Returning fewer bytes
        // than were given makes curl end the transfer with an error.
        if (download.body.size() + length > maxBytes)
            return 0;
        download.body.append(bytes, length);
        return length;
    }
};

} // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text)
{
    // The form has no place for a user name or password, so an address with "@" before its path is
    // refused.
    static const std::regex form(R"((https?)://(?:([a-z0-9._-]+)|\[([0-9a-f:.]+)\])(?::(\d{1,5}))?)",
                                 std::regex::icase);
    if (text.size() > maxAddressLength || std::ranges::any_of(text, [](unsigned char c) { return c < ' '; }))
        return std::nullopt;
    text = text.substr(0, text.find('#'));
    const std::string head(text.substr(0, text.find_first_of("/?", text.find("://") + 3)));
    std::smatch parts;
    if (!std::regex_match(head, parts, form))
        return std::nullopt;

    // Only one of the two host groups can match and the other is empty, so joining them gives the
    // host, for IPv6 without its brackets.
    WebAddress address{.secure = lowerCase(parts.str(1)) == "https", .host = lowerCase(parts.str(2) + parts.str(3))};
    address.port = parts[4].matched ? std::stoi(parts[4]) : address.secure ? 443 : 80;
    text.remove_prefix(head.size());
    address.target = text.starts_with('/') ? "" : "/";
    // Blanks and bytes outside ASCII are encoded. A percent sign stays as it is, so escapes
    // already present are not encoded twice.
    for (const char& c : text)
        address.target += c == ' ' || c & 0x80 ? percentEncode({&c, 1}) : std::string(1, c);
    return address;
}

std::string WebAddress::origin() const
{
    // A colon in the host means IPv6, which needs its brackets back. The port is written even when
    // it is the default.
    return (secure ? "https://" : "http://") + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" +
           std::to_string(port);
}

std::string fetchFromInternet(std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    std::string failure;
    const Curl* curl = Curl::get(failure);
    if (!curl)
        throw HttpError(502, "The picture could not be fetched.");
    auto address = WebAddress::parse(text);
    // Counts the first request too, so up to six transfers are made.
    for (int hop = 0; hop <= maxRedirections; ++hop) {
        if (!address)
            throw HttpError(403, "Pictures are fetched over http and https only.");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The host is looked up and judged here, and the transfer goes to that address alone: no second look-up to
        // cheat on, while the name is still what TLS checks the certificate against.
        const auto numeric = resolvePublic(address->host);
        // Curl expects "host:port:address" and uses the entry only if host and port match those of
        // the URL, which origin() builds from the same fields.
        const std::string pinned =
            (address->host.find(':') == address->host.npos ? address->host : "[" + address->host + "]") + ":" +
            std::to_string(address->port) + ":" + (numeric.find(':') == numeric.npos ? numeric : "[" + numeric + "]");
        // Declared before the transfer and so destroyed after it, because curl does not copy the
        // list.
        const std::unique_ptr<curl_slist, decltype(curl->freeAll)> resolve(curl->append(nullptr, pinned.c_str()),
                                                                           curl->freeAll);
        const std::unique_ptr<CURL, decltype(curl->cleanup)> transfer(curl->init(), curl->cleanup);
        if (!transfer || !resolve)
            break;
        Download download;
        auto* handle = transfer.get();
        const auto url = address->origin() + address->target;
        curl->setopt(handle, CURLOPT_URL, url.c_str());
        curl->setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->setopt(handle, CURLOPT_RESOLVE, resolve.get());
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl->setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl->setopt(handle, CURLOPT_USERAGENT, "vistrel-services");
        curl->setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(silenceLimit / std::chrono::milliseconds(1)));
        // What is left of the common deadline, so a chain of slow redirections cannot add up to
        // more than the limit.
        curl->setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        // Silent for that long, the transfer ends.
        curl->setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl->setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(silenceLimit.count()));
        // Ends a transfer early when the server announces too large a size; Download::take holds
        // the bound when none is announced.
        curl->setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        curl->setopt(handle, CURLOPT_WRITEFUNCTION, Download::take);
        curl->setopt(handle, CURLOPT_WRITEDATA, &download);
        if (curl->perform(handle) != CURLE_OK)
            break;
        long status = 0;
        curl->getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        if (status == 200)
            return std::move(download.body);
        // Followed here rather than by the library, so that each address it leads to is judged before it is reached.
        const char* next = nullptr;
        // The string belongs to the handle and goes with it at the end of this round, so parse has
        // to copy what it needs. Curl has already made a relative redirection absolute.
        curl->getinfo(handle, CURLINFO_REDIRECT_URL, &next);
        if (!next)
            break;
        address = WebAddress::parse(next);
    }
    // Reached by each break above and when the redirections run out.
    throw HttpError(502, "The picture could not be fetched.");
}

} // namespace vistrel::services
