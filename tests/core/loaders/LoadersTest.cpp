/*
 * Loads texts, data, pictures and symbol libraries through the loader pool from a local server,
 * and checks what is delivered, how often a request is sent and when idle loaders are freed. The
 * helpers start a load, let the event loop finish it and return the result, or nothing after an
 * error. The tests then read the server's list of requests, which serve() empties. Time is the
 * test's own clock, so waits of a minute pass by being advanced.
 */
#include "core/loaders/LoaderPool.h"
#include "core/loaders/PostLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/Images.h"
#include "platform/library/Library.h"
#include "platform/library/SvgPicture.h"
#include "support/StageTest.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace vistrel;
using testing::ElementsAre;

namespace {

// The symbol is there for the library test, and the rectangle fills the whole 30 by 20, so that
// even the last pixel has a known colour.
const QByteArray DRAWING = R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20">
    <symbol id="dot"><circle r="4"/></symbol><rect width="30" height="20" fill="#00f"/></svg>)";

QByteArray png(Qt::GlobalColor color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    return Images::encodePng(image);
}

class LoadersTest : public StageTest {
protected:
    void serve(const QByteArray& body, std::size_t failuresFirst = 0)
    {
        server.requests.clear();
        // The request being answered is already in the list. With two failures first, the sizes 1
        // and 2 get a 503 and size 3 gets the body.
        server.answer = [=, this](const auto&) {
            return TestServer::Reply{body, server.requests.size() > failuresFirst ? 200 : 503};
        };
    }
    void finishLoads()
    {
        settle();
        ASSERT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
    }
    /// What the load that `start` begins delivers; none for an error. It must end in just one of the two, and later.
    template <class Result, class Start>
    std::optional<Result> outcome(Start start)
    {
        std::optional<Result> result;
        int calls = 0;
        // Both callbacks count, so a load that reported twice, or a result as well as an error,
        // would give 2. The references to local variables hold because the load is finished before
        // the return.
        start(OnLoaded<Result>{unowned, [&](const Result& loaded) { result = loaded, ++calls; }},
              Callback<void()>{unowned, [&] { ++calls; }});
        // A callback from within the call itself would surprise a caller that is still setting up,
        // so nothing may have arrived yet.
        EXPECT_EQ(calls, 0);
        finishLoads();
        EXPECT_EQ(calls, 1);
        return result;
    }
    template <class Result>
    std::optional<Result> send(const HttpRequest& request, DataType<Result> type)
    {
        return outcome<Result>(
            [&](const auto& loaded, const auto& failed) { pool->uploadData(request, type, loaded, failed); });
    }
    template <class Result>
    Result read(const QByteArray& body, DataType<Result> type)
    {
        serve(body);
        // A failed load makes value() throw, so the test stops here instead of comparing an empty
        // result.
        return send({.url = server.address()}, type).value();
    }
    std::optional<Ref<DisplayObject>> image(const QString& url)
    {
        return outcome<Ref<DisplayObject>>(
            [&](const auto& loaded, const auto& failed) { pool->loadImage(url, loaded, failed); });
    }
    std::optional<Ref<DisplayObject>> fromBytes(const QByteArray& bytes, LoaderContext context)
    {
        return outcome<Ref<DisplayObject>>(
            [&](const auto& loaded, const auto& failed) { pool->loadByteArray(bytes, context, loaded, failed); });
    }

    TestServer server;
    Ref<LoaderPool> pool = LoaderPool::getInstance();
};

