/*
 * Writes a reply to a client's socket from a pool thread and leaves to the event loop what the
 * client is slow to take. Without a holder, write() waits for the client until all is sent. With
 * one, it tries once without waiting, then buffers the rest if the holder grants it, and waits
 * only if not. Bytes leave in the order written, so nothing is sent past what is still buffered. A
 * tail keeps its own offset and is read one chunk per call.
 */
#include "services/http/Connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vistrel::services {
namespace {

using namespace std::chrono_literals;

/// A client that takes nothing for this long is given up, so that it holds no thread of the pool.
constexpr timeval transferTimeout{.tv_sec = 15};
/// How often a wait for the client looks whether the services are stopping.
constexpr auto awaitSlice = 250ms;
/// Of a reply's tail, what the loop reads and sends at a time.
constexpr std::size_t tailChunk = std::size_t{64} * 1024;

} // namespace

ReplyTail::ReplyTail(int file, std::shared_ptr<const std::string> body, std::size_t offset, std::size_t length,
                     std::shared_ptr<const void> keep, bool owned)
    : _file(file), _body(std::move(body)), _offset(offset), _left(length), _keep(std::move(keep)), _owned(owned)
{}

ReplyTail::~ReplyTail()
{
    // A tail that sends from a body is given a negative number and has nothing to close.
    if (_file >= 0)
        ::close(_file);
}

std::size_t ReplyTail::chunk() const
{
    return std::min(_left, tailChunk);
}

std::size_t ReplyTail::holds() const
{
    // An owned body counts whole even if only a range of it is sent, as all of it stays in memory.
    return ownsBody() ? _body->size() : chunk();
}

// To be called only while left() is not zero: with nothing left, pread() returns 0 for a file,
// which is taken for a failure.
bool ReplyTail::next(std::string& into)
{
    const auto count = chunk();
    if (!_body) {
        into.resize(count);
        ssize_t got = -1;
        do
            got = ::pread(_file, into.data(), count, static_cast<off_t>(_offset));
        while (got < 0 && errno == EINTR);
        // A file cut shorter than its reply promised ends the connection.
        if (got <= 0)
            return false;
        into.resize(static_cast<std::size_t>(got));
    } else {
        into.assign(*_body, _offset, count);
    }
    // Moves on by what was read, not by what was asked: if 4096 of 65536 bytes came, the next call
    // starts 4096 further on.
    _offset += into.size();
    _left -= into.size();
    return true;
}

Connection::Connection(int socket) : _socket(socket)
{
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) & ~O_NONBLOCK);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &transferTimeout, sizeof transferTimeout);
}

bool Connection::sendLater(std::shared_ptr<ReplyTail> tail)
{
    // The holder is asked last, so a call refused for want of a holder, or because a tail is
    // already there, takes nothing from the budget.
    if (!_hold || _tail || !_hold(tail->holds(), tail->ownsBody()))
        return false;
    _held += tail->holds();
    _tail = std::move(tail);
    return true;
}

bool Connection::write(std::string_view data)
{
    while (!data.empty()) {
        const auto count = writeSome(data.data(), data.size());
        if (count <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

ssize_t Connection::writeSome(const char* data, std::size_t size)
{
    if (!_hold)
        return sendWaiting(data, size);
    std::size_t sent = 0;
    // With older bytes still waiting, a direct send would overtake them.
    if (_unsent.empty()) {
        const auto count = ::send(_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
        sent = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    // What the client did not take waits for the loop, as long as it is small and the budget allows; else this
    // thread waits for the client as before.
    const auto rest = size - sent;
    if (rest == 0)
        return static_cast<ssize_t>(size);
    // The size is checked first, so the holder grants only what will be held. With 1000000 bytes
    // waiting, 48576 more just fit, and one more byte would not.
    if (_unsent.size() + rest <= maxUnsent && _hold(rest, false)) {
        _held += rest;
        _unsent.append(data + sent, rest);
        return static_cast<ssize_t>(size);
    }
    // The older bytes must all go before the new ones.
    while (!_unsent.empty())
        if (!waitUntilWritable() || !sendUnsent())
            return -1;
    const auto count = sendWaiting(data + sent, rest);
    // May be less than `size`: of 100 bytes, 30 sent at once and 50 after waiting make 80, and
    // write() comes again with the other 20.
    return count < 0 ? -1 : static_cast<ssize_t>(sent) + count;
}

bool Connection::waitUntilWritable() const
{
    using Clock = Deadlines::Clock;
    const auto quiet = Clock::now() + std::chrono::seconds(transferTimeout.tv_sec);
    for (;;) {
        // Read anew in each round, because a stop may set the deadline while this thread waits.
        const auto deadline =
            !_deadlines ? Clock::time_point::max() : Clock::time_point(Clock::duration(_deadlines->writes));
        const auto now = Clock::now();
        const auto end = std::min(quiet, deadline);
        if (now >= end)
            return false;
        const auto slice = std::min<Clock::duration>(end - now, awaitSlice);
        pollfd wanted{.fd = _socket, .events = POLLOUT};
        // Rounded up, since a rest below a millisecond would become a timeout of 0 and the loop
        // would spin.
        const int ready =
            ::poll(&wanted, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

ssize_t Connection::sendWaiting(const char* data, std::size_t size)
{
    for (;;) {
        if (!waitUntilWritable())
            return -1;
        // Ready does not mean room for all: the send may take a part, or nothing, and then the
        // wait starts over with a fresh limit.
        const auto count = ::send(_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return count;
    }
}

bool Connection::sendUnsent()
{
    const auto count = ::send(_socket, _unsent.data(), _unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // A full socket or an interruption is no failure: the bytes stay for the next try.
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    _unsent.erase(0, static_cast<std::size_t>(count));
    return true;
}

} // namespace vistrel::services
