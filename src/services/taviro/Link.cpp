#include "services/taviro/Link.h"

#include "services/taviro/Broker.h"
#include "services/taviro/WebSocket.h"
#include "services/util/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <functional>
#include <limits>
#include <malloc.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vistrel::services::taviro {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Pupils' words queued or on their way to a board, past which the broker keeps the next for it.
constexpr std::size_t batchBytes = std::size_t{64} * 1024;
/// A silent client is asked for a pong, and dropped when none comes. A teacher's board calls every 3 s: its link is
/// given up sooner, so that what its pupils say meanwhile is kept for it to come back for.
constexpr auto pingAfter = 20s;
constexpr auto dropAfter = 45s;
constexpr auto teacherPingAfter = 6s;
constexpr auto teacherDropAfter = 15s;
constexpr auto closeWait = 2s;
constexpr auto tickEvery = 1s;
/// A pupil at rest in her group, to whom nothing is being sent, is looked at less often: a school's thousand quiet
/// tablets cost the services next to nothing.
constexpr auto restingTickEvery = 5s;
/// A message at least this long is handed to the broker off the loop.
constexpr std::size_t largeMessage = std::size_t{256} * 1024;
/// What a link reads at once: a little while it waits, so that a school's quiet links hold little, and more as a
/// long message comes.
constexpr std::size_t leastRead = std::size_t{2} * 1024;
constexpr std::size_t mostRead = std::size_t{128} * 1024;
/// A close's reason, within a control frame's 125 bytes.
constexpr std::size_t maxReason = 123;
/// A longer message goes out in frames of this size, between which a close or a ping can go: a device that takes a
/// long screen slowly still hears the services' goodbye in the moment that a stop gives it.
constexpr std::size_t frameBytes = std::size_t{16} * 1024;
/// What the system holds of a link's messages that it has not yet sent.
constexpr std::size_t unsentBytes = std::size_t{64} * 1024;

/// A link's connection under the library's stream: it first gives what came behind the upgrade's head, then reads its
/// socket.
class Wire {
public:
    using Inner = beast::buffered_read_stream<asio::ip::tcp::socket, beast::flat_buffer>;
    using executor_type = Inner::executor_type;

    template <class Executor>
    explicit Wire(const Executor& executor) : _inner(executor)
    {}
    executor_type get_executor() noexcept { return _inner.get_executor(); }
    Inner& next_layer() { return _inner; }
    asio::ip::tcp::socket& socket() { return _inner.next_layer(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler)
    {
        const auto executor = asio::get_associated_executor(handler, get_executor());
        if (!_stalled && _idleBytes > maxIdleFrameBytes) {
            _stalled = true;
            if (stalls)
                stalls();
        }
        if (_stalled)
            return dropAll(asio::bind_executor(executor, std::forward<Handler>(handler)));
        _inner.async_read_some(
            buffers, asio::bind_executor(executor, [this, handler = std::forward<Handler>(handler)](
                                                       boost::system::error_code failed, std::size_t count) mutable {
                _idleBytes += count;
                handler(failed, count);
            }));
    }
    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler)
    {
        return _inner.async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// Whether both sides said goodbye, or the link closes of its own accord: the connection then ends as the
    /// protocol has it, this side first.
    bool agreed = false;

    /// A message's bytes came: what came since was no frame that carries any.
    void progressed() { _idleBytes = 0; }
    /// A control frame of the client's came, which is judged apart: its bytes are no empty frame's.
    void heardControl(std::size_t payload) { _idleBytes -= std::min(_idleBytes, controlFrameHead + payload); }
    /// Called once, when the client sent more than maxIdleFrameBytes of frames that carry no byte of a message since
    /// the last that did: after it, what the client sends is read and dropped, and the library is handed none of it.
    std::function<void()> stalls;

private:
    /// A client's control frame before its payload: two bytes and the mask.
    static constexpr std::size_t controlFrameHead = 6;
    /// Empty frames of a message, which no client sends but to keep the services busy: ten thousand of them.
    static constexpr std::size_t maxIdleFrameBytes = std::size_t{64} * 1024;

    template <class Handler>
    void dropAll(Handler handler)
    {
        const auto executor = asio::get_associated_executor(handler);
        if (!_dropped)
            _dropped = std::make_unique<std::array<char, 2048>>();
        socket().async_read_some(
            asio::buffer(*_dropped),
            asio::bind_executor(
                executor, [this, handler = std::move(handler)](boost::system::error_code failed, std::size_t) mutable {
                    if (!failed)
                        return dropAll(std::move(handler));
                    handler(failed, 0);
                }));
    }

    Inner _inner;
    std::size_t _idleBytes = 0;
    bool _stalled = false;
    /// Only for a link that stalled: a school's thousands of links hold none.
    std::unique_ptr<std::array<char, 2048>> _dropped;
};

/// What ending a connection holds: the bound on its time, and where what still comes is dropped.
struct Teardown {
    explicit Teardown(const Wire::executor_type& executor) : timer(executor, closeWait) {}
    asio::steady_timer timer;
    std::array<char, 2048> dropped{};
    bool done = false;
};

/// After a fault of the client's the connection stays open while what it still sends is read and dropped, until it
/// closes, so that it hears the close rather than a reset.
template <class Finish>
void drain(asio::ip::tcp::socket& socket, std::shared_ptr<Teardown> state, Finish finish)
{
    auto& dropped = state->dropped;
    socket.async_read_some(asio::buffer(dropped), [&socket, state = std::move(state), finish = std::move(finish)](
                                                      boost::system::error_code failed, std::size_t) mutable {
        if (!failed)
            return drain(socket, std::move(state), std::move(finish));
        boost::system::error_code ignored;
        (void)socket.shutdown(asio::socket_base::shutdown_both, ignored);
        (void)socket.close(ignored);
        finish(failed == asio::error::eof ? boost::system::error_code() : failed);
    });
}

/// How the library ends a link's connection, once its close was sent: for closeWait at most, whatever the client does.
template <class Handler>
void async_teardown(beast::role_type role, Wire& wire, Handler&& handler)
{
    auto& socket = wire.socket();
    auto state = std::make_shared<Teardown>(wire.get_executor());
    // Both run on the link's strand: the timer closes the socket only while the teardown, which holds the link, is
    // still under way.
    state->timer.async_wait([&socket, state](boost::system::error_code failed) {
        if (!failed && !state->done)
            (void)socket.close(failed);
    });
    const auto executor = asio::get_associated_executor(handler, wire.get_executor());
    auto finish = asio::bind_executor(
        executor, [state, handler = std::forward<Handler>(handler)](boost::system::error_code failed) mutable {
            state->done = true;
            state->timer.cancel();
            handler(failed);
        });
    if (wire.agreed)
        websocket::async_teardown(role, socket, std::move(finish));
    else
        drain(socket, std::move(state), std::move(finish));
}

using Stream = websocket::stream<Wire>;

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

/// The request's head as the HTTP side read it, or nothing when it is no request.
std::optional<http::request<http::empty_body>> parsed(std::string_view head)
{
    http::request_parser<http::empty_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(std::min<std::size_t>(head.size() + 1, UINT32_MAX)));
    parser.eager(false);
    beast::error_code failed;
    parser.put(asio::buffer(head.data(), head.size()), failed);
    if (failed || !parser.is_header_done())
        return std::nullopt;
    return parser.release();
}

