#pragma once

#include "board/taviro/websocket/IWebsocket.h"
#include "support/StageTest.h"

#include <QStringList>

#include <functional>

namespace vistrel {

/// A stage test that talks to real servers on loopback, and notes what a socket reports.
class SocketTest : public StageTest {
protected:
    /// Notes each event of the socket in `events`, as "name" or "name:text"; a binary message in hexadecimal.
    void listenTo(IWebsocket& socket);
    /// Lets real network traffic come in, with the clock standing still; false if the condition never holds.
    [[nodiscard]] bool arrives(const std::function<bool()>& condition, int limitMs = 20'000);
    /// Lets real network traffic come in while display frames pass, a few milliseconds apart.
    [[nodiscard]] bool arrivesOverFrames(const std::function<bool()>& condition);
    /// Takes in what loopback has already delivered, with the clock standing still.
    void drain();

    QStringList events;
};

} // namespace vistrel
