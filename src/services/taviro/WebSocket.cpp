#include "services/taviro/WebSocket.h"

// The system's own TCP figures, which the C library's header does not carry in full. Kept apart from the headers of the
// event loop, which bring that other header.
#include <cstddef>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace vistrel::services::taviro {

std::uint64_t bytesTakenBy(int socket)
{
    tcp_info info{};
    socklen_t size = sizeof info;
    if (::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(struct tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked)
        return 0;
    return info.tcpi_bytes_acked;
}

} // namespace vistrel::services::taviro
