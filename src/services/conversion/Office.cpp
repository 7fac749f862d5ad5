#include "services/conversion/Office.h"

#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace vistrel::services {

namespace {

/// What the office says first to each start that connects, before it is handed the start's documents.
constexpr std::string_view greeting = "InternalIPC::SendArguments";

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (_descriptor >= 0)
            close(_descriptor);
    }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

std::filesystem::path officeSocket(const std::filesystem::path& profile)
{
    // The name holds the MD5 of the profile's address in UTF-16, each byte in hexadecimal without leading zero.
    std::string address;
    for (const char letter : "file://" + profile.string())
        address += {letter, '\0'};
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    std::string name = "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_SingleOfficeIPC_";
    if (!EVP_Digest(address.data(), address.size(), digest.data(), &size, EVP_md5(), nullptr))
        return {};
    for (unsigned index = 0; index < size; ++index) {
        std::array<char, 3> hex{};
        std::snprintf(hex.data(), hex.size(), "%x", digest.at(index));
        name += hex.data();
    }
    return name;
}

bool officeGreets(const std::filesystem::path& socketPath, std::chrono::milliseconds limit)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto& path = socketPath.native();
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Descriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // A full backlog, as an office that accepts nothing may have, refuses at once.
    if (connection.get() < 0 ||
        connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return false;
    std::string heard;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (heard.size() < greeting.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{.fd = connection.get(), .events = POLLIN, .revents = 0};
        const int ready = left.count() > 0 ? poll(&waiting, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        std::array<char, 64> piece{};
        const auto read = recv(connection.get(), piece.data(), piece.size(), 0);
        if (read <= 0)
            return false;
        heard.append(piece.data(), std::size_t(read));
    }
    // Closed here, before anything is handed over, the office waits for the next start as before.
    return heard.starts_with(greeting);
}

} // namespace vistrel::services
