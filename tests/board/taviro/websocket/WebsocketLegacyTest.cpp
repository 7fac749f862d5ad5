/*
 * Tests WebsocketLegacy against the scripted server, from the handshake through fragments and
 * faulty frames to the ways a connection ends. Tests set `server.reply` before connecting and
 * `server.onFrame` or send() afterwards, then compare the client's `events` with the frames the
 * server recorded. Network traffic needs real time, through arrives() or drain(), while time-outs
 * need the stage's clock, through advance(), so tests let the traffic finish before they move the
 * clock. Several tests open many sockets on the one server and reset its records between them.
 */
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "ScriptedServer.h"
#include "SocketTest.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "support/RefusedPort.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

using namespace vistrel;

namespace {

using Frame = ScriptedServer::Frame;

/// What the server saw of a frame, and when.
struct Seen {
    int opcode;
    bool fin;
    qsizetype size;
    std::int64_t displayFrame;
    // Compares all four fields, which lets whole vectors of frames be compared in one EXPECT_EQ.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Seen.
// A final text frame of 5 bytes prints as "1 fin 5 @0".
void PrintTo(const Seen& seen, std::ostream* out)
{
    *out << seen.opcode << (seen.fin ? " fin " : " ") << seen.size << " @" << seen.displayFrame;
}

class WebsocketLegacyTest : public SocketTest {
protected:
    /// A client of the server, with every event it gives noted as "name" or "name:text".
    Ref<WebsocketLegacy> client(const QString& url)
    {
        // The two numbers are milliseconds of stage time: 6 seconds for the connection and again
        // for the server's reply, and 120 seconds for the answer to a close. The time-out tests
        // below step just short of them and then past them.
        auto socket = make<WebsocketLegacy>(url, "*", QStringList(), 6000, 120000, stage);
        listenTo(*socket);
        return socket;
    }
    Ref<WebsocketLegacy> openClient()
    {
        auto socket = client(server.url());
        socket->connect();
        EXPECT_TRUE(arrives([&] { return socket->connected(); }));
        // Drops "open", so tests that start here compare just what follows.
        events.clear();
        return socket;
    }

    ScriptedServer server;
};

TEST_F(WebsocketLegacyTest, TheRequestNamesTheHostAloneAndEachAttemptDrawsANewKey)
{
    // Without a hosting page there is no other socket to hand out.
    WebsocketFactory factory;
    factory.setStage(stage);
    factory.setUseJavaScriptFallback(true);
    QList<QByteArray> keys;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto socket = factory.getWebsocket(TaviroIPModel("127.0.0.1", server.port(), false));
        ASSERT_TRUE(socket.as<WebsocketLegacy>());
        listenTo(*socket);
        socket->connect();
        ASSERT_TRUE(arrives([&] { return socket->connected(); }));
        QList<QByteArray> lines = server.request.split('\n');
        // Seven lines with content, the "\r" of the empty line, and the empty piece after the last
        // line break.
        ASSERT_EQ(lines.size(), 9);
        // "Sec-WebSocket-Key: " has 19 characters, and the last one of the line is "\r". The key
        // differs between attempts, so it is replaced by a fixed word before the whole request is
        // compared.
        const QByteArray key = lines.at(4).mid(19).chopped(1);
        keys.append(key);
        lines[4] = "Sec-WebSocket-Key: KEY\r";
        EXPECT_EQ(lines.join('\n'), "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: KEY\r\nOrigin: *\r\nSec-WebSocket-Version: 13\r\n\r\n");
        EXPECT_EQ(key.size(), 24);
        // 16 random bytes make 24 characters in Base64.
        EXPECT_EQ(QByteArray::fromBase64(key).size(), 16);
        socket->close(false);
    }
    EXPECT_NE(keys.at(0), keys.at(1));
    EXPECT_EQ(events, QStringList({"open", "closed", "open", "closed"}));
}

TEST_F(WebsocketLegacyTest, ReadsItsAddressAndRefusesOtherSchemesAndBadSubprotocols)
{
    struct Case {
        QString url;
        QString host;
        int port;
        QString resource;
        bool secure;
    };
    // The host turns to lower case, and a port that is absent or 0 becomes 443 or 80 by the
    // scheme. In the resource a space is escaped, an existing "%20" is not escaped twice, and the
    // part after "#" is dropped.
    for (const Case& each : {
             Case{"wss://Example.org", "example.org", 443, "/", true},
             Case{"WS://example.org:0", "example.org", 80, "/", false},
             Case{"ws://10.0.0.2:8080/a b/c?x=1&y=%20#part", "10.0.0.2", 8080, "/a%20b/c?x=1&y=%20", false},
         }) {
        const auto socket = make<WebsocketLegacy>(each.url, "*");
        EXPECT_EQ(socket->host(), each.host) << each.url.toStdString();
        EXPECT_EQ(socket->port(), each.port) << each.url.toStdString();
        EXPECT_EQ(socket->resource(), each.resource) << each.url.toStdString();
        EXPECT_EQ(socket->secure(), each.secure) << each.url.toStdString();
        EXPECT_EQ(socket->readyState(), WebsocketLegacy::CLOSED);
    }
    EXPECT_EQ(WebsocketFactory::url(TaviroIPModel("board.school.example", 8080, true)),
              "wss://board.school.example:8080");
    // An IPv6 address needs the brackets, or its colons could not be told from the one before the
    // port.
    EXPECT_EQ(WebsocketFactory::url(TaviroIPModel("::1", 80, false)), "ws://[::1]:80");

    const auto message = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const WebSocketError& error) {
            return error.message();
        }
        // An empty string means that nothing was thrown, which is what the " chat " case below
        // expects: blanks around a subprotocol are accepted, a "/" inside it is not.
        return QString();
    };
    EXPECT_EQ(message([] { make<WebsocketLegacy>("http://example.org", "*"); }), "Unsupported scheme: http");
    EXPECT_TRUE(message([] { make<WebsocketLegacy>("ws://example.org", "*", QStringList{"a/b"}); }).contains("\"/\""));
    EXPECT_EQ(message([] { make<WebsocketLegacy>("ws://example.org", "*", QStringList{" chat "}); }), "");
}

