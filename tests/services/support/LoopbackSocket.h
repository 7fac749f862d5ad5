#pragma once

namespace vistrel::test {

/// A blocking socket connected to PORT on loopback, or -1 where nothing listens there.
int connectToLoopback(int port);

} // namespace vistrel::test
