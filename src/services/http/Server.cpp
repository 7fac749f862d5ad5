#include "services/http/Server.h"

#include "services/http/Connection.h"
#include "services/http/Router.h"
#include "services/http/Source.h"
#include "services/util/Text.h"

#include <arpa/inet.h>
#include <future>
#include <ifaddrs.h>
#include <net/if.h>
#include <utility>

namespace vistrel::services {
namespace {

/// A plain call: a form, a search, a small file of settings.
constexpr std::size_t maxPlainBody = std::size_t{4} * 1024 * 1024;
/// A lesson, a document to import, a picture or sound of the teacher's.
constexpr std::size_t maxUploadBody = std::size_t{256} * 1024 * 1024;
/// All bodies being read at once: past it a request is refused as busy rather than the services running out of memory.
constexpr std::size_t maxBodiesInFlight = std::size_t{768} * 1024 * 1024;
constexpr std::size_t maxParts = 1000;
/// A classroom link holds its thread for a whole lesson: a school's server carries several classes of thirty at once.
constexpr std::size_t maxConnections = 1024;
constexpr std::size_t fileChunkSize = std::size_t{256} * 1024;

/// A connection that is kept alive holds its thread, so a fixed pool would let idle clients keep others waiting.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        using namespace std::chrono_literals;
        do {
            const auto patience = _threads.size() < maxConnections ? 0ms : 1ms;
            _threads.remove_if([&](auto& thread) { return thread.wait_for(patience) == std::future_status::ready; });
        } while (_threads.size() >= maxConnections);
        _threads.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { _threads.clear(); }

private:
    std::list<std::future<void>> _threads;
};

std::string originOf(const std::string& host, int port)
{
    return "http://" + (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

/// This machine's addresses of that family, or of both for AF_UNSPEC, those of its networks first. IPv6 link-local
/// ones are left out, since they name no network without the interface.
std::vector<std::string> ownAddresses(int family)
{
    std::vector<std::string> outward, loopback;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return {};
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const sockaddr* address = entry->ifa_addr;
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
        if (std::ranges::find(list, text) == list.end())
            list.emplace_back(text);
    }
    freeifaddrs(interfaces);
    outward.insert(outward.end(), loopback.begin(), loopback.end());
    return outward;
}

std::string peerAddress(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char text[INET6_ADDRSTRLEN] = {};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    if (address.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&address)->sin_addr, text, sizeof text);
    else if (address.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&address)->sin6_addr, text, sizeof text);
    return text;
}

bool isHostAndPort(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char character) {
        return std::isalnum(character) ||
               std::string_view(".-:[]").find(static_cast<char>(character)) != std::string_view::npos;
    });
}

/// Holds a share of the budget for bodies in flight, and gives it back when the request is done.
class BodyBudget {
public:
    explicit BodyBudget(std::atomic<std::size_t>& inFlight) : _inFlight(inFlight) {}
    ~BodyBudget() { _inFlight -= _taken; }
    BodyBudget(const BodyBudget&) = delete;

    bool take(std::size_t count)
    {
        if (_inFlight.fetch_add(count) + count > maxBodiesInFlight) {
            _inFlight -= count;
            return false;
        }
        _taken += count;
        return true;
    }

private:
    std::atomic<std::size_t>& _inFlight;
    std::size_t _taken = 0;
};

