/*
 * Sends requests through HttpTransfer to servers on this machine and checks both sides: what
 * arrived there and what HttpReply tells the caller. Most tests set server.answer, call fetch(),
 * which starts a transfer and waits for its single reply, and then look at server.requests. Tests
 * that need a misbehaving peer run a bare QTcpServer and write the bytes themselves. Those about
 * deadlines call start() and move the test clock, and the last one covers which origin may receive
 * the key kept in Secrets.
 */
#include "platform/net/HttpTransfer.h"
#include "platform/net/Secrets.h"
#include "support/StageTest.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace vistrel;

namespace {

using Error = HttpReply::Error;

class HttpTest : public StageTest {
protected:
    // Clears the previous reply first, so that it cannot pass for the new one. The caller may drop
    // the returned reference: a transfer under way keeps itself alive until it has answered.
    Ref<HttpTransfer> start(const HttpRequest& request)
    {
        reply.reset();
        return HttpTransfer::start(request, {{unowned, [this](const HttpReply& done) { reply = done; }}});
    }
    // The reply must come later than the call, since callers set up their state after starting. If
    // none comes, value() throws and ends the test.
    HttpReply fetch(const HttpRequest& request)
    {
        start(request);
        EXPECT_FALSE(reply) << "answered within the call";
        EXPECT_TRUE(waitFor([this] { return reply.has_value(); }));
        return reply.value();
    }

