#include "services/http/Server.h"

#include "services/http/BodyScan.h"
#include "services/http/Connection.h"
#include "services/http/Exchange.h"
#include "services/http/Head.h"
#include "services/http/Pool.h"
#include "services/http/Router.h"
#include "services/http/Source.h"
#include "services/http/Spool.h"
#include "services/util/Secrets.h"
#include "services/util/Text.h"

#include <arpa/inet.h>
#include <array>
#include <boost/asio.hpp>
#include <charconv>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <ifaddrs.h>
#include <iostream>
#include <linux/sockios.h>
#include <map>
#include <mutex>
#include <net/if.h>
#include <optional>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vistrel::services {
namespace asio = boost::asio;
namespace {

/// Of replies that their clients did not take at once, what the loop may hold to send them. Past it a thread waits
/// for its client.
constexpr std::size_t maxRepliesHeld = std::size_t{256} * 1024 * 1024;
/// Of it, what large replies built in memory may hold, each counted whole: the chunks of files and what clients did not
/// take at once always find the rest.
constexpr std::size_t maxBuiltRepliesHeld = maxRepliesHeld / 4 * 3;
/// Of an upload's body, read on the loop past a plain call's bound before the gate judges it.
constexpr std::size_t bodyAheadMargin = std::size_t{64} * 1024;
/// A body that sends nothing for this long, while the loop reads it, is given up.
constexpr auto bodyStallTimeout = std::chrono::seconds(15);
/// What the loop reads of a body comes within this time of its head, else the connection is given up: a client that
/// sends a byte now and then holds its connection no longer than this (a plain call's bound then takes 35 KB/s).
constexpr auto bodyAheadTimeout = std::chrono::seconds(120);
/// Of the bodies in flight, what the loop may hold for one source's bodies still on their way: a source whose clients
/// send slowly fills no more than this of the budget, and so never refuses the bodies of the others.
constexpr std::size_t maxAheadPerSource = std::size_t{256} * 1024 * 1024;
/// A teacher's upload, which the loop writes to disk as it comes and which holds no thread, is given up after this long
/// without a byte: far longer than an honest line pauses, on a flaky wireless network say, however slow it is.
constexpr auto uploadIdleTimeout = std::chrono::seconds(120);
/// Of a body in chunks, what the loop writes to disk at most: the chunks' own lines on top of an upload's bound.
constexpr std::size_t maxChunkedUpload = 2 * maxUploadBody;
/// Of a multipart body, where the fields before its files must lie for the gate to judge it on the loop's behalf.
constexpr std::size_t fieldsToJudge = std::size_t{64} * 1024;
/// What the client still sends after the loop refused its upload is read for this long, so that it sees the answer.
constexpr auto drainAfterRefusal = std::chrono::seconds(1);
/// Threads that answer HTTP requests. Connections wait for their next request on the event loop, which holds no
/// thread, so only requests being answered take one.
constexpr std::size_t httpThreads = 32;
/// Of the threads, what the requests of one source may take at once, queued or answered: however long its calls take to
/// answer, the rest are always there for the others. Its further requests wait, holding their turns, for one of its
/// own to end.
constexpr std::size_t maxThreadsPerSource = httpThreads / 4 * 3;
/// Uploads that threads read past a plain call's size at once, for all teachers and for one.
constexpr std::size_t maxLargeReaders = httpThreads / 2;
constexpr std::size_t maxLargeReadersPerOwner = 4;
/// Threads of the event loop, which reads request heads and serves the classroom links.
constexpr std::size_t loopThreads = 2;
/// For the head of the first request, and between the requests of a connection that is kept open.
constexpr auto headTimeout = std::chrono::seconds(10);
constexpr auto idleTimeout = std::chrono::seconds(30);
/// Once the services are told to stop, what the requests under way have left to read their bodies, and then to send
/// their answers, downloads among them: a stop ends well within the patience of a computer that shuts down, whatever a
/// client does.
constexpr auto readsAfterStop = std::chrono::seconds(4);
/// A reply that the loop sends gives its turn to a newcomer of its source only once its client has taken less than 64
/// KiB of it for this long (32 KB a second): a client that reads steadily at any honest line's pace keeps its download,
/// and one that takes a trickle (a few KB a second through a tiny window, so that its system takes a little every
/// second) holds its turn no longer than one that takes nothing.
constexpr auto stalledReply = std::chrono::seconds(2);
constexpr std::int64_t steadyReading = std::int64_t{64} * 1024;
/// A request that finds all of its source's turns taken waits this long for one, in its turn among the others waiting:
/// a moment longer than a reply takes to count as stalled. Then it is answered 503.
constexpr auto turnPatience = std::chrono::seconds(3);
constexpr auto turnLookAfter = std::chrono::milliseconds(50);
/// How often the loop looks at what a slow client took of its reply.
constexpr auto readerLookAfter = std::chrono::milliseconds(250);
constexpr auto writesAfterStop = std::chrono::seconds(6);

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

/// The reason phrase of a status that the loop answers itself.
std::string_view reasonOf(int status)
{
    switch (status) {
    case 413:
        return "Payload Too Large";
    case 503:
        return "Service Unavailable";
    case 507:
        return "Insufficient Storage";
    default:
        return "Error";
    }
}

/// How much of a request's body the loop reads before a thread takes it: the whole of a plain call, and of an upload
/// a little more than a plain call may send, so that a stranger who sends slowly or not at all never holds a thread,
/// and one who sends too much is refused by the gate at once. A request whose head alone refuses it, by its framing
/// or its length, is answered without its body.
std::size_t bodyToReadAhead(std::string_view head)
{
    const auto lengthText = headerOf(head, "Content-Length");
    const bool chunked = !headerOf(head, "Transfer-Encoding").empty();
    if (chunked)
        return lengthText.empty() ? maxPlainBody + bodyAheadMargin : 0;
    const auto length = toInteger(lengthText).value_or(0);
    const bool multipart = lowerCase(headerOf(head, "Content-Type")).starts_with("multipart/form-data");
    if (length < 0 || static_cast<std::size_t>(length) > (multipart ? maxUploadBody : maxPlainBody))
        return 0;
    return std::min(static_cast<std::size_t>(length), maxPlainBody + bodyAheadMargin);
}

} // namespace