/// Reads the body into the request. Plain calls take a small body; only uploads (multipart bodies) go beyond it, and
/// only for a caller that the gate lets in by the fields that came first, so a stranger costs no more than the small
/// bound.
void readBody(const httplib::Request& http, const httplib::ContentReader& read, Request& request,
              const Server::BodyGate& admitsLarge, BodyBudget& budget)
{
    const auto length = toInteger(http.get_header_value("Content-Length"));
    if (!length && !http.has_header("Transfer-Encoding"))
        return;
    const bool multipart = http.is_multipart_form_data();
    enum class Stop : std::uint8_t { Malformed, TooLarge, NotSignedIn, Busy } stop = Stop::Malformed;
    std::size_t size = 0;
    bool large = false;
    std::vector<Upload> parts;
    const auto keepField = [&] {
        if (!parts.empty() && parts.back().fileName.empty())
            request.fields[parts.back().field] = toUtf8(std::exchange(parts.back().bytes, {}));
    };
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        keepField();
        parts.push_back({.field = part.name, .fileName = toUtf8(part.filename)});
        return parts.size() <= maxParts;
    };
    const auto append = [&](const char* data, std::size_t count) {
        if (size + count > maxPlainBody && !large) {
            large = multipart && admitsLarge && admitsLarge(request);
            if (!large) {
                stop = multipart ? Stop::NotSignedIn : Stop::TooLarge;
                return false;
            }
        }
        if (size + count > maxUploadBody) {
            stop = Stop::TooLarge;
            return false;
        }
        if (!budget.take(count)) {
            stop = Stop::Busy;
            return false;
        }
        (parts.empty() ? request.body : parts.back().bytes).append(data, count);
        size += count;
        return true;
    };
    if (static_cast<std::size_t>(length.value_or(0)) > (multipart ? maxUploadBody : maxPlainBody))
        throw HttpError(413, "The request is too large.");
    if (!(multipart ? read(startPart, append) : read(append))) {
        switch (stop) {
        case Stop::TooLarge:
            throw HttpError(413, "The request is too large.");
        case Stop::NotSignedIn:
            throw HttpError(403, "You are not signed in.");
        case Stop::Busy:
            throw HttpError(503, "The services are busy. Try again in a moment.");
        case Stop::Malformed:
            break;
        }
        throw HttpError(400, "The request is incomplete or malformed.");
    }

    keepField();
    for (auto& part : parts)
        if (!part.fileName.empty())
            request.uploads.push_back(std::move(part));
    if (http.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        request.addForm(request.body);
}

/// Two lengths, or a length beside chunks, are read one way here and another by a proxy in front: whatever follows
/// would be a request that the proxy never saw.
bool framedAmbiguously(const httplib::Request& http)
{
    const auto lengths = http.get_header_value_count("Content-Length");
    for (std::size_t index = 1; index < lengths; ++index)
        if (trimmed(http.get_header_value("Content-Length", index)) != trimmed(http.get_header_value("Content-Length")))
            return true;
    return lengths > 0 && http.has_header("Transfer-Encoding");
}

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The bytes of the reply that the client asked for; sets the status and headers that go with them.
Span chooseSpan(const httplib::Request& http, std::size_t size, httplib::Response& response)
{
    const auto range = http.get_header_value("Range");
    const auto dash = range.find('-');
    if (response.status != 200 || !range.starts_with("bytes=") || dash == range.npos || range.find(',') != range.npos)
        return {0, size};
    const auto total = static_cast<std::int64_t>(size);
    const auto from = toInteger(range.substr(6, dash - 6));
    const auto to = toInteger(range.substr(dash + 1));
    const auto first = from.value_or(total - std::clamp<std::int64_t>(to.value_or(0), 0, total));
    const auto last = from && to ? std::min(*to, total - 1) : total - 1;
    if (first > last) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return {0, 0};
    }
    response.status = 206;
    response.set_header("Content-Range",
                        "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    return {static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1)};
}

void sendFile(const Reply& reply, Span span, httplib::Response& response)
{
    auto file = std::make_shared<std::ifstream>(reply.path, std::ios::binary);
    const auto provide = [file, span](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        std::string chunk(std::min(length, fileChunkSize), '\0');
        file->seekg(static_cast<std::streamoff>(span.start + offset));
        return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
    };
    response.set_content_provider(span.length, reply.type, provide);
}

void send(Reply reply, const httplib::Request& http, httplib::Response& response)
{
    std::error_code missing;
    const auto size = reply.path.empty() ? reply.body.size() : std::filesystem::file_size(reply.path, missing);
    if (missing)
        return send(Reply::error(404, "The file is gone."), http, response);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        response.set_header(name, value);
    response.set_header("Accept-Ranges", "bytes");
    response.set_header("X-Content-Type-Options", "nosniff");

    const auto span = chooseSpan(http, size, response);
    if (!reply.path.empty() && span.length > 0)
        return sendFile(reply, span, response);
    response.set_header("Content-Type", reply.type);
    response.body = span.length == size ? std::move(reply.body) : reply.body.substr(span.start, span.length);
}

} // namespace