bool hasToken(std::string_view list, std::string_view token)
{
    return std::ranges::any_of(split(list, ','),
                               [&](const std::string& item) { return lowerCase(trimmed(item)) == token; });
}

std::string_view viewOf(beast::string_view text)
{
    return {text.data(), text.size()};
}

/// Whether a request asks to turn its connection into a WebSocket.
bool asksForWebSocket(const http::request<http::empty_body>& request)
{
    return request.method() == http::verb::get && hasToken(viewOf(request[http::field::upgrade]), "websocket");
}

/// Why the upgrade is refused before the library judges the rest of it (its version, its Connection field), or
/// nothing: only the root is the broker's, and a key is sixteen bytes in base64.
std::optional<std::string> refusalOf(const http::request<http::empty_body>& request)
{
    const auto target = viewOf(request.target());
    if (target.substr(0, target.find('?')) != "/")
        return refusal("404 Not Found");
    const auto key = base64Decode(viewOf(request[http::field::sec_websocket_key]));
    if (!key || key->size() != 16)
        return refusal("400 Bad Request");
    return std::nullopt;
}

} // namespace

/// One client's link. Its steps run one at a time on its strand; the broker may call it from any thread. A fault in
/// any of its steps ends this link alone, and is logged.
class Link final : public Outlet, public std::enable_shared_from_this<Link> {
    /// A step of the link on its strand, which holds the link until it has run. Defined ahead of the steps that use
    /// it, which need its type.
    template <class Action>
    auto step(Action action)
    {
        return asio::bind_executor(_strand,
                                   [self = shared_from_this(), action = std::move(action)](auto... arguments) mutable {
                                       self->guard([&] { action(*self, arguments...); });
                                   });
    }

    /// Runs one step; whatever it throws ends this link, and only it.
    template <class Action>
    void guard(Action&& action) noexcept
    {
        try {
            action();
        } catch (const std::exception& failure) {
            fail(failure.what());
        } catch (...) {
            fail("an unknown fault");
        }
    }

