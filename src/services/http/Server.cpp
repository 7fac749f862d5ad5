#include "services/http/Server.h"

#include "services/http/Addresses.h"
#include "services/http/Head.h"
#include "services/http/ServerImplementation.h"
#include "services/util/Text.h"

#include <fcntl.h>
#include <limits>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vistrel::services {
namespace beast = boost::beast;
namespace {

/// Threads of the event loop, which reads request heads and serves the classroom links.
constexpr std::size_t loopThreads = 2;
/// For the head of the first request, and between the requests of a connection that is kept open.
constexpr auto headTimeout = std::chrono::seconds(10);
/// Once the services are told to stop, what the requests under way have left to read their bodies, and then to send
/// their answers, downloads among them: a stop ends well within the patience of a computer that shuts down, whatever a
/// client does.
constexpr auto readsAfterStop = std::chrono::seconds(4);
constexpr auto writesAfterStop = std::chrono::seconds(6);

} // namespace

bool Server::Implementation::bind(const std::string& host, int wantedPort)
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

void Server::Implementation::run()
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

void Server::Implementation::stopServing()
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
        cutBodyReads();
        if (onStop) {
            const std::unique_lock noHandover(_handingOver);
            onStop();
        }
        // A moment for the goodbyes, then the loop ends whatever still waits on it.
        endLoopAfter(std::make_shared<asio::steady_timer>(_loop), std::chrono::milliseconds(400));
    });
}

/// Ends the loop after that pause, or once the requests under way are answered and their replies sent, or their
/// time to send them after the stop ran out, whichever is later.
void Server::Implementation::endLoopAfter(const std::shared_ptr<asio::steady_timer>& timer,
                                          std::chrono::milliseconds pause)
{
    timer->expires_after(pause);
    timer->async_wait([this, timer](boost::system::error_code) {
        if (_underWay == 0 || Deadlines::Clock::now().time_since_epoch().count() >= _deadlines.writes)
            return _loop.stop();
        endLoopAfter(timer, std::chrono::milliseconds(100));
    });
}

/// Runs the loop until it stops. A handler that throws, which one of the connection's own never does, is logged and
/// the loop goes on: no stranger's connection or link may end the services of a whole school.
void Server::Implementation::runLoop()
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

void Server::Implementation::accept()
{
    // The socket's operations, its stream's deadlines among them, run on the connection's strand.
    auto strand = asio::make_strand(_loop);
    _acceptor.async_accept(strand, [this, strand](boost::system::error_code failed, asio::ip::tcp::socket socket) {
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
        auto waiting = std::make_shared<LoopConnection>(strand, std::move(socket), std::string());
        asio::dispatch(waiting->strand,
                       [this, waiting] { guarded(waiting, [&] { awaitHead(waiting, headTimeout); }); });
    });
}

void Server::Implementation::startRequest(LoopConnection& waiting)
{
    if (!std::exchange(waiting.underWay, true))
        ++_underWay;
}

void Server::Implementation::endRequest(LoopConnection& waiting)
{
    if (std::exchange(waiting.underWay, false))
        --_underWay;
}

void Server::Implementation::close(LoopConnection& waiting)
{
    endRequest(waiting);
    endSpooling(waiting);
    waiting.spooled.reset();
    giveAhead(waiting);
    _bodiesInFlight -= std::exchange(waiting.heldAhead, 0);
    waiting.endWait();
    if (!std::exchange(waiting.owned, false))
        return;
    boost::system::error_code ignored;
    (void)waiting.stream.socket().close(ignored);
    --_open;
}

void Server::Implementation::awaitHead(const std::shared_ptr<LoopConnection>& waiting, std::chrono::seconds patience)
{
    endRequest(*waiting);
    waiting->parser.reset();
    waiting->headTaken = 0;
    waiting->head.clear();
    waiting->body.clear();
    if (waiting->peer.empty()) {
        boost::system::error_code failed;
        const auto remote = waiting->stream.socket().remote_endpoint(failed);
        waiting->peer = failed ? std::string() : Sources().of(remote.address().to_string(), {});
    }
    waiting->giveUpAfter(patience);
    readHead(waiting);
}