TEST_F(LoadersTest, AFetchIsTriedFourTimesWithTheSameRequestAndNoPause)
{
    HttpRequest fetch{.url = server.address("/list?folder=7")};
    fetch.headers.emplace_back("X-Lesson", "7");
    // Compared with the clock at the end: a pause between the tries would have moved it.
    const auto start = Clock::millis();

    serve("listed", 2);
    EXPECT_EQ(send(fetch, LoaderPool::TEXT), "listed");
    EXPECT_EQ(server.requests.size(), 3u);

    // Four failures use up all the tries. The error page is valid JSON, but it is not delivered as
    // a result.
    serve(R"({"page": "of an error"})", 4);
    EXPECT_FALSE(send(fetch, LoaderPool::JSON));
    ASSERT_EQ(server.requests.size(), 4u);
    for (const auto& request : server.requests) {
        EXPECT_EQ(request.method + ' ' + request.target, "GET /list?folder=7");
        EXPECT_TRUE(request.headers.contains("X-Lesson: 7"));
    }
    EXPECT_EQ(Clock::millis(), start);
    // An address of a local file ends in an error.
    EXPECT_FALSE(send({.url = "file:///etc/passwd"}, LoaderPool::TEXT));
}

TEST_F(LoadersTest, AnUploadIsSentAgainOnlyWhenItSurelyNeverArrived)
{
    // Far more than the connection can take in before the server hangs up.
    const HttpRequest upload = HttpRequest::multipart(server.address("/save"), {{"title", "Sums"}},
                                                      {{"file", "sums.xml", QByteArray(64 << 20, 'x')}});
    // The server hangs up before it can have taken in the 64 MiB, so the upload cannot have been
    // saved and may be sent again.
    server.hangUp = true;
    EXPECT_FALSE(send(upload, LoaderPool::TEXT));
    // The network layer may try one more connection of its own before it has read a byte of the body.
    EXPECT_GE(server.connections, 4);

    server.hangUp = false;
    const HttpRequest save = HttpRequest::post(server.address("/save"), {{"title", "Sums"}});
    // This small form does arrive, whether the answer is a 503 or a dropped connection. Sending it
    // again could save it twice, so one request is the limit.
    for (const int status : {503, -1}) {
        SCOPED_TRACE(status);
        server.requests.clear();
        server.answer = [status](const auto&) { return TestServer::Reply{.status = status}; };
        EXPECT_FALSE(send(save, LoaderPool::TEXT));
        EXPECT_EQ(server.requests.size(), 1u);
    }
}