    void fail(const char* what) noexcept
    {
        try {
            _owner._broker.note("a classroom link from " + _source + " ended on a fault: " + what);
        } catch (...) { // NOLINT(bugprone-empty-catch): the link ends all the same
        }
        try {
            end();
        } catch (...) {
            // Ending itself failed half-way: what is left of it is closed here, so that nothing holds the link.
            boost::system::error_code ignored;
            (void)socket().close(ignored);
        }
    }

public:
    Link(Links& owner, asio::io_context& loop, int socket, std::string source, std::function<void()> ended)
        : _owner(owner),
          _strand(asio::make_strand(loop)),
          _stream(_strand),
          _timer(_strand),
          _source(std::move(source)),
          _ended(std::move(ended))
    {
        int family = AF_INET;
        socklen_t size = sizeof family;
        getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &family, &size);
        boost::system::error_code ignored;
        (void)this->socket().assign(family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), socket, ignored);
    }
    Link(const Link&) = delete;

    const std::string& source() const { return _source; }

    /// Answers the upgrade, then serves the link. What the client sent behind the request's head is read first.
    void start(http::request<http::empty_body> request, std::string_view rest)
    {
        _backlog->link = weak_from_this();
        _owner._broker.attach(*this, _source);
        auto& early = _stream.next_layer().next_layer().buffer();
        early.commit(asio::buffer_copy(early.prepare(rest.size()), asio::buffer(rest.data(), rest.size())));
        // A close, ours or the library's after a client's fault, is answered within closeWait, else the connection
        // goes: a client that keeps its end open holds nothing. Pings and silence follow the broker's own figures for
        // boards and pupils (see tick()), and a client that takes nothing is judged by what it took, not by how long
        // a message waits: the library's timer for idle links stays off.
        _stream.set_option(websocket::stream_base::timeout{
            .handshake_timeout = closeWait, .idle_timeout = websocket::stream_base::none(), .keep_alive_pings = false});
        _stream.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            // The library names itself unless the reply names the server; its answer reads as it always did.
            response.set(http::field::server, "Vistrel");
            if (response.result() == http::status::switching_protocols)
                response.set(http::field::connection, "Upgrade");
            else
                response.keep_alive(false);
        }));
        // A short message goes out as one frame, as it always did.
        _stream.auto_fragment(true);
        _stream.write_buffer_bytes(frameBytes);
        // The system takes little more of a message than it can send at once, so that a goodbye waits behind no more
        // than the network holds: a device that reads slowly would otherwise have megabytes ahead of it.
        const int unsent = int(unsentBytes);
        (void)setsockopt(socket().native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unsent, sizeof unsent);
        _stream.read_message_max(Broker::maxGreeting);
        _stream.next_layer().stalls = [this] {
            // A message begun and then only empty frames, as fast as the link brings them: the link goes, the
            // client's further bytes unread.
            drop(1008, "The message makes no progress.");
            endAfter(closeWait);
        };
        _stream.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
            _stream.next_layer().heardControl(payload.size());
            _lastHeard = Clock::now();
            _pinged = false;
            if (kind == websocket::frame_type::close) {
                _stream.next_layer().agreed = true;
                // The library answers the close and lets the connection go; nothing more is sent, and a client
                // that keeps its end open is let go soon.
                const std::lock_guard lock(_mutex);
                _closing = true;
                clearQueue();
                _closedAt = _lastHeard;
            }
        });
        asio::dispatch(_strand, step([request = std::move(request)](Link& self) mutable {
                           self._stream.async_accept(request,
                                                     self.step([](Link& link, boost::system::error_code failed) {
                                                         if (failed)
                                                             return link.end();
                                                         link._open = true;
                                                         link.flush();
                                                         link.readOn();
                                                     }));
                           self.tick();
                       }));
    }

    void deliver(const Message& text, Delivery delivery) override
    {
        if (text && queue({.text = text, .delivery = delivery}))
            wake();
    }

    void deliverEvent(const std::string& start, const Message& rest, std::shared_ptr<const void> owed) override
    {
        if (rest && queue({.head = start, .text = rest, .delivery = Delivery::ToTeacher, .owed = std::move(owed)}))
            wake();
    }

    bool wantsWords() override
    {
        // No more than a batch of them queued or on its way: while a long word goes out, the next waits its turn in
        // the broker, where a short answer that comes meanwhile may go ahead of it.
        const std::lock_guard lock(_mutex);
        return !_closing && _toBoard.bytes + _toBoard.onTheirWay < batchBytes;
    }

    std::shared_ptr<const void> owe(std::size_t bytes, bool holds) override
    {
        {
            const std::lock_guard lock(_backlog->mutex);
            _backlog->bytes += bytes;
            _backlog->holds += holds ? 1 : 0;
        }
        return std::make_shared<const Owed>(_backlog, bytes, holds, _owner._bounds.pupilShare);
    }

    void drop(std::uint16_t status, std::string reason) override
    {
        {
            const std::lock_guard lock(_mutex);
            closeLocked(status, reason);
        }
        wake();
    }

    /// From any thread: says goodbye and ends the link once the client answered, or when the services end. The
    /// goodbye goes ahead of what still waits for the client, and between the frames of a message on its way.
    void stop()
    {
        {
            const std::lock_guard lock(_mutex);
            closeLocked(1001, "The server stops.", true);
        }
        _stopping = true;
        asio::post(_strand, step([](Link& self) {
                       // The rest of the frame on its way and the goodbye go to the system at once, as far as its
                       // buffer allows, rather than as the client takes what waits: the loop ends a moment after the
                       // stop, and what the system holds then still reaches her.
                       const int unbounded = std::numeric_limits<int>::max();
                       (void)setsockopt(self.socket().native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unbounded,
                                        sizeof unbounded);
                       if (self._writing)
                           self.closeMidMessage();
                       else
                           self.flush();
                       self.endAfter(closeWait);
                   }));
    }
    /// From any thread: gives its place among its source's links that wait for a group to a newcomer.
    void giveWay()
    {
        drop(1008, "Too many links wait here for a group.");
        _stopping = true;
        asio::post(_strand, step([](Link& self) { self.endAfter(200ms); }));
    }
    Clock::time_point opened() const { return _opened; }
    /// Under the links' lock: chosen to give way to a newcomer, so that it is chosen once.
    bool chosenToGiveWay = false;

    /// Once the loop has stopped.
    void endNow()
    {
        _stopping = true;
        guard([this] { end(); });
    }

