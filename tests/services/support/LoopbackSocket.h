#pragma once

namespace vistrel::test {

/// A blocking socket connected to PORT on loopback, or -1 where nothing listens there. A `receiveBuffer` above 0 is
/// set before connecting, so that the connection's window is made for it: a client that takes little of what it is
/// sent.
int connectToLoopback(int port, int receiveBuffer = 0);

} // namespace vistrel::test
