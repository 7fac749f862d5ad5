#include "services/support/LoopbackSocket.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel::test {

int connectToLoopback(int port, int receiveBuffer)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

HeldPort::HeldPort(int port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const int reuse = 1;
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    socklen_t size = sizeof address;
    // The order counts: SO_REUSEADDR affects only a bind that follows it, and getsockname must
    // come after bind, when a requested port 0 has become the number the system picked.
    if (_socket < 0 || setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // A constructor that throws never gets its destructor run, so the descriptor is closed
        // here.
        if (_socket >= 0)
            ::close(_socket);
        throw std::runtime_error("cannot hold the loopback port " + std::to_string(port));
    }
    _port = ntohs(address.sin_port);
}

HeldPort::~HeldPort()
{
    ::close(_socket);
}

} // namespace vistrel::test