private:
    asio::ip::tcp::socket& socket() { return _stream.next_layer().socket(); }

    /// What one pupil has waiting toward her board, in the broker and in the board's queue.
    struct Backlog {
        std::mutex mutex;
        std::size_t bytes = 0;
        std::size_t holds = 0;
        /// Her link waits for the board to take some of it.
        bool waiting = false;
        /// Her link has ended, and is woken no more.
        bool over = false;
        std::weak_ptr<Link> link;
    };

    /// What one of her words owes her link, given back once it has gone to the board or was dropped, wherever it
    /// waited: a pupil who waited for it is read again.
    struct Owed {
        Owed(std::shared_ptr<Backlog> backlog, std::size_t bytes, bool holds, std::size_t share)
            : backlog(std::move(backlog)), bytes(bytes), holds(holds), share(share)
        {}
        Owed(const Owed&) = delete;
        ~Owed()
        {
            {
                const std::lock_guard lock(backlog->mutex);
                backlog->bytes -= bytes;
                backlog->holds -= holds ? 1 : 0;
                if (!backlog->waiting || backlog->over || backlog->holds > 0 || backlog->bytes > share)
                    return;
                backlog->waiting = false;
            }
            const auto pupil = backlog->link.lock();
            if (!pupil || pupil->_owner._ending || pupil->_stopping)
                return;
            try {
                asio::post(pupil->_strand, pupil->step([](Link& self) {
                    self._held = false;
                    self._lastHeard = Clock::now();
                    self.handle();
                    self.readOn();
                }));
            } catch (...) { // NOLINT(bugprone-empty-catch): memory ran out; her link is still woken by its next word
            }
        }
        const std::shared_ptr<Backlog> backlog;
        const std::size_t bytes;
        const bool holds;
        const std::size_t share;
    };

    struct Queued {
        /// What goes ahead of the text in the same message: the start of a board's event.
        std::string head;
        Message text;
        Delivery delivery = Delivery::Kept;
        /// What a pupil's word to her board owes her link.
        std::shared_ptr<const void> owed;
        /// A close, with its status and reason in the head, in place of a message.
        std::optional<std::uint16_t> close;
        std::size_t size() const { return head.size() + (text ? text->size() : 0); }
    };

    /// What came from the client as a whole message.
    struct Incoming {
        std::string text;
        bool binary = false;
    };

    /// Under the lock: one entry leaves the queue, sent or dropped, and gives back what it owed.
    void leave(Queued& entry)
    {
        if (entry.delivery == Delivery::ToTeacher) {
            _toBoard.bytes -= entry.size();
            --_toBoard.messages;
        }
        entry.owed.reset();
    }

    /// Whether this pupil has too much waiting toward her board; if so she is read again once it took some.
    bool holdsBack()
    {
        const std::lock_guard lock(_backlog->mutex);
        _backlog->waiting = _backlog->holds > 0 || _backlog->bytes > _owner._bounds.pupilShare;
        return _backlog->waiting;
    }

    /// Under the lock: every entry leaves the queue.
    void clearQueue()
    {
        for (auto& entry : _queue)
            leave(entry);
        _queue.clear();
        _queuedBytes = 0;
    }

    /// Under the lock: makes room by the oldest messages that may give way, else closes the link. False when the
    /// entry was not queued.
    bool queue(Queued entry)
    {
        const std::lock_guard lock(_mutex);
        if (_closing)
            return false;
        if (entry.delivery == Delivery::ToTeacher)
            _teacher = true;
        const auto& bound = _teacher ? _owner._bounds.teacherQueue : _owner._bounds.pupilQueue;
        if (entry.delivery == Delivery::ToTeacher) {
            // Pupils' words never close their board: the broker hands them over a few at a time, each pupil in her
            // turn, and holds each pupil to her share.
            _toBoard.bytes += entry.size();
            ++_toBoard.messages;
            _queuedBytes += entry.size();
            _queue.push_back(std::move(entry));
            return true;
        }
        // The link's own messages are bounded apart from its pupils' words.
        const auto fits = [&] {
            return _queuedBytes - _toBoard.bytes + entry.size() <= bound.bytes &&
                   _queue.size() - _toBoard.messages < bound.messages;
        };
        while (!fits()) {
            const auto oldest = std::ranges::find_if(
                _queue, [](const Queued& queued) { return queued.delivery == Delivery::Replaceable; });
            if (oldest == _queue.end())
                break;
            _queuedBytes -= oldest->size();
            _queue.erase(oldest);
        }
        if (!fits() && _queue.size() > _toBoard.messages) {
            closeLocked(1008, "The client does not read.", true);
            return true;
        }
        _queuedBytes += entry.size();
        _queue.push_back(std::move(entry));
        return true;
    }

    /// After what is queued, or at once, dropping that, for a client who does not read.
    void closeLocked(std::uint16_t status, const std::string& reason, bool dropQueued = false)
    {
        if (_closing)
            return;
        if (dropQueued)
            clearQueue();
        _queue.push_back({.head = reason.substr(0, maxReason), .close = status});
        _closing = true;
    }

    void wake()
    {
        {
            const std::lock_guard lock(_mutex);
            if (std::exchange(_flushDue, true))
                return;
        }
        asio::post(_strand, step([](Link& self) { self.flush(); }));
    }

    /// On the strand: ends the link after the pause, whatever the client does meanwhile.
    void endAfter(Clock::duration pause)
    {
        cancelTimer();
        _timer.expires_after(pause);
        _timer.async_wait(step([](Link& link, boost::system::error_code) { link.end(); }));
    }

    /// While a message is being written: sends the close that is queued next, which the library puts between that
    /// message's frames. The message's write then ends with the close.
    void closeMidMessage()
    {
        websocket::close_reason reason;
        {
            const std::lock_guard lock(_mutex);
            if (_queue.empty() || _closedAt)
                return;
            const auto& goodbye = _queue.front();
            if (!goodbye.close)
                return;
            reason.code = *goodbye.close;
            reason.reason = goodbye.head;
            _queuedBytes -= goodbye.size();
            _queue.pop_front();
            _closedAt = Clock::now();
        }
        _stream.next_layer().agreed = true;
        _stream.async_close(reason, step([](Link& self, boost::system::error_code) { self.end(); }));
    }

    /// Sends the next message, or the close, once the one before it has gone.
    void flush()
    {
        if (_over || !_open)
            return;
        {
            const std::lock_guard lock(_mutex);
            _flushDue = false;
            if (_writing)
                return;
            if (_queue.empty())
                return;
            if (_queue.front().delivery == Delivery::ToTeacher)
                _toBoard.onTheirWay += _queue.front().size();
            _queuedBytes -= _queue.front().size();
            leave(_queue.front());
            _sending = std::move(_queue.front());
            _queue.pop_front();
            if (_sending.close && !_closedAt)
                _closedAt = Clock::now();
        }
        _writing = true;
        _tookAt = Clock::now();
        // What the client has taken so far is looked up at the next tick, which counts that as taking some.
        _taken = 0;
        if (_sending.close) {
            // The library sends the close, reads what the client still sends until its close comes, and lets the
            // connection go.
            _stream.next_layer().agreed = true;
            websocket::close_reason reason(*_sending.close);
            reason.reason = _sending.head;
            _stream.async_close(reason, step([](Link& self, boost::system::error_code) { self.end(); }));
            return;
        }
        _buffers = {asio::buffer(_sending.head), asio::buffer(*_sending.text)};
        _stream.text(true);
        _stream.async_write(_buffers, step([](Link& self, boost::system::error_code failed, std::size_t) {
                                self._writing = false;
                                self._sending = {};
                                if (failed)
                                    return self.end();
                                bool words = false;
                                {
                                    const std::lock_guard lock(self._mutex);
                                    words = std::exchange(self._toBoard.onTheirWay, 0) > 0;
                                }
                                // Room for the next of the pupils' words, which go out with what else is queued.
                                if (words)
                                    self._owner._broker.ready(self);
                                self.flush();
                            }));
    }

    /// Reads on, unless a large message is still being handled or the pupil waits for her board: until then the
    /// client waits, as its socket fills.
    void readOn()
    {
        if (_over || !_open || _reading || _deaf || _handling || _held)
            return;
        // A message is held to the bound in force as it began: one that a pupil began in her group still comes whole
        // should her group end meanwhile.
        if (!_midMessage)
            _stream.read_message_max(_owner._broker.maxMessageSize(*this));
        const auto at = _message.size();
        const auto size = std::clamp(at, leastRead, mostRead);
        _message.resize(at + size);
        _reading = true;
        _stream.async_read_some(asio::buffer(_message.data() + at, size),
                                step([at](Link& self, boost::system::error_code failed, std::size_t count) {
                                    self._reading = false;
                                    self._message.resize(at + count);
                                    // A fault of the client's (a frame too large, text that is not UTF-8, a frame
                                    // that breaks the protocol) was answered by the library with its close; a reset
                                    // still leaves what came before it read.
                                    if (failed)
                                        return self.end();
                                    self._lastHeard = Clock::now();
                                    self._pinged = false;
                                    self._midMessage = !self._stream.is_message_done();
                                    if (count > 0 || !self._midMessage)
                                        self._stream.next_layer().progressed();
                                    if (!self._midMessage)
                                        self._came.push_back({.text = std::exchange(self._message, {}),
                                                              .binary = self._stream.got_binary()});
                                    self.handle();
                                    self.readOn();
                                }));
    }

    /// A message that is not UTF-8 (text was checked by the library as it came) ends the link, and nothing after it
    /// is read.
    void refuseNotText()
    {
        _deaf = true;
        _came.clear();
        drop(1007, "The message is not UTF-8.");
    }

    /// Hands what the client said to the broker in order. A large message is read into the broker off the loop, so
    /// that one client's long messages keep no other link waiting; what came after it waits its turn.
    void handle()
    {
        auto& broker = _owner._broker;
        while (!_came.empty() && !_handling && !_held && !_deaf) {
            auto message = std::move(_came.front());
            _came.pop_front();
            if (message.text.size() >= largeMessage) {
                _handling = true;
                ++_owner._reading;
                asio::post(_owner._work, [self = shared_from_this(), message = std::move(message)]() mutable {
                    std::string fault;
                    bool text = true;
                    try {
                        // Binary messages carry text as well; either must be valid UTF-8.
                        text = self->_stopping || !message.binary || toUtf8(message.text) == message.text;
                        if (!self->_stopping && text)
                            self->_owner._broker.receive(*self, message.text);
                    } catch (const std::exception& failure) {
                        fault = failure.what();
                    } catch (...) {
                        fault = "an unknown fault";
                    }
                    self->_owner.read();
                    asio::post(self->_strand, self->step([fault = std::move(fault), text](Link& link) {
                        // The client waited on us meanwhile; it was not silent.
                        link._lastHeard = Clock::now();
                        link._handling = false;
                        if (!fault.empty())
                            return link.fail(fault.c_str());
                        if (!text)
                            return link.refuseNotText();
                        link._held = link.holdsBack();
                        link.handle();
                        link.readOn();
                    }));
                });
            } else if (message.binary && toUtf8(message.text) != message.text) {
                return refuseNotText();
            } else {
                broker.receive(*this, message.text);
                _held = holdsBack();
            }
        }
    }

    void tick()
    {
        if (_over)
            return;
        const auto now = Clock::now();
        // A pupil held back for her board is waited on by us, not silent.
        if (_held)
            _lastHeard = now;
        if (_writing) {
            // Each byte that the client takes of what is being sent counts, however long the message.
            if (const auto taken = bytesTakenBy(socket().native_handle()); taken != _taken) {
                _taken = taken;
                _tookAt = now;
            }
            if (now - _tookAt > _owner._bounds.stallAfter)
                return end();
        }
        _owner.giveBackIfDue();
        const auto silence = now - _lastHeard;
        const auto age = now - _opened;
        const auto stage = age > std::min(_owner._bounds.helloWithin, teacherPingAfter) ? _owner._broker.stageOf(*this)
                                                                                        : Broker::Stage::Unknown;
        const bool teacher = stage == Broker::Stage::Teacher;
        if (silence > (teacher ? teacherDropAfter : dropAfter) || (_closedAt && now - *_closedAt > closeWait))
            return end();
        // One ping at a time, and none once the link is closing.
        if (silence > (teacher ? teacherPingAfter : pingAfter) && !_pinged && !_pinging && _open && !_closedAt) {
            _pinged = true;
            _pinging = true;
            _stream.async_ping({}, step([](Link& self, boost::system::error_code) { self._pinging = false; }));
        }
        if (age > _owner._bounds.helloWithin) {
            if (stage == Broker::Stage::Unknown)
                drop(1008, "No HELLO came.");
            else if (stage == Broker::Stage::Greeted && age > _owner._bounds.groupWithin)
                drop(1008, "No group was joined.");
        }
        const bool resting = stage == Broker::Stage::InGroup && !_writing && !_held && !_pinged && !_closedAt;
        _timer.expires_after(
            resting ? std::min<Clock::duration>(restingTickEvery, Clock::duration(_owner._bounds.stallAfter) / 4)
                    : Clock::duration(tickEvery));
        _timer.async_wait(step([](Link& self, boost::system::error_code failed) {
            if (!failed && !self._stopping)
                self.tick();
        }));
    }

    void cancelTimer() noexcept
    {
        try {
            _timer.cancel();
        } catch (const boost::system::system_error&) { // NOLINT(bugprone-empty-catch): its wait ends with the link
        }
    }

    void end()
    {
        if (std::exchange(_over, true))
            return;
        // Whatever else fails here, the link lets go of its client, its queue and its place.
        try {
            _owner._broker.detach(*this);
        } catch (const std::exception& failure) {
            _owner._broker.note("a classroom link from " + _source + " left the broker on a fault: " + failure.what());
        }
        {
            const std::lock_guard lock(_mutex);
            _closing = true;
            clearQueue();
        }
        {
            const std::lock_guard lock(_backlog->mutex);
            _backlog->over = true;
        }
        cancelTimer();
        boost::system::error_code ignored;
        (void)socket().shutdown(asio::socket_base::shutdown_both, ignored);
        (void)socket().close(ignored);
        _owner.forget(*this);
        if (_ended)
            _ended();
    }

    Links& _owner;
    asio::strand<asio::io_context::executor_type> _strand;
    Stream _stream;
    asio::steady_timer _timer;
    /// The message coming, and whether it is still coming: its bound stays the one it began with.
    std::string _message;
    bool _midMessage = false;
    bool _reading = false;
    /// What came and is not yet handled, and whether a large message is being handled off the loop.
    std::deque<Incoming> _came;
    bool _handling = false;
    /// Whether her link waits for her board to take what she said.
    bool _held = false;
    /// After a message that was not UTF-8, nothing more of hers is read.
    bool _deaf = false;
    const std::shared_ptr<Backlog> _backlog = std::make_shared<Backlog>();
    const std::string _source;
    const std::function<void()> _ended;
    const Clock::time_point _opened = Clock::now();
    Clock::time_point _lastHeard = Clock::now();
    /// Once the upgrade was answered.
    bool _open = false;
    bool _pinged = false;
    bool _pinging = false;
    bool _writing = false;
    /// When the client last took some of what is being written to it, and how much it had taken then.
    Clock::time_point _tookAt;
    std::uint64_t _taken = 0;
    bool _over = false;
    std::atomic<bool> _stopping = false;
    std::optional<Clock::time_point> _closedAt;
    /// What is on its way to the client, and the buffers that point into it.
    Queued _sending;
    std::array<asio::const_buffer, 2> _buffers;

    std::mutex _mutex;
    std::deque<Queued> _queue;
    std::size_t _queuedBytes = 0;
    /// Of those, the pupils' words to this board, and of theirs the bytes being written.
    struct {
        std::size_t bytes = 0;
        std::size_t messages = 0;
        std::size_t onTheirWay = 0;
    } _toBoard;
    bool _teacher = false;
    bool _flushDue = false;
    bool _closing = false;
};

