#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

/// A loopback port that refuses every connection for as long as this lives: it is bound but never listens, so no other
/// program is given it meanwhile, as one that was only free a moment ago may be.
class RefusedPort {
public:
    RefusedPort() : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_socket >= 0 && ::bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            _port = ntohs(address.sin_port);
    }
    ~RefusedPort()
    {
        if (_socket >= 0)
            ::close(_socket);
    }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    /// 0 where no port could be had.
    int port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

} // namespace vistrel
