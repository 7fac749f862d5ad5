#include "services/taviro/Link.h"

#include "services/http/Source.h"
#include "services/taviro/Broker.h"
#include "services/taviro/WebSocket.h"

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vistrel::services::taviro {
namespace asio = boost::asio;
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What may wait for a client that reads slowly; beyond it the link is given up.
constexpr std::size_t maxQueued = std::size_t{64} * 1024 * 1024;
/// A silent client is asked for a pong, and dropped when none comes.
constexpr auto pingAfter = 20s;
constexpr auto dropAfter = 45s;
constexpr auto closeWait = 2s;
constexpr auto tickEvery = 1s;

/// An answer that fits the socket's buffer, sent without waiting, before the connection closes.
void answerAndClose(int socket, const std::string& reply)
{
    [[maybe_unused]] const auto sent = ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

std::string refusal(std::string_view status)
{
    return "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace

/// One client's link. Its steps run one at a time on its strand; the broker may call it from any thread.
class Link final : public Outlet, public std::enable_shared_from_this<Link> {
public:
    Link(Links& owner, asio::io_context& loop, int socket, std::string source, std::function<void()> ended)
        : _owner(owner),
          _strand(asio::make_strand(loop)),
          _socket(_strand),
          _timer(_strand),
          _reader(Broker::maxPupilMessage),
          _source(std::move(source)),
          _ended(std::move(ended))
    {
        int family = AF_INET;
        socklen_t size = sizeof family;
        getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &family, &size);
        boost::system::error_code ignored;
        (void)_socket.assign(family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), socket, ignored);
    }
    Link(const Link&) = delete;

    const std::string& source() const { return _source; }

    void start(std::string handshake, std::string rest)
    {
        _owner._broker.attach(*this, _source);
        {
            const std::lock_guard lock(_mutex);
            _outbox = std::move(handshake);
        }
        asio::dispatch(_strand, [self = shared_from_this(), rest = std::move(rest)] {
            self->flush();
            self->take(rest);
            self->read();
            self->tick();
        });
    }

    void deliver(std::string text) override
    {
        {
            const std::lock_guard lock(_mutex);
            if (_closing)
                return;
            _outbox += frame(Opcode::Text, text);
            if (_outbox.size() > maxQueued) {
                _outbox.clear();
                closeLocked(1008, "The client does not read.");
            }
        }
        wake();
    }

    void drop(std::uint16_t status, std::string reason) override
    {
        {
            const std::lock_guard lock(_mutex);
            closeLocked(status, reason);
        }
        wake();
    }

    /// From any thread: says goodbye and ends the link a moment later.
    void stop()
    {
        drop(1001, "The server stops.");
        _stopping = true;
        asio::post(_strand, [self = shared_from_this()] {
            self->_timer.cancel();
            self->_timer.expires_after(200ms);
            self->_timer.async_wait(
                asio::bind_executor(self->_strand, [self](boost::system::error_code) { self->end(); }));
        });
    }

    /// Once the loop has stopped.
    void endNow() { end(); }

private:
    void closeLocked(std::uint16_t status, const std::string& reason)
    {
        if (_closing)
            return;
        _closing = true;
        _outbox += closeFrame(status, reason);
    }

    void wake()
    {
        asio::post(_strand, [self = shared_from_this()] { self->flush(); });
    }

    void queue(const std::string& bytes)
    {
        const std::lock_guard lock(_mutex);
        if (!_closing)
            _outbox += bytes;
    }

    void flush()
    {
        if (_over || _writing)
            return;
        {
            const std::lock_guard lock(_mutex);
            _sending = std::exchange(_outbox, {});
            if (_closing && !_closedAt)
                _closedAt = Clock::now();
        }
        if (_sending.empty()) {
            if (_closedAt && _clientClosed)
                end();
            return;
        }
        _writing = true;
        asio::async_write(
            _socket, asio::buffer(_sending),
            asio::bind_executor(_strand, [self = shared_from_this()](boost::system::error_code failed, std::size_t) {
                self->_writing = false;
                self->_sending.clear();
                if (failed)
                    return self->end();
                self->flush();
            }));
    }

    void read()
    {
        // Also after a fault or a close, what comes is read and dropped until the link ends, so that a client still
        // sending hears the close rather than a reset.
        if (_over)
            return;
        _socket.async_read_some(asio::buffer(_buffer),
                                asio::bind_executor(_strand, [self = shared_from_this()](
                                                                 boost::system::error_code failed, std::size_t count) {
                                    // A reset still leaves what came before it to be read: the link ends when
                                    // nothing more comes.
                                    if (failed)
                                        return self->end();
                                    self->take({self->_buffer.data(), count});
                                    self->read();
                                }));
    }

    void take(std::string_view bytes)
    {
        if (bytes.empty() || _clientClosed)
            return;
        _lastHeard = Clock::now();
        _pinged = false;
        auto& broker = _owner._broker;
        _reader.setMaxMessageSize(broker.maxMessageSize(*this));
        _reader.read(bytes, _events);
        for (auto& event : std::exchange(_events, {})) {
            using Kind = FrameReader::Event::Kind;
            if (event.kind == Kind::Message) {
                broker.receive(*this, event.payload);
            } else if (event.kind == Kind::Ping) {
                queue(frame(Opcode::Pong, event.payload));
                flush();
            } else if (event.kind == Kind::Close || event.kind == Kind::Fault) {
                _clientClosed = event.kind == Kind::Close;
                drop(event.kind == Kind::Fault ? event.status : std::uint16_t{1000},
                     event.kind == Kind::Fault ? event.payload : std::string());
            }
        }
    }

    void tick()
    {
        if (_over)
            return;
        const auto now = Clock::now();
        const auto silence = now - _lastHeard;
        if (silence > dropAfter || (_closedAt && now - *_closedAt > closeWait))
            return end();
        if (silence > pingAfter && !_pinged) {
            _pinged = true;
            queue(frame(Opcode::Ping, {}));
            flush();
        }
        const auto age = now - _opened;
        if (age > _owner._bounds.helloWithin) {
            const auto stage = _owner._broker.stageOf(*this);
            if (stage == Broker::Stage::Unknown)
                drop(1008, "No HELLO came.");
            else if (stage == Broker::Stage::Greeted && age > _owner._bounds.groupWithin)
                drop(1008, "No group was joined.");
        }
        _timer.expires_after(tickEvery);
        _timer.async_wait(asio::bind_executor(_strand, [self = shared_from_this()](boost::system::error_code failed) {
            if (!failed && !self->_stopping)
                self->tick();
        }));
    }

    void end()
    {
        if (std::exchange(_over, true))
            return;
        _owner._broker.detach(*this);
        boost::system::error_code ignored;
        _timer.cancel();
        (void)_socket.shutdown(asio::socket_base::shutdown_both, ignored);
        (void)_socket.close(ignored);
        _owner.forget(*this);
        if (_ended)
            _ended();
    }

    Links& _owner;
    asio::strand<asio::io_context::executor_type> _strand;
    asio::ip::tcp::socket _socket;
    asio::steady_timer _timer;
    FrameReader _reader;
    std::vector<FrameReader::Event> _events;
    const std::string _source;
    const std::function<void()> _ended;
    std::array<char, std::size_t{16} * 1024> _buffer{};
    const Clock::time_point _opened = Clock::now();
    Clock::time_point _lastHeard = Clock::now();
    bool _pinged = false;
    bool _clientClosed = false;
    bool _writing = false;
    bool _over = false;
    std::atomic<bool> _stopping = false;
    std::optional<Clock::time_point> _closedAt;
    std::string _sending;

    std::mutex _mutex;
    std::string _outbox;
    bool _closing = false;
};

Links::Links(Broker& broker, Bounds bounds) : _broker(broker), _bounds(bounds) {}

// NOLINTNEXTLINE(bugprone-exception-escape): ending a link throws only when memory runs out
Links::~Links()
{
    endAll();
}

bool Links::take(const Upgrade& request, asio::io_context& loop, std::function<void()> ended)
{
    if (!asksForWebSocket(request.head))
        return false;
    const auto refuse = [&](const std::string& reply) {
        answerAndClose(request.socket, reply);
        if (ended)
            ended();
        return true;
    };
    auto handshake = answerHandshake(request.head);
    if (!handshake.accepted)
        return refuse(handshake.reply);

    std::shared_ptr<Link> link;
    {
        const std::lock_guard lock(_mutex);
        if (_links.size() >= _bounds.maxLinks)
            return refuse(refusal("503 The Classroom Is Full"));
        if (!isLoopback(request.source)) {
            std::size_t waiting = 0;
            for (const auto& [key, other] : _links) {
                if (other->source() != request.source)
                    continue;
                const auto stage = _broker.stageOf(*other);
                waiting += stage == Broker::Stage::Unknown || stage == Broker::Stage::Greeted;
            }
            if (waiting >= _bounds.waitingPerSource)
                return refuse(refusal("429 Too Many Links"));
        }
        link = std::make_shared<Link>(*this, loop, request.socket, request.source, std::move(ended));
        _links[link.get()] = link;
    }
    link->start(std::move(handshake.reply), std::string(request.rest));
    return true;
}

std::vector<std::shared_ptr<Link>> Links::open()
{
    const std::lock_guard lock(_mutex);
    std::vector<std::shared_ptr<Link>> links;
    links.reserve(_links.size());
    for (const auto& [key, link] : _links)
        links.push_back(link);
    return links;
}

void Links::closeAll()
{
    for (const auto& link : open())
        link->stop();
}

void Links::endAll()
{
    for (const auto& link : open())
        link->endNow();
}

std::size_t Links::count()
{
    const std::lock_guard lock(_mutex);
    return _links.size();
}

void Links::forget(Link& link)
{
    const std::lock_guard lock(_mutex);
    _links.erase(&link);
}

} // namespace vistrel::services::taviro
