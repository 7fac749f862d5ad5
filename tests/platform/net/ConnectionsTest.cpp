/*
 * Checks two links to the outside: UrlMonitor, which polls an address and reports whether it is
 * available, and LocalConnection, through which programs on one machine call each other by name.
 * The monitor is fed a fixed series of statuses by a local server. The connection tests share the
 * name "inbox", record incoming calls as text, and write raw bytes to the socket where send()
 * would not produce them.
 */
#include "platform/net/LocalConnection.h"
#include "platform/net/UrlMonitor.h"
#include "platform/system/Files.h"
#include "support/StageTest.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QLocalSocket>

using namespace vistrel;

namespace {

class UrlMonitorTest : public StageTest {};

TEST_F(UrlMonitorTest, ReportsTheFirstResultAndThenOnlyChanges)
{
    TestServer server;
    const std::vector statuses{503, 503, 404, 200};
    // The request being answered is already in the list, so the first one takes index 0.
    server.answer = [&](const auto&) { return TestServer::Reply{.status = statuses.at(server.requests.size() - 1)}; };
    const auto monitor = make<UrlMonitor>(server.address(), 1s);
    std::vector<bool> reports;
    monitor->addEventListener(UrlMonitor::STATUS, {unowned, [&] { reports.push_back(monitor->available()); }});

    monitor->start();
    // The count alone is not enough: the last reply must also have been handled before the monitor
    // stops.
    ASSERT_TRUE(waitFor([&] { return server.requests.size() == statuses.size() && EventLoop::pendingWork() == 0; }));
    monitor->stop();

    // Three seconds are three intervals, in which a stopped monitor must send nothing.
    EXPECT_FALSE(waitFor([] { return EventLoop::pendingWork() > 0; }, 3s));
    // The three failures, 503, 503 and 404, make one report, and the 200 makes the second.
    EXPECT_EQ(reports, std::vector({false, true}));
}

class LocalConnectionTest : public StageTest {
protected:
    // The callback writes to the fixture without owning it. Left out, the list of trusted programs
    // stays unset, which is not the same as an empty list.
    Ref<LocalConnection> listen(const std::optional<QStringList>& trusted = {})
    {
        const auto note = [this](const QString& operation, const QStringList& arguments) {
            calls.append(operation + ':' + arguments.join(','));
        };
        return LocalConnection::listen({.name = "inbox", .onCall = {unowned, note}, .trustedPrograms = trusted});
    }
    /// Writes the bytes as another program would, and waits until the connection has ended.
    void writeAndHangUp(const QByteArray& bytes)
    {
        const EventLoop::Work outstanding;
        QLocalSocket socket;
        socket.connectToServer(LocalConnection::socketPath("inbox"));
        socket.write(bytes);
        socket.disconnectFromServer();
        // Closing lets the bytes still waiting go out first, so the socket is disconnected only
        // after they are written.
        ASSERT_TRUE(waitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    }

    QStringList calls;
};

TEST_F(LocalConnectionTest, TheNameHasOneHolderAndIsFreeAgainAfterACrashOrDestroy)
{
    // A plain file in the socket's place stands for what a crashed program leaves. It must not
    // pass for a listener, nor keep listen() from taking the name.
    ASSERT_TRUE(Files::write(LocalConnection::socketPath("inbox"), "left behind"));
    EXPECT_FALSE(LocalConnection::send("inbox", "lost"));
    const auto first = listen();
    ASSERT_TRUE(first);
    EXPECT_FALSE(listen());
    settle();

    // A line break ends a message on the wire, so one inside an argument has to be escaped and
    // come back unchanged.
    EXPECT_TRUE(LocalConnection::send("inbox", "say", {"two\nlines", "é"}));
    ASSERT_TRUE(waitFor([&] { return !calls.isEmpty(); }));
    EXPECT_EQ(calls, QStringList("say:two\nlines,é"));
    // The reference is still held here; destroy() itself must free the name.
    first->destroy();
    EXPECT_TRUE(listen());
}

TEST_F(LocalConnectionTest, LongCallsOfATrustedProgramArriveInOrderAndNonsenseIsSkipped)
{
    // The bytes are written by this very process, so its own path is the one to trust.
    const auto connection = listen(QStringList(QCoreApplication::applicationFilePath()));
    const QByteArray picture(3'000'000, 'x');
    // Each line is a JSON array with the operation first. Nonsense and the empty array are skipped
    // without ending the connection, the number 5 arrives as text, and the last call is dropped
    // because its line never ends.
    writeAndHangUp("[\"first\"]\nnonsense\n[]\n[\"picture\",\"" + picture + "\"]\n[\"last\",5]\n[\"unfinished\"");

    ASSERT_TRUE(waitFor([&] { return calls.size() >= 3; }));
    // Compared inside EXPECT_TRUE, so a failure does not print three million characters.
    EXPECT_TRUE(calls == QStringList({"first:", "picture:" + picture, "last:5"}));
}

TEST_F(LocalConnectionTest, OtherProgramsAreRefused)
{
    const auto connection = listen(QStringList("/bin/sh"));
    // The message itself is well formed; only the program that sends it is not on the list.
    writeAndHangUp("[\"first\"]\n");
    EXPECT_FALSE(waitFor([&] { return !calls.isEmpty(); }, 1s));
}

} // namespace
