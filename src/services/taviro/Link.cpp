#include "services/taviro/Link.h"

#include "services/taviro/Broker.h"
#include "services/taviro/WebSocket.h"

#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vistrel::services::taviro {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// What may wait for a client that reads slowly; beyond it the link is given up.
constexpr std::size_t maxQueued = std::size_t{64} * 1024 * 1024;
/// A silent client is asked for a pong, and dropped when none comes.
constexpr auto pingAfter = 20s;
constexpr auto dropAfter = 45s;
constexpr auto closeWait = 2s;

bool sendAll(int socket, const std::string& bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const auto count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

class Link final : public Outlet {
public:
    Link(Broker& broker, int socket) : _broker(broker), _socket(socket), _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {}
    ~Link() override { ::close(_wake); }
    Link(const Link&) = delete;

    void deliver(std::string text) override
    {
        const std::lock_guard lock(_mutex);
        if (_closing)
            return;
        _outbox += frame(Opcode::Text, text);
        if (_outbox.size() > maxQueued) {
            _outbox.clear();
            closeLocked(1008, "The client does not read.");
        }
        wake();
    }

    void drop(std::uint16_t status, std::string reason) override
    {
        const std::lock_guard lock(_mutex);
        closeLocked(status, reason);
        wake();
    }

    void serve(std::string_view rest, const std::atomic<bool>& stopping)
    {
        FrameReader reader(_broker.maxMessageSize(*this));
        std::vector<FrameReader::Event> events;
        std::string output;
        auto lastHeard = Clock::now();
        bool pinged = false;
        bool clientClosed = false;
        std::optional<Clock::time_point> closedAt;

        const auto take = [&](std::string_view bytes) {
            lastHeard = Clock::now();
            pinged = false;
            reader.setMaxMessageSize(_broker.maxMessageSize(*this));
            reader.read(bytes, events);
            for (auto& event : std::exchange(events, {})) {
                using Kind = FrameReader::Event::Kind;
                if (event.kind == Kind::Message)
                    _broker.receive(*this, event.payload);
                else if (event.kind == Kind::Ping)
                    queue(frame(Opcode::Pong, event.payload));
                else if (event.kind == Kind::Close || event.kind == Kind::Fault) {
                    clientClosed = event.kind == Kind::Close;
                    const auto status = event.kind == Kind::Fault ? event.status : std::uint16_t{1000};
                    drop(status, event.kind == Kind::Fault ? event.payload : std::string());
                }
            }
        };
        take(rest);
        while (true) {
            {
                const std::lock_guard lock(_mutex);
                if (stopping)
                    closeLocked(1001, "The server stops.");
                output += std::exchange(_outbox, {});
                if (_closing && !closedAt)
                    closedAt = Clock::now();
            }
            if (closedAt && output.empty() && (clientClosed || Clock::now() - *closedAt > closeWait))
                break;
            pollfd wanted[2] = {{.fd = _socket, .events = static_cast<short>(POLLIN | (output.empty() ? 0 : POLLOUT))},
                                {.fd = _wake, .events = POLLIN}};
            if (::poll(wanted, 2, 250) < 0 && errno != EINTR)
                break;
            if (wanted[1].revents & POLLIN) {
                std::uint64_t count = 0;
                [[maybe_unused]] const auto ignored = ::read(_wake, &count, sizeof count);
            }
            if (wanted[0].revents & POLLNVAL)
                break;
            // A reset still leaves what came before it to be read: the link ends when recv has nothing more.
            if (wanted[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[64 * 1024];
                const auto count = ::recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
                const bool failed = wanted[0].revents & POLLERR || (errno != EAGAIN && errno != EINTR);
                if (count == 0 || (count < 0 && failed))
                    break;
                if (count > 0 && !clientClosed)
                    take({buffer, static_cast<std::size_t>(count)});
            }
            if (!output.empty() && (wanted[0].revents & POLLOUT)) {
                const auto count = ::send(_socket, output.data(), output.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (count < 0 && errno != EAGAIN && errno != EINTR)
                    break;
                if (count > 0)
                    output.erase(0, static_cast<std::size_t>(count));
            }
            const auto silence = Clock::now() - lastHeard;
            if (silence > dropAfter)
                break;
            if (silence > pingAfter && !pinged) {
                pinged = true;
                queue(frame(Opcode::Ping, {}));
            }
        }
        _broker.detach(*this);
    }

private:
    void queue(const std::string& bytes)
    {
        const std::lock_guard lock(_mutex);
        if (!_closing)
            _outbox += bytes;
    }

    void closeLocked(std::uint16_t status, const std::string& reason)
    {
        if (_closing)
            return;
        _closing = true;
        _outbox += closeFrame(status, reason);
    }

    void wake() const
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto ignored = ::write(_wake, &one, sizeof one);
    }

    Broker& _broker;
    const int _socket;
    const int _wake;
    std::mutex _mutex;
    std::string _outbox;
    bool _closing = false;
};

} // namespace

bool serveWebSocket(Broker& broker, const Upgrade& request, const std::atomic<bool>& stopping)
{
    if (!asksForWebSocket(request.head))
        return false;
    const auto handshake = answerHandshake(request.head);
    if (!sendAll(request.socket, handshake.reply) || !handshake.accepted)
        return true;
    Link link(broker, request.socket);
    broker.attach(link, request.source);
    link.serve(request.rest, stopping);
    return true;
}

} // namespace vistrel::services::taviro
