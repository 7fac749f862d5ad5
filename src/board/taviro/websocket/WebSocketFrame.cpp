#include "board/taviro/websocket/WebSocketFrame.h"

#include <QRandomGenerator>
#include <QtEndian>

namespace vistrel {
namespace {

constexpr std::uint8_t FIN_BIT = 0x80, RSV1_BIT = 0x40, RSV2_BIT = 0x20, RSV3_BIT = 0x10, MASK_BIT = 0x80;
constexpr std::uint64_t MAX_CONTROL_PAYLOAD = 125;

void applyMask(QByteArray& payload, const QByteArray& key)
{
    char* data = payload.data();
    for (qsizetype index = 0; index < payload.size(); ++index)
        data[index] = static_cast<char>(data[index] ^ key.at(index % 4));
}

} // namespace

bool WebSocketFrame::fail(bool tooLarge, const QString& reason)
{
    (tooLarge ? frameTooLarge : protocolError) = true;
    dropReason = reason;
    _part = Part::Complete;
    return true;
}

bool WebSocketFrame::addData(QByteArray& input, int fragmentationOpcode, const WebSocketConfig& config)
{
    Q_UNUSED(fragmentationOpcode)
    const auto take = [&input](qsizetype count) {
        QByteArray bytes = input.left(count);
        input.remove(0, count);
        return bytes;
    };
    for (;;) {
        switch (_part) {
        case Part::Header: {
            if (input.size() < 2)
                return false;
            const auto first = static_cast<std::uint8_t>(input.at(0));
            const auto second = static_cast<std::uint8_t>(input.at(1));
            take(2);
            fin = first & FIN_BIT;
            rsv1 = first & RSV1_BIT;
            rsv2 = first & RSV2_BIT;
            rsv3 = first & RSV3_BIT;
            opcode = first & 0x0F;
            mask = second & MASK_BIT;
            length = second & 0x7F;
            _part = length == 126 ? Part::Length16 : length == 127 ? Part::Length64 : Part::MaskKey;
            if (opcode >= CLOSE && (!fin || length > MAX_CONTROL_PAYLOAD))
                return fail(false, QStringLiteral("Control frames must not be fragmented or longer than 125 bytes."));
            continue;
        }
        case Part::Length16:
            if (input.size() < 2)
                return false;
            length = qFromBigEndian<quint16>(take(2).constData());
            _part = Part::MaskKey;
            continue;
        case Part::Length64:
            if (input.size() < 8)
                return false;
            length = qFromBigEndian<quint64>(take(8).constData());
            if (length >> 63)
                return fail(false, QStringLiteral("Frame length must not use the highest bit."));
            _part = Part::MaskKey;
            continue;
        case Part::MaskKey:
            if (mask) {
                // Servers never mask what they send.
                return fail(false, QStringLiteral("Received a masked frame from the server."));
            }
            if (length > config.maxReceivedFrameSize)
                return fail(true, QStringLiteral("Frame size of %1 bytes exceeds maximum accepted frame size of %2 "
                                                 "bytes.")
                                      .arg(length)
                                      .arg(config.maxReceivedFrameSize));
            _part = Part::Payload;
            continue;
        case Part::Payload: {
            if (input.size() < static_cast<qsizetype>(length))
                return false;
            binaryPayload = take(static_cast<qsizetype>(length));
            if (opcode == CLOSE) {
                if (binaryPayload.size() == 1)
                    return fail(false, QStringLiteral("A close frame's status must have two bytes."));
                if (binaryPayload.size() >= 2) {
                    closeStatus = qFromBigEndian<quint16>(binaryPayload.constData());
                    closeReason = QString::fromUtf8(binaryPayload.mid(2));
                }
            }
            _part = Part::Complete;
            return true;
        }
        case Part::Complete:
            return true;
        }
    }
}

void WebSocketFrame::send(QByteArray& output) const
{
    QByteArray payload = binaryPayload;
    if (opcode == CLOSE && closeStatus != 0) {
        QByteArray status(2, '\0');
        qToBigEndian<quint16>(closeStatus, status.data());
        payload = status + closeReason.toUtf8();
    }
    std::uint8_t first = static_cast<std::uint8_t>(opcode & 0x0F);
    if (fin)
        first |= FIN_BIT;
    if (rsv1)
        first |= RSV1_BIT;
    if (rsv2)
        first |= RSV2_BIT;
    if (rsv3)
        first |= RSV3_BIT;
    output += static_cast<char>(first);
    const std::uint8_t maskBit = mask ? MASK_BIT : 0;
    const auto size = static_cast<quint64>(payload.size());
    if (size < 126) {
        output += static_cast<char>(maskBit | size);
    } else if (size <= 0xFFFF) {
        output += static_cast<char>(maskBit | 126);
        QByteArray length(2, '\0');
        qToBigEndian<quint16>(static_cast<quint16>(size), length.data());
        output += length;
    } else {
        output += static_cast<char>(maskBit | 127);
        QByteArray length(8, '\0');
        qToBigEndian<quint64>(size, length.data());
        output += length;
    }
    if (mask) {
        QByteArray key(4, '\0');
        const quint32 random = QRandomGenerator::system()->generate();
        qToBigEndian<quint32>(random, key.data());
        output += key;
        applyMask(payload, key);
    }
    output += payload;
}

} // namespace vistrel
