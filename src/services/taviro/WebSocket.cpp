#include "services/taviro/WebSocket.h"

#include "services/http/Source.h"
#include "services/util/Text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <openssl/sha.h>
#include <utility>

namespace vistrel::services::taviro {
namespace {

constexpr std::string_view protocolGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr std::size_t maxControlPayload = 125;

std::string_view requestLine(std::string_view head)
{
    return head.substr(0, head.find("\r\n"));
}

bool hasToken(std::string_view list, std::string_view token)
{
    return std::ranges::any_of(split(list, ','),
                               [&](const std::string& item) { return lowerCase(trimmed(item)) == token; });
}

std::string reply(std::string_view status, std::string_view extraHeaders = {})
{
    return "HTTP/1.1 " + std::string(status) + "\r\n" + std::string(extraHeaders) +
           "Content-Length: 0\r\nConnection: close\r\n\r\n";
}

} // namespace

bool asksForWebSocket(std::string_view head)
{
    const auto line = requestLine(head);
    return line.starts_with("GET ") && hasToken(headerOf(head, "upgrade"), "websocket");
}

Handshake answerHandshake(std::string_view head)
{
    const auto line = requestLine(head);
    const auto target = line.substr(4, line.rfind(' ') - 4);
    if (target.substr(0, target.find('?')) != "/")
        return {.reply = reply("404 Not Found")};
    if (headerOf(head, "sec-websocket-version") != "13")
        return {.reply = reply("426 Upgrade Required", "Sec-WebSocket-Version: 13\r\n")};
    const auto key = headerOf(head, "sec-websocket-key");
    const auto decoded = base64Decode(key);
    if (!hasToken(headerOf(head, "connection"), "upgrade") || !decoded || decoded->size() != 16)
        return {.reply = reply("400 Bad Request")};
    return {.accepted = true,
            .reply = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Accept: " +
                     acceptKey(key) + "\r\n\r\n"};
}

std::string acceptKey(std::string_view key)
{
    const auto text = std::string(key) + std::string(protocolGuid);
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return base64Encode({reinterpret_cast<const char*>(digest), sizeof digest});
}

std::string frame(Opcode opcode, std::string_view payload)
{
    std::string bytes;
    bytes += static_cast<char>(0x80 | static_cast<std::uint8_t>(opcode));
    const auto size = payload.size();
    if (size < 126) {
        bytes += static_cast<char>(size);
    } else if (size <= 0xFFFF) {
        bytes += static_cast<char>(126);
        bytes += static_cast<char>(size >> 8);
        bytes += static_cast<char>(size & 0xFF);
    } else {
        bytes += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>((static_cast<std::uint64_t>(size) >> shift) & 0xFF);
    }
    bytes += payload;
    return bytes;
}

std::string closeFrame(std::uint16_t status, std::string_view reason)
{
    std::string payload{static_cast<char>(status >> 8), static_cast<char>(status & 0xFF)};
    payload += reason.substr(0, maxControlPayload - 2);
    return frame(Opcode::Close, payload);
}

namespace {

/// Unmasks the bytes of one frame, from..end of the text, eight at a time.
void unmask(std::string& text, std::size_t from, std::size_t end, std::uint32_t key)
{
    const std::uint64_t wide = (std::uint64_t{key} << 32) | key;
    auto at = from;
    for (; at + 8 <= end; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        word ^= wide;
        std::memcpy(text.data() + at, &word, sizeof word);
    }
    std::array<char, 4> bytes{};
    std::memcpy(bytes.data(), &key, sizeof key);
    for (; at < end; ++at)
        text[at] = static_cast<char>(text[at] ^ bytes[(at - from) % 4]);
}

} // namespace

void FrameReader::read(std::string_view bytes, std::vector<Event>& events)
{
    if (_ended)
        return;
    _buffer += bytes;
    while (!_ended) {
        const auto used = nextFrame(events);
        if (!used)
            break;
        _buffer.erase(0, *used);
    }
    if (_ended)
        _buffer.clear();
}

void FrameReader::fail(std::vector<Event>& events, std::uint16_t status, std::string reason)
{
    events.push_back({.kind = Event::Kind::Fault, .payload = std::move(reason), .status = status});
    _ended = true;
}

std::optional<std::size_t> FrameReader::nextFrame(std::vector<Event>& events)
{
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(_buffer[index]); };
    if (_buffer.size() < 2)
        return {};
    const bool fin = byte(0) & 0x80;
    const auto opcode = static_cast<Opcode>(byte(0) & 0x0F);
    const bool masked = byte(1) & 0x80;
    std::uint64_t length = byte(1) & 0x7F;
    std::size_t offset = 2;
    if (length == 126 || length == 127) {
        const std::size_t count = length == 126 ? 2 : 8;
        if (_buffer.size() < offset + count)
            return {};
        length = 0;
        for (std::size_t index = 0; index < count; ++index)
            length = (length << 8) | byte(offset + index);
        offset += count;
    }
    if (byte(0) & 0x70) {
        fail(events, 1002, "Reserved bits are set.");
        return {};
    }
    if (!masked) {
        fail(events, 1002, "Frames from a client are masked.");
        return {};
    }
    const auto code = static_cast<std::uint8_t>(opcode);
    const bool control = code >= 8;
    if (code > 10 || (code > 2 && code < 8)) {
        fail(events, 1002, "Unknown opcode.");
        return {};
    }
    if (control && (!fin || length > maxControlPayload)) {
        fail(events, 1002, "A control frame is fragmented or too long.");
        return {};
    }
    // A message is held to the bound in force as it began: one that a pupil began in her group still comes whole
    // should her group end meanwhile. Compared so that no length, up to 2^64 - 1, can wrap the sum past the bound.
    const auto bound = _messageBound.value_or(_maxMessageSize);
    if (!control && (_message.size() > bound || length > bound - _message.size())) {
        fail(events, 1009, "The message is too large.");
        return {};
    }
    if (!control)
        _messageBound = bound;
    if (_buffer.size() < offset + 4 + length)
        return {};
    std::uint32_t mask = 0;
    std::memcpy(&mask, _buffer.data() + offset, sizeof mask);
    offset += 4;
    const auto used = offset + length;