Links::Links(Broker& broker, Bounds bounds) : _broker(broker), _bounds(std::move(bounds)) {}

// NOLINTNEXTLINE(bugprone-exception-escape): ending a link throws only when memory runs out
Links::~Links()
{
    endAll();
}

bool Links::take(const Upgrade& request, asio::io_context& loop, std::function<void()> ended)
{
    auto head = parsed(request.head);
    if (!head || !asksForWebSocket(*head))
        return false;
    const auto refuse = [&](const std::string& reply) {
        answerAndClose(request.socket, reply);
        if (ended)
            ended();
        return true;
    };
    std::shared_ptr<Link> link;
    std::shared_ptr<Link> givingWay;
    bool closing = false;
    try {
        if (const auto refused = refusalOf(*head))
            return refuse(*refused);
        {
            const std::lock_guard lock(_mutex);
            if (const auto same = _bySource.find(request.source);
                same != _bySource.end() && same->second.size() >= _bounds.waitingPerSource) {
                // Past the bound, the source's link that has waited longest gives way to the newcomer, one that has
                // said no HELLO long after it opened first: behind a school's one address, or a tunnel by which every
                // pupil comes from the services' own computer, someone who opens links without end slows its pupils'
                // joining, but never shuts them out. A link that has only just opened is never taken for silent,
                // else every honest newcomer would be the first to give way to the stranger's next link.
                const auto silentSince = Clock::now() - _bounds.silentAfter;
                std::size_t waiting = 0;
                Link* longest = nullptr;
                Link* longestSilent = nullptr;
                for (auto* other : same->second) {
                    const auto stage = _broker.stageOf(*other);
                    if (stage != Broker::Stage::Unknown && stage != Broker::Stage::Greeted)
                        continue;
                    ++waiting;
                    if (!longest || other->opened() < longest->opened())
                        longest = other;
                    if (stage == Broker::Stage::Unknown && other->opened() <= silentSince &&
                        (!longestSilent || other->opened() < longestSilent->opened()))
                        longestSilent = other;
                }
                if (longestSilent)
                    longest = longestSilent;
                if (waiting >= _bounds.waitingPerSource && longest) {
                    givingWay = _links.at(longest);
                    givingWay->chosenToGiveWay = true;
                    same->second.erase(longest);
                }
            }
            // Past all links together, whatever their sources, the link that has waited longest for a group gives way
            // likewise: many sources that open links without end slow a class's joining, but never shut it out. Only
            // when every link is in a group, or a teacher's, is a newcomer refused.
            if (!givingWay && _links.size() >= _bounds.maxLinks) {
                givingWay = longestWaiting();
                if (!givingWay)
                    return refuse(refusal("503 The Classroom Is Full"));
            }
            link = std::make_shared<Link>(*this, loop, request.socket, request.source, std::move(ended));
            _links[link.get()] = link;
            _bySource[request.source].insert(link.get());
            noteArrival(link);
            closing = _closingAll;
        }
        if (givingWay)
            givingWay->giveWay();
        link->start(std::move(*head), request.rest);
        if (closing)
            link->stop();
    } catch (const std::exception& failure) {
        // Memory ran out, say: this newcomer is turned away, and the server goes on.
        _broker.note(std::string("a classroom link could not be opened: ") + failure.what());
        if (link)
            link->endNow();
        else
            refuse(refusal("503 Service Unavailable"));
    }
    return true;
}

