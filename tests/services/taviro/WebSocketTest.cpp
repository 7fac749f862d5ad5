/*
 * Checks the WebSocket handshake, the frames a server writes and the FrameReader that takes in a
 * client's bytes. clientFrame builds the input byte by byte and readAll passes it through a fresh
 * reader, whose events are then compared. A reader keeps its state between reads, so the tests
 * that split the input or change the bound midway hold a reader of their own.
 */
#include "services/taviro/WebSocket.h"

#include <gtest/gtest.h>

using namespace vistrel::services::taviro;
using Kind = FrameReader::Event::Kind;

namespace {

/// A frame as a client sends it, masked.
std::string clientFrame(int opcode, std::string_view payload, bool fin = true, bool masked = true,
                        std::string_view mask = "\x12\x34\x56\x78")
{
    // The top bit marks a message's last frame and the low four bits hold the opcode: a whole text
    // message starts with 0x81, a continuation with more to come with 0x00.
    std::string bytes{static_cast<char>((fin ? 0x80 : 0) | opcode)};
    const auto size = payload.size();
    const char maskBit = masked ? '\x80' : '\0';
    // The second byte has seven bits for the length beside the mask bit. Up to 125 they hold it
    // themselves; 126 and 127 announce a length of two or eight bytes, highest byte first. So 200
    // is written as 126, 0x00, 0xc8.
    if (size < 126) {
        bytes += static_cast<char>(maskBit | static_cast<char>(size));
    } else if (size <= 0xFFFF) {
        bytes += static_cast<char>(maskBit | 126);
        bytes += static_cast<char>(size >> 8);
        bytes += static_cast<char>(size & 0xFF);
    } else {
        bytes += static_cast<char>(maskBit | 127);
        // The size is widened to 64 bits first, since a shift by 56 would be undefined on a 32-bit
        // size_t.
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += static_cast<char>((static_cast<std::uint64_t>(size) >> shift) & 0xFF);
    }
    if (masked)
        bytes.append(mask);
    // The mask is counted from the start of each frame's payload, not of the message, and repeats
    // every four bytes. A masked frame therefore needs a mask of at least four.
    for (std::size_t index = 0; index < size; ++index)
        bytes += masked ? static_cast<char>(payload[index] ^ mask[index % 4]) : payload[index];
    return bytes;
}

std::vector<FrameReader::Event> readAll(const std::string& bytes, std::size_t limit = 1 << 20)
{
    FrameReader reader(limit);
    std::vector<FrameReader::Event> events;
    reader.read(bytes, events);
    return events;
}

TEST(WebSocketTest, HandshakeAnswersOnlyASoundUpgradeOfTheRoot)
{
    // The example of RFC 6455.
    EXPECT_EQ(acceptKey("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
    const std::string head =
        "GET / HTTP/1.1\r\nHost: board\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: *\r\nSec-WebSocket-Version: 13\r\n\r\n";
    ASSERT_TRUE(asksForWebSocket(head));
    const auto answer = answerHandshake(head);
    EXPECT_TRUE(answer.accepted);
    EXPECT_EQ(answer.reply, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n\r\n");

    EXPECT_FALSE(asksForWebSocket("GET / HTTP/1.1\r\nHost: board\r\n\r\n"));
    // Each variant alters one thing in the sound request, so the status of the answer can be put
    // down to that change. The text to replace must occur in head, or std::string::replace throws.
    const auto replace = [&](std::string_view from, std::string_view to) {
        auto changed = head;
        changed.replace(changed.find(from), from.size(), to);
        return answerHandshake(changed);
    };
    EXPECT_TRUE(replace("GET / ", "GET /?x=1 ").accepted);
    EXPECT_TRUE(replace("Upgrade: websocket", "UPGRADE: WebSocket").accepted);
    EXPECT_TRUE(replace("Version: 13", "Version: 8").reply.starts_with("HTTP/1.1 426"));
    EXPECT_TRUE(replace("GET / ", "GET /other ").reply.starts_with("HTTP/1.1 404"));
    EXPECT_TRUE(replace("dGhlIHNhbXBsZSBub25jZQ==", "c2hvcnQ=").reply.starts_with("HTTP/1.1 400"));
    EXPECT_TRUE(replace("keep-alive, Upgrade", "keep-alive").reply.starts_with("HTTP/1.1 400"));
}

TEST(WebSocketTest, ServerFramesAreUnmaskedWithTheShortestLength)
{
    EXPECT_EQ(frame(Opcode::Text, "hi"), std::string("\x81\x02hi"));
    // The length is passed because the literal holds a zero byte, at which the string would
    // otherwise end. 200 is 0xc8 after the marker 126 (0x7e); 70000 is 0x011170 in the eight bytes
    // after 127 (0x7f).
    EXPECT_EQ(frame(Opcode::Text, std::string(200, 'a')).substr(0, 4), std::string("\x81\x7e\x00\xc8", 4));
    EXPECT_EQ(frame(Opcode::Text, std::string(70000, 'a')).substr(0, 10),
              std::string("\x81\x7f\x00\x00\x00\x00\x00\x01\x11\x70", 10));
    // The status is the payload's first two bytes, highest first: 1000 is 0x03e8.
    EXPECT_EQ(closeFrame(1000), std::string("\x88\x02\x03\xe8", 4));
}

TEST(WebSocketTest, ReaderAssemblesFragmentsAroundControlFramesInAnyPieces)
{
    // The ping stands between the fragments of the text message, so its event comes out before the
    // message does. The close payload is written as two literals because the hex escape would
    // otherwise swallow the "be" of "bye".
    const auto bytes = clientFrame(1, "Hel", false) + clientFrame(9, "ping!") + clientFrame(0, "lo ", false) +
                       clientFrame(0, std::string(70000, 'w')) + clientFrame(2, "bin") +
                       clientFrame(8, "\x03\xe8"
                                      "bye");
    FrameReader reader(1 << 20);
    std::vector<FrameReader::Event> events;
    // One byte at a time makes the reader carry half-read lengths, masks and payloads over from
    // call to call.
    for (const char byte : bytes)
        reader.read(std::string_view(&byte, 1), events);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Ping);
    EXPECT_EQ(events[0].payload, "ping!");
    EXPECT_EQ(events[1].kind, Kind::Message);
    EXPECT_EQ(events[1].payload, "Hello " + std::string(70000, 'w'));
    EXPECT_EQ(events[2].payload, "bin");
    EXPECT_EQ(events[3].kind, Kind::Close);
    EXPECT_EQ(events[3].status, 1000);
    EXPECT_EQ(events[3].payload, "bye");
    EXPECT_TRUE(reader.ended());
}

TEST(WebSocketTest, AMessageIsHeldToTheBoundInForceAsItBegan)
{
    // A pupil whose group ends while her long message comes in is held to the greeting's bound from her next message
    // on; the one she had begun still comes whole, in one frame or in fragments.
    for (const auto& bytes : {clientFrame(1, std::string(5000, 'a')),
                              clientFrame(1, std::string(2500, 'a'), false) + clientFrame(0, std::string(2500, 'a'))}) {
        FrameReader reader(8000);
        std::vector<FrameReader::Event> events;
        // Each frame here has 8 bytes before its payload: two, two of length and four of mask. The
        // cut at 3000 thus falls after 2992 payload bytes of the single frame, or 484 bytes into
        // the second fragment, so the bound changes in the middle of a message both times.
        reader.read(std::string_view(bytes).substr(0, 3000), events);
        reader.setMaxMessageSize(1000);
        reader.read(std::string_view(bytes).substr(3000), events);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, Kind::Message);
        EXPECT_EQ(events[0].payload.size(), 5000u);
        reader.read(clientFrame(1, std::string(1001, 'b')), events);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[1].kind, Kind::Fault);
        EXPECT_EQ(events[1].status, 1009);
    }
}

TEST(WebSocketTest, ReaderFailsOnWhatAClientMustNotSend)
{
    struct Case {
        std::string bytes;
        std::uint16_t status;
    };
    // With the limit of 1000 used below, the fragments of 600 and 500 pass singly but not
    // together. 0xc1 is a final text frame with a reserved bit set, and a ping of 126 bytes is one
    // over what a control frame may carry. In the wrapping case the length is 14 short of 2^64, so
    // added to the 14 bytes already held it would come to 0.
    const Case cases[] = {
        {clientFrame(1, "plain", true, false), 1002},
        {clientFrame(0, "nothing to continue"), 1002},
        {clientFrame(1, "a", false) + clientFrame(1, "b"), 1002},
        {clientFrame(3, "x"), 1002},
        {clientFrame(9, "ping", false), 1002},
        {clientFrame(9, std::string(126, 'p')), 1002},
        {std::string(1, '\xc1') + clientFrame(1, "x").substr(1), 1002},
        {clientFrame(1, "\xff\xfe"), 1007},
        {clientFrame(1, std::string(600, 'a'), false) + clientFrame(0, std::string(500, 'a')), 1009},
        // A length that would wrap the message's size past zero.
        {clientFrame(1, std::string(14, 'a'), false) + std::string("\x80\xff\xff\xff\xff\xff\xff\xff\xff\xf2", 10) +
             std::string(4, '\0'),
         1009},
        {std::string("\x81\xff\xff\xff\xff\xff\xff\xff\xff\xff", 10) + std::string(4, '\0'), 1009},
    };
    for (const auto& [bytes, status] : cases) {
        const auto events = readAll(bytes, 1000);
        ASSERT_FALSE(events.empty());
        // The fault is looked for at the end, as the last event the reader gives.
        EXPECT_EQ(events.back().kind, Kind::Fault);
        EXPECT_EQ(events.back().status, status);
    }
    // A message at the limit passes, and the size is judged before the payload has come.
    EXPECT_EQ(readAll(clientFrame(1, std::string(1000, 'a')), 1000).at(0).kind, Kind::Message);
    // The first 8 bytes end with the mask, so the fault rests on the announced length alone.
    EXPECT_EQ(readAll(clientFrame(1, std::string(5000, 'a')).substr(0, 8), 1000).at(0).status, 1009);
}

// A long message leaves the reader still masked, so that the event loop neither unmasks nor checks it: finish() does,
// each frame with its own mask, a character split between two frames, and refuses a message that is not UTF-8.
TEST(WebSocketTest, ALongMessageIsUnmaskedAndCheckedApart)
{
    const auto half = FrameReader::unfinishedFrom / 2;
    // 0xc3 and 0xa9 are the two bytes of one character, so neither frame is valid UTF-8 alone. The
    // differing masks show that finish() must know where the second frame begins.
    const auto first = std::string(half + 3, 'a') + "\xc3";
    const auto second = "\xa9" + std::string(half + 6, 'b');
    auto events = readAll(clientFrame(1, first, false, true, "\x01\x02\x03\x04") +
                              clientFrame(0, second, true, true, "\xa1\xb2\xc3\xd4"),
                          std::size_t{1} << 22);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Message);
    EXPECT_NE(events[0].payload, first + second) << "still masked";
    EXPECT_TRUE(FrameReader::finish(events[0]));
    EXPECT_EQ(events[0].payload, first + second);

    // 0xff occurs nowhere in UTF-8. A short message like this ends in a fault with 1007 from the
    // reader; a long one arrives as a Message, and only the result of finish() tells that it must
    // be refused.
    auto wrong = readAll(clientFrame(1, std::string(FrameReader::unfinishedFrom, 'a') + "\xff"), std::size_t{1} << 22);
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0].kind, Kind::Message);
    EXPECT_FALSE(FrameReader::finish(wrong[0]));
}

} // namespace