    if (control) {
        std::string payload = _buffer.substr(offset, length);
        unmask(payload, 0, payload.size(), mask);
        return takeControl(opcode, std::move(payload), events), used;
    }

    const bool continuing = _messageOpcode != Opcode::Continuation;
    if ((opcode == Opcode::Continuation) != continuing) {
        fail(events, 1002, continuing ? "A new message began inside a fragmented one." : "Unexpected continuation.");
        return {};
    }
    if (!continuing)
        _messageOpcode = opcode;
    // Still masked: a long message is unmasked and checked by finish(), off the loop.
    _masks.push_back({.from = _message.size(), .key = mask});
    _message.append(_buffer, offset, length);
    if (fin) {
        Event message{
            .kind = Event::Kind::Message, .payload = std::exchange(_message, {}), .masks = std::exchange(_masks, {})};
        _messageOpcode = Opcode::Continuation;
        _messageBound.reset();
        if (message.payload.size() < unfinishedFrom && !finish(message)) {
            fail(events, 1007, "The message is not UTF-8.");
            return {};
        }
        events.push_back(std::move(message));
    }
    return used;
}

void FrameReader::takeControl(Opcode opcode, std::string payload, std::vector<Event>& events)
{
    if (opcode == Opcode::Ping || opcode == Opcode::Pong) {
        events.push_back(
            {.kind = opcode == Opcode::Ping ? Event::Kind::Ping : Event::Kind::Pong, .payload = std::move(payload)});
        return;
    }
    Event close{.kind = Event::Kind::Close, .status = 1005};
    if (payload.size() >= 2) {
        close.status = static_cast<std::uint16_t>((static_cast<std::uint8_t>(payload[0]) << 8) |
                                                  static_cast<std::uint8_t>(payload[1]));
        close.payload = payload.substr(2);
    }
    events.push_back(std::move(close));
    _ended = true;
}

bool FrameReader::finish(Event& message)
{
    auto& text = message.payload;
    for (std::size_t index = 0; index < message.masks.size(); ++index) {
        const auto end = index + 1 < message.masks.size() ? message.masks[index + 1].from : text.size();
        unmask(text, message.masks[index].from, end, message.masks[index].key);
    }
    message.masks.clear();
    // Binary messages carry text as well; either must be valid UTF-8.
    return toUtf8(text) == text;
}

} // namespace vistrel::services::taviro