void Links::noteArrival(const std::shared_ptr<Link>& link)
{
    // Past twice the links open, those that joined a group or went are let go of, so that the lists hold about what
    // waits.
    if (_waitingArrivals.size() > 2 * _links.size() + 64) {
        const auto still = [this](Broker::Stage stage) {
            return [this, stage](const std::weak_ptr<Link>& entry) {
                const auto held = entry.lock();
                return held && !held->chosenToGiveWay && _broker.stageOf(*held) <= stage;
            };
        };
        std::erase_if(_silentArrivals, std::not_fn(still(Broker::Stage::Unknown)));
        std::erase_if(_waitingArrivals, std::not_fn(still(Broker::Stage::Greeted)));
    }
    _silentArrivals.push_back(link);
    _waitingArrivals.push_back(link);
}

std::shared_ptr<Link> Links::longestWaiting()
{
    // One that has said no HELLO long after it opened first, then the one that came first of those that wait for a
    // group. A link leaves a list once it has come past its stage, which it never comes back to; the silent ones
    // stand in the order they came, so that when the first has only just opened, all have.
    const auto choose = [this](const std::shared_ptr<Link>& link) {
        link->chosenToGiveWay = true;
        if (const auto same = _bySource.find(link->source()); same != _bySource.end())
            same->second.erase(link.get());
        return link;
    };
    const auto silentSince = Clock::now() - _bounds.silentAfter;
    while (!_silentArrivals.empty()) {
        const auto link = _silentArrivals.front().lock();
        if (link && !link->chosenToGiveWay && _broker.stageOf(*link) == Broker::Stage::Unknown) {
            if (link->opened() > silentSince)
                break;
            _silentArrivals.pop_front();
            return choose(link);
        }
        _silentArrivals.pop_front();
    }
    while (!_waitingArrivals.empty()) {
        const auto link = _waitingArrivals.front().lock();
        _waitingArrivals.pop_front();
        if (link && !link->chosenToGiveWay && _broker.stageOf(*link) <= Broker::Stage::Greeted)
            return choose(link);
    }
    return nullptr;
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
    {
        const std::lock_guard lock(_mutex);
        _closingAll = true;
    }
    for (const auto& link : open())
        link->stop();
}

