#pragma once

#include "services/http/Server.h"

namespace vistrel::services::taviro {

class Broker;

/// Answers a WebSocket upgrade of GET / and serves that client for the broker, on the thread that accepted the
/// connection, until the link closes. Returns false for any other request.
bool serveWebSocket(Broker& broker, const Upgrade& request, const std::atomic<bool>& stopping);

} // namespace vistrel::services::taviro
