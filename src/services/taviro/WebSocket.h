#pragma once

#include <cstdint>

namespace vistrel::services::taviro {

/// How many bytes of what was sent on the socket its client has taken, as its system acknowledged them: a client that
/// takes nothing leaves it unchanged, however long a message waits for it.
std::uint64_t bytesTakenBy(int socket);

} // namespace vistrel::services::taviro