void Links::endAll()
{
    _ending = true;
    for (const auto& link : open())
        link->endNow();
    // A long message still being read holds its link, whose socket and strand belong to the loop, and posts back to
    // that loop: it finishes before the loop can go. What waits behind it is let go of unread.
    _work.join();
}

void Links::read()
{
    // Once a flood of long messages is over, what the allocator kept of them goes back to the system: a moment after
    // the last, on a reading thread, at most once a second. A flood that ends sooner has it given back a second after
    // the last time, on the links' next tick.
    if (--_reading > 0)
        return;
    _trimDue = !giveBackNow();
}

void Links::giveBackIfDue()
{
    if (_reading == 0 && _trimDue.exchange(false) && !giveBackNow())
        _trimDue = true;
}

bool Links::giveBackNow()
{
    const auto now = Clock::now().time_since_epoch().count();
    auto last = _trimmed.load();
    if (now - last < std::chrono::nanoseconds(1s).count() || !_trimmed.compare_exchange_strong(last, now))
        return false;
    asio::post(_work, [this] {
        if (_bounds.giveBack)
            _bounds.giveBack();
        else
            malloc_trim(0);
    });
    return true;
}

std::size_t Links::count()
{
    const std::lock_guard lock(_mutex);
    return _links.size();
}

void Links::forget(Link& link)
{
    const std::lock_guard lock(_mutex);
    if (const auto same = _bySource.find(link.source()); same != _bySource.end()) {
        same->second.erase(&link);
        if (same->second.empty())
            _bySource.erase(same);
    }
    _links.erase(&link);
}

} // namespace vistrel::services::taviro
