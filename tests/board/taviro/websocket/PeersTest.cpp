/*
 * Runs the client sockets against the Python peer: directly, through a TLS front, and through the
 * hosting page's own sockets. Each test opens a socket with open(), which hooks up the event notes
 * before it connects, then compares `events` for the client's side and peerLog() for the server's.
 * Tests that use several sockets clear `events` in between, whereas the peer's log keeps growing
 * for the whole test.
 */
#include "Peers.h"
#include "SocketTest.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/taviro/websocket/WebsocketJS.h"
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "boardSupport/TlsFront.h"
#include "platform/net/PageSockets.h"
#include "platform/net/TcpClient.h"
#include "platform/system/HostingPage.h"
#include "support/RefusedPort.h"

using namespace vistrel;

namespace {

/// Two-byte characters that the fragments split, and one more byte, so one more fragment.
const QString ACCENTED = QString(4096, QChar(0xE9)) + 'b';

// GoogleTest builds a new fixture for each test, so each starts with its own peer process and an
// empty log.
class PeersTest : public SocketTest {
protected:
    Ref<IWebsocket> open(const QString& host, int port, bool secure)
    {
        factory.setStage(stage);
        auto socket = factory.getWebsocket(TaviroIPModel(host, port, secure));
        listenTo(*socket);
        socket->connect();
        return socket;
    }
    bool ended() const { return !events.isEmpty() && events.last() == "closed"; }
    /// Waits for the peer to log that many ends of connections.
    QStringList peerLog(qsizetype count)
    {
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(arrives([&] { return peer.log().size() >= count; }));
        return peer.log();
    }

    PythonPeer peer;
    WebsocketFactory factory;
};

TEST_F(PeersTest, AnotherImplementationReadsWhatWeSendAndWeReadWhatItSends)
{
    const auto socket = open("127.0.0.1", peer.port(), false);
    ASSERT_TRUE(arrives([&] { return socket->connected(); }));
    const QString three(qsizetype(3) * 8192, 'c');
    for (const QString& text : {QString("hello"), ACCENTED, three, QString("fragments"), QString("ping me")})
        socket->sendUTF(text);
    // Six events are "open" and the five answers. Two of the texts are longer than 8192 bytes and
    // leave in fragments, so display frames pass during the wait.
    ASSERT_TRUE(arrivesOverFrames([&] { return events.size() == 6; }));
    EXPECT_EQ(events,
              QStringList({"open", "utf8:hello", "utf8:" + ACCENTED, "utf8:" + three,
                           "utf8:" + QString(5000, QChar(0xE9)) + QString(5000, 'b') + "end", "utf8:pong came"}));

    socket->close(false);
    // The peer prints code and reason with a space between them; the reason is empty, so the line
    // ends in that space.
    EXPECT_EQ(peerLog(1), QStringList("closed 1000 "));
    EXPECT_EQ(events.size(), 7);
}

TEST_F(PeersTest, SecureConnectionsNeedAKnownAuthorityAndTheRightHost)
{
    const TlsFront tls(peer.port());
    // This attempt has to come before addTrustedRoots(): the same host and port succeed further
    // down, once the authority is known.
    auto socket = open("localhost", tls.port("localhost"), true);
    ASSERT_TRUE(arrives([&] { return ended(); }));
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events.at(0).startsWith("connectionFail:The secure connection failed: ")) << events.at(0).toStdString();

    TcpClient::addTrustedRoots(tls.authority());
    events.clear();
    // The authority is known by now, so what fails here is the name: the socket asks for
    // "localhost" at the port set up for "other.test".
    socket = open("localhost", tls.port("other.test"), true);
    ASSERT_TRUE(arrives([&] { return ended(); }));
    ASSERT_EQ(events.size(), 2);
    EXPECT_TRUE(events.at(0).startsWith("connectionFail:") && events.at(0).contains("host name"))
        << events.at(0).toStdString();

    events.clear();
    socket = open("localhost", tls.port("localhost"), true);
    ASSERT_TRUE(arrives([&] { return socket->connected(); }));
    socket->sendUTF(ACCENTED);
    socket->sendUTF("close me");
    ASSERT_TRUE(arrivesOverFrames([&] { return ended(); }));
    EXPECT_EQ(events, QStringList({"open", "utf8:" + ACCENTED, "closed"}));
    // Our answer to the close has the status alone.
    EXPECT_EQ(peerLog(1), QStringList("closed 1000 "));
}

TEST_F(PeersTest, InTheWebVariantThePagesSocketServesWithTheSameEvents)
{
    HostingPage::attach(stage);
    PageSockets::define();
    // Attaching a page and defining its sockets changes nothing yet; the factory switches to
    // WebsocketJS once the fallback is turned on.
    EXPECT_TRUE(factory.getWebsocket(TaviroIPModel("127.0.0.1", peer.port(), false)).as<WebsocketLegacy>());
    factory.setUseJavaScriptFallback(true);

    auto socket = open("127.0.0.1", peer.port(), false);
    EXPECT_TRUE(socket.as<WebsocketJS>());
    EXPECT_THROW(socket->sendUTF("too early"), WebSocketError);
    ASSERT_TRUE(arrives([&] { return socket->connected(); }));
    socket->sendUTF(ACCENTED);
    socket->sendUTF("close me");
    ASSERT_TRUE(arrives([&] { return ended(); }));
    EXPECT_EQ(events, QStringList({"open", "utf8:" + ACCENTED, "closed"}));
    // Here the answer to the peer's close carries its reason back, unlike the bare status of the
    // other socket.
    EXPECT_EQ(peerLog(1), QStringList("closed 1000 bye"));

    // Our own close: the echo that is under way is not delivered any more.
    events.clear();
    socket = open("127.0.0.1", peer.port(), false);
    ASSERT_TRUE(arrives([&] { return socket->connected(); }));
    socket->sendUTF("hello");
    socket->close(false);
    // Sending after close() is ignored without an exception, while sending before the connection
    // is open throws.
    socket->sendUTF("after the close");
    // The log still holds the line of the first connection, so this one is the second, at index 1.
    EXPECT_EQ(peerLog(2).at(1), "closed 1000 ");
    // Gives the echo of "hello" time to turn up before the events are compared.
    drain();
    EXPECT_EQ(events, QStringList({"open", "closed"}));

    // A server that is not there.
    events.clear();
    const RefusedPort gone;
    socket = open("127.0.0.1", gone.port(), false);
    ASSERT_TRUE(arrives([&] { return ended(); }));
    EXPECT_EQ(events, QStringList("closed"));
    EXPECT_FALSE(socket->connected());
}

TEST_F(PeersTest, APageWithoutSocketsEndsTheAttemptAsARefusedConnection)
{
    // A page is attached but PageSockets::define() is not called. The factory still hands out a
    // WebsocketJS, and its "closed" comes after connect() has returned, once settle() runs.
    HostingPage::attach(stage);
    factory.setUseJavaScriptFallback(true);
    const auto socket = open("127.0.0.1", peer.port(), false);
    ASSERT_TRUE(socket.as<WebsocketJS>());
    EXPECT_TRUE(events.isEmpty());
    settle();
    EXPECT_EQ(events, QStringList("closed"));
}

} // namespace