void Server::Implementation::readHead(const std::shared_ptr<LoopConnection>& waiting)
{
    auto& parser = waiting->parser;
    if (!parser) {
        parser = std::make_unique<RequestParser>();
        parser->header_limit(maxHeadSize);
        // The body's bounds are the services' own, by its kind and its caller, set once its head is judged.
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        parser->eager(false);
        parser->on_chunk_header(waiting->boundChunkLine);
    }
    if (!waiting->input.empty()) {
        // However much of it came in one read, a head is judged by where it ends. The parser takes the request line,
        // and then the fields once they are whole; the head is kept as it came.
        boost::system::error_code failed;
        const auto& input = waiting->input;
        waiting->headTaken +=
            parser->put(asio::buffer(input.data() + waiting->headTaken, input.size() - waiting->headTaken), failed);
        const bool whole = parser->is_header_done();
        // The bound holds for the head as a whole, however many pieces the parser took it in.
        if ((whole ? waiting->headTaken : input.size()) > maxHeadSize) {
            failed = beast::http::error::header_limit;
        } else if (whole) {
            waiting->endWait();
            waiting->head = waiting->input.substr(0, waiting->headTaken);
            waiting->input.erase(0, std::exchange(waiting->headTaken, 0));
            // Told to stop, the services take no new request: one that comes on a connection kept open is told so.
            if (_stopping) {
                startRequest(*waiting);
                return refuseGently(waiting, stoppingReply());
            }
            return headCame(waiting);
        }
        if (failed && failed != beast::http::error::need_more) {
            waiting->endWait();
            ++_open;
            refuse(std::move(waiting->stream.socket()), failed == beast::http::error::header_limit
                                                            ? "431 Request Header Fields Too Large"
                                                            : "400 Bad Request");
            return close(*waiting);
        }
    }
    // A head whose lines end in LF alone never shows the end that is looked for: it is refused as it comes, as it
    // would be once whole, rather than left to wait until the time for its head runs out.
    if (const auto line = waiting->input.find('\n');
        line != std::string::npos && (line == 0 || waiting->input[line - 1] != '\r')) {
        waiting->endWait();
        ++_open;
        refuse(std::move(waiting->stream.socket()), "400 Bad Request");
        return close(*waiting);
    }
    waiting->stream.async_read_some(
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

void Server::Implementation::headCame(const std::shared_ptr<LoopConnection>& waiting)
{
    const std::string_view head(waiting->head);
    auto& parser = *waiting->parser;
    const auto source = sources.of(waiting->peer, headerOf(head, "X-Forwarded-For"));
    if (const auto refusal = refusalOf(head, parser); !refusal.empty()) {
        ++_open;
        refuse(std::move(waiting->stream.socket()), refusal);
        return close(*waiting);
    }
    if (_upgrader && asksToUpgrade(parser)) {
        // An upgrade judged as the stop begins is told so, as a request is: once the links were told goodbye, a link
        // taken would be closed with the loop, untold.
        std::shared_lock handingOver(_handingOver);
        if (_stopping) {
            handingOver.unlock();
            startRequest(*waiting);
            return refuseGently(waiting, stoppingReply());
        }
        // Let go of by the loop's own socket first: the descriptor is registered with the loop once only.
        boost::system::error_code failed;
        const auto protocol = waiting->stream.socket().local_endpoint(failed).protocol();
        if (failed)
            return close(*waiting);
        const Upgrade upgrade{
            .socket = waiting->handOn(), .head = head, .rest = waiting->input, .peer = waiting->peer, .source = source};
        if (_upgrader(upgrade, _loop, [this] { --_open; }))
            return;
        handingOver.unlock();
        waiting->owned = true;
        (void)waiting->stream.socket().assign(protocol, upgrade.socket, failed);
        if (failed) {
            ::close(upgrade.socket);
            waiting->owned = false;
            --_open;
            return;
        }
    }
    if (auto atOnce = exchange().answerAtOnce(parser, waiting->peer))
        return sendAtOnce(waiting, std::move(*atOnce), source);
    startRequest(*waiting);
    const auto& fields = parser.get();
    const bool multipart = lowerCase(headerOf(head, "Content-Type")).starts_with("multipart/form-data");
    // Plain calls take a small body; only uploads (multipart bodies) go beyond it, and only for a caller that the gate
    // lets in by the fields that come first. A request whose length alone takes it past its bound is answered without
    // its body.
    const auto bound = multipart ? maxUploadBody : maxPlainBody;
    if (parser.content_length().value_or(0) > bound)
        return refuseGently(waiting, Reply::error(413, "The request is too large."));
    parser.body_limit(bound);
    parser.eager(true);
    if (!parser.is_done() && bodyGate && multipart)
        waiting->upload = LoopConnection::Upload::Unjudged;
    // A client that waits to be asked for its body is asked, once its head is judged, before the loop waits for it.
    if (!parser.is_done() && waiting->input.empty() && fields.version() == 11 &&
        lowerCase(headerOf(head, "Expect")) == "100-continue")
        return askForBody(waiting, [this, waiting, source] { readBodyAhead(waiting, source); });
    readBodyAhead(waiting, source);
}

/// On a thread of the pool: answers the request whose head and body have come, and hands the reply to the loop to
/// send.
void Server::Implementation::answer(const std::shared_ptr<LoopConnection>& waiting, Exchange::Arrived arrived,
                                    std::size_t heldAhead, const std::string& source)
{
    Exchange::Answer reply;
    try {
        reply = exchange().answer(std::move(arrived), waiting->peer, heldAhead, Pool::waitedPastStop());
    } catch (const std::exception& failure) {
        // A thread of the pool that threw would end the process; the connection ends instead.
        std::cerr << "vistrel-services: a request from " + waiting->peer + " failed: " + failure.what() + "\n";
    }
    asio::dispatch(waiting->strand, [this, waiting, reply = std::move(reply), source]() mutable {
        guarded(waiting, [&] {
            // Once the services stop, a connection is kept only for a request that came right behind this one, which
            // is then told that they stop.
            const bool keep = reply.keep && (!_stopping || !waiting->input.empty());
            turns.noteSender(waiting, source);
            waiting->progress = std::chrono::steady_clock::now().time_since_epoch().count();
            waiting->steady = waiting->progress.load();
            sendRest(waiting, std::make_shared<std::string>(std::move(reply.text)), reply.tail, reply.held, keep,
                     source);
        });
    });
}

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
    _implementation->turns.bound(count);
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
