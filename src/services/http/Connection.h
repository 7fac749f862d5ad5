#pragma once

#include <cstdint>
#include <functional>
#include <httplib.h>
#include <string>
#include <string_view>
#include <utility>

namespace vistrel::services {

/// A client's socket while one request of it is answered, which it closes unless told to keep it open. It hands the
/// HTTP library the head that came already and then what the client sends.
class Connection final : public httplib::Stream {
public:
    /// The input starts with the whole head of the request.
    Connection(socket_t socket, std::string input);
    ~Connection() override;
    Connection(const Connection&) = delete;

    /// The program appends search texts to addresses as they are, and the library would refuse a second "?": every
    /// "?" of the request line after the first is escaped.
    static void escapeQuery(std::string& head);

    /// What has come and not been read: after a request, the start of the next one.
    std::string_view unread() const { return std::string_view(_input).substr(_consumed); }
    /// The socket goes on to serve the next request, or to send what is left of the reply.
    void keepOpen() { _keep = true; }
    /// What the client has not taken yet of the reply: a reply that the client does not read at once is held here, up
    /// to a bound, rather than holding the thread, and the event loop sends the rest.
    std::string takeUnsent() { return std::exchange(_unsent, {}); }
    /// May hold that much of a reply for the event loop to send; past it a write waits for the client, as it does
    /// without. Returns false when the budget for replies held is spent.
    using Holder = std::function<bool(std::size_t)>;
    void holdUnsentBy(Holder hold) { _hold = std::move(hold); }
    /// What the holder gave for the reply so far.
    std::size_t held() const { return _held; }

    /// The body comes in chunks: a chunk's size line longer than a few kilobytes ends the request, since the library
    /// would hold it whole while it waits for the line's end.
    void boundChunkLines();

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

    bool waitUntilWritable() const;
    bool sendUnsent();

    /// Follows the chunks' framing through what the library reads; false once a size line is too long or no size.
    bool followChunks(std::string_view read);

    enum class Chunks : std::uint8_t { Off, Head, SizeLine, Data, Done };
    Chunks _chunks = Chunks::Off;
    std::size_t _headLeft = 0;
    std::string _sizeLine;
    std::uint64_t _dataLeft = 0;

    socket_t _socket;
    std::string _input;
    std::size_t _consumed = 0;
    bool _keep = false;
    std::string _unsent;
    Holder _hold;
    std::size_t _held = 0;
};

} // namespace vistrel::services
