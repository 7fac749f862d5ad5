#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vistrel {

/// What a connection accepts and how it sends. The client sets the threshold to 8192.
struct WebSocketConfig {
    /// Outgoing text longer than this goes out in fragments of this size.
    std::uint32_t fragmentationThreshold = 16384;
    bool fragmentOutgoingMessages = true;
    /// With it off, every received frame is only reported as a "frame" event.
    bool assembleFragments = true;
    /// The largest received message, fragments joined.
    std::uint32_t maxMessageSize = 32 * 1024 * 1024;
    /// The largest payload of one received frame.
    std::uint32_t maxReceivedFrameSize = 32 * 1024 * 1024;
};

/// One frame of the WebSocket wire format, read piece by piece from a connection or written to one.
class WebSocketFrame {
public:
    enum Opcode : std::uint8_t { CONTINUATION = 0, TEXT = 1, BINARY = 2, CLOSE = 8, PING = 9, PONG = 10 };

    /// Consumes bytes from the front of `input` and gives true once the frame is complete. A partial frame is kept
    /// across calls. `fragmentationOpcode` is the opcode of the message under way, 0 when none is.
    bool addData(QByteArray& input, int fragmentationOpcode, const WebSocketConfig& config);
    /// Appends the encoded frame; with `mask` set, under a fresh masking key.
    void send(QByteArray& output) const;

    bool fin = false;
    bool rsv1 = false;
    bool rsv2 = false;
    bool rsv3 = false;
    int opcode = 0;
    bool mask = false;
    QByteArray binaryPayload;
    /// Close frames only: the status, and the reason after it.
    std::uint16_t closeStatus = 0;
    QString closeReason;
    std::uint64_t length = 0;
    bool protocolError = false;
    bool frameTooLarge = false;
    QString dropReason;

private:
    enum class Part { Header, Length16, Length64, MaskKey, Payload, Complete };
    bool fail(bool tooLarge, const QString& reason);

    Part _part = Part::Header;
    QByteArray _maskKey;
};

} // namespace vistrel