/// Every connection waits for the head of its next request on the event loop. A request for another protocol is handed
/// to the upgrader there; an HTTP request goes to the pool, and its connection back to the loop when it is answered.
class Server::Implementation final {
public:
    Implementation(const Router& router, Upgrader upgrader) : _router(router), _upgrader(std::move(upgrader))
    {
        // A client that goes away while it is written to, here or in a client of the same process, ends no process.
        std::signal(SIGPIPE, SIG_IGN);
    }

    bool bind(const std::string& host, int wantedPort)
    {
        boost::system::error_code failed;
        const auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, failed);
        if (failed)
            return false;
        const asio::ip::tcp::endpoint endpoint(address, static_cast<std::uint16_t>(wantedPort));
        (void)_acceptor.open(endpoint.protocol(), failed);
        if (!failed)
            // Without it a restarted server waits for the old connections to time out; it lets no second server in.
            (void)_acceptor.set_option(asio::socket_base::reuse_address(true), failed);
        if (!failed && address.is_v6())
            (void)_acceptor.set_option(asio::ip::v6_only(false), failed);
        if (!failed)
            (void)_acceptor.bind(endpoint, failed);
        if (!failed)
            (void)_acceptor.listen(asio::socket_base::max_listen_connections, failed);
        if (failed) {
            (void)_acceptor.close(failed);
            return false;
        }
        fcntl(_acceptor.native_handle(), F_SETFD, FD_CLOEXEC);
        port = _acceptor.local_endpoint().port();
        const auto name = host == "0.0.0.0" ? "127.0.0.1" : host == "::" ? "::1" : host;
        origin = originOf(name, port);
        this->host = host;
        return true;
    }

    void run()
    {
        accept();
        std::vector<std::thread> more;
        for (std::size_t count = 1; count < loopThreads; ++count)
            more.emplace_back([this] { runLoop(); });
        runLoop();
        for (auto& thread : more)
            thread.join();
        // Requests under way are answered first.
        _pool.join();
    }

    void stopServing()
    {
        // Told again, the services keep the time they were given the first time.
        if (_stopping.exchange(true))
            return;
        const auto now = Deadlines::Clock::now();
        _deadlines.reads = (now + readsAfterStop).time_since_epoch().count();
        _deadlines.writes = (now + writesAfterStop).time_since_epoch().count();
        asio::post(_loop, [this] {
            boost::system::error_code ignored;
            (void)_acceptor.close(ignored);
            if (onStop)
                onStop();
            // A moment for the goodbyes, then the loop ends whatever still waits on it.
            endLoopAfter(std::make_shared<asio::steady_timer>(_loop), std::chrono::milliseconds(400));
        });
    }

    /// Ends the loop after that pause, or once the requests under way are answered and their replies sent, or their
    /// time to send them after the stop ran out, whichever is later.
    void endLoopAfter(const std::shared_ptr<asio::steady_timer>& timer, std::chrono::milliseconds pause)
    {
        timer->expires_after(pause);
        timer->async_wait([this, timer](boost::system::error_code) {
            if (_underWay == 0 || Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.writes)
                return _loop.stop();
            endLoopAfter(timer, std::chrono::milliseconds(100));
        });
    }

    Implementation(const Implementation&) = delete;

    asio::io_context& loop() { return _loop; }

    int port = -1;
    std::string host;
    std::string origin;
    Sources sources;
    BodyGate bodyGate;
    std::filesystem::path spool = std::filesystem::temp_directory_path();
    mutable SpoolBudget spooling{maxLargeReaders, maxLargeReadersPerOwner};
    std::size_t maxConnections = 40'000;
    /// Past it the source is told to come back later.
    std::size_t requestsPerSource = 128;
    std::function<void()> onStop;