class Server::Implementation final : public httplib::Server {
public:
    Implementation(const Router& router, Upgrader upgrader) : _router(router), _upgrader(std::move(upgrader))
    {
        new_task_queue = [] { return new ThreadPerConnection; };
        set_tcp_nodelay(true);
        set_idle_interval(std::chrono::milliseconds(200));
        // The library's default would let a second server share the port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
        });
        Get(".*", [this](const httplib::Request& http, httplib::Response& response) { serve(http, response, {}); });
        Post(".*", [this](const httplib::Request& http, httplib::Response& response,
                          const httplib::ContentReader& read) { serve(http, response, &read); });
    }

    bool bind(const std::string& host, int wantedPort)
    {
        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0)
            return false;
        ::listen(svr_sock_, SOMAXCONN);
        const auto name = host == "0.0.0.0" ? "127.0.0.1" : host == "::" ? "::1" : host;
        origin = originOf(name, port);
        this->host = host;
        return true;
    }

    void stopServing()
    {
        _stopping = true;
        ::shutdown(svr_sock_.exchange(INVALID_SOCKET), SHUT_RDWR);
    }

    int port = -1;
    std::string host;
    std::string origin;
    Sources sources;
    BodyGate bodyGate;

private:
    bool process_and_close_socket(socket_t socket) override
    {
        // Compressing costs more than it saves on a local network, and send() serves ranges itself.
        const auto prepare = [](httplib::Request& http) {
            http.headers.erase("Accept-Encoding");
            http.ranges.clear();
        };
        Connection connection(socket);
        _peer = peerAddress(socket);
        for (bool closed = false; !closed && connection.awaitRequest(_stopping);) {
            if (_upgrader) {
                const auto input = connection.unread();
                const auto headSize = input.find("\r\n\r\n") + 4;
                const Upgrade upgrade{.socket = socket,
                                      .head = input.substr(0, headSize),
                                      .rest = input.substr(headSize),
                                      .peer = _peer,
                                      .source =
                                          sources.of(_peer, headerOf(input.substr(0, headSize), "X-Forwarded-For"))};
                if (_upgrader(upgrade, _stopping))
                    break;
            }
            _readWholeRequest = false;
            if (!process_request(connection, false, closed, prepare) || !_readWholeRequest)
                break;
        }
        return true;
    }

    void serve(const httplib::Request& http, httplib::Response& response, const httplib::ContentReader* read) const
    {
        auto request = Request::parse(http.method, http.target, http.get_header_value("Accept-Language"));
        const auto host = http.get_header_value("Host");
        request.origin = isHostAndPort(host) ? "http://" + host : origin;
        request.source = sources.of(_peer, forwardedFor(http));
        BodyBudget budget(_bodiesInFlight);
        try {
            if (framedAmbiguously(http))
                throw HttpError(400, "The request gives its length twice.");
            if (read)
                readBody(http, *read, request, bodyGate, budget);
        } catch (const HttpError& error) {
            response.set_header("Connection", "close");
            return send(Reply::error(error.status, error.what()), http, response);
        }
        _readWholeRequest = true;
        send(_router.answer(request), http, response);
    }

    static std::string forwardedFor(const httplib::Request& http)
    {
        std::string values;
        for (std::size_t index = 0; index < http.get_header_value_count("X-Forwarded-For"); ++index)
            values += (index ? "," : "") + http.get_header_value("X-Forwarded-For", index);
        return values;
    }

    /// What follows a request that was not read to its end is no new request.
    static inline thread_local bool _readWholeRequest = false;
    /// The address of the client whose connection this thread serves.
    static inline thread_local std::string _peer;

    const Router& _router;
    const Upgrader _upgrader;
    mutable std::atomic<std::size_t> _bodiesInFlight = 0;
    std::atomic<bool> _stopping = false;
};

Server::Server(const Router& router, Upgrader upgrader)
    : _implementation(std::make_unique<Implementation>(router, std::move(upgrader)))
{}

Server::~Server() = default;

void Server::trustProxies(const Sources& sources)
{
    _implementation->sources = sources;
}

void Server::admitLargeBodies(BodyGate gate)
{
    _implementation->bodyGate = std::move(gate);
}

bool Server::bind(const std::string& host, int port)
{
    return _implementation->bind(host, port);
}

int Server::port() const
{
    return _implementation->port;
}

const std::string& Server::origin() const
{
    return _implementation->origin;
}

std::vector<std::string> Server::origins() const
{
    const auto& host = _implementation->host;
    if (host != "0.0.0.0" && host != "::")
        return {origin()};
    std::vector<std::string> origins;
    for (const auto& address : ownAddresses(host == "::" ? AF_UNSPEC : AF_INET))
        origins.push_back(originOf(address, port()));
    return origins.empty() ? std::vector{origin()} : origins;
}

void Server::run()
{
    _implementation->listen_after_bind();
}

void Server::stop()
{
    _implementation->stopServing();
}

} // namespace vistrel::services