    TestServer server;
    // Empty until the transfer has answered, which is how the tests tell silence from a failure.
    std::optional<HttpReply> reply;
};

TEST_F(HttpTest, SendsFormsFilesAndHandBuiltAddresses)
{
    // An array repeats its name for each entry, an empty text is sent as "b=", and a null value is
    // left out.
    fetch(HttpRequest::post(server.address(), {{"a", QJsonArray{1, "x y"}}, {"b", ""}, {"c", QJsonValue()}}));
    EXPECT_EQ(server.requests.back().body, "a=1&a=x%20y&b=");
    // The quote and the line break in the file name must be escaped, or they would end the name
    // and begin a header of their own.
    fetch(HttpRequest::multipart(server.address(), {}, {{"file", "a\"\r\nb", QByteArray("\0z", 2)}}));
    EXPECT_TRUE(server.requests.back().body.contains("filename=\"a%22%0D%0Ab\""));
}

TEST_F(HttpTest, AnAddressWithWideEscapesGoesOutAsItIsWritten)
{
    // As a text escaped for a query gives it: "Île ā" and a euro sign.
    server.answer = [](const auto&) { return TestServer::Reply{"found"}; };
    // "%CE" alone is not valid UTF-8 and "%u0101" is no standard escape, so an ordinary URL class
    // would rewrite or reject them. The part from "#" on is never sent to a server.
    HttpReply done = fetch({server.address("/a//f?q=%CEle%20%u0101&t=%u20AC+%26#part")});
    EXPECT_EQ(server.requests.back().target.toStdString(), "/a//f?q=%CEle%20%u0101&t=%u20AC+%26");
    EXPECT_EQ(server.requests.back().method, "GET");
    EXPECT_TRUE(server.requests.back().headers.contains("Host: 127.0.0.1:")) << server.requests.back().headers.data();
    EXPECT_TRUE(done.ok());
    EXPECT_EQ(done.status, 200);
    EXPECT_EQ(done.body, "found");

    // Its failures are told as any other's, and its bound holds.
    server.answer = [](const auto&) { return TestServer::Reply{"gone", 404}; };
    done = fetch({server.address("/f?q=%u0101")});
    // The server did answer, so the request counts as sent.
    EXPECT_EQ(std::tuple(done.error, done.status, done.unsent), std::tuple(Error::InputOutput, 404, false));
    // Nothing listens on port 1, so no connection is made and the request is known not to have
    // gone out.
    done = fetch({"http://127.0.0.1:1/f?q=%u0101"});
    EXPECT_EQ(std::tuple(done.error, done.unsent), std::tuple(Error::InputOutput, true));
    server.answer = [](const auto&) { return TestServer::Reply{QByteArray(300, 'x')}; };
    // 300 bytes exceed the bound of 100; the reply fails and comes without a body, not with the
    // first 100 bytes.
    done = fetch({.url = server.address("/big?q=%u0101"), .maxBytes = 100});
    EXPECT_EQ(done.error, Error::InputOutput);
    EXPECT_TRUE(done.body.isEmpty());
}

TEST_F(HttpTest, AnAddressWithWideEscapesFollowsARedirectionAsAnyGetDoes)
{
    server.answer = [](const TestServer::Request& request) {
        // The keys are whole request targets, so an escape that changed on the way would miss its
        // entry and be answered with "found" too early.
        const std::map<QByteArray, QByteArray> moves{{"/old?q=%u0101", "/new/here?q=%u0101"},
                                                     {"/new/here?q=%u0101", "there?q=%u20AC"},
                                                     {"/plain?q=%u0101", "/found"},
                                                     {"/loop?q=%u0101", "?q=%u0101"},
                                                     {"/away?q=%u0101", "ftp://127.0.0.1/f"}};
        const auto move = moves.find(request.target);
        return move == moves.end() ? TestServer::Reply{"found"}
                                   : TestServer::Reply{.status = 302, .headers = "Location: " + move->second + "\r\n"};
    };
    // Paths from the root and from the folder, each with its escapes as written, and on to an address without any.
    HttpReply done = fetch({server.address("/old?q=%u0101")});
    EXPECT_EQ(std::tuple(done.error, done.status, done.body), std::tuple(Error::None, 200, QByteArray("found")));
    // "there" is relative to the folder of "/new/here", which gives "/new/there".
    EXPECT_EQ(server.requests.back().target.toStdString(), "/new/there?q=%u20AC");
    EXPECT_EQ(server.requests.size(), 3u);
    EXPECT_EQ(fetch({server.address("/plain?q=%u0101")}).body, "found");
    EXPECT_EQ(server.requests.back().target.toStdString(), "/found");

    // A redirection without end, or to what is no web address, is no answer.
    server.requests.clear();
    done = fetch({server.address("/loop?q=%u0101")});
    EXPECT_EQ(std::tuple(done.error, done.status), std::tuple(Error::InputOutput, 302));
    // The first request and 50 redirections; then the last 302 is handed back as a failure.
    EXPECT_EQ(server.requests.size(), 51u);
    // A redirection to another scheme is refused as a matter of security, not told as a failed
    // transfer.
    EXPECT_EQ(fetch({server.address("/away?q=%u0101")}).error, Error::Security);
}

// Such a GET is the loader's, which sends it again itself when it must.
TEST_F(HttpTest, AGetThatGoesOutOnceFollowsARedirectionButIsNotSentAgainOnABrokenConnection)
{
    server.answer = [](const TestServer::Request& request) {
        if (request.target == "/old")
            return TestServer::Reply{.status = 302, .headers = "Location: /new\r\n"};
        return request.target == "/drop" ? TestServer::Reply{.status = -1} : TestServer::Reply{"found"};
    };
    const HttpReply moved = fetch({.url = server.address("/old"), .triedOnce = true});
    EXPECT_EQ(std::tuple(moved.error, moved.status, moved.body), std::tuple(Error::None, 200, QByteArray("found")));
    // Sending once applies to each address: the redirected request is a new one and still goes
    // out.
    EXPECT_EQ(server.requests.size(), 2u);
    // Several rounds, since a repeated request might show itself only now and then. The list is
    // cleared each time so that the count is that round's own.
    for (int round = 0; round < 4; ++round) {
        server.requests.clear();
        EXPECT_EQ(fetch({.url = server.address("/drop"), .triedOnce = true}).error, Error::InputOutput);
        EXPECT_EQ(server.requests.size(), 1u) << "round " << round;
    }
}

TEST_F(HttpTest, AnAddressWithWideEscapesReadsEveryFormOfReply)
{
    // A server that keeps the connection open after its answer, whatever it was asked.
    QTcpServer raw;
    ASSERT_TRUE(raw.listen(QHostAddress::LocalHost));
    QByteArray answer;
    // Answers whatever arrives with the current bytes and never closes. The client must find the
    // end of a reply from its headers, and one that waits for the connection to close runs into
    // the deadline instead.
    QObject::connect(&raw, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = raw.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [&answer, client] {
            client->readAll();
            client->write(answer);
        });
    });
    struct Case {
        QByteArray method;
        QByteArray answer;
        bool ok;
        QByteArray body;
    };
    // The chunks are 3 bytes, "abc", and 2 bytes, "de", the second with an extension after its
    // size that must be skipped. The reply to HEAD names 5 bytes that never follow, so waiting for
    // them would hang. A negative length and one in words are failures, not bodies of unknown
    // size.
    const Case cases[] = {
        {"GET", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2;x=1\r\nde\r\n0\r\n\r\n", true,
         "abcde"},
        {"HEAD", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", true, ""},
        {"GET", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", false, ""},
        {"GET", "HTTP/1.1 200 OK\r\nContent-Length: five\r\n\r\nhello", false, ""},
    };
    for (const auto& [method, sent, ok, body] : cases) {
        // The server's handler reads this variable when a request arrives, so it is set before the
        // fetch.
        answer = sent;
        const HttpReply done =
            fetch({.url = QString("http://127.0.0.1:%1/f?q=%u0101").arg(raw.serverPort()), .method = method});
        EXPECT_EQ(done.ok(), ok) << sent.data();
        EXPECT_EQ(done.body, body) << sent.data();
        EXPECT_FALSE(done.timedOut) << sent.data();
    }
}

TEST_F(HttpTest, NoCookieIsKept)
{
    // The path "/" makes the cookie valid for the second request too, which would carry it if it
    // had been kept.
    server.answer = [](const auto&) { return TestServer::Reply{.headers = "Set-Cookie: seen=1; Path=/\r\n"}; };
    fetch({server.address("/lesson.svg")});
    fetch({server.address("/lesson.svg")});
    EXPECT_FALSE(server.requests.back().headers.toLower().contains("cookie"));
}

TEST_F(HttpTest, TellsFailuresApart)
{
    server.answer = [](const auto&) { return TestServer::Reply{"oops", 500}; };
    // A lesson whose connection ends before all of it came: half of it is no lesson.
    QTcpServer cut;
    ASSERT_TRUE(cut.listen(QHostAddress::LocalHost));
    QObject::connect(&cut, &QTcpServer::newConnection, [&cut] {
        QTcpSocket* client = cut.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [client] {
            client->readAll();
            // Promises 100,000 bytes, sends 14 and hangs up.
            client->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<lesson><page>");
            client->disconnectFromHost();
        });
    });
    struct Case {
        QString address;
        Error error;
        bool unsent = false;
    };
    // Only the refused connection counts as unsent. An address without a host is read from the
    // program's own files, with its query ignored. "/etc/passwd" fails as a file that is not there
    // would, while climbing out with ".." or naming the "file" scheme is a matter of security.
    const Case cases[] = {{server.address(), Error::InputOutput},
                          {QString("http://127.0.0.1:%1/lesson").arg(cut.serverPort()), Error::InputOutput},
                          {"http://127.0.0.1:1/", Error::InputOutput, true},
                          {"/tablet_assets/language/vistrel_lang_en_GB.xml?ts=1", Error::None},
                          {"/etc/passwd", Error::InputOutput},
                          {"tablet_assets/../../../CMakeCache.txt", Error::Security},
                          {"file:///etc/passwd", Error::Security}};
    for (const auto& [address, error, unsent] : cases) {
        const HttpReply done = fetch({address});
        EXPECT_EQ(done.error, error) << address.toStdString();
        EXPECT_EQ(done.unsent, unsent) << address.toStdString();
        EXPECT_FALSE(done.timedOut);
    }
}