TEST_F(WebsocketLegacyTest, RepliesThatFailTheChecksEndTheAttemptWithTheirReason)
{
    // The accept value depends on the key of the very request, so these replies are computed when
    // the request arrives.
    const auto accept = [](const QByteArray& request) {
        return ScriptedServer::acceptFor(
            QRegularExpression("Sec-WebSocket-Key: (\\S+)").match(QString::fromLatin1(request)).captured(1).toLatin1());
    };
    const auto with = [&](const QByteArray& upgrade, const QByteArray& connection, bool flipCase = false) {
        // Captures by value, because the reply runs long after the arguments of `with` are gone.
        return [=](const QByteArray& request) {
            QByteArray value = accept(request);
            // Swaps the case of the first letter in the Base64 value, so "s3pP" would become
            // "S3pP". Header names and the word "websocket" may vary in case, this value may not.
            if (flipCase) {
                const qsizetype letter =
                    std::ranges::find_if(value, [](char c) { return std::isalpha(c); }) - value.begin();
                value[letter] = static_cast<char>(std::islower(value[letter]) ? std::toupper(value[letter])
                                                                              : std::tolower(value[letter]));
            }
            return "HTTP/1.1 101 Switching Protocols\r\n" + upgrade + "\r\n" + connection +
                   "\r\nSec-WebSocket-Accept: " + value + "\r\n\r\n";
        };
    };
    const auto fixed = [](const QByteArray& reply) { return [=](const QByteArray&) { return reply; }; };
    QByteArray flood = "HTTP/1.1 101 Switching Protocols\r\n";
    while (flood.size() <= WebsocketLegacy::HANDSHAKE_LIMIT)
        flood += "X-Filler: " + QByteArray(100, 'x') + "\r\n";
    const QString fail = "connectionFail:";
    struct Case {
        std::function<QByteArray(const QByteArray&)> reply;
        QStringList events;
    };
    // The cases differ from a good reply in one point each. "X-Upgrade" shows that a header must
    // match by its whole name, and "Upgrade:websocket" that the blank after the colon is required.
    // The endless header never ends its line, so the limit has to apply to unfinished lines too.
    for (const Case& each : {
             Case{
                 fixed("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
                 {fail + "An HTTP response code other than 101 was received.  Actual Response Code: 200 OK", "closed"}},
             Case{with("Upgrade: websocket", "Connection: keep-alive, Upgrade"),
                  {fail + "The server response did not include a valid Connection: upgrade header.", "closed"}},
             Case{with("UPGRADE: WEBSOCKET", "CONNECTION: UPGRADE"), {"open"}},
             Case{with("Upgrade: websocket", "Connection: Upgrade", true),
                  {fail + "Unable to validate server response for Sec-Websocket-Accept header.", "closed"}},
             Case{with("Upgrade:websocket", "Connection: Upgrade"),
                  {fail + "There was an error while parsing the following HTTP Header line:\nUpgrade:websocket",
                   "closed"}},
             Case{with("X-Upgrade: websocket", "Connection: Upgrade"),
                  {fail + "The server response did not include a valid Upgrade: websocket header.", "closed"}},
             Case{fixed(flood), {fail + "Received more than 10240 bytes during handshake.", "closed"}},
             Case{fixed("HTTP/1.1 101 Switching Protocols\r\nX-Endless: " + QByteArray(1 << 20, 'x')),
                  {fail + "Received more than 10240 bytes during handshake.", "closed"}},
             // Without an empty line ever coming, only the status line can end this before the time-out.
             Case{fixed("SSH-2.0-OpenSSH_9.2\r\n"),
                  {fail + "Unable to find correctly-formed HTTP status line.", "closed"}},
         }) {
        events.clear();
        // The server is shared by all cases; a flag left from the previous one would satisfy the
        // wait at the end at once.
        server.clientClosed = false;
        server.reply = each.reply;
        const auto socket = client(server.url());
        socket->connect();
        ASSERT_TRUE(
            arrives([&] { return !events.isEmpty() && (events.last() == "closed" || events.last() == "open"); }));
        EXPECT_EQ(events, each.events);
        EXPECT_EQ(socket->connected(), each.events == QStringList("open"));
        // Ends the one connection that opened; for the attempts that failed it has to do no harm.
        socket->close(false);
        ASSERT_TRUE(arrives([&] { return server.clientClosed; }));
    }
}

TEST_F(WebsocketLegacyTest, ASilentServerTimesOutAndAClosedAttemptSaysNothingMore)
{
    server.reply = [](const QByteArray&) { return QByteArray(); };
    const auto silent = client(server.url());
    silent->connect();
    // The stage's clock must not move before the request is in, or the time would run out on the
    // TCP connection instead, which ends without a "connectionFail".
    ASSERT_TRUE(arrives([&] { return !server.request.isEmpty(); }));
    // 5990 ms stay below the limit of 6000, and 20 more pass it.
    advance(5990ms);
    EXPECT_TRUE(events.isEmpty());
    advance(20ms);
    EXPECT_EQ(events, QStringList({"connectionFail:Timed out waiting for server response.", "closed"}));
    EXPECT_TRUE(arrives([&] { return server.clientClosed; }));

    // Closing while the handshake is under way ends the connection too.
    events.clear();
    server.clientClosed = false;
    const auto waiting = client(server.url());
    waiting->connect();
    // The count matters: the first attempt's request is still stored until the server takes the
    // second connection and clears it.
    ASSERT_TRUE(arrives([&] { return server.connections == 2 && !server.request.isEmpty(); }));
    EXPECT_THROW(waiting->sendUTF("early"), WebSocketError);
    waiting->close(false);
    EXPECT_TRUE(arrives([&] { return server.clientClosed; }));
    // An attempt that we close ourselves reports no "connectionFail".
    EXPECT_EQ(events, QStringList("closed"));

    // Closing before the TCP connection is up, and a refused connection.
    events.clear();
    const auto early = client(server.url());
    early->connect();
    early->close();
    const RefusedPort gone;
    const auto refused = client(QStringLiteral("ws://127.0.0.1:%1").arg(gone.port()));
    refused->connect();
    ASSERT_TRUE(arrives([&] { return !events.isEmpty(); }));
    drain();
    // The one "closed" belongs to the refused socket. The early one reports nothing and stays in
    // CLOSING, even after the drain.
    EXPECT_EQ(events, QStringList("closed"));
    EXPECT_EQ(early->readyState(), WebsocketLegacy::CLOSING);
    // Must not throw: after the end a text is dropped silently, unlike during the handshake.
    refused->sendUTF("after the end");

    // A server whose queue of connections is full never answers: the connection times out.
    const int full = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one, and getsockname() reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(full, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(full, 0), 0);
    ASSERT_EQ(::getsockname(full, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // Takes the only place in the queue, as Linux still holds one connection with a backlog of 0.
    // Nobody accepts it, and it has to live until the end of the test to keep the queue full.
    QTcpSocket queued;
    queued.connectToHost(QHostAddress::LocalHost, ntohs(address.sin_port));
    ASSERT_TRUE(queued.waitForConnected(5000));
    events.clear();
    const auto unanswered = client(QStringLiteral("ws://127.0.0.1:%1").arg(ntohs(address.sin_port)));
    unanswered->connect();
    // 300 ms of real time pass without an event, which shows that the attempt is neither refused
    // nor accepted. What ends it below is the stage's clock.
    EXPECT_FALSE(arrives([&] { return !events.isEmpty(); }, 300));
    advance(5990ms);
    EXPECT_TRUE(events.isEmpty());
    advance(20ms);
    // There is no "connectionFail" here, since the time ran out before the handshake began.
    EXPECT_EQ(events, QStringList("closed"));
    ::close(full);
}

TEST_F(WebsocketLegacyTest, LongTextsGoOutInFragmentsAsFastAsTheLinkTakesThemWithPingsAnsweredAtOnce)
{
    const auto socket = openClient();
    // Exactly 8192 bytes still fit one frame; the 8193 bytes further down need two.
    socket->sendUTF(QString(8192, 'a'));
    ASSERT_TRUE(arrives([&] { return server.frames.size() == 1; }));

    server.onFrame = [&](const Frame& frame) {
        // Matches the first fragment of a split text, so the ping lands while the client still has
        // fragments to send.
        if (frame.opcode == 0x1 && !frame.fin)
            server.send(ScriptedServer::frame(0x9, "are you there"));
    };
    // 8193 bytes, the last of them a whole character after 4096 two-byte ones.
    socket->sendUTF(QString(4096, QChar(0xE9)) + 'b');
    socket->sendUTF("small");
    const auto run = [&](std::size_t count, int frames) {
        for (int frame = 0; frame < frames && server.frames.size() < count; ++frame) {
            advanceFrames();
            drain();
        }
        // Demands the exact count, so a surplus frame fails as well as a missing one.
        return server.frames.size() == count;
    };
    // One frame is there already; the split text adds two, "small" one and the pong one.
    ASSERT_TRUE(run(5, 40));
    std::vector<Seen> data;
    QByteArrayList payloads;
    QByteArray pong;
    for (const Frame& frame : server.frames) {
        EXPECT_TRUE(frame.masked);
        // The pong is set aside because its place among the fragments depends on timing. Just the
        // order of the data frames is fixed.
        if (frame.opcode == 0xA) {
            pong = frame.payload;
            continue;
        }
        data.push_back({frame.opcode, frame.fin, frame.payload.size(), 0});
        payloads.append(frame.payload);
    }
    // The continuation has opcode 0 and carries the final mark. "small" follows after it and is
    // never mixed in between the fragments.
    EXPECT_EQ(data,
              std::vector<Seen>({{0x1, true, 8192, 0}, {0x1, false, 8192, 0}, {0x0, true, 1, 0}, {0x1, true, 5, 0}}));
    EXPECT_EQ(pong, "are you there");
    EXPECT_EQ(payloads.at(1) + payloads.at(2), (QString(4096, QChar(0xE9)) + 'b').toUtf8());

    // A page's picture for thirty pupils leaves within a few display frames, not one fragment every third.
    server.onFrame = {};
    // run() compares the total number of frames, so the count has to start from zero again.
    server.frames.clear();
    const std::int64_t sent = Frames::count();
    socket->sendUTF(QString(qsizetype(30) * 123 * 1024, 'c'));
    // 3778560 bytes divided by 8192 are 461 with a remainder, hence 462 fragments. At one for
    // every third frame they would take 1386 display frames, against the 60 allowed below.
    const std::size_t fragments = 30 * 123 * 1024 / 8192 + 1;
    ASSERT_TRUE(run(fragments, 200));
    EXPECT_LE(Frames::count() - sent, 60);
    EXPECT_EQ(server.frames.back().fin, true);
    EXPECT_TRUE(arrives([&] { return socket->queuedBytes() == 0; }));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(WebsocketLegacyTest, AssemblesMessagesAndTakesFramesThatCameWithTheReply)
{
    server.reply = [](const QByteArray& request) {
        // The frame is written together with the reply, so the client has to keep the bytes behind
        // the empty line and read them as frames.
        return ScriptedServer::goodReply(request) + ScriptedServer::frame(0x1, "first");
    };
    const auto socket = client(server.url());
    socket->connect();
    ASSERT_TRUE(arrives([&] { return events.size() == 2; }));
    EXPECT_EQ(events, QStringList({"open", "utf8:first"}));

    events.clear();
    // 16 MiB need the long length form and many reads before the frame is whole.
    const QByteArray large(qsizetype(16) << 20, 'x');
    // Control frames may stand between fragments: the ping comes inside the binary message and
    // must not break it. The cut in "grüß" falls within the two bytes of "ü" (C3, BC), so the text
    // can be decoded only after the pieces are joined.
    server.send(ScriptedServer::frame(0x2, "\x01\x02", false) + ScriptedServer::frame(0x9, "") +
                ScriptedServer::frame(0x0, "\x03", true) + ScriptedServer::frame(0xA, "late") +
                ScriptedServer::frame(0x1, "gr\xC3", false) + ScriptedServer::frame(0x0, "\xBC\xC3\x9F", true) +
                ScriptedServer::frame(0x1, large));
    ASSERT_TRUE(arrives([&] { return events.size() == 4; }));
    EXPECT_EQ(events.mid(0, 3), QStringList({"binary:010203", "pong", "utf8:grüß"}));
    // The 5 are the characters of "utf8:".
    EXPECT_EQ(events.at(3).size(), large.size() + 5);
    ASSERT_TRUE(arrives([&] { return !server.frames.empty(); }));
    // The ping shows up as no event, but as a pong in the server's records.
    EXPECT_EQ(server.frames.at(0).opcode, 0xA);
}

TEST_F(WebsocketLegacyTest, AServerThatBreaksTheProtocolIsDroppedWithTheReason)
{
    const QString illegal = "Illegal TEXT_FRAME received in the middle of a fragmented message.  "
                            "Expected a continuation or control frame.";
    struct Case {
        QByteArray bytes;
        int status;
        QString reason;
    };
    // 0xC1 is a final text frame with a reserved bit. The fragments of 7 and 4 bytes each pass the
    // frame limit of 20, yet add up to 11 and break the message limit of 10. In the raw bytes the
    // second 0x81 means masked with length 1, followed by four key bytes and the "x".
    for (const Case& each : {
             Case{ScriptedServer::frame(0xB, "x"), 1002, "Unrecognized Opcode: 0xb"},
             Case{ScriptedServer::frame(0x3, "x"), 1002, "Unrecognized Opcode: 0x3"},
             Case{ScriptedServer::frame(0x0, "x"), 1002, "Unexpected continuation frame."},
             Case{ScriptedServer::frame(0x2, "x", false) + ScriptedServer::frame(0x1, "y"), 1002, illegal},
             Case{ScriptedServer::frame(0, "x", true, 0xC1), 1002,
                  "Received frame with reserved bit set without a negotiated extension."},
             Case{ScriptedServer::frame(0x1, QByteArray(7, 'x'), false) + ScriptedServer::frame(0x0, "1234", true),
                  1009, "Message size of 11 bytes exceeds maximum accepted message size of 10 bytes."},
             Case{ScriptedServer::frame(0x1, QByteArray(21, 'x')), 1009,
                  "Frame size of 21 bytes exceeds maximum accepted frame size of 20 bytes."},
             Case{QByteArray("\x81\x81\x01\x02\x03\x04x"), 1002, "Received a masked frame from the server."},
             Case{ScriptedServer::frame(0x9, QByteArray(126, 'p')), 1002,
                  "Control frames must not be fragmented or longer than 125 bytes."},
         }) {
        server.clientClosed = false;
        const auto socket = openClient();
        // Set after opening, so the limits must take effect on a connection that is already up.
        socket->config().maxMessageSize = 10;
        socket->config().maxReceivedFrameSize = 20;
        // The good text behind the fault must not reach the events, even when it arrives in the
        // same read.
        server.send(each.bytes + ScriptedServer::frame(0x1, "never"));
        ASSERT_TRUE(arrives([&] { return server.clientClosed; })) << each.reason.toStdString();
        drain();
        // The event names just the status; the full reason goes to the server in the close frame
        // checked below.
        EXPECT_EQ(events, QStringList({"abnormalClose:Close reason: " + QString::number(each.status), "closed"}));
        ASSERT_EQ(server.frames.size(), 1u);
        EXPECT_EQ(server.frames.at(0).opcode, 0x8);
        EXPECT_EQ(server.frames.at(0).status(), each.status);
        EXPECT_EQ(server.frames.at(0).reason(), each.reason);
        // openClient() does not clear the frames, and the next case expects exactly one.
        server.frames.clear();
    }
}

TEST_F(WebsocketLegacyTest, ClosingFromEitherSideEndsTheConnectionAndNothingIsDeliveredAfter)
{
    // The client answers or sends one normal close, reports the close once and ends the connection.
    const auto closedOnce = [&] {
        ASSERT_TRUE(arrives([&] { return server.clientClosed; }));
        // Waits a little longer, so a second "closed" or a late message would show.
        drain();
        EXPECT_EQ(events, QStringList("closed"));
        ASSERT_EQ(server.frames.size(), 1u);
        EXPECT_EQ(server.frames.at(0).status(), 1000);
    };
    // The server closes: the client answers, reports once and ends the connection.
    auto socket = openClient();
    // 03 E8 is the status 1000, high byte first.
    server.send(ScriptedServer::frame(0x8, "\x03\xE8"));
    closedOnce();

    // The client closes without waiting: what the server still sends is not delivered.
    server.frames.clear();
    server.clientClosed = false;
    socket = openClient();
    // Triggered by the client's close frame, so the text is sent after the client has closed.
    server.onFrame = [&](const Frame&) { server.send(ScriptedServer::frame(0x1, "late")); };
    socket->close(false);
    // Dropped silently; closedOnce() would otherwise count a second frame.
    socket->sendUTF("after the close");
    EXPECT_FALSE(socket->connected());
    closedOnce();

    // Waiting for the server: messages still come until its close frame, after which the client hangs up.
    server.frames.clear();
    server.clientClosed = false;
    socket = openClient();
    server.onFrame = [&](const Frame&) {
        server.send(ScriptedServer::frame(0x1, "last words") + ScriptedServer::frame(0x8, "\x03\xE8"));
    };
    socket->close();
    ASSERT_TRUE(arrives([&] { return server.clientClosed; }));
    drain();
    // "closed" is reported by close() itself, so the last message comes after it, and the server's
    // close frame adds no second "closed".
    EXPECT_EQ(events, QStringList({"closed", "utf8:last words"}));
    // The client has sent its close already and does not answer the server's with another.
    EXPECT_EQ(server.frames.size(), 1u);

    // A server that never answers the close is hung up on after the close wait.
    server.clientClosed = false;
    server.onFrame = {};
    socket = openClient();
    socket->close();
    // 119 seconds stay below the close wait of 120, and the 2 that follow pass it. The drain in
    // between gives a hang-up that came too soon the time to reach the server.
    advance(119s);
    drain();
    EXPECT_FALSE(server.clientClosed);
    advance(2s);
    EXPECT_TRUE(arrives([&] { return server.clientClosed; }));
    EXPECT_EQ(events, QStringList("closed"));
}

TEST_F(WebsocketLegacyTest, AsksForSubprotocolsAndNeedsTheServerToChooseOne)
{
    const auto choosing = [](const QByteArray& chosen) {
        return [=](const QByteArray& request) {
            QByteArray reply = ScriptedServer::goodReply(request);
            // The last two bytes are the empty line that ends the reply, so the header goes in
            // right before them.
            if (!chosen.isEmpty())
                reply.insert(reply.size() - 2, "Sec-WebSocket-Protocol: " + chosen + "\r\n");
            return reply;
        };
    };
    // One subprotocol that was asked for, none at all, and one that was not asked for; the last
    // two fail alike.
    for (const QByteArray chosen : {"superchat", "", "other"}) {
        events.clear();
        server.reply = choosing(chosen);
        // The blank before "superchat" is trimmed: the request lists "chat, superchat", and the
        // server's plain "superchat" is accepted.
        const auto socket = make<WebsocketLegacy>(server.url(), "*", QStringList{"chat", " superchat"});
        listenTo(*socket);
        socket->connect();
        // Waits for the first event alone, so "connectionFail" and "closed" have to come in the
        // same step.
        ASSERT_TRUE(arrives([&] { return !events.isEmpty(); }));
        EXPECT_TRUE(server.request.contains("\r\nSec-WebSocket-Protocol: chat, superchat\r\n"));
        if (chosen == "superchat") {
            EXPECT_EQ(events, QStringList("open"));
            EXPECT_EQ(socket->protocol(), "superchat");
        } else {
            EXPECT_EQ(
                events,
                QStringList({"connectionFail:The server can not respond in any of our requested protocols", "closed"}));
        }
        socket->close(false);
    }
}

} // namespace
