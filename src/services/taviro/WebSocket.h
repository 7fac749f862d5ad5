#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vistrel::services::taviro {

/// Whether a request head asks to turn its connection into a WebSocket.
bool asksForWebSocket(std::string_view head);

/// The server's answer to such a head: the 101 reply when the request is sound, else a 400 or 426 reply, after
/// which the connection ends.
struct Handshake {
    bool accepted = false;
    std::string reply;
};
Handshake answerHandshake(std::string_view head);

/// Base64 of the SHA-1 of the key and the protocol's GUID.
std::string acceptKey(std::string_view key);

enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

/// One frame from the server, which is never masked and never fragmented.
std::string frame(Opcode opcode, std::string_view payload);
std::string closeFrame(std::uint16_t status, std::string_view reason = {});

/// Reads what a client sends: unmasks its frames, assembles fragmented messages and keeps control frames apart.
/// After a fault or a close it reads no more.
class FrameReader {
public:
    struct Event {
        enum class Kind { Message, Ping, Pong, Close, Fault };
        Kind kind;
        /// The message's text, a ping's or pong's payload, a close's or fault's reason.
        std::string payload;
        /// Of a close as the client gave it, or the one to close with after a fault.
        std::uint16_t status = 0;
        /// A long message comes still masked: where each of its frames begins, and its mask. finish() unmasks and
        /// checks it, away from the event loop.
        struct Mask {
            std::size_t from;
            std::uint32_t key;
        };
        std::vector<Mask> masks;
    };
    /// Messages at least this long come masked and unchecked.
    static constexpr std::size_t unfinishedFrom = std::size_t{256} * 1024;
    /// Unmasks a message and checks that it is UTF-8: false when it is not, and the link closes with 1007.
    static bool finish(Event& message);

    explicit FrameReader(std::size_t maxMessageSize) : _maxMessageSize(maxMessageSize) {}
    void setMaxMessageSize(std::size_t size) { _maxMessageSize = size; }
    /// Appends what the bytes complete to the events.
    void read(std::string_view bytes, std::vector<Event>& events);
    bool ended() const { return _ended; }
    /// Reads no more, after a fault found later.
    void stop()
    {
        _ended = true;
        _buffer.clear();
    }

private:
    /// One whole frame from the front of the buffer, or nothing when more bytes must come.
    std::optional<std::size_t> nextFrame(std::vector<Event>& events);
    void fail(std::vector<Event>& events, std::uint16_t status, std::string reason);
    /// A ping, pong or close frame, unmasked.
    void takeControl(Opcode opcode, std::string payload, std::vector<Event>& events);

    std::size_t _maxMessageSize;
    std::string _buffer;
    std::string _message;
    std::vector<Event::Mask> _masks;
    Opcode _messageOpcode = Opcode::Continuation;
    /// The bound of the message now coming, from its first frame on.
    std::optional<std::size_t> _messageBound;
    bool _ended = false;
};

} // namespace vistrel::services::taviro