TEST_F(HttpTest, APostGoesOutOnceEvenWhenTheConnectionBreaksAfterIt)
{
    std::vector<std::pair<qint64, qint64>> sent;
    const auto post = [&] {
        reply.reset();
        const auto done = [this](const HttpReply& ended) { reply = ended; };
        const auto progressed = [&](qint64 done, qint64 total) { sent.emplace_back(done, total); };
        HttpTransfer::start(HttpRequest::post(server.address("/save"), {{"title", "Sums"}}),
                            {.onDone = {unowned, done}, .onUploadProgress = {unowned, progressed}});
        EXPECT_TRUE(waitFor([this] { return reply.has_value(); }));
    };
    post();
    EXPECT_TRUE(reply->ok());
    // The body is "title=Sums", 10 bytes, and the last progress report must reach its full length.
    EXPECT_EQ(sent.back().first, 10);
    EXPECT_EQ(sent.back().second, 10);

    // The server takes the request and then breaks the connection. It may have acted on it, so the
    // post must not be repeated, and unsent must be false to keep the caller from trying again.
    server.answer = [](const auto&) { return TestServer::Reply{.status = -1}; };
    for (int round = 0; round < 2; ++round) {
        server.requests.clear();
        post();
        EXPECT_EQ(server.requests.size(), 1u);
        EXPECT_EQ(reply->error, Error::InputOutput);
        EXPECT_FALSE(reply->unsent);
    }
}

