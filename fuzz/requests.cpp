// Whole HTTP requests, as bytes on a socket, to the real server and routes on a data folder of their own. "$ID" and
// "$KEY" in the input stand for a signed-in teacher's user id and key.
#include "fuzz/FuzzSupport.h"
#include "services/Services.h"
#include "services/accounts/AccountStore.h"
#include "services/http/Server.h"
#include "services/util/Text.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace vistrel::fuzz {
namespace {

using namespace vistrel::services;

struct Running {
    Running() : folder(ownFolder("services")), services(Options{.dataDir = folder}), server(services.router)
    {
        std::signal(SIGPIPE, SIG_IGN);
        User teacher{.email = "ann@school.test", .fullName = "Ann Archer"};
        services.accounts->save(teacher);
        id = std::to_string(teacher.id);
        key = services.accounts->issueKey(teacher.id, KeyPurpose::SignIn);
        if (!server.bind("127.0.0.1", 0))
            throw std::runtime_error("The fuzzed server cannot listen");
        services.origin = server.origin();
        thread = std::thread([this] { server.run(); });
    }

    std::filesystem::path folder;
    Services services;
    Server server;
    std::string id;
    std::string key;
    std::thread thread;
};

Running& running()
{
    static Running* const made = new Running;
    return *made;
}

/// Sends the request, then reads the reply until the server closes the connection.
void exchange(int port, const std::string& request)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int socket = -1;
    for (int attempt = 0; socket < 0; ++attempt) {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            break;
        if (attempt == 50) {
            std::cerr << "The fuzzed server takes no connection: " << std::strerror(errno) << std::endl;
            std::abort();
        }
        ::close(std::exchange(socket, -1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Hundreds of connections a second would otherwise use up the ports in waiting closed ones.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    for (std::size_t sent = 0; sent < request.size();) {
        const auto count = ::send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<std::size_t>(count);
    }
    ::shutdown(socket, SHUT_WR);
    char buffer[64 * 1024];
    for (pollfd wanted{.fd = socket, .events = POLLIN}; ::poll(&wanted, 1, 20000) > 0;) {
        if (::recv(socket, buffer, sizeof buffer, 0) <= 0)
            break;
    }
    ::close(socket);
}

} // namespace

int requests(const std::uint8_t* data, std::size_t size)
{
    Running& server = running();
    std::string request(reinterpret_cast<const char*>(data), size);
    request = replaceAll(replaceAll(request, "$ID", server.id), "$KEY", server.key);
    exchange(server.server.port(), request);
    return 0;
}

} // namespace vistrel::fuzz

VISTREL_FUZZ_ENTRY(vistrel::fuzz::requests)