private:
    /// Runs the loop until it stops. A handler that throws, which one of the connection's own never does, is logged and
    /// the loop goes on: no stranger's connection or link may end the services of a whole school.
    void runLoop()
    {
        for (;;) {
            try {
                _loop.run();
                return;
            } catch (const std::exception& failure) {
                std::cerr << std::string("vistrel-services: a step on the event loop failed: ") + failure.what() + "\n";
            } catch (...) {
                std::cerr << "vistrel-services: a step on the event loop failed\n";
            }
        }
    }

    /// A connection while it waits on the loop for the head of its next request.
    struct Waiting {
        Waiting(asio::io_context& loop, asio::ip::tcp::socket&& socket, std::string input)
            : strand(asio::make_strand(loop)), socket(std::move(socket)), input(std::move(input)), timer(strand)
        {}
        /// The loop runs on more than one thread; the connection's own steps run one at a time.
        asio::strand<asio::io_context::executor_type> strand;
        asio::ip::tcp::socket socket;
        std::string input;
        asio::steady_timer timer;
        std::string peer;
        std::array<char, std::size_t{16} * 1024> buffer{};
        /// Of the budget for bodies in flight, for what was read of the body on the loop, and the source it counts for.
        std::size_t heldAhead = 0;
        std::string aheadFor;
        /// When what the loop reads of the body must have come.
        std::chrono::steady_clock::time_point aheadBy;
        /// Counts the waits of the timer, so that one that ran out as its step ended does nothing.
        std::uint64_t wait = 0;
        /// Whether the connection is still this one's to close, rather than handed to a thread or an upgrader.
        bool owned = true;
        /// Whether a request of it is under way on the loop: its body being read, waiting for a turn, or its reply
        /// being sent. A stop lets such a request end first.
        bool underWay = false;
        /// While the loop sends a reply: whether it still holds its source's turn (under the turns' mutex), when the
        /// client last took a byte of it, and whether it is to end, for a reply of its source that gave its turn to
        /// another request.
        bool holdsTurn = false;
        std::atomic<std::chrono::steady_clock::rep> progress = 0;
        std::atomic<bool> cutOff = false;
        /// Of the reply that the loop sends, what it wrote, and what the client took of it when last looked at.
        std::int64_t written = 0;
        std::int64_t taken = 0;
        /// When the client last took a further chunk of the reply, and what it had taken then: a reply whose client
        /// went long without one yields its turn.
        std::atomic<std::chrono::steady_clock::rep> steady = 0;
        std::optional<std::int64_t> takenWhenSteady;
        /// Of a body in chunks, where it ends, and how much of it the scan has seen.
        std::optional<ChunkScan> chunks;
        std::size_t scanned = 0;
        bool chunksEnded = false;
        /// What the head says the body holds, unless it comes in chunks.
        std::optional<std::size_t> length;
        /// A multipart body is judged by the gate once its fields have come: a teacher's upload is then written to a
        /// file as it comes, holding no thread however slowly it is sent.
        enum class Upload : std::uint8_t { None, Unjudged, Judging, Spooled } upload = Upload::None;
        std::shared_ptr<Spooled> spooled;
        int spoolFile = -1;
        std::string owner;
        /// What came after a spooled body: the start of the next request.
        std::string after;

        Waiting(const Waiting&) = delete;
        ~Waiting()
        {
            if (spoolFile >= 0)
                ::close(spoolFile);
        }
    };

    /// Runs one step of the connection's, on its strand. Whatever goes wrong in it ends this connection alone.
    template <typename Step>
    void guarded(const std::shared_ptr<Waiting>& waiting, Step&& step)
    {
        try {
            step();
            return;
        } catch (const std::exception& failure) {
            std::cerr << "vistrel-services: a connection from " + waiting->peer + " ended: " + failure.what() + "\n";
        } catch (...) {
            std::cerr << "vistrel-services: a connection from " + waiting->peer + " ended\n";
        }
        close(*waiting);
    }

    /// Gives the step under way that long: then the socket's operations are cancelled, which ends them with an error.
    /// The timer's handler may be on its way as the step ends, and the socket closed or handed on meanwhile; it acts
    /// only on the wait that started it, on the connection's strand.
    void expireAfter(const std::shared_ptr<Waiting>& waiting, std::chrono::steady_clock::duration patience)
    {
        const auto wait = ++waiting->wait;
        waiting->timer.expires_after(patience);
        waiting->timer.async_wait(
            asio::bind_executor(waiting->strand, [waiting, wait](boost::system::error_code failed) {
                if (failed || wait != waiting->wait || !waiting->owned)
                    return;
                boost::system::error_code ignored;
                (void)waiting->socket.cancel(ignored);
            }));
    }

    static void endWait(Waiting& waiting)
    {
        ++waiting.wait;
        waiting.timer.cancel();
    }

    /// The socket goes to a thread of the pool or to an upgrader, which close it.
    static int handOn(Waiting& waiting)
    {
        endWait(waiting);
        waiting.owned = false;
        boost::system::error_code ignored;
        return waiting.socket.release(ignored);
    }

    void accept()
    {
        _acceptor.async_accept([this](boost::system::error_code failed, asio::ip::tcp::socket socket) {
            if (failed == asio::error::operation_aborted || !_acceptor.is_open())
                return;
            if (failed) {
                // Out of descriptors, say: try again in a moment rather than at once for ever.
                auto pause = std::make_shared<asio::steady_timer>(_loop, std::chrono::milliseconds(50));
                pause->async_wait([this, pause](boost::system::error_code) { accept(); });
                return;
            }
            accept();
            fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
            boost::system::error_code ignored;
            (void)socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            if (++_open > maxConnections) {
                refuse(std::move(socket), "503 Service Unavailable");
                return;
            }
            auto waiting = std::make_shared<Waiting>(_loop, std::move(socket), std::string());
            asio::dispatch(waiting->strand,
                           [this, waiting] { guarded(waiting, [&] { awaitHead(waiting, headTimeout); }); });
        });
    }

    /// Whether the services were told to stop and the time that requests under way had to read their bodies, or to send
    /// their replies, ran out.
    bool readsRanOut() const
    {
        return _stopping && Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.reads;
    }
    bool writesRanOut() const
    {
        return _stopping && Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.writes;
    }
    static Reply stoppingReply() { return Reply::error(503, "The services are stopping. Try again in a moment."); }

    /// Answers at once and closes, without a thread.
    void refuse(asio::ip::tcp::socket&& socket, std::string_view status)
    {
        auto reply = std::make_shared<std::string>("HTTP/1.1 " + std::string(status) +
                                                   "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        auto held = std::make_shared<asio::ip::tcp::socket>(std::move(socket));
        ++_underWay;
        asio::async_write(*held, asio::buffer(*reply), [this, held, reply](boost::system::error_code, std::size_t) {
            boost::system::error_code ignored;
            (void)held->shutdown(asio::socket_base::shutdown_both, ignored);
            (void)held->close(ignored);
            --_open;
            --_underWay;
        });
    }

    /// Once only, however often a step ends in it.
    /// An upload on its way to disk is done with: whole, refused or cut off.
    void endSpooling(Waiting& waiting)
    {
        if (waiting.spoolFile >= 0)
            ::close(std::exchange(waiting.spoolFile, -1));
        if (waiting.upload == Waiting::Upload::Spooled)
            waiting.upload = Waiting::Upload::None;
    }

    void startRequest(Waiting& waiting)
    {
        if (!std::exchange(waiting.underWay, true))
            ++_underWay;
    }

    void endRequest(Waiting& waiting)
    {
        if (std::exchange(waiting.underWay, false))
            --_underWay;
    }

    void close(Waiting& waiting)
    {
        endRequest(waiting);
        endSpooling(waiting);
        waiting.spooled.reset();
        giveAhead(waiting);
        _bodiesInFlight -= std::exchange(waiting.heldAhead, 0);
        endWait(waiting);
        if (!std::exchange(waiting.owned, false))
            return;
        boost::system::error_code ignored;
        (void)waiting.socket.close(ignored);
        --_open;
    }

    void awaitHead(const std::shared_ptr<Waiting>& waiting, std::chrono::seconds patience)
    {
        endRequest(*waiting);
        if (waiting->peer.empty()) {
            boost::system::error_code failed;
            const auto remote = waiting->socket.remote_endpoint(failed);
            waiting->peer = failed ? std::string() : Sources().of(remote.address().to_string(), {});
        }
        expireAfter(waiting, patience);
        readHead(waiting);
    }

    void readHead(const std::shared_ptr<Waiting>& waiting)
    {
        // However much of it came in one read, a head is judged by where it ends.
        const auto end = waiting->input.find("\r\n\r\n");
        if (waiting->input.size() > maxHeadSize && (end == std::string::npos || end + 4 > maxHeadSize)) {
            endWait(*waiting);
            ++_open;
            refuse(std::move(waiting->socket), "431 Request Header Fields Too Large");
            return close(*waiting);
        }
        if (end != std::string::npos) {
            // Told to stop, the services take no new request: one that comes on a connection kept open is told so.
            if (_stopping) {
                endWait(*waiting);
                startRequest(*waiting);
                return refuseGently(waiting, stoppingReply());
            }
            return headCame(waiting);
        }
        // A head whose lines end in LF alone never shows the end that is looked for: it is refused as it comes, as it
        // would be once whole, rather than left to wait until the time for its head runs out.
        if (const auto line = waiting->input.find('\n');
            line != std::string::npos && (line == 0 || waiting->input[line - 1] != '\r')) {
            endWait(*waiting);
            ++_open;
            refuse(std::move(waiting->socket), "400 Bad Request");
            return close(*waiting);
        }
        waiting->socket.async_read_some(
            asio::buffer(waiting->buffer),
            asio::bind_executor(waiting->strand, [this, waiting](boost::system::error_code failed, std::size_t count) {
                guarded(waiting, [&] {
                    if (failed)
                        return close(*waiting);
                    waiting->input.append(waiting->buffer.data(), count);
                    readHead(waiting);
                });
            }));
    }

    void headCame(const std::shared_ptr<Waiting>& waiting)
    {
        endWait(*waiting);
        const auto headSize = waiting->input.find("\r\n\r\n") + 4;
        const std::string_view input(waiting->input);
        const auto source = sources.of(waiting->peer, headerOf(input.substr(0, headSize), "X-Forwarded-For"));
        if (const auto refusal = refusalOf(input.substr(0, headSize)); !refusal.empty()) {
            ++_open;
            refuse(std::move(waiting->socket), refusal);
            return close(*waiting);
        }
        if (_upgrader && asksToUpgrade(input.substr(0, headSize))) {
            // Let go of by the loop's own socket first: the descriptor is registered with the loop once only.
            boost::system::error_code failed;
            const auto protocol = waiting->socket.local_endpoint(failed).protocol();
            if (failed)
                return close(*waiting);
            const Upgrade upgrade{.socket = handOn(*waiting),
                                  .head = input.substr(0, headSize),
                                  .rest = input.substr(headSize),
                                  .peer = waiting->peer,
                                  .source = source};
            if (_upgrader(upgrade, _loop, [this] { --_open; }))
                return;
            waiting->owned = true;
            (void)waiting->socket.assign(protocol, upgrade.socket, failed);
            if (failed) {
                ::close(upgrade.socket);
                waiting->owned = false;
                --_open;
                return;
            }
        }
        if (auto atOnce = exchange().answerAtOnce(input.substr(0, headSize), waiting->peer))
            return sendAtOnce(waiting, std::move(*atOnce), headSize, source);
        startRequest(*waiting);
        const auto head = input.substr(0, headSize);
        const auto wanted = bodyToReadAhead(head);
        const bool multipart = lowerCase(headerOf(head, "Content-Type")).starts_with("multipart/form-data");
        if (wanted > 0 && !headerOf(head, "Transfer-Encoding").empty())
            waiting->chunks.emplace(head, fieldsToJudge, multipart ? maxUploadBody : maxPlainBody);
        else
            waiting->length = static_cast<std::size_t>(toInteger(headerOf(head, "Content-Length")).value_or(0));
        if (wanted > 0 && bodyGate && multipart)
            waiting->upload = Waiting::Upload::Unjudged;
        readBodyAhead(waiting, source, headSize, wanted);
    }

    /// Reads the body, up to what the request takes, on the loop; then a thread of the pool answers the request.
    void readBodyAhead(const std::shared_ptr<Waiting>& waiting, const std::string& source, std::size_t headSize,
                       std::size_t wanted)
    {
        const auto body = std::string_view(waiting->input).substr(headSize);
        auto& chunks = waiting->chunks;
        if (chunks && !waiting->chunksEnded) {
            waiting->chunksEnded = chunks->take(body.substr(waiting->scanned)).has_value();
            waiting->scanned = body.size();
        }
        const bool whole = chunks ? waiting->chunksEnded : body.size() >= waiting->length.value_or(0);
        if (waiting->upload == Waiting::Upload::Unjudged && !whole) {
            const auto start = chunks ? chunks->start() : body.substr(0, fieldsToJudge);
            if (auto fields = fieldsBeforeFiles(headerOf(waiting->input.substr(0, headSize), "Content-Type"), start))
                return judgeUpload(waiting, source, headSize, wanted, *fields);
            // Fields too long to judge by: the upload is read as any other.
            if (start.size() >= fieldsToJudge)
                waiting->upload = Waiting::Upload::None;
        }
        if (whole || body.size() >= wanted)
            return toPool(waiting, source);
        const auto now = std::chrono::steady_clock::now();
        if (waiting->aheadFor.empty()) {
            waiting->aheadFor = source;
            waiting->aheadBy = now + bodyAheadTimeout;
        }
        if (now >= waiting->aheadBy)
            return close(*waiting);
        expireAfter(waiting, std::min<std::chrono::steady_clock::duration>(bodyStallTimeout, waiting->aheadBy - now));
        waiting->socket.async_read_some(
            asio::buffer(waiting->buffer),
            asio::bind_executor(waiting->strand, [this, waiting, source, headSize,
                                                  wanted](boost::system::error_code failed, std::size_t count) {
                guarded(waiting, [&] {
                    endWait(*waiting);
                    if (failed)
                        return close(*waiting);
                    if (readsRanOut())
                        return refuseGently(waiting, stoppingReply());
                    if (!takeAhead(source, count)) {
                        ++_open;
                        refuse(std::move(waiting->socket), "503 Service Unavailable");
                        return close(*waiting);
                    }
                    if (!takeFrom(_bodiesInFlight, count)) {
                        giveAhead(source, count);
                        ++_open;
                        refuse(std::move(waiting->socket), "503 Service Unavailable");
                        return close(*waiting);
                    }
                    waiting->heldAhead += count;
                    waiting->input.append(waiting->buffer.data(), count);
                    readBodyAhead(waiting, source, headSize, wanted);
                });
            }));
    }

    /// A body that the loop reads holds no thread and no turn of its source: only requests that a thread answers or
    /// that wait for one count, so a source's clients that send slowly never shut out its others.
    void toPool(const std::shared_ptr<Waiting>& waiting, const std::string& source)
    {
        // One source's requests may not fill the pool: behind the proxy that is one pupil's device.
        if (!isLoopback(source)) {
            switch (takeTurn(source, waiting)) {
            case Turn::Taken:
                break;
            case Turn::Queued:
                return awaitTurn(waiting, source, std::chrono::steady_clock::now() + turnPatience);
            case Turn::Refused:
                ++_open;
                refuse(std::move(waiting->socket), "503 Service Unavailable");
                return close(*waiting);
            }
        }
        enterPool(waiting, source);
    }

    /// Looks again, now and then, whether the request's turn has come: a turn given back, or a reply whose client has
    /// stalled. The connection is read no further meanwhile; what the loop read of its body stays counted.
    void awaitTurn(const std::shared_ptr<Waiting>& waiting, const std::string& source,
                   std::chrono::steady_clock::time_point until)
    {
        const auto wait = ++waiting->wait;
        waiting->timer.expires_after(turnLookAfter);
        waiting->timer.async_wait(asio::bind_executor(
            waiting->strand, [this, waiting, source, until, wait](boost::system::error_code failed) {
                guarded(waiting, [&] {
                    if (failed || wait != waiting->wait || !waiting->owned)
                        return leaveQueue(source, waiting.get());
                    // No turn is handed on once the services stop: the caller is told why, and tries again later.
                    if (_stopping) {
                        leaveQueue(source, waiting.get());
                        return refuseGently(waiting, stoppingReply());
                    }
                    if (takeQueuedTurn(source, waiting.get()))
                        return enterPool(waiting, source);
                    if (std::chrono::steady_clock::now() >= until) {
                        leaveQueue(source, waiting.get());
                        ++_open;
                        refuse(std::move(waiting->socket), "503 Service Unavailable");
                        return close(*waiting);
                    }
                    awaitTurn(waiting, source, until);
                });
            }));
    }

    void enterPool(const std::shared_ptr<Waiting>& waiting, const std::string& source)
    {
        giveAhead(*waiting);
        endSpooling(*waiting);
        // The thread's answer is under way until its connection is closed or back on the loop.
        ++_underWay;
        endRequest(*waiting);
        const int socket = handOn(*waiting);
        _pool.post(source, [this, socket, input = std::move(waiting->input), peer = waiting->peer, source,
                            held = std::exchange(waiting->heldAhead, 0), spooled = std::move(waiting->spooled),
                            after = std::move(waiting->after)]() mutable {
            answer(socket, std::move(input), peer, held, source, std::move(spooled), std::move(after));
        });
    }

    /// Asks the gate, on a thread of the pool, whether the upload is a teacher's, by the fields before its files; the
    /// loop reads nothing of it meanwhile. A teacher's goes to disk as it comes, any other's is read as before.
    void judgeUpload(const std::shared_ptr<Waiting>& waiting, const std::string& source, std::size_t headSize,
                     std::size_t wanted, const std::map<std::string, std::string, std::less<>>& fields)
    {
        waiting->upload = Waiting::Upload::Judging;
        // The sign-in may come in the address too, as with a document to import.
        const auto line = std::string_view(waiting->input).substr(0, waiting->input.find("\r\n"));
        const auto target = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
        auto request = Request::parse("POST", target);
        for (auto& [name, value] : fields)
            request.fields[name] = toUtf8(value);
        request.source = source;
        _pool.post([this, waiting, source, headSize, wanted, request = std::move(request)] {
            bool admitted = false;
            try {
                admitted = bodyGate(request);
            } catch (const std::exception& failure) {
                std::cerr << std::string("vistrel-services: an upload could not be judged: ") + failure.what() + "\n";
            }
            asio::dispatch(waiting->strand, [this, waiting, source, headSize, wanted, admitted,
                                             owner = "user " + request.field("user_id")] {
                guarded(waiting, [&] {
                    if (!admitted) {
                        waiting->upload = Waiting::Upload::None;
                        return readBodyAhead(waiting, source, headSize, wanted);
                    }
                    spoolBody(waiting, source, headSize, owner);
                });
            });
        });
    }

    /// Moves what came of a teacher's upload to a file, gives back the memory that it held, and reads the rest to that
    /// file as it comes.
    void spoolBody(const std::shared_ptr<Waiting>& waiting, const std::string& source, std::size_t headSize,
                   const std::string& owner)
    {
        auto [spooled, file] = spoolIn(spool, spooling);
        if (file < 0)
            return refuseGently(waiting, Reply::error(507, "There is no room left on the services' disk."));
        waiting->upload = Waiting::Upload::Spooled;
        waiting->spooled = std::move(spooled);
        waiting->spoolFile = file;
        waiting->owner = owner;
        const auto body = waiting->input.substr(headSize);
        waiting->input.resize(headSize);
        waiting->input.shrink_to_fit();
        giveAhead(*waiting);
        _bodiesInFlight -= std::exchange(waiting->heldAhead, 0);
        if (auto& left = waiting->length)
            *left -= body.size();
        if (store(waiting, body))
            spoolNext(waiting, source);
    }

    void spoolNext(const std::shared_ptr<Waiting>& waiting, const std::string& source)
    {
        expireAfter(waiting, uploadIdleTimeout);
        waiting->socket.async_read_some(
            asio::buffer(waiting->buffer),
            asio::bind_executor(waiting->strand,
                                [this, waiting, source](boost::system::error_code failed, std::size_t count) {
                                    guarded(waiting, [&] {
                                        endWait(*waiting);
                                        if (failed)
                                            return close(*waiting);
                                        if (readsRanOut())
                                            return refuseGently(waiting, stoppingReply());
                                        const std::string_view piece(waiting->buffer.data(), count);
                                        auto inBody = count;
                                        bool ended = false;
                                        if (auto& chunks = waiting->chunks) {
                                            const auto end = chunks->take(piece);
                                            ended = end.has_value();
                                            inBody = end.value_or(count);
                                        } else if (auto& left = waiting->length) {
                                            inBody = std::min(count, *left);
                                            *left -= inBody;
                                            ended = *left == 0;
                                        }
                                        if (!store(waiting, piece.substr(0, inBody)))
                                            return;
                                        if (!ended)
                                            return spoolNext(waiting, source);
                                        waiting->after.assign(piece.substr(inBody));
                                        toPool(waiting, source);
                                    });
                                }));
    }

    /// Writes what came of a spooled body to its file; false when it is refused, and then it is answered.
    bool store(const std::shared_ptr<Waiting>& waiting, std::string_view piece)
    {
        if (waiting->spooled->size + piece.size() > maxChunkedUpload) {
            refuseGently(waiting, Reply::error(413, "The request is too large."));
            return false;
        }
        if (!waiting->spooled->grow(waiting->owner, piece.size())) {
            refuseGently(waiting,
                         Reply::error(503, "Too many uploads are waiting to be stored. Try again in a moment."));
            return false;
        }
        if (!writeAll(waiting->spoolFile, piece.data(), piece.size())) {
            refuseGently(waiting, Reply::error(507, "There is no room left on the services' disk."));
            return false;
        }
        return true;
    }

    /// Answers from the loop and closes; what the client still sends is read and dropped for a moment first, so that
    /// it reads the answer rather than a reset. The spooled file goes at once.
    void refuseGently(const std::shared_ptr<Waiting>& waiting, const Reply& reply)
    {
        endWait(*waiting);
        endSpooling(*waiting);
        waiting->spooled.reset();
        auto text = std::make_shared<std::string>(
            "HTTP/1.1 " + std::to_string(reply.status) + " " + std::string(reasonOf(reply.status)) +
            "\r\nContent-Type: " + reply.type + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
            "\r\nConnection: close\r\n\r\n" + reply.body);
        expireAfter(waiting, bodyStallTimeout);
        asio::async_write(
            waiting->socket, asio::buffer(*text),
            asio::bind_executor(waiting->strand, [this, waiting, text](boost::system::error_code failed, std::size_t) {
                guarded(waiting, [&] {
                    endWait(*waiting);
                    if (failed)
                        return close(*waiting);
                    boost::system::error_code ignored;
                    (void)waiting->socket.shutdown(asio::socket_base::shutdown_send, ignored);
                    drain(waiting, std::chrono::steady_clock::now() + drainAfterRefusal);
                });
            }));
    }

    void drain(const std::shared_ptr<Waiting>& waiting, std::chrono::steady_clock::time_point until)
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return close(*waiting);
        expireAfter(waiting, until - now);
        waiting->socket.async_read_some(
            asio::buffer(waiting->buffer),
            asio::bind_executor(waiting->strand, [this, waiting, until](boost::system::error_code failed, std::size_t) {
                guarded(waiting, [&] {
                    endWait(*waiting);
                    if (failed)
                        return close(*waiting);
                    drain(waiting, until);
                });
            }));
    }

    bool takeAhead(const std::string& source, std::size_t count)
    {
        if (isLoopback(source))
            return true;
        const std::lock_guard lock(_turnsMutex);
        auto& ahead = _ahead[source];
        if (ahead + count > maxAheadPerSource) {
            if (ahead == 0)
                _ahead.erase(source);
            return false;
        }
        ahead += count;
        return true;
    }

    void giveAhead(const std::string& source, std::size_t count)
    {
        const std::lock_guard lock(_turnsMutex);
        const auto found = _ahead.find(source);
        if (found == _ahead.end())
            return;
        found->second -= count;
        if (found->second == 0)
            _ahead.erase(found);
    }

    /// The body on its way no longer counts for its source: it goes to a thread, or its connection ends.
    void giveAhead(Waiting& waiting)
    {
        if (!waiting.aheadFor.empty() && waiting.heldAhead > 0 && !isLoopback(waiting.aheadFor))
            giveAhead(waiting.aheadFor, waiting.heldAhead);
        waiting.aheadFor.clear();
    }

    enum class Turn : std::uint8_t { Taken, Queued, Refused };

    /// A request of a source whose turns are all taken waits behind those that came before it, as many as the source
    /// has turns; past them it is refused.
    Turn takeTurn(const std::string& source, const std::shared_ptr<Waiting>& waiting)
    {
        const std::lock_guard lock(_turnsMutex);
        auto queue = firstQueued(source);
        if (queue == _queued.end() && takeFreeTurnLocked(source))
            return Turn::Taken;
        if (queue == _queued.end())
            queue = _queued.try_emplace(source).first;
        if (queue->second.size() >= requestsPerSource)
            return Turn::Refused;
        queue->second.push_back(waiting);
        return Turn::Queued;
    }

    /// A turn not taken, or one that a stalled reply yields. Under the turns' mutex.
    bool takeFreeTurnLocked(const std::string& source)
    {
        if (const auto turns = _turns.find(source); turns == _turns.end() || turns->second < requestsPerSource) {
            ++_turns[source];
            return true;
        }
        return takeTurnFromStalledReader(source);
    }

    /// The source's queue with a living request first, or none: one whose wait ended unawares is passed over. Under
    /// the turns' mutex.
    std::map<std::string, std::deque<std::weak_ptr<Waiting>>>::iterator firstQueued(const std::string& source)
    {
        const auto queue = _queued.find(source);
        if (queue == _queued.end())
            return queue;
        while (!queue->second.empty() && queue->second.front().expired())
            queue->second.pop_front();
        if (!queue->second.empty())
            return queue;
        _queued.erase(queue);
        return _queued.end();
    }

    /// The first request waiting for a turn of its source takes one once there is one.
    bool takeQueuedTurn(const std::string& source, Waiting* waiting)
    {
        const std::lock_guard lock(_turnsMutex);
        const auto queue = firstQueued(source);
        if (queue == _queued.end() || queue->second.front().lock().get() != waiting || !takeFreeTurnLocked(source))
            return false;
        queue->second.pop_front();
        if (queue->second.empty())
            _queued.erase(queue);
        return true;
    }

    void leaveQueue(const std::string& source, Waiting* waiting)
    {
        const std::lock_guard lock(_turnsMutex);
        const auto queue = _queued.find(source);
        if (queue == _queued.end())
            return;
        std::erase_if(queue->second, [waiting](const std::weak_ptr<Waiting>& queued) {
            const auto alive = queued.lock();
            return !alive || alive.get() == waiting;
        });
        if (queue->second.empty())
            _queued.erase(queue);
    }

    void giveTurn(const std::string& source)
    {
        const std::lock_guard lock(_turnsMutex);
        giveTurnLocked(source);
    }

    void giveTurnLocked(const std::string& source)
    {
        if (const auto found = _turns.find(source); found != _turns.end() && --found->second == 0)
            _turns.erase(found);
    }

    Exchange exchange()
    {
        return {.router = _router,
                .sources = sources,
                .origin = origin,
                .bodyGate = bodyGate,
                .bodiesInFlight = _bodiesInFlight,
                .spool = spool,
                .spooling = spooling,
                .repliesOnDisk = _repliesOnDisk,
                .stopping = _stopping};
    }

    /// A reply that a route gave on the loop goes out from there as its client takes it, counted among the replies
    /// that the loop holds; it took no thread and takes no turn of its source.
    void sendAtOnce(const std::shared_ptr<Waiting>& waiting, Exchange::AtOnce atOnce, std::size_t headSize,
                    const std::string& source)
    {
        const auto held = atOnce.reply.size();
        // Past the memory for replies held, by clients that do not read them, the next is told to come back later.
        if (!takeFrom(_repliesHeld, held, maxRepliesHeld)) {
            ++_open;
            refuse(std::move(waiting->socket), "503 Service Unavailable");
            return close(*waiting);
        }
        startRequest(*waiting);
        waiting->input.erase(0, headSize);
        waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
        waiting->steady = waiting->progress.load();
        sendRest(waiting, std::make_shared<std::string>(std::move(atOnce.reply)), nullptr, held, atOnce.keep, source);
    }

    /// On a thread of the pool: answers the request whose head has come, then hands the connection back to the loop.
    void answer(int socket, std::string input, const std::string& peer, std::size_t heldAhead,
                const std::string& source, std::shared_ptr<Spooled> spooled, std::string after)
    {
        const bool chunked = !headerOf(input.substr(0, input.find("\r\n\r\n")), "Transfer-Encoding").empty();
        auto connection = std::make_unique<Connection>(socket, std::move(input));
        const bool bodyOnDisk = spooled != nullptr;
        if (spooled) {
            const int file = ::open(spooled->path.c_str(), O_RDONLY | O_CLOEXEC);
            if (file < 0) {
                connection.reset();
                --_open;
                replySent(0, source);
                --_underWay;
                return;
            }
            // Read back, the file's bytes no longer count for the teacher: the parts written from them do.
            const auto size = spooled->size;
            connection->readBodyFrom(file, size, std::move(after),
                                     [spooled = std::move(spooled)](std::size_t count) { spooled->shrink(count); });
        }
        connection->giveUpBy(_deadlines);
        if (chunked)
            connection->boundChunkLines();
        connection->holdUnsentBy([this](std::size_t count, bool wholeBody) {
            return takeFrom(_repliesHeld, count, wholeBody ? maxBuiltRepliesHeld : maxRepliesHeld);
        });
        Exchange::Outcome outcome;
        try {
            outcome = exchange().answer(*connection, peer, heldAhead, bodyOnDisk, Pool::waitedPastStop());
        } catch (const std::exception& failure) {
            // A thread of the pool that threw would end the process; the connection ends instead.
            std::cerr << "vistrel-services: a request from " + peer + " failed: " + failure.what() + "\n";
        }
        // Once the services stop, a connection is kept only for a request that came right behind this one, which is
        // then told that they stop.
        auto rest = outcome.rest + connection->unread();
        const bool keep = outcome.keep && (!_stopping || !rest.empty());
        auto unsent = connection->takeUnsent();
        auto tail = connection->takeTail();
        const auto held = connection->held();
        if (!keep && unsent.empty() && !tail) {
            connection.reset();
            --_open;
            replySent(held, source);
            --_underWay;
            return;
        }
        if (!keep)
            rest.clear();
        connection->keepOpen();
        asio::post(_loop, [this, socket, peer, source, keep, held, rest = std::move(rest), tail = std::move(tail),
                           unsent = std::make_shared<std::string>(std::move(unsent))]() mutable {
            boost::system::error_code failed;
            asio::ip::tcp::socket reopened(_loop);
            int family = AF_INET;
            socklen_t size = sizeof family;
            getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &family, &size);
            (void)reopened.assign(family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), socket, failed);
            if (failed) {
                ::close(socket);
                --_open;
                replySent(held, source);
                --_underWay;
                return;
            }
            auto waiting = std::make_shared<Waiting>(_loop, std::move(reopened), std::move(rest));
            waiting->peer = peer;
            startRequest(*waiting);
            --_underWay;
            noteSender(waiting, source);
            asio::dispatch(waiting->strand, [this, waiting, unsent, tail, held, keep, source] {
                guarded(waiting, [&] { sendRest(waiting, unsent, tail, held, keep, source); });
            });
        });
    }

    /// On the loop: sends what the client has not taken of the reply, then its tail a chunk at a time as the client
    /// takes it, then waits for the next request or closes. The source's turn lasts until then, so a source that does
    /// not read holds no more than its turns. A client that takes nothing for a while is given up, and the tail's file
    /// is closed with the last handler that holds it.
    void sendRest(const std::shared_ptr<Waiting>& waiting, const std::shared_ptr<std::string>& unsent,
                  const std::shared_ptr<ReplyTail>& tail, std::size_t held, bool keep, const std::string& source)
    {
        if (unsent->empty() && tail && tail->left() > 0 && !tail->next(*unsent)) {
            replySent(held, source, waiting.get());
            return close(*waiting);
        }
        if (unsent->empty()) {
            replySent(held, source, waiting.get());
            if (keep && (!_stopping || !waiting->input.empty()))
                return awaitHead(waiting, idleTimeout);
            return close(*waiting);
        }
        watchReader(waiting);
        waiting->socket.async_write_some(
            asio::buffer(*unsent),
            asio::bind_executor(waiting->strand, [this, waiting, unsent, tail, held, keep,
                                                  source](boost::system::error_code failed, std::size_t count) {
                guarded(waiting, [&] {
                    endWait(*waiting);
                    // Told to stop, the services still send what a download has left, for a few seconds.
                    if (failed || waiting->cutOff || writesRanOut()) {
                        replySent(held, source, waiting.get());
                        return close(*waiting);
                    }
                    waiting->written += static_cast<std::int64_t>(count);
                    noteTaken(*waiting);
                    unsent->erase(0, count);
                    sendRest(waiting, unsent, tail, held, keep, source);
                });
            }));
    }

    /// While a write of the reply waits, looks now and then at what the client took of what the system holds for it:
    /// a write waits until much of the system's buffer is free, seconds for a slow line, though its client reads all
    /// along. A client that takes nothing for a while is given up.
    void watchReader(const std::shared_ptr<Waiting>& waiting)
    {
        const auto wait = ++waiting->wait;
        waiting->timer.expires_after(readerLookAfter);
        waiting->timer.async_wait(
            asio::bind_executor(waiting->strand, [this, waiting, wait](boost::system::error_code failed) {
                if (failed || wait != waiting->wait || !waiting->owned)
                    return;
                noteTaken(*waiting);
                const auto quiet = std::chrono::steady_clock::now().time_since_epoch().count() - waiting->progress;
                if (std::chrono::steady_clock::duration(quiet) >= bodyStallTimeout) {
                    boost::system::error_code ignored;
                    (void)waiting->socket.cancel(ignored);
                    return;
                }
                watchReader(waiting);
            }));
    }

    /// What the client has taken of the reply: what was written less what still waits in the system for it to take.
    /// What the thread wrote before counts as waiting, so the first figure may be below zero.
    static void noteTaken(Waiting& waiting)
    {
        int queued = 0;
        if (::ioctl(waiting.socket.native_handle(), SIOCOUTQ, &queued) != 0)
            return;
        const auto taken = waiting.written - queued;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        if (taken > waiting.taken)
            waiting.progress = now;
        if (!waiting.takenWhenSteady) {
            waiting.takenWhenSteady = taken;
        } else if (taken - *waiting.takenWhenSteady >= steadyReading) {
            waiting.steady = now;
            waiting.takenWhenSteady = taken;
        }
        waiting.taken = taken;
    }

    /// The reply is sent, or its connection ended: its source's turn is given back, unless the loop was sending it
    /// and it gave its turn to another request of its source meanwhile.
    void replySent(std::size_t held, const std::string& source, Waiting* sender = nullptr)
    {
        _repliesHeld -= held;
        if (isLoopback(source))
            return;
        if (!sender)
            return giveTurn(source);
        const std::lock_guard lock(_turnsMutex);
        if (std::exchange(sender->holdsTurn, false))
            giveTurnLocked(source);
        if (const auto found = _senders.find(source); found != _senders.end()) {
            std::erase_if(found->second, [sender](const std::weak_ptr<Waiting>& noted) {
                const auto alive = noted.lock();
                return !alive || alive.get() == sender;
            });
            if (found->second.empty())
                _senders.erase(found);
        }
    }

    /// A reply that the loop sends for a source holds one of the source's turns until its client has taken it.
    void noteSender(const std::shared_ptr<Waiting>& waiting, const std::string& source)
    {
        if (isLoopback(source))
            return;
        waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
        waiting->steady = waiting->progress.load();
        const std::lock_guard lock(_turnsMutex);
        waiting->holdsTurn = true;
        _senders[source].push_back(waiting);
    }

    /// With all of a source's turns taken, the reply that the loop sends for it whose client has gone longest without
    /// taking a chunk of it yields its turn to the new request, once that client has taken less than a chunk for a
    /// while: a client behind the school's address that reads not at all, or a trickle, never shuts out the others
    /// there. The reply goes on without a turn, since the loop sends it and it holds no thread, so a class on a poor
    /// line keeps its downloads; a source has as many such replies as it has turns, and past them the one of them
    /// whose client has gone longest without taking a chunk ends. Under the turns' mutex.
    bool takeTurnFromStalledReader(const std::string& source)
    {
        const auto found = _senders.find(source);
        if (found == _senders.end())
            return false;
        std::shared_ptr<Waiting> slowest;
        std::shared_ptr<Waiting> slowestWithout;
        std::size_t without = 0;
        for (const auto& noted : found->second) {
            const auto sender = noted.lock();
            if (!sender || sender->cutOff)
                continue;
            auto& slower = sender->holdsTurn ? slowest : slowestWithout;
            without += sender->holdsTurn ? 0 : 1;
            if (!slower || sender->steady < slower->steady)
                slower = sender;
        }
        const auto stalledSince = (std::chrono::steady_clock::now() - stalledReply).time_since_epoch().count();
        if (!slowest || slowest->steady > stalledSince)
            return false;
        slowest->holdsTurn = false;
        if (without >= requestsPerSource) {
            slowestWithout->cutOff = true;
            asio::post(slowestWithout->strand, [ending = slowestWithout] {
                boost::system::error_code ignored;
                if (ending->owned)
                    (void)ending->socket.cancel(ignored);
            });
        }
        return true;
    }

    const Router& _router;
    const Upgrader _upgrader;
    mutable std::atomic<std::size_t> _bodiesInFlight = 0;
    std::atomic<std::size_t> _repliesHeld = 0;
    std::atomic<std::size_t> _repliesOnDisk = 0;
    std::atomic<bool> _stopping = false;
    Deadlines _deadlines;
    /// Requests under way on the loop or answered by a thread, which a stop gives time to end.
    std::atomic<std::size_t> _underWay = 0;
    std::atomic<std::size_t> _open = 0;
    asio::io_context _loop;
    asio::ip::tcp::acceptor _acceptor{_loop};
    std::mutex _turnsMutex;
    std::map<std::string, std::size_t> _turns;
    /// Bytes that the loop holds of each source's bodies on their way, under the turns' mutex.
    std::map<std::string, std::size_t> _ahead;
    /// The replies that the loop sends for each source, under the turns' mutex.
    std::map<std::string, std::vector<std::weak_ptr<Waiting>>> _senders;
    /// The requests of each source that wait for a turn, in the order they came, under the turns' mutex.
    std::map<std::string, std::deque<std::weak_ptr<Waiting>>> _queued;
    /// Last, so that its threads end before what they use goes.
    Pool _pool{httpThreads, maxThreadsPerSource, _stopping};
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

void Server::limitRequestsPerSource(std::size_t count)
{
    _implementation->requestsPerSource = count;
}

void Server::limitConnections(std::size_t count)
{
    _implementation->maxConnections = count;
}

void Server::spoolUploadsIn(std::filesystem::path folder)
{
    _implementation->spool = std::move(folder);
}

void Server::limitSpooledUploads(std::size_t total, std::size_t perOwner)
{
    _implementation->spooling.bound(total, perOwner);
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

void Server::whenStopping(std::function<void()> onStop)
{
    _implementation->onStop = std::move(onStop);
}

void Server::run()
{
    _implementation->run();
}

void Server::stop()
{
    _implementation->stopServing();
}

} // namespace vistrel::services