TEST_F(HttpTest, ASilentServerTimesOutAndACancelledTransferSaysNothing)
{
    // With status 0 the server takes the request and stays silent.
    server.answer = [](const auto&) { return TestServer::Reply{.status = 0}; };
    // Destroyed before any answer: not even the timeout may be reported afterwards.
    start({server.address()})->destroy();
    advance(61s);
    EXPECT_FALSE(reply);
    // Nobody holds this transfer, and it must still time out and say so.
    start({server.address()});
    advance(61s);
    EXPECT_EQ(reply.value().error, Error::InputOutput);
    EXPECT_TRUE(reply->timedOut);
}

TEST_F(HttpTest, TransfersCancelledAfterTheirConnectionFailedLetGoQuietly)
{
    // As a map does with the tiles it no longer waits for, once the first of them failed.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings.append(text);
        });
    std::vector<Ref<HttpTransfer>> transfers;
    bool failed = false;
    // The first failure destroys every transfer, including the one whose callback is running at
    // that moment.
    const auto done = [&](const HttpReply&) {
        failed = true;
        for (const auto& transfer : transfers)
            transfer->destroy();
    };
    for (int tile = 0; tile < 16; ++tile)
        transfers.push_back(HttpTransfer::start({"http://127.0.0.1:1/tile"}, {.onDone = {unowned, done}}));
    EXPECT_TRUE(waitFor([&] { return failed; }));
    // The failures of the others, queued already or still to come, have their time to arrive: they must go unheard.
    for (const QDeadlineTimer end(500); !end.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Put back before the check, so that later tests report their warnings as usual.
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings, QStringList());
}

TEST_F(HttpTest, ATransferUnderWayWhenTheProgramEndsLetsGoOfItselfAndItsCaller)
{
    server.answer = [](const auto&) { return TestServer::Reply{.status = 0}; };
    Weak<HttpTransfer> transfer;
    Weak<Object> caller;
    {
        // Once this block ends, only the callback inside the transfer holds the owner, and only
        // the transfer holds itself.
        const auto owner = make<Object>();
        caller = owner;
        transfer = HttpTransfer::start({server.address()}, {{owner, [this](const HttpReply& done) { reply = done; }}});
    }
    // The request must have reached the server, so that the shutdown meets a transfer that is
    // really waiting.
    ASSERT_TRUE(waitFor([&] { return !server.requests.empty(); }));
    passWhilePending(1s);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_TRUE(transfer && caller) << "the request is still under way";
    // Shutting down must break that hold without calling back: both objects go and no reply is
    // recorded.
    EventLoop::shutDown();
    EXPECT_FALSE(transfer);
    EXPECT_FALSE(caller);
    EXPECT_FALSE(reply);
}