TEST_F(LoadersTest, ASilentServerIsToldAfterOneWaitAndOnlyOneRequest)
{
    // A status of 0 stands for no answer at all. Reading and saving are both tried, since neither
    // may be repeated after such a wait.
    server.answer = [](const auto&) { return TestServer::Reply{.status = 0}; };
    for (const HttpRequest& request : {HttpRequest{.url = server.address("/open")},
                                       HttpRequest::post(server.address("/save"), {{"title", "Sums"}})}) {
        SCOPED_TRACE(request.method.toStdString());
        server.requests.clear();
        int failures = 0;
        pool->uploadData(request, LoaderPool::TEXT, {}, {unowned, [&] { ++failures; }});
        ASSERT_TRUE(waitFor([&] { return !server.requests.empty(); }));
        // The network thread may tell of the sent body only after the server has it, and that news
        // restarts the wait; let it arrive before the clock runs, or a busy machine moves the deadline.
        for (QDeadlineTimer real(500); !real.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // 59 s are still within the wait and 61 s are past it, which places the limit at about a
        // minute.
        passWhilePending(59s);
        EXPECT_EQ(failures, 0);
        passWhilePending(2s);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(server.requests.size(), 1u);
    }
}

TEST_F(LoadersTest, AGatewayThatGivesUpLateIsNotAskedAgain)
{
    // A bare socket server is used so that the test itself chooses when the answer is written. The
    // sockets belong to the gateway and go with it.
    QTcpServer gateway;
    ASSERT_TRUE(gateway.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> clients;
    QObject::connect(&gateway, &QTcpServer::newConnection, [&] { clients.push_back(gateway.nextPendingConnection()); });
    int failures = 0;
    pool->loadData(QString("http://127.0.0.1:%1/open").arg(gateway.serverPort()), LoaderPool::TEXT, {},
                   {unowned, [&] { ++failures; }});
    ASSERT_TRUE(waitFor([&] { return !clients.empty(); }));
    // A fetch that fails quickly is tried again, as shown above. After 30 s of waiting, the 504
    // ends it at once: one failure and still one connection.
    passWhilePending(30s);
    ASSERT_EQ(clients.size(), 1u);
    clients[0]->write("HTTP/1.1 504 Gateway Timeout\r\nContent-Length: 0\r\n\r\n");
    passWhilePending(1s);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(clients.size(), 1u);
}

TEST_F(LoadersTest, RepliesThatDoNotParseAreNoErrors)
{
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    // The byte order mark is taken off before parsing, which would otherwise fail on it.
    EXPECT_EQ(read(byteOrderMark + R"({"status": 402})", LoaderPool::JSON)["status"], 402);
    // Text that is broken or empty gives an empty object, so a caller sees missing values and not
    // an error.
    EXPECT_EQ(read("{broken", LoaderPool::JSON), QJsonObject());
    EXPECT_EQ(read("", LoaderPool::JSON), QJsonObject());
    EXPECT_EQ(read("<a> <!-- note --> <b/> </a>", LoaderPool::XML).toString(), "<a><b/></a>");
    // XML that does not parse keeps its text in unparsedText, so nothing of the reply is lost.
    EXPECT_EQ(read("<a><b></a>", LoaderPool::XML).unparsedText, "<a><b></a>");
    EXPECT_EQ(read(byteOrderMark + "blåbær", LoaderPool::TEXT), QString("blåbær"));
    // The length is given because the zero byte would otherwise end the array. Both bytes come
    // through unchanged, though they are not valid text.
    EXPECT_EQ(read(QByteArray("\0\xFF", 2), LoaderPool::BINARY), QByteArray("\0\xFF", 2));
}

TEST_F(LoadersTest, ALoadHoldsItsOwnerUntilItEndsAndSurvivesAThrowingCallback)
{
    serve("text");
    double progress = 0;
    auto owner = make<Sprite>();
    const Weak<Sprite> watched = owner;
    pool->loadData(server.address(), LoaderPool::TEXT, {owner, [] { throw std::runtime_error("fault"); }}, {},
                   {unowned, [&](double fraction) { progress = fraction; }});
    // The load now holds the last reference. The fault reported below shows that the callback
    // still ran, and the empty weak reference that the owner was let go afterwards.
    owner.reset();
    finishLoads();

    EXPECT_THAT(takeUncaughtErrors(), ElementsAre(QString("fault")));
    EXPECT_EQ(progress, 1);
    // Despite the exception, the loader went back to the pool.
    EXPECT_EQ(pool->idleLoaders(), 1u);
    EXPECT_FALSE(watched);
}

TEST_F(LoadersTest, IdleLoadersAreCappedAndFreedOneOfEachKindATick)
{
    // Counted before the first load, to show at the end that the pool has let go of everything.
    const std::size_t objectsBefore = Object::liveCount();
    for (int load = 0; load < 12; ++load) {
        pool->loadData("missing.txt", LoaderPool::TEXT, {});
        pool->loadImage("missing.png", {});
    }
    finishLoads();
    // 24 loads ran side by side, and 20 loaders are kept.
    EXPECT_EQ(pool->idleLoaders(), 20u);
    advance(4999ms);
    EXPECT_EQ(pool->idleLoaders(), 20u);
    // The tick comes at 5 s and frees one text and one image loader, from 20 to 18. The 45 s after
    // it hold nine more ticks of two each, which leaves none.
    advance(1ms);
    EXPECT_EQ(pool->idleLoaders(), 18u);
    advance(45s);
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST_F(LoadersTest, APictureOutlivesItsLoaderAndAFailedOneIsTriedOnce)
{
    serve(png(Qt::red));
    show(image(server.address()).value());
    // Placed at 20, the green picture lies clear of the red one, which is 8 wide, so each has a
    // pixel of its own to look at.
    show(fromBytes(png(Qt::green), LoaderContext::Picture).value(), {20, 0});
    EXPECT_EQ(pool->idleLoaders(), 1u);
    // Long enough for the idle loader to be freed, after which both pictures must still be drawn.
    advance(10s);
    EXPECT_EQ(pixel({4, 3}), 0xFF0000u);
    EXPECT_EQ(pixel({24, 3}), 0x00FF00u);

    // Unlike a fetch of data, a picture gets no second try: the next request would have succeeded,
    // but it is never made.
    serve(png(Qt::red), 1);
    EXPECT_FALSE(image(server.address()));
    EXPECT_EQ(server.requests.size(), 1u);
    // Nothing at all, something that is no picture and a picture cut off after 40 bytes fail in
    // both contexts.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html/>"), png(Qt::red).left(40)}) {
        EXPECT_FALSE(fromBytes(bytes, LoaderContext::Picture));
        EXPECT_FALSE(fromBytes(bytes, LoaderContext::Library));
    }
}

TEST_F(LoadersTest, OnlyALibraryLoadDefinesSymbols)
{
    serve(DRAWING);
    EXPECT_TRUE(image(server.address()).value().is<SvgPicture>());
    const auto bitmap = outcome<Ref<Bitmap>>([&](const auto& loaded, const auto& failed) {
                            pool->decodeBitmap(DRAWING, loaded, failed);
                        }).value();
    EXPECT_EQ(bitmap->bitmapData()->rect(), QRect(0, 0, 30, 20));
    // The far corner is opaque blue, so the drawing was rendered over its full size.
    EXPECT_EQ(bitmap->bitmapData()->getPixel32(29, 19), 0xFF0000FF);
    // Checked before the library load, because that one defines the symbol and this could no
    // longer tell who did.
    EXPECT_FALSE(ClassSpace::has("dot"));

    EXPECT_TRUE(fromBytes(DRAWING, LoaderContext::Library).value().is<MovieClip>());
    EXPECT_TRUE(ClassSpace::has("dot"));
}

class PostLoaderTest : public LoadersTest {
protected:
    Ref<PostLoader> makeLoader(bool destroyOnComplete = false)
    {
        // Replies and errors go into one list, which therefore also shows their order.
        return make<PostLoader>(OnLoaded<QString>{unowned, [this](const QString& reply) { heard.append(reply); }},
                                Callback<void()>{unowned, [this] { heard.append("error"); }}, destroyOnComplete);
    }

    QStringList heard;
};

TEST_F(PostLoaderTest, SendsAFormOnceAndReportsWhatWasAskedFor)
{
    const auto loader = makeLoader();
    // The first request gets a 503 and is heard as an error. No retry follows, so three loads make
    // just three requests.
    serve("thanks", 1);
    loader->load(server.address(), {}, false);
    finishLoads();
    loader->load(server.address(), {}, false);
    finishLoads();
    loader->load(server.address(), {{"a", QJsonValue()}, {"b", ""}, {"c", QJsonArray{"z", 2.5, "x&"}}, {"d", true}});
    finishLoads();

    ASSERT_EQ(server.requests.size(), 3u);
    // The null value is left out, the empty text stays as a bare name, the array repeats its name
    // for each element, and the ampersand is escaped.
    EXPECT_EQ(server.requests.back().body, "b=&c=z&c=2.5&c=x%26&d=true");
    EXPECT_EQ(heard, QStringList({"error", "thanks"}));
}

TEST_F(PostLoaderTest, ASpentOrDroppedLoaderStillSendsButSaysNothing)
{
    serve("thanks");
    // This loader is spent once its first load completes, so the second is sent but its reply is
    // not heard.
    const auto once = makeLoader(true);
    once->load(server.address());
    once->load(server.address());
    // The loader is dropped as soon as the call returns. Its request still goes out, which makes
    // three requests and a single reply heard.
    makeLoader()->load(server.address());
    finishLoads();

    EXPECT_EQ(server.requests.size(), 3u);
    EXPECT_EQ(heard, QStringList("thanks"));
}

} // namespace
