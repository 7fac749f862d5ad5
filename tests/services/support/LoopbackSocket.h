#pragma once

namespace vistrel::test {

/// A blocking socket connected to PORT on loopback, or -1 where nothing listens there. A `receiveBuffer` above 0 is
/// set before connecting, so that the connection's window is made for it: a client that takes little of what it is
/// sent.
int connectToLoopback(int port, int receiveBuffer = 0);

/// A loopback port held for a server that the test starts later, a free one or one that a server ended with: bound but
/// not listening, no other program is given it meanwhile, and a server that lets addresses be reused, as the services
/// do, listens on it.
class HeldPort {
public:
    explicit HeldPort(int port = 0);
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;
    ~HeldPort();
    int port() const { return _port; }

private:
    int _socket;
    int _port = 0;
};

} // namespace vistrel::test