TEST_F(HttpTest, AReplyThatTricklesFailsAtTheWholeRequestsDeadline)
{
    QTcpServer trickler;
    ASSERT_TRUE(trickler.listen(QHostAddress::LocalHost));
    QTcpSocket* client = nullptr;
    QObject::connect(&trickler, &QTcpServer::newConnection, [&] {
        client = trickler.nextPendingConnection();
        // Announces three bytes, of which only two will ever come, so the reply can end by the
        // deadline alone.
        client->write("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n");
    });
    // Moving the test clock does not carry bytes through a socket; that takes some real time in
    // the event loop.
    const auto letTheNewsArrive = [] {
        for (QDeadlineTimer real(500); !real.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    start({QString("http://127.0.0.1:%1/").arg(trickler.serverPort())});
    letTheNewsArrive();
    for (const char* part : {"a", "b"}) {
        // Two waits of 25 s stay within the limit. With the 11 s below it is 61 s since the start
        // but only 11 since the last byte, so a limit that began anew with each byte would not
        // fire.
        passWhilePending(25s);
        ASSERT_TRUE(client);
        client->write(part);
        client->flush();
        letTheNewsArrive();
    }
    EXPECT_FALSE(reply);
    advance(11s);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->timedOut);
}

TEST_F(HttpTest, AnUploadFollowsNoRedirectionAndAReplyPastItsBoundFails)
{
    server.answer = [](const TestServer::Request& request) {
        return request.target == "/save" ? TestServer::Reply{.status = 302, .headers = "Location: /elsewhere\r\n"}
                                         : TestServer::Reply{QByteArray(4096, 'x')};
    };
    const HttpReply redirected = fetch(HttpRequest::post(server.address("/save"), {{"title", "Sums"}}));
    EXPECT_EQ(redirected.error, Error::InputOutput);
    EXPECT_EQ(redirected.status, 302);
    // Exactly one request shows that "/elsewhere" was never asked for; the caller gets the 302
    // itself.
    EXPECT_EQ(server.requests.size(), 1u);

    // The same 4096 bytes pass under a bound of 8192 and fail under one of 1024.
    EXPECT_TRUE(fetch({.url = server.address("/big"), .maxBytes = 8192}).ok());
    const HttpReply big = fetch({.url = server.address("/big"), .maxBytes = 1024});
    EXPECT_EQ(big.error, Error::InputOutput);
    EXPECT_TRUE(big.timedOut);
}

TEST_F(HttpTest, TheKeyGoesOnlyToTheServicesOriginAndAnyRefusalIsTold)
{
    TestServer elsewhere;
    const QUrl services(server.address());
    Secrets::trustOnly(services);
    Secrets::keep("k3y+/=");
    QStringList refused;
    Secrets::setOnRefused({unowned, [&](const QString& address) { refused.append(address); }});
    struct Case {
        HttpRequest request;
        bool sent;
    };
    const QString downgraded = QString("https://127.0.0.1:%1/").arg(services.port());
    // The key is "k3y+/=", and "%2B%2F%3D" is its escaped ending, so it must be recognised in that
    // form as well as in a posted body. A request without the key may go to any origin.
    const Case cases[] = {
        {{server.address("/tools?UIKEY=k3y%2B%2F%3D")}, true},
        {{elsewhere.address("/tools?UIKEY=k3y%2B%2F%3D")}, false},
        {HttpRequest::post(elsewhere.address("/save"), {{"user_key", "k3y+/="}}), false},
        {{elsewhere.address("/picture.png")}, true},
    };
    for (const auto& [request, sent] : cases) {
        // Both servers are counted, so a refused request is shown to have reached neither.
        const std::size_t before = server.requests.size() + elsewhere.requests.size();
        const HttpReply done = fetch(request);
        EXPECT_EQ(server.requests.size() + elsewhere.requests.size() > before, sent) << request.url.toStdString();
        EXPECT_EQ(done.error == Error::Security, !sent) << request.url.toStdString();
    }
    // The teacher is told the origin, never the key that the address carried.
    EXPECT_EQ(refused, QStringList({elsewhere.address("/"), elsewhere.address("/")}));
    // The same host and port over another scheme is another origin.
    Secrets::trustOnly(QUrl(downgraded));
    EXPECT_EQ(fetch({server.address("/?key=k3y+/=")}).error, Error::Security);
    // With the key forgotten, the same text in an address is nothing special and goes out. It also
    // leaves no key behind for other tests.
    Secrets::forgetAll();
    EXPECT_TRUE(fetch({server.address("/?key=k3y+/=")}).ok());
}

} // namespace
