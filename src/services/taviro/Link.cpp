#include "services/taviro/Link.h"

#include "services/http/Source.h"
#include "services/taviro/Broker.h"
#include "services/taviro/WebSocket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <deque>
#include <malloc.h>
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

/// Small messages go out together, a large one alone: what is not yet on its way may still give way.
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
/// A message at least this long is unmasked, checked and read off the loop.
constexpr std::size_t largeMessage = FrameReader::unfinishedFrom;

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

/// The header of a text frame of that length, without its payload.
std::string textHead(std::size_t length)
{
    auto head = frame(Opcode::Text, {});
    if (length < 126) {
        head[1] = static_cast<char>(length);
    } else if (length <= 0xFFFF) {
        head[1] = 126;
        head += static_cast<char>(length >> 8);
        head += static_cast<char>(length & 0xFF);
    } else {
        head[1] = 127;
        for (int shift = 56; shift >= 0; shift -= 8)
            head += static_cast<char>((length >> shift) & 0xFF);
    }
    return head;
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
            (void)_socket.close(ignored);
        }
    }

public:
    Link(Links& owner, asio::io_context& loop, int socket, std::string source, std::function<void()> ended)
        : _owner(owner),
          _strand(asio::make_strand(loop)),
          _socket(_strand),
          _timer(_strand),
          _reader(Broker::maxGreeting),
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
        _backlog->link = weak_from_this();
        _owner._broker.attach(*this, _source);
        queue({.head = std::move(handshake)});
        asio::dispatch(_strand, step([rest = std::move(rest)](Link& self) {
                           self.flush();
                           self.take(rest);
                           self.readOn();
                           self.tick();
                       }));
    }

    void deliver(const Message& text, Delivery delivery) override
    {
        if (text && queue({.head = textHead(text->size()), .text = text, .delivery = delivery}))
            wake();
    }

    void deliverEvent(const std::string& start, const Message& rest, std::shared_ptr<const void> owed) override
    {
        if (rest && queue({.head = textHead(start.size() + rest->size()) + start,
                           .text = rest,
                           .delivery = Delivery::ToTeacher,
                           .owed = std::move(owed)}))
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

    /// From any thread: says goodbye and ends the link a moment later.
    void stop() { endAfter(1001, "The server stops."); }
    /// From any thread: gives its place among its source's links that wait for a group to a newcomer.
    void giveWay() { endAfter(1008, "Too many links wait here for a group."); }
    Clock::time_point opened() const { return _opened; }

    void endAfter(std::uint16_t status, std::string reason)
    {
        drop(status, std::move(reason));
        _stopping = true;
        asio::post(_strand, step([](Link& self) {
                       self.cancelTimer();
                       self._timer.expires_after(200ms);
                       self._timer.async_wait(self.step([](Link& link, boost::system::error_code) { link.end(); }));
                   }));
    }

    /// Once the loop has stopped.
    void endNow()
    {
        _stopping = true;
        guard([this] { end(); });
    }

private:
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
        /// A frame's header, or a whole control frame or handshake.
        std::string head;
        Message text;
        Delivery delivery = Delivery::Kept;
        /// What a pupil's word to her board owes her link.
        std::shared_ptr<const void> owed;
        std::size_t size() const { return head.size() + (text ? text->size() : 0); }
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
        _queue.push_back({.head = closeFrame(status, reason)});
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

    /// A control frame of our own, sent in its turn.
    void control(std::string bytes)
    {
        queue({.head = std::move(bytes)});
        flush();
    }

    void flush()
    {
        if (_over)
            return;
        {
            const std::lock_guard lock(_mutex);
            _flushDue = false;
            if (_writing)
                return;
            for (std::size_t taken = 0;
                 !_queue.empty() && (taken == 0 || taken + _queue.front().size() <= batchBytes);) {
                taken += _queue.front().size();
                if (_queue.front().delivery == Delivery::ToTeacher)
                    _toBoard.onTheirWay += _queue.front().size();
                _queuedBytes -= _queue.front().size();
                leave(_queue.front());
                _sending.push_back(std::move(_queue.front()));
                _queue.pop_front();
            }
            if (_closing && !_closedAt)
                _closedAt = Clock::now();
        }
        if (_sending.empty()) {
            if (_closedAt && _clientClosed)
                end();
            return;
        }
        _buffers.clear();
        for (const auto& queued : _sending) {
            _buffers.emplace_back(queued.head.data(), queued.head.size());
            if (queued.text)
                _buffers.emplace_back(queued.text->data(), queued.text->size());
        }
        _writing = true;
        _tookAt = Clock::now();
        // Each part of the batch that the client takes counts as hearing from it, however long the batch.
        const auto took = [this, written = std::size_t{0}](const boost::system::error_code& failed,
                                                           std::size_t count) mutable -> std::size_t {
            if (count != written) {
                written = count;
                _tookAt = Clock::now();
            }
            return asio::transfer_all()(failed, count);
        };
        asio::async_write(_socket, _buffers, took, step([](Link& self, boost::system::error_code failed, std::size_t) {
                              self._writing = false;
                              self._sending.clear();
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

    void read()
    {
        // Also after a fault or a close, what comes is read and dropped until the link ends, so that a client still
        // sending hears the close rather than a reset.
        if (_over)
            return;
        _socket.async_read_some(asio::buffer(_buffer),
                                step([](Link& self, boost::system::error_code failed, std::size_t count) {
                                    // A reset still leaves what came before it to be read: the link ends when
                                    // nothing more comes.
                                    if (failed)
                                        return self.end();
                                    self.take({self._buffer.data(), count});
                                    self.readOn();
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
        for (auto& event : std::exchange(_events, {}))
            _taken.push_back(std::move(event));
        handle();
    }

    /// Reads on, unless a large message is still being handled: until then the client waits, as its socket fills.
    void readOn()
    {
        if (!_handling && !_held)
            read();
    }

    /// Hands what the client said to the broker in order. A large message is read into the broker off the loop, so
    /// that one client's long messages keep no other link waiting; what came after it waits its turn.
    void handle()
    {
        auto& broker = _owner._broker;
        while (!_taken.empty() && !_handling && !_held) {
            auto event = std::move(_taken.front());
            _taken.pop_front();
            using Kind = FrameReader::Event::Kind;
            if (event.kind == Kind::Message && event.payload.size() >= largeMessage) {
                _handling = true;
                ++_owner._reading;
                asio::post(_owner._work, [self = shared_from_this(), message = std::move(event)]() mutable {
                    std::string fault;
                    bool text = true;
                    try {
                        text = self->_stopping || FrameReader::finish(message);
                        if (!self->_stopping && text)
                            self->_owner._broker.receive(*self, message.payload);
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
                        if (!text) {
                            // Nothing after it is read.
                            link._reader.stop();
                            link._taken.clear();
                            link.drop(1007, "The message is not UTF-8.");
                            return link.readOn();
                        }
                        link._held = link.holdsBack();
                        link.handle();
                        link.readOn();
                    }));
                });
            } else if (event.kind == Kind::Message) {
                broker.receive(*this, event.payload);
                _held = holdsBack();
            } else if (event.kind == Kind::Ping) {
                control(frame(Opcode::Pong, event.payload));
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
        // A pupil held back for her board is waited on by us, not silent.
        if (_held)
            _lastHeard = now;
        if (_writing && now - _tookAt > _owner._bounds.stallAfter)
            return end();
        _owner.giveBackIfDue();
        const auto silence = now - _lastHeard;
        const auto age = now - _opened;
        const auto stage = age > std::min(_owner._bounds.helloWithin, teacherPingAfter) ? _owner._broker.stageOf(*this)
                                                                                        : Broker::Stage::Unknown;
        const bool teacher = stage == Broker::Stage::Teacher;
        if (silence > (teacher ? teacherDropAfter : dropAfter) || (_closedAt && now - *_closedAt > closeWait))
            return end();
        if (silence > (teacher ? teacherPingAfter : pingAfter) && !_pinged) {
            _pinged = true;
            control(frame(Opcode::Ping, {}));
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
    /// What came and is not yet handled, and whether a large message is being handled off the loop.
    std::deque<FrameReader::Event> _taken;
    bool _handling = false;
    /// Whether her link waits for her board to take what she said.
    bool _held = false;
    const std::shared_ptr<Backlog> _backlog = std::make_shared<Backlog>();
    const std::string _source;
    const std::function<void()> _ended;
    std::array<char, std::size_t{16} * 1024> _buffer{};
    const Clock::time_point _opened = Clock::now();
    Clock::time_point _lastHeard = Clock::now();
    bool _pinged = false;
    bool _clientClosed = false;
    bool _writing = false;
    /// When the client last took some of what is being written to it.
    Clock::time_point _tookAt;
    bool _over = false;
    std::atomic<bool> _stopping = false;
    std::optional<Clock::time_point> _closedAt;
    /// What is on its way to the client, and the buffers that point into it.
    std::vector<Queued> _sending;
    std::vector<asio::const_buffer> _buffers;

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
    if (!asksForWebSocket(request.head))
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
        auto handshake = answerHandshake(request.head);
        if (!handshake.accepted)
            return refuse(handshake.reply);
        {
            const std::lock_guard lock(_mutex);
            if (_links.size() >= _bounds.maxLinks)
                return refuse(refusal("503 The Classroom Is Full"));
            if (const auto same = _bySource.find(request.source);
                !isLoopback(request.source) && same != _bySource.end()) {
                // Past the bound, the source's link that has waited longest gives way to the newcomer, one that never
                // said HELLO first: behind a school's one address, someone who opens links without end slows its
                // pupils' joining, but never shuts them out.
                std::size_t waiting = 0;
                Link* longest = nullptr;
                bool longestGreeted = true;
                for (auto* other : same->second) {
                    const auto stage = _broker.stageOf(*other);
                    if (stage != Broker::Stage::Unknown && stage != Broker::Stage::Greeted)
                        continue;
                    ++waiting;
                    const bool greeted = stage == Broker::Stage::Greeted;
                    if (!longest || (!greeted && longestGreeted) ||
                        (greeted == longestGreeted && other->opened() < longest->opened())) {
                        longest = other;
                        longestGreeted = greeted;
                    }
                }
                if (waiting >= _bounds.waitingPerSource && longest) {
                    givingWay = _links.at(longest);
                    same->second.erase(longest);
                }
            }
            link = std::make_shared<Link>(*this, loop, request.socket, request.source, std::move(ended));
            _links[link.get()] = link;
            _bySource[request.source].insert(link.get());
            closing = _closingAll;
        }
        if (givingWay)
            givingWay->giveWay();
        link->start(std::move(handshake.reply), std::string(request.rest));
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
