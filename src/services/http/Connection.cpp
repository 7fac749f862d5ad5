#include "services/http/Connection.h"

#include "services/util/Text.h"

#include <poll.h>
#include <utility>

namespace vistrel::services {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t maxHeadSize = std::size_t{64} * 1024;
constexpr auto idleTimeout = 30s;
constexpr timeval transferTimeout{.tv_sec = 30};
constexpr int stopCheckMs = 100;

} // namespace

Connection::Connection(socket_t socket) : _socket(socket)
{
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &transferTimeout, sizeof transferTimeout);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &transferTimeout, sizeof transferTimeout);
}

Connection::~Connection()
{
    // Closing with unread input would reset the connection and take an error reply from the client.
    ::shutdown(_socket, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (std::chrono::steady_clock::now() < deadline && waitForInput(stopCheckMs) && receive())
        _input.clear();
    ::close(_socket);
}

bool Connection::awaitRequest(const std::atomic<bool>& stopping)
{
    _input.erase(0, std::exchange(_consumed, 0));
    const auto deadline = std::chrono::steady_clock::now() + idleTimeout;
    while (_input.find("\r\n\r\n") == _input.npos) {
        if (stopping || std::chrono::steady_clock::now() > deadline)
            return false;
        if (_input.size() > maxHeadSize) {
            Stream::write("HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n\r\n");
            return false;
        }
        if (waitForInput(stopCheckMs) && !receive())
            return false;
    }
    const auto lineEnd = _input.find("\r\n");
    if (const auto mark = _input.find('?'); mark < lineEnd) {
        const auto query = _input.substr(mark + 1, lineEnd - mark - 1);
        _input.replace(mark + 1, query.size(), replaceAll(query, "?", "%3F"));
    }
    return true;
}

ssize_t Connection::read(char* data, size_t size)
{
    if (_consumed == _input.size()) {
        _input.clear();
        _consumed = 0;
        if (!receive())
            return -1;
    }
    const auto count = _input.copy(data, size, _consumed);
    _consumed += count;
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size)
{
    return ::send(_socket, data, size, MSG_NOSIGNAL);
}

bool Connection::waitForInput(int milliseconds) const
{
    pollfd wanted{.fd = _socket, .events = POLLIN};
    return ::poll(&wanted, 1, milliseconds) > 0;
}

bool Connection::receive()
{
    char buffer[64 * 1024];
    const auto count = ::recv(_socket, buffer, sizeof buffer, 0);
    if (count > 0)
        _input.append(buffer, static_cast<std::size_t>(count));
    return count > 0;
}

} // namespace vistrel::services
