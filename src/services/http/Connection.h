#pragma once

#include <atomic>
#include <httplib.h>

namespace vistrel::services {

/// A client's socket, which it closes. It hands the HTTP library one request head at a time, limited in size and with
/// every "?" after the first escaped: the program appends search texts to addresses as they are, and the library would
/// refuse those.
class Connection final : public httplib::Stream {
public:
    explicit Connection(socket_t socket);
    ~Connection() override;

    /// Waits for the whole head of the next request. False when the client leaves, stays silent or sends nonsense, or
    /// when the server stops.
    bool awaitRequest(const std::atomic<bool>& stopping);

    /// What has come and not been read: after awaitRequest() the head and what follows it.
    std::string_view unread() const { return std::string_view(_input).substr(_consumed); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

private:
    bool waitForInput(int milliseconds) const;
    bool receive();

    socket_t _socket;
    std::string _input;
    std::size_t _consumed = 0;
};

} // namespace vistrel::services
