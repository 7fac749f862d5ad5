#include "services/http/Server.h"
#include "services/http/BodyScan.h"
#include "services/http/LoopConnection.h"
#include "services/http/Router.h"
#include "services/http/ServerImplementation.h"
#include "services/http/Source.h"
#include "services/support/LoopbackSocket.h"

#include <SQLiteCpp/Exception.h>
#include <array>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace vistrel::services;
using vistrel::test::connectToLoopback;

namespace {

// A school's administrator is shown the addresses that boards can use, never the wildcard nor only the loopback one.
TEST(ServerTest, ListeningOnEveryNetworkItNamesEachAddressThatAnswers)
{
    Router router;
    router.add("/hello", [](const Request&) { return Reply::xml("<hello/>"); });
    for (const std::string host : {"0.0.0.0", "::", "127.0.0.1"}) {
        Server server(router);
        ASSERT_TRUE(server.bind(host, 0)) << host;
        std::thread serving([&] { server.run(); });
        const auto origins = server.origins();
        ASSERT_FALSE(origins.empty()) << host;
        if (host == "127.0.0.1")
            EXPECT_EQ(origins, std::vector{server.origin()});
        else
            EXPECT_NE(std::ranges::find(origins, server.origin()), origins.end()) << "the loopback one is there too";
        for (const auto& origin : origins) {
            EXPECT_EQ(origin.find("0.0.0.0"), origin.npos);
            EXPECT_EQ(origin.find("[::]"), origin.npos);
            // Given whole, the client would read no IPv6 address with letters in it.
            const auto portStart = origin.rfind(':');
            std::string name = origin.substr(7, portStart - 7);
            if (name.starts_with('['))
                name = name.substr(1, name.size() - 2);
            httplib::Client client(name, std::stoi(origin.substr(portStart + 1)));
            const auto reply = client.Get("/hello");
            EXPECT_TRUE(reply && reply->status == 200) << origin;
        }
        // The loopback addresses come last, so that the first line is one for the boards wherever there is a network.
        const auto loopback = [](const std::string& origin) {
            return origin.starts_with("http://127.") || origin.starts_with("http://[::1]");
        };
        EXPECT_TRUE(std::ranges::is_partitioned(origins, std::not_fn(loopback))) << host;
        server.stop();
        serving.join();
    }
}

// The services end with an error where they cannot listen, or where the board that started them is gone before their
// first line: a server let go without having run must not hold the process.
TEST(ServerTest, AServerThatNeverRanIsLetGoAtOnce)
{
    // Shared, should the thread outlive the test.
    const auto router = std::make_shared<Router>();
    std::promise<void> gone;
    auto done = gone.get_future();
    std::thread([router, gone = std::move(gone)]() mutable {
        {
            Server server(*router);
            server.bind("127.0.0.1", 0);
        }
        gone.set_value();
    }).detach();
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// Behind the school's proxy every client comes from the proxy's address; what the proxy passes on names the pupil, and
// only the proxy may say so.
TEST(SourceTest, TheForwardedAddressCountsOnlyFromTheProxy)
{
    const Sources behind({"10.0.0.5", "::1"});
    const struct {
        std::string peer, forwarded, source;
    } cases[] = {
        {"10.0.0.5", "10.1.2.3", "10.1.2.3"},
        {"10.0.0.5", "6.6.6.6, 10.1.2.3", "10.1.2.3"}, // a client's own header comes first, the proxy's last
        {"::ffff:10.0.0.5", " 10.1.2.3 ", "10.1.2.3"},
        {"::1", "[2001:db8::7]", "2001:db8::7"},
        {"10.0.0.5", "unknown", "10.0.0.5"},
        {"10.0.0.5", "", "10.0.0.5"},
        {"10.0.0.9", "10.1.2.3", "10.0.0.9"}, // not the proxy
        {"::ffff:10.0.0.9", "", "10.0.0.9"},
    };
    for (const auto& [peer, forwarded, source] : cases)
        EXPECT_EQ(behind.of(peer, forwarded), source) << peer << " " << forwarded;
    EXPECT_EQ(Sources().of("127.0.0.1", "10.1.2.3"), "127.0.0.1");
    EXPECT_EQ(Sources::trusting({"localhost"}).of("127.0.0.1", "10.1.2.3"), "10.1.2.3");
    EXPECT_THROW(Sources::trusting({"no-such-proxy.invalid"}), std::invalid_argument);

    for (const auto* address : {"127.0.0.1", "127.8.0.2", "::1", "::ffff:127.0.0.1"})
        EXPECT_TRUE(isLoopback(address)) << address;
    for (const auto* address : {"10.0.0.1", "::2", "1.127.0.0", ""})
        EXPECT_FALSE(isLoopback(address)) << address;
}

TEST(SourceTest, RoutesAreToldTheSource)
{
    Router router;
    router.add("/source", [](const Request& request) { return Reply::bytes(request.source, "text/plain"); });
    for (const bool trusted : {false, true}) {
        Server server(router);
        if (trusted)
            server.trustProxies(Sources({"127.0.0.1"}));
        ASSERT_TRUE(server.bind("127.0.0.1", 0));
        std::thread serving([&] { server.run(); });
        httplib::Client client("127.0.0.1", server.port());
        const auto reply = client.Get("/source", {{"X-Forwarded-For", "10.1.2.3"}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->body, trusted ? "10.1.2.3" : "127.0.0.1");
        server.stop();
        serving.join();
    }
}

// A call that fails on a full disk says so, whether a file or the database found it full; other failures do not.
TEST(RouterTest, AFullDiskIsToldApartFromOtherFailures)
{
    Router router;
    const std::vector<std::pair<std::function<void()>, int>> failures{
        {[] { throw std::system_error(ENOSPC, std::generic_category(), "write"); }, 507},
        {[] { throw std::filesystem::filesystem_error("rename", std::make_error_code(std::errc::no_space_on_device)); },
         507},
        {[] { throw SQLite::Exception("database or disk is full", SQLITE_FULL); }, 507},
        {[] { throw std::system_error(EACCES, std::generic_category(), "open"); }, 500},
        {[] { throw SQLite::Exception("database is locked", SQLITE_BUSY); }, 500}};
    for (std::size_t each = 0; each < failures.size(); ++each) {
        const auto& [fail, status] = failures[each];
        router.add("/fail" + std::to_string(each), [fail](const Request&) -> Reply {
            fail();
            return Reply::bytes("done", "text/plain");
        });
        Request request = Request::parse("POST", "/fail" + std::to_string(each));
        EXPECT_EQ(router.answer(request).status, status) << each;
    }
}

/// A server on loopback whose route tells the size of what it was given, and whose gate lets in the key "k".
struct Serving {
    /// Sets the server up further before it runs.
    explicit Serving(const std::function<void(Server&)>& setUp = {})
    {
        router.add("/size", [](const Request& request) {
            auto size = request.body.size();
            for (const auto& upload : request.uploads)
                size += upload.read().size();
            return Reply::bytes(std::to_string(size), "text/plain");
        });
        server.admitLargeBodies([](const Request& request) { return request.field("user_key") == "k"; });
        std::filesystem::create_directories(spool);
        server.spoolUploadsIn(spool);
        if (setUp)
            setUp(server);
        EXPECT_TRUE(server.bind("127.0.0.1", 0));
        thread = std::thread([this] { server.run(); });
    }
    ~Serving()
    {
        server.stop();
        if (thread.joinable())
            thread.join();
        std::filesystem::remove_all(spool);
    }
    std::size_t filesInSpool() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(spool), {}));
    }
    /// Whether that many files come to wait in the spool folder, within a generous while.
    bool spoolComesToHold(std::size_t files) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (filesInSpool() < files && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return filesInSpool() == files;
    }
    /// What the server answers to these bytes, to the end of the connection.
    std::string exchange(const std::string& bytes) const
    {
        const int client = connectToLoopback(server.port());
        EXPECT_GE(client, 0);
        EXPECT_EQ(::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        return readToEnd(client, 5);
    }
    /// What the server sends on the connection until it ends or is silent that long; then it is closed.
    static std::string readToEnd(int client, int seconds)
    {
        timeval patience{.tv_sec = seconds};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string reply;
        char buffer[4096];
        for (ssize_t count; (count = ::recv(client, buffer, sizeof buffer, 0)) > 0;)
            reply.append(buffer, static_cast<std::size_t>(count));
        ::close(client);
        return reply;
    }

    Router router;
    Server server{router};
    std::thread thread;
    const std::filesystem::path spool =
        std::filesystem::temp_directory_path() / ("spool-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    static inline int count = 0;
};

// A file is streamed from disk, whole or in the range asked for.
TEST(ServerTest, FilesAreStreamed)
{
    Serving serving;
    const auto path = std::filesystem::temp_directory_path() / ("served-" + std::to_string(getpid()));
    std::ofstream(path) << std::string(300'000, 'x') << "end";
    serving.router.add("/file", [&](const Request&) { return Reply::file(path, "text/plain"); });
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto whole = client.Get("/file");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->body.size(), 300'003u);
    EXPECT_TRUE(whole->body.ends_with("end"));
    const auto tail = client.Get("/file", {{"Range", "bytes=-3"}});
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->status, 206);
    EXPECT_EQ(tail->body, "end");
    std::filesystem::remove(path);
}

// Plain calls take a small body; only an upload of a caller whom the gate lets in goes beyond it.
TEST(ServerTest, BodiesAreBoundedByKindAndCaller)
{
    Serving serving;
    httplib::Client client("127.0.0.1", serving.server.port());
    const std::string big(5 << 20, 'a');
    const auto status = [](const httplib::Result& reply) { return reply ? reply->status : -1; };
    EXPECT_EQ(status(client.Post("/size", "a=1", "application/x-www-form-urlencoded")), 200);
    EXPECT_EQ(status(client.Post("/size", "a=" + big, "application/x-www-form-urlencoded")), 413);

    const auto upload = [&](const std::string& key) {
        return client.Post("/size", httplib::MultipartFormDataItems{{"user_key", key, "", ""},
                                                                    {"file", big, "lesson.vst", "text/plain"}});
    };
    EXPECT_EQ(status(upload("wrong")), 403);
    const auto admitted = upload("k");
    ASSERT_EQ(status(admitted), 200);
    EXPECT_EQ(admitted->body, std::to_string(big.size()));

    const auto announced = serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; "
                                            "boundary=b\r\nContent-Length: 300000000\r\n\r\n--b\r\n");
    EXPECT_TRUE(announced.starts_with("HTTP/1.1 413")) << announced;

    // A chunk whose size alone takes the body past its bound is refused as it arrives, before any of its bytes.
    const std::string inChunks = "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n";
    const std::string multipart = "Content-Type: multipart/form-data; boundary=b\r\n";
    for (const auto& request : {inChunks + "\r\n500000\r\nabc", inChunks + "\r\n3\r\nabc\r\nFFFFFFFFFF\r\n",
                                inChunks + multipart + "\r\n10000001\r\n--b\r\n",
                                inChunks + "\r\n300000\r\n" + std::string(3 << 20, 'a') + "\r\n200000\r\n"}) {
        // A server that waited for the chunk would close the connection without an answer once its wait ran out.
        const auto refused = serving.exchange(request);
        EXPECT_TRUE(refused.starts_with("HTTP/1.1 413")) << request.substr(inChunks.size()).substr(0, 40) << refused;
    }
}

// An upload waits in a file of the spool folder, not in memory, and is gone once answered; so is what a caller refused
// by the gate sent, after no more than a plain call's bound.
TEST(ServerTest, UploadsWaitOnDiskAndAreGoneOnceAnswered)
{
    Serving serving;
    serving.router.add("/spooled", [&](const Request& request) {
        std::string seen;
        for (const auto& upload : request.uploads)
            seen += upload.field + " " + std::to_string(upload.size) + " " +
                    std::to_string(upload.file && upload.file->parent_path() == serving.spool
                                       ? std::filesystem::file_size(*upload.file)
                                       : 0) +
                    (upload.read() == std::string(upload.size, 'a') ? " same" : " differs") + ";";
        return Reply::bytes(seen + std::to_string(serving.filesInSpool()), "text/plain");
    });
    httplib::Client client("127.0.0.1", serving.server.port());
    const std::string big(6 << 20, 'a');
    const auto upload = [&](const std::string& key) {
        return client.Post("/spooled", httplib::MultipartFormDataItems{{"user_key", key, "", ""},
                                                                       {"file", big, "lesson.vst", ""},
                                                                       {"image", "aaa", "thumb.png", ""}});
    };
    const auto admitted = upload("k");
    ASSERT_TRUE(admitted);
    EXPECT_EQ(admitted->body, "file 6291456 6291456 same;image 3 3 same;2");
    EXPECT_EQ(serving.filesInSpool(), 0u);

    const auto refused = upload("wrong");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(serving.filesInSpool(), 0u);
}

// The files of uploads that wait on disk are bounded for each teacher and for all together: one past a bound is
// refused and leaves nothing behind, and the room comes back once the uploads before it are done.
TEST(ServerTest, UploadsWaitingOnDiskAreBoundedForEachTeacherAndForAll)
{
    Serving serving;
    serving.server.limitSpooledUploads(std::size_t{10} << 20, std::size_t{6} << 20);
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto upload = [&](const std::string& user, std::size_t size) {
        const auto reply =
            client.Post("/size", httplib::MultipartFormDataItems{{"user_key", "k", "", ""},
                                                                 {"user_id", user, "", ""},
                                                                 {"file", std::string(size, 'a'), "f", ""}});
        return reply ? reply->status : -1;
    };
    // Five megabytes of a teacher's upload have come, and the rest does not.
    const int stalled = connectToLoopback(serving.server.port());
    const std::string fields = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n1\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n";
    const std::string head = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                             "Content-Length: 100000000\r\n\r\n" +
                             fields + std::string(5 << 20, 'a');
    ASSERT_EQ(::send(stalled, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
    const auto spooled = [&] {
        std::uintmax_t size = 0;
        for (const auto& entry : std::filesystem::directory_iterator(serving.spool))
            size += entry.file_size();
        return size;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const std::uintmax_t arrived = (std::size_t{5} << 20) - 4096;
    while (spooled() < arrived && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GE(spooled(), arrived);

    EXPECT_EQ(upload("1", 2 << 20), 503) << "past the teacher's own bound";
    EXPECT_EQ(upload("2", 3 << 20), 200) << "another teacher's";
    EXPECT_EQ(upload("3", 6 << 20), 503) << "past the bound of all together";
    EXPECT_EQ(serving.filesInSpool(), 1U);
    ::close(stalled);
    const auto gone = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (serving.filesInSpool() > 0 && std::chrono::steady_clock::now() < gone)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The room is the teacher's again, the body's own framing within it.
    EXPECT_EQ(upload("1", (6 << 20) - 4096), 200);
}

// A teacher's upload that comes in pieces waits on disk from its first file on, by its length or in chunks, with the
// sign-in in its fields or its address, and is read back whole; what follows it on the connection is the next request.
TEST(ServerTest, AnUploadThatComesInPiecesIsReadWholeFromDisk)
{
    Serving serving;
    serving.router.add("/whole", [](const Request& request) {
        const auto bytes = request.uploads.at(0).read();
        return Reply::bytes(std::to_string(bytes.size()) +
                                (bytes == std::string(bytes.size(), 'a') ? " same" : " differs"),
                            "text/plain");
    });
    serving.router.add("/echo",
                       [](const Request& request) { return Reply::bytes(request.field("say"), "text/plain"); });
    const std::string file = "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n" +
                             std::string(300'000, 'a') + "\r\n--b--\r\n";
    const std::string body = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                             "--b\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n7\r\n" +
                             file;
    std::string chunks;
    for (std::size_t at = 0; at < body.size(); at += 7000) {
        const auto piece = body.substr(at, 7000);
        char size[16];
        std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
        chunks += size + piece + "\r\n";
    }
    chunks += "0\r\n\r\n";
    const std::string head = "POST /whole HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n";
    const auto byLength = head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    const auto inChunks = head + "Transfer-Encoding: chunked\r\n\r\n";
    const auto signedInAddress = "POST /whole?user_id=7&user_key=k HTTP/1.1\r\nHost: x\r\nContent-Type: "
                                 "multipart/form-data; boundary=b\r\nContent-Length: " +
                                 std::to_string(file.size()) + "\r\n\r\n";
    for (const auto& request : {byLength + body, inChunks + chunks, signedInAddress + file}) {
        const int client = connectToLoopback(serving.server.port());
        ASSERT_GE(client, 0);
        const auto first = request.substr(0, request.find("filename") + 10'000);
        ASSERT_EQ(::send(client, first.data(), first.size(), MSG_NOSIGNAL), std::ssize(first));
        EXPECT_TRUE(serving.spoolComesToHold(1)) << "the upload waits on disk before its body is whole";
        const auto rest =
            request.substr(first.size()) + "GET /echo?say=next HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        ASSERT_EQ(::send(client, rest.data(), rest.size(), MSG_NOSIGNAL), std::ssize(rest));
        const auto replies = Serving::readToEnd(client, 30);
        EXPECT_TRUE(replies.starts_with("HTTP/1.1 200")) << replies;
        EXPECT_NE(replies.find("\r\n\r\n300000 sameHTTP/1.1 200"), replies.npos) << replies;
        EXPECT_TRUE(replies.ends_with("\r\n\r\nnext")) << replies;
        EXPECT_EQ(serving.filesInSpool(), 0U);
    }
}

// A teacher's save on its way when the services are told to stop still has its time to come whole, and is answered.
TEST(ServerTest, AnUploadOnItsWayWhenTheServicesStopIsStillAnswered)
{
    Serving serving;
    const std::string fields = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n";
    const std::string body = fields + std::string(100'000, 'a') + "\r\n--b--\r\n";
    const std::string request = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                "Content-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    const int client = connectToLoopback(serving.server.port());
    ASSERT_GE(client, 0);
    const auto half = request.size() / 2;
    ASSERT_EQ(::send(client, request.data(), half, MSG_NOSIGNAL), static_cast<ssize_t>(half));
    ASSERT_TRUE(serving.spoolComesToHold(1));
    serving.server.stop();
    // Past the moment that the loop gives its goodbyes.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_EQ(::send(client, request.data() + half, request.size() - half, MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size() - half));
    const auto reply = Serving::readToEnd(client, 20);
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << reply;
    EXPECT_TRUE(reply.ends_with("\r\n\r\n100000")) << reply;
}

// Bodies that stall as the services stop hold the end no longer than the time that bodies have to come, and are told
// that the services stop: a plain call's, one in chunks, and a teacher's upload on its way to disk.
TEST(ServerTest, BodiesThatStallAtTheStopAreToldWhenTheirTimeRunsOut)
{
    Serving serving;
    const std::string upload = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\nabc";
    const std::vector<std::string> stalled{
        "POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\nabc",
        "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nabc",
        "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: "
        "100000\r\n\r\n" +
            upload,
    };
    std::vector<int> clients;
    for (const auto& request : stalled) {
        clients.push_back(connectToLoopback(serving.server.port()));
        ASSERT_EQ(::send(clients.back(), request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    }
    ASSERT_TRUE(serving.spoolComesToHold(1));
    const auto stopped = std::chrono::steady_clock::now();
    serving.server.stop();
    // The clients read their answers and keep their ends open.
    for (std::size_t index = 0; index < clients.size(); ++index) {
        timeval patience{.tv_sec = 20};
        setsockopt(clients[index], SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string reply;
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; reply.find("Try again in a moment.") == reply.npos &&
                                (count = ::recv(clients[index], buffer.data(), buffer.size(), 0)) > 0;)
            reply.append(buffer.data(), static_cast<std::size_t>(count));
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 503")) << stalled[index] << "\n" << reply;
        EXPECT_NE(reply.find("The services are stopping."), reply.npos) << reply;
    }
    serving.thread.join();
    // The bodies have 4 s; once told, quiet clients hold the end no further. It waited 6 s for them, and then 1 s
    // more for each quiet client that was told.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(4800));
    EXPECT_EQ(serving.filesInSpool(), 0U);
    for (const int client : clients)
        ::close(client);
}

// A client that waits to be asked for its body is asked at once, for a plain call, a body in chunks and a teacher's
// upload alike, where it waited for the time that it gives the server; one whose head refuses it is answered instead.
TEST(ServerTest, ClientsThatWaitToBeAskedForTheirBodiesAreAsked)
{
    Serving serving;
    const std::string fields = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n";
    const auto upload = fields + std::string(5'000'000, 'a') + "\r\n--b--\r\n";
    struct Case {
        std::string head;
        std::string body;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"Content-Length: 3\r\n", "abc", "\r\n\r\n3"},
        {"Transfer-Encoding: chunked\r\n", "3\r\nabc\r\n0\r\n\r\n", "\r\n\r\n3"},
        {"Content-Type: multipart/form-data; boundary=b\r\nContent-Length: " + std::to_string(upload.size()) + "\r\n",
         upload, "\r\n\r\n5000000"},
        {"Content-Length: 6000000\r\n", "", "HTTP/1.1 413"},
    };
    for (const auto& [head, body, answer] : cases) {
        const int client = connectToLoopback(serving.server.port());
        const auto request =
            "POST /size HTTP/1.1\r\nHost: x\r\nConnection: close\r\nExpect: 100-continue\r\n" + head + "\r\n";
        ASSERT_EQ(::send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        pollfd asked{.fd = client, .events = POLLIN};
        ASSERT_EQ(::poll(&asked, 1, 3'000), 1) << head << "was never asked for its body, nor answered";
        if (!body.empty()) {
            std::array<char, 64> line{};
            const auto count = ::recv(client, line.data(), 25, 0);
            EXPECT_EQ(std::string_view(line.data(), count > 0 ? static_cast<std::size_t>(count) : 0),
                      "HTTP/1.1 100 Continue\r\n\r\n")
                << head;
            ASSERT_EQ(::send(client, body.data(), body.size(), MSG_NOSIGNAL), std::ssize(body));
        }
        const auto reply = Serving::readToEnd(client, 20);
        EXPECT_NE(reply.find(answer), reply.npos) << head << reply.substr(0, 200);
        EXPECT_EQ(reply.find("100 Continue"), reply.npos) << "asked once: " << reply.substr(0, 200);
    }
}

// With no room for an upload's file the caller is told so, and nothing is written anywhere else.
TEST(ServerTest, AnUploadWithNowhereToWaitIsRefused)
{
    Serving serving;
    const auto blocked = serving.spool / "not-a-folder";
    std::ofstream(blocked) << "x";
    serving.server.spoolUploadsIn(blocked / "uploads");
    // The descriptor that a failed open would be mistaken for.
    ASSERT_EQ(::dup2(::open("/dev/null", O_RDONLY), 0), 0);
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto reply = client.Post("/size", httplib::MultipartFormDataItems{{"file", "abc", "lesson.vst", ""}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 507);
    EXPECT_NE(::fcntl(0, F_GETFD), -1) << "the server closed a descriptor that was not its own";
}

// Framing that a proxy in front could read otherwise is refused, and nothing after it is taken for a request.
TEST(ServerTest, ConflictingLengthsAreRefusedAndTheLinkCloses)
{
    Serving serving;
    const std::string smuggled = "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    for (const std::string& head :
         {"Content-Length: 5\r\nContent-Length: 40\r\n", "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n"}) {
        std::string request = "POST /size HTTP/1.1\r\nHost: x\r\n" + head;
        request += "\r\n0\r\n\r\n" + smuggled;
        const auto reply = serving.exchange(request);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 400")) << reply;
        EXPECT_EQ(reply.find("HTTP/1.1", 1), reply.npos) << "one answer, then the end";
    }
    // A chunk's size line, or trailers, that never end would be held whole; past their bound they are refused as
    // they come, also where they come whole.
    for (const auto& body :
         {std::string((4 << 20) + (256 << 10), '1'), "3\r\nabc\r\n0\r\nX-T: " + std::string(1 << 20, 'a'),
          "1;x=" + std::string(5000, 'a') + "\r\n", "3\r\nabc\r\n0\r\nX-T: " + std::string(5000, 'a') + "\r\n\r\n"}) {
        const auto endless =
            serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + body);
        EXPECT_TRUE(endless.starts_with("HTTP/1.1 400")) << body.substr(0, 20) << endless.substr(0, 100);
    }
    // A size that is no number, or too large for one, is answered as well, also where it comes with the head.
    for (const std::string& body :
         {"zz\r\nabc\r\n0\r\n\r\n", "FFFFFFFFFFFFFFFFF\r\nabc\r\n", "3\r\nabc\r\nzz\r\n0\r\n\r\n"}) {
        const auto reply =
            serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + body);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 400")) << body << reply;
    }
    const auto chunked = serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                                          "Connection: close\r\n\r\n3;x=y\r\nabc\r\n2\r\nde\r\n0\r\n\r\n");
    EXPECT_TRUE(chunked.starts_with("HTTP/1.1 200")) << chunked;
    EXPECT_TRUE(chunked.ends_with("\r\n\r\n5")) << chunked;
    const auto same = serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 1\r\n"
                                       "Connection: close\r\n\r\na");
    EXPECT_TRUE(same.starts_with("HTTP/1.1 200")) << same;
}

// A head that could be read two ways is refused and the connection closed, as HTTP/1.1 asks: the library, or a proxy
// in front, would otherwise take the body, or the bytes after the head, for a request of its own.
TEST(ServerTest, FramingThatCouldBeReadTwoWaysIsRefused)
{
    Serving serving;
    const std::string smuggled = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc";
    const struct {
        std::string fields, status;
    } cases[] = {
        {"Content-Length : 5\r\n", "400"},
        {"Content-Length: +5\r\n", "400"},
        {"Content-Length: 5,5\r\n", "400"},
        {"Content-Length: 0x5\r\n", "400"},
        {"Content-Length: \r\n", "400"},
        {"Content-Length: 5\r\nTransfer-Encoding : chunked\r\n", "400"},
        {"Content-Length: 5\r\nX-Note: a\r\n Transfer-Encoding: chunked\r\n", "400"},
        {"X-Note: a\nContent-Length: 5\r\n", "400"},
        {"Content-Length: 5\rX-Note: a\r\n", "400"},
        {"Transfer-Encoding: gzip, chunked\r\n", "501"},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "400"},
    };
    for (const auto& [fields, status] : cases) {
        std::string request = "POST /size HTTP/1.1\r\nHost: x\r\n" + fields;
        request += "\r\n0\r\n\r\n" + smuggled;
        const auto reply = serving.exchange(request);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + status)) << fields << reply;
        EXPECT_EQ(reply.find("HTTP/1.1", 1), reply.npos) << fields << reply;
    }
    // A head of LF alone has no CR LF CR LF to end it: it is refused at once, not left waiting for its time to run out.
    const auto bare = serving.exchange("POST /size HTTP/1.1\nHost: x\nContent-Length: 3\n\nabc");
    EXPECT_TRUE(bare.starts_with("HTTP/1.1 400")) << bare;
    const auto spaced = serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nContent-Length:\t 3 \r\n"
                                         "Connection: close\r\n\r\nabc");
    EXPECT_TRUE(spaced.starts_with("HTTP/1.1 200") && spaced.ends_with("\r\n\r\n3")) << spaced;
}

// A multipart body is split into the same parts however it comes in pieces, a boundary across two of them among them;
// one that never comes to its closing boundary, or whose boundary is followed by anything else, is not read.
TEST(ServerTest, MultipartBodiesAreSplitTheSameInAnyPieces)
{
    const std::string type = "multipart/form-data; boundary=\"xy\"";
    const std::string body = "--xy\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                             "--xy\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.vst\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n\r\n--x\r\n--xz--\r\n"
                             "--xy\r\n\r\nnameless\r\n--xy--\r\nafter";
    const auto split = [&](std::string_view bytes, std::size_t piece) {
        std::string parts;
        MultipartScan scan(
            type,
            [&](const std::string& name, const std::string& fileName) {
                parts += "[" + name + "|" + fileName + "]";
                return true;
            },
            [&](const char* data, std::size_t count) {
                parts.append(data, count);
                return true;
            });
        bool read = true;
        for (std::size_t at = 0; at < bytes.size() && read; at += piece)
            read = scan.take(bytes.substr(at, piece));
        return read && scan.done() ? parts : "unread: " + parts;
    };
    for (std::size_t piece = 1; piece <= body.size(); ++piece)
        ASSERT_EQ(split(body, piece), "[user_key|]k[file|a.vst]\r\n--x\r\n--xz--[|]nameless") << piece;
    EXPECT_TRUE(split(body.substr(0, body.find("--xy--")), 7).starts_with("unread"));
    EXPECT_TRUE(split("--xy\r\n\r\na\r\n--xyz\r\n", 3).starts_with("unread"));
    EXPECT_TRUE(split("--xy\r\n" + std::string(20'000, 'h'), 100).starts_with("unread"));
}

// A head is bounded to 64 KiB however it arrives: all at once, just past the bound or far past it.
TEST(ServerTest, HeadsPastTheirBoundAreRefused)
{
    Serving serving;
    for (const auto& [fields, status] : {std::pair{10, "200"}, {11, "431"}, {12, "431"}, {20, "431"}}) {
        std::string head = "GET /size HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
        for (int field = 0; field < fields; ++field)
            head += "X-Note-" + std::to_string(field) + ": " + std::string(6000, 'a') + "\r\n";
        const auto reply = serving.exchange(head + "\r\n");
        EXPECT_TRUE(reply.starts_with(std::string("HTTP/1.1 ") + status)) << head.size() << ": " << reply;
    }
}

// Requests sent one after another without waiting are each answered, in order, whatever frames their bodies.
TEST(ServerTest, PipelinedRequestsAreAnsweredInOrder)
{
    Serving serving;
    serving.router.add("/echo",
                       [](const Request& request) { return Reply::bytes(request.field("say"), "text/plain"); });
    const std::string requests =
        "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabcd\r\n0\r\n\r\n"
        "GET /echo?say=two HTTP/1.1\r\nHost: x\r\n\r\n"
        "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\nab\r\n0\r\n\r\n"
        "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 9\r\n\r\n"
        "say=four"
        "&GET /echo?say=five HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    const auto replies = serving.exchange(requests);
    std::vector<std::string> bodies;
    for (auto at = replies.find("HTTP/1.1 200"); at != replies.npos; at = replies.find("HTTP/1.1 200", at + 1)) {
        const auto body = replies.find("\r\n\r\n", at) + 4;
        bodies.push_back(replies.substr(body, replies.find("HTTP/1.1", body) - body));
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"4", "two", "2", "four", "five"})) << replies;
}

// What HTTP/1.1 allows is served as it allows: a long field within the head's bound, a body in chunks with trailers,
// and more requests on one connection than a handful; only an HTTP/1.1 request may leave HTTP for another protocol.
TEST(ServerTest, WhatHttpAllowsIsServed)
{
    Serving serving;
    const auto longField = serving.exchange("GET /size HTTP/1.1\r\nHost: x\r\nX-Note: " + std::string(20'000, 'a') +
                                            "\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(longField.starts_with("HTTP/1.1 200")) << longField;
    const auto trailers = serving.exchange("POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                                           "Connection: close\r\n\r\n4\r\nabcd\r\n0\r\nX-Sum: 4\r\n\r\n");
    EXPECT_TRUE(trailers.starts_with("HTTP/1.1 200") && trailers.ends_with("\r\n\r\n4")) << trailers;
    std::string many;
    for (int each = 0; each < 12; ++each)
        many += "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto replies = serving.exchange(many + "GET /size HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    std::size_t answered = 0;
    for (auto at = replies.find("HTTP/1.1 200"); at != replies.npos; at = replies.find("HTTP/1.1 200", at + 1))
        ++answered;
    EXPECT_EQ(answered, 13U) << replies;
    EXPECT_EQ(replies.find("Keep-Alive"), replies.npos) << replies;

    Router router;
    router.add("/plain", [](const Request&) { return Reply::bytes("plain", "text/plain"); });
    std::atomic<int> upgrades = 0;
    Server server(router, [&](const Upgrade&, boost::asio::io_context&, const std::function<void()>&) {
        ++upgrades;
        return false;
    });
    ASSERT_TRUE(server.bind("127.0.0.1", 0));
    std::thread running([&] { server.run(); });
    for (const auto* version : {"1.0", "1.1"}) {
        const int client = connectToLoopback(server.port());
        const auto request = "GET /plain HTTP/" + std::string(version) +
                             "\r\nHost: x\r\nConnection: Upgrade, close\r\nUpgrade: websocket\r\n\r\n";
        ASSERT_EQ(::send(client, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        const auto reply = Serving::readToEnd(client, 5);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 200")) << version << reply;
    }
    EXPECT_EQ(upgrades, 1);
    server.stop();
    running.join();
}

// A method that the services do not answer is refused before its body is read, however large it says it is; a GET or
// HEAD that carries a body is refused too, so that the body is never taken for a request of its own.
TEST(ServerTest, WhatOnlyAPostMayCarryIsRefusedByItsHead)
{
    Serving serving;
    const std::string smuggled = "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    const struct {
        std::string request, status;
    } cases[] = {
        {"PUT /size HTTP/1.1\r\nHost: x\r\nContent-Length: 300000000\r\n\r\n", "405"},
        {"DELETE /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n", "405"},
        {"OPTIONS /size HTTP/1.1\r\nHost: x\r\n\r\n", "405"},
        {"GET /size HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled,
         "400"},
        {"HEAD /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + std::to_string(smuggled.size()) +
             "\r\n" + smuggled + "\r\n0\r\n\r\n",
         "400"},
        {"GET /size HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", "200"},
    };
    for (const auto& [request, status] : cases) {
        const auto start = std::chrono::steady_clock::now();
        const auto reply = serving.exchange(request);
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 " + status)) << request << reply;
        EXPECT_EQ(reply.find("HTTP/1.1", 1), reply.npos) << request << reply;
        // Well short of the 15 s that a body which never comes would be waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << request;
    }
}

// A request that fails in a way no route foresaw, a handler that throws what is no HTTP error or a sign-in check of
// the body's gate that fails, is answered 500 and its connection serves the next request, where it was closed bare.
TEST(ServerTest, UnforeseenFailuresAreAnswered500AndTheConnectionServesOn)
{
    Serving serving([](Server& server) {
        server.admitLargeBodies([](const Request& request) {
            if (request.field("user_key") == "locked")
                throw std::runtime_error("database is locked");
            return request.field("user_key") == "k";
        });
    });
    serving.router.add("/odd", [](const Request&) -> Reply { throw 7; });
    const std::string upload =
        "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nlocked\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\nabc\r\n--b--\r\n";
    const std::string next = "GET /size HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    for (const auto& request : {std::string("GET /odd HTTP/1.1\r\nHost: x\r\n\r\n"),
                                "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                                "Content-Length: " +
                                    std::to_string(upload.size()) + "\r\n\r\n" + upload}) {
        const auto replies = serving.exchange(request + next);
        EXPECT_TRUE(replies.starts_with("HTTP/1.1 500")) << request << replies;
        EXPECT_NE(replies.find("The request could not be carried out."), replies.npos) << replies;
        EXPECT_TRUE(replies.ends_with("\r\n\r\n0")) << "the next request is answered: " << replies;
    }
}

// Strangers whose connections close, or whose heads come, just as the server stops waiting for them end their own
// connections and nothing else: hundreds side by side, silent ones at the wait for a head and stalled bodies at the
// wait for the rest, and the server goes on answering.
TEST(ServerTest, ConnectionsThatEndAsTheirWaitRunsOutEndOnlyThemselves)
{
    Serving serving;
    using Clock = std::chrono::steady_clock;
    enum class Kind : std::uint8_t { Silent, LateHead, StalledBody };
    struct Stranger {
        int socket;
        Kind kind;
        Clock::time_point at;
    };
    std::mt19937 random(20);
    std::uniform_int_distribution<int> jitter(-4000, 4000);
    std::vector<Stranger> strangers;
    for (int index = 0; index < 1200; ++index) {
        const int socket = connectToLoopback(serving.server.port());
        ASSERT_GE(socket, 0);
        const auto kind = static_cast<Kind>(index % 3);
        if (kind == Kind::StalledBody) {
            const std::string head = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\na";
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        }
        const auto wait = kind == Kind::StalledBody ? std::chrono::seconds(15) : std::chrono::seconds(10);
        strangers.push_back({socket, kind, Clock::now() + wait + std::chrono::microseconds(jitter(random))});
    }
    std::ranges::sort(strangers, {}, &Stranger::at);
    const std::string late = "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    for (auto& stranger : strangers) {
        std::this_thread::sleep_until(stranger.at);
        if (stranger.kind == Kind::LateHead)
            ::send(stranger.socket, late.data(), late.size(), MSG_NOSIGNAL);
        else
            ::close(std::exchange(stranger.socket, -1));
    }
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto reply = client.Get("/size");
    EXPECT_TRUE(reply && reply->status == 200);
    for (const auto& stranger : strangers)
        if (stranger.socket >= 0)
            ::close(stranger.socket);
}

/// Whether the server ends the connection within that while: what it sends is read and dropped.
bool endsWithin(int client, int milliseconds)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{.fd = client, .events = POLLIN};
        if (::poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
            return false;
        if (::recv(client, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
            return true;
    }
}

// Connections that send nothing, part of a head and no more, or stay open after a request was answered fill the
// bound for connections, yet a request that comes is answered: the connection that has waited longest for a head makes
// room, never one whose request is being answered.
TEST(ServerTest, ConnectionsWaitingForAHeadMakeRoomForRequests)
{
    Serving serving([](Server& server) { server.limitConnections(4); });
    std::promise<void> release;
    std::atomic<int> holding = 0;
    serving.router.add("/hold", [&, released = release.get_future().share()](const Request&) {
        ++holding;
        released.wait();
        return Reply::bytes("done", "text/plain");
    });
    /// A call that the server holds until the end, whose connection is busy meanwhile.
    const auto held = [&] {
        const int client = connectToLoopback(serving.server.port());
        const std::string hold = "GET /hold HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
        EXPECT_EQ(::send(client, hold.data(), hold.size(), MSG_NOSIGNAL), std::ssize(hold));
        return client;
    };
    std::vector<int> busy{held()};
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         holding < 1 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // In the order they began to wait: one that sent part of a head, one that sent nothing (taken by the server in
    // the order they were opened), and one kept open once its request was answered.
    const int partial = connectToLoopback(serving.server.port());
    ASSERT_GE(partial, 0);
    const std::string part = "GET /size HTTP/1.1\r\n";
    ASSERT_EQ(::send(partial, part.data(), part.size(), MSG_NOSIGNAL), std::ssize(part));
    const int silent = connectToLoopback(serving.server.port());
    ASSERT_GE(silent, 0);
    const int kept = connectToLoopback(serving.server.port());
    ASSERT_GE(kept, 0);
    const std::string ask = "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(kept, ask.data(), ask.size(), MSG_NOSIGNAL), std::ssize(ask));
    std::string answered;
    char buffer[4096];
    for (pollfd readable{.fd = kept, .events = POLLIN};
         !answered.ends_with("\r\n\r\n0") && ::poll(&readable, 1, 10'000) == 1;) {
        const auto count = ::recv(kept, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        answered.append(buffer, static_cast<std::size_t>(count));
    }
    ASSERT_TRUE(answered.starts_with("HTTP/1.1 200")) << answered;
    // Each newcomer finds the bound full, and the connection that has waited longest for a head makes room for it,
    // while the younger ones and the busy ones stay. The first two newcomers stay busy; the last is answered.
    std::vector<int> waiting{partial, silent, kept};
    for (const int oldest : {partial, silent, kept}) {
        if (oldest == kept) {
            // The kept one begins to wait once the loop is done with its reply, which may be a moment after its
            // client read it: a newcomer before then finds no room.
            std::string answer;
            for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                 !answer.starts_with("HTTP/1.1 200") && std::chrono::steady_clock::now() < until;
                 std::this_thread::sleep_for(std::chrono::milliseconds(20)))
                answer = serving.exchange("GET /size HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
            EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 40);
        } else {
            busy.push_back(held());
        }
        EXPECT_TRUE(endsWithin(oldest, 5000)) << "the connection that has waited longest makes room";
        std::erase(waiting, oldest);
        for (const int other : waiting)
            EXPECT_FALSE(endsWithin(other, 0)) << "a younger one stays";
        for (const int other : busy)
            EXPECT_FALSE(endsWithin(other, 0)) << "a connection waiting for its reply is kept";
    }
    release.set_value();
    for (const int client : busy) {
        const auto done = Serving::readToEnd(client, 10);
        EXPECT_TRUE(done.starts_with("HTTP/1.1 200") && done.ends_with("done")) << done.substr(0, 40);
    }
    for (const int socket : {partial, silent, kept})
        ::close(socket);
}

// Once a flood of connections has ended, what the allocator kept of them goes back to the system, where the services
// stayed at the size of the flood's peak, and grew with each flood.
TEST(ServerTest, MemoryGoesBackOnceAFloodOfConnectionsHasEnded)
{
    std::atomic<int> givenBack = 0;
    Serving serving([&](Server& server) { server.giveMemoryBackWith([&] { ++givenBack; }); });
    std::vector<int> flood;
    for (int index = 0; index < 400; ++index) {
        flood.push_back(connectToLoopback(serving.server.port()));
        ASSERT_GE(flood.back(), 0);
    }
    for (const int socket : flood)
        ::close(socket);
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         givenBack == 0 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(givenBack, 1);
}

// Connections that spoke behind one that still waits leave the list of silent ones too, where each kept its
// connection's memory as long as the one in front waited: a stranger's silent connection in front, and a school's
// short calls behind it, held megabytes a second.
TEST(ServerTest, ASilentConnectionInFrontHoldsNoneOfThoseThatSpokeAfterIt)
{
    boost::asio::io_context loop;
    const Router router;
    Shared shared(router, {}, loop);
    const auto connection = [&] {
        return std::make_shared<LoopConnection>(shared, boost::asio::make_strand(loop),
                                                boost::asio::ip::tcp::socket(loop));
    };
    const auto front = connection();
    shared.noteSilent(front);
    for (int count = 0; count < 1000; ++count) {
        const auto spoke = connection();
        shared.noteSilent(spoke);
        EXPECT_TRUE(spoke->tookHead());
    }
    EXPECT_LE(shared.silent.size(), 100u);
}

// A refusal whose client reads nothing, its system's buffer full of what it was sent before, is given up as any reply
// that stalls is, where it held its connection and its count among the connections for good.
TEST(ServerTest, ARefusalThatItsClientNeverReadsIsGivenUp)
{
    boost::asio::io_context loop;
    const Router router;
    Shared shared(router, {}, loop);
    boost::asio::ip::tcp::acceptor acceptor(loop, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const int client = connectToLoopback(acceptor.local_endpoint().port(), 4096);
    ASSERT_GE(client, 0);
    auto socket = acceptor.accept();
    socket.set_option(boost::asio::socket_base::send_buffer_size(4096));
    socket.non_blocking(true);
    const std::string before(std::size_t{64} << 10, 'x');
    boost::system::error_code full;
    while (!full)
        (void)socket.write_some(boost::asio::buffer(before), full);
    ASSERT_EQ(full, boost::asio::error::would_block);
    ++shared.open;
    const auto start = std::chrono::steady_clock::now();
    shared.refuse(std::move(socket), "400 Bad Request");
    loop.run_for(std::chrono::seconds(40));
    EXPECT_EQ(shared.open, 0u) << "the refusal was given up";
    EXPECT_EQ(shared.underWay, 0u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    ::close(client);
}

/// A client that takes little of what it is sent: a connected socket with a small receive buffer, or -1.
int slowReader(int port)
{
    return connectToLoopback(port, 4096);
}

/// Once the waiting clients have had a second to fill what the server may hold for them, a board is answered well
/// before a thread that waited on one of them would give it up (15 s without a byte), however busy the machine.
void expectAnsweredAfterASecond(httplib::Client& client)
{
    std::this_thread::sleep_for(std::chrono::seconds(1));
    client.set_read_timeout(std::chrono::seconds(10));
    const auto start = std::chrono::steady_clock::now();
    const auto reply = client.Get("/size");
    EXPECT_TRUE(reply && reply->status == 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

int threadsOfThisProcess()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:"))
            return std::stoi(line.substr(8));
    return -1;
}

// Connections that wait, silent, with half a head or with half a body, or that do not read their replies, hold no
// thread: the server goes on answering.
TEST(ServerTest, WaitingConnectionsTakeNoThread)
{
    Serving serving;
    serving.router.add("/big", [](const Request&) { return Reply::bytes(std::string(1 << 20, 'x'), "text/plain"); });
    std::string unread;
    for (int request = 0; request < 40; ++request)
        unread += "GET /big HTTP/1.1\r\nHost: x\r\n\r\n";
    httplib::Client client("127.0.0.1", serving.server.port());
    ASSERT_TRUE(client.Get("/size"));
    const auto threads = threadsOfThisProcess();
    std::vector<int> waiting;
    for (int index = 0; index < 300; ++index) {
        const int socket = slowReader(serving.server.port());
        ASSERT_GE(socket, 0);
        const std::string sent = index % 4 == 1   ? "GET /size HTTP/1.1\r\nHost:"
                                 : index % 4 == 2 ? "POST /size HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\na=1"
                                 : index % 4 == 3 ? unread
                                                  : "";
        ::send(socket, sent.data(), sent.size(), MSG_NOSIGNAL);
        waiting.push_back(socket);
    }
    // Long enough for the replies to fill what the clients take.
    expectAnsweredAfterASecond(client);
    EXPECT_EQ(threadsOfThisProcess(), threads);
    for (const int socket : waiting)
        ::close(socket);
}

int descriptorsOfThisProcess()
{
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Readers of large replies, a file or a body that the reply keeps, who take them slowly or not at all, hold no thread:
// more of them than there are threads, and a board is still answered at once. A reader that goes mid-reply leaves no
// descriptor open, of its connection or of the file.
TEST(ServerTest, SlowReadersOfLargeRepliesTakeNoThread)
{
    Serving serving;
    const auto path = std::filesystem::temp_directory_path() / ("lesson-" + std::to_string(getpid()));
    const std::size_t size = std::size_t{16} << 20;
    std::string lesson(size, 'x');
    lesson.replace(size - 3, 3, "end");
    std::ofstream(path, std::ios::binary) << lesson;
    // A reply built for its request alone, such as an export: larger than what a connection holds for its client, and
    // with as many clients as there are threads.
    const std::size_t builtSize = std::size_t{6} << 20;
    serving.router.add("/lesson", [&](const Request&) { return Reply::file(path, "application/octet-stream"); });
    serving.router.add("/kept", [&](const Request&) {
        auto reply = Reply::bytes(lesson, "application/octet-stream");
        reply.keep = std::make_shared<int>(0);
        return reply;
    });
    serving.router.add("/built", [&](const Request&) {
        return Reply::bytes(lesson.substr(size - builtSize), "application/octet-stream");
    });
    const std::array<std::pair<const char*, std::size_t>, 3> replies{
        {{"/lesson", size}, {"/kept", size}, {"/built", builtSize}}};
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto descriptors = descriptorsOfThisProcess();
    ASSERT_TRUE(client.Get("/size"));
    // The server closes a connection once the client has sent what it was sending, after a moment.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         descriptorsOfThisProcess() > descriptors && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(descriptorsOfThisProcess(), descriptors);
    std::vector<int> readers;
    for (int index = 0; index < 96; ++index) {
        const int socket = slowReader(serving.server.port());
        ASSERT_GE(socket, 0);
        const std::string request =
            std::string("GET ") + replies.at(index % replies.size()).first + " HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        readers.push_back(socket);
    }
    expectAnsweredAfterASecond(client);

    // Read late, each reply is whole.
    for (std::size_t index = 0; index < replies.size(); ++index) {
        const auto [name, length] = replies.at(index);
        const int reader = readers.at(index);
        timeval patience{.tv_sec = 10};
        setsockopt(reader, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string received;
        char buffer[65536];
        while (received.find("\r\n\r\n") == received.npos || received.size() - received.find("\r\n\r\n") - 4 < length) {
            const auto count = ::recv(reader, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const auto body = received.find("\r\n\r\n") + 4;
        EXPECT_TRUE(received.starts_with("HTTP/1.1 200")) << name;
        EXPECT_EQ(received.size() - body, length) << name;
        EXPECT_TRUE(received.ends_with("end")) << name;
    }
    for (const int reader : readers)
        ::close(reader);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (descriptorsOfThisProcess() > descriptors && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(descriptorsOfThisProcess(), descriptors);
    std::filesystem::remove(path);
}

// Past the memory that the server holds for replies, more clients than threads that ask for large replies built in
// memory and do not read them still hold no thread: those replies wait on disk, in files that leave nothing behind.
TEST(ServerTest, LargeBuiltRepliesPastTheMemoryForRepliesTakeNoThread)
{
    Serving serving;
    const std::size_t size = std::size_t{8} << 20;
    serving.router.add("/built", [&](const Request&) {
        std::string bytes(size, 'x');
        bytes.replace(size - 3, 3, "end");
        return Reply::bytes(std::move(bytes), "application/octet-stream");
    });
    httplib::Client client("127.0.0.1", serving.server.port());
    std::vector<int> readers;
    for (int index = 0; index < 64; ++index) {
        const int socket = slowReader(serving.server.port());
        ASSERT_GE(socket, 0);
        const std::string request = "GET /built HTTP/1.1\r\nHost: x\r\n\r\n";
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        readers.push_back(socket);
    }
    expectAnsweredAfterASecond(client);
    EXPECT_EQ(serving.filesInSpool(), 0u);

    const int last = readers.back();
    timeval patience{.tv_sec = 10};
    setsockopt(last, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string received;
    char buffer[65536];
    while (received.find("\r\n\r\n") == received.npos || received.size() - received.find("\r\n\r\n") - 4 < size) {
        const auto count = ::recv(last, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    EXPECT_TRUE(received.starts_with("HTTP/1.1 200"));
    EXPECT_EQ(received.size() - received.find("\r\n\r\n") - 4, size);
    EXPECT_TRUE(received.ends_with("end"));
    for (const int reader : readers)
        ::close(reader);
}

/// Services behind a trusted proxy whose "/slow" takes 2 s to answer, and 40 calls to it from one school's address,
/// more than there are threads, sent a moment ago: the threads that the address may have are busy with them.
// A route that answers from memory at once is answered on the loop, while every thread is taken by calls that wait:
// requests for it sent one after another on one connection, a HEAD among them, are each answered, in order.
TEST(ServerTest, RoutesOfTheLoopAreAnsweredWhileEveryThreadIsTaken)
{
    Serving serving;
    std::promise<void> release;
    const auto released = release.get_future().share();
    std::atomic<int> holding = 0;
    serving.router.add("/hold", [&](const Request&) {
        ++holding;
        released.wait();
        return Reply::bytes("held", "text/plain");
    });
    serving.router.addOnLoop("/script", [](const Request& request) {
        return Reply::bytes("script " + request.field("n"), "text/javascript");
    });
    std::vector<int> callers;
    const std::string hold = "GET /hold HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    for (int index = 0; index < 40; ++index) {
        callers.push_back(connectToLoopback(serving.server.port()));
        EXPECT_EQ(::send(callers.back(), hold.data(), hold.size(), MSG_NOSIGNAL), std::ssize(hold));
    }
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         holding < 32 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(holding, 32);
    // Every thread stays taken until the end of the test: a reply that waited for one would be a refusal.
    const auto replies = serving.exchange("GET /script?n=1 HTTP/1.1\r\nHost: x\r\n\r\n"
                                          "HEAD /script?n=2 HTTP/1.1\r\nHost: x\r\n\r\n"
                                          "GET /script?n=3 HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const auto first = replies.find("\r\n\r\nscript 1HTTP/1.1 200");
    const auto second = replies.find("Content-Length: 8\r\n", first + 1);
    EXPECT_TRUE(replies.starts_with("HTTP/1.1 200") && first != replies.npos && second != replies.npos &&
                replies.ends_with("\r\n\r\nscript 3") && replies.find("script 2") == replies.npos)
        << replies;
    release.set_value();
    for (const int caller : callers)
        EXPECT_TRUE(Serving::readToEnd(caller, 10).ends_with("held"));
}

struct FortySlowCallsOfOneAddress {
    Serving serving{[](Server& server) { server.trustProxies(Sources({"127.0.0.1"})); }};
    std::vector<int> callers;
    std::atomic<int> answering = 0;
    std::atomic<int> answered = 0;

    FortySlowCallsOfOneAddress()
    {
        serving.router.add("/slow", [this](const Request&) {
            ++answering;
            std::this_thread::sleep_for(std::chrono::seconds(2));
            ++answered;
            return Reply::bytes("done", "text/plain");
        });
        const std::string request =
            "GET /slow HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 10.1.2.3\r\nConnection: close\r\n\r\n";
        for (int index = 0; index < 40; ++index) {
            const int socket = connectToLoopback(serving.server.port());
            EXPECT_GE(socket, 0);
            EXPECT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
            callers.push_back(socket);
        }
        // As many as the address may have threads for, however busy the machine, and a moment for the rest to queue.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
             answering < 24 && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
};

// Calls that take long to answer, more than there are threads, from one address leave threads for the others, and are
// all answered in their turn.
TEST(ServerTest, SlowCallsOfOneAddressLeaveThreadsForTheOthers)
{
    FortySlowCallsOfOneAddress school;
    Serving& serving = school.serving;
    const std::vector<int>& callers = school.callers;
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.9.9.9"}});
    EXPECT_TRUE(reply && reply->status == 200);
    EXPECT_EQ(school.answered, 0) << "a call from another address is answered before any of the school's slow ones";
    for (const int caller : callers) {
        const auto answer = Serving::readToEnd(caller, 10);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("done")) << answer.substr(0, 40);
    }
}

// Told to stop, the calls that wait for a thread of their address are told so, as those waiting for a turn are, rather
// than answered one after the other past the stop's bound; those being answered are answered.
TEST(ServerTest, CallsWaitingForAThreadOfTheirAddressAreToldOfTheStop)
{
    FortySlowCallsOfOneAddress school;
    Serving& serving = school.serving;
    const std::vector<int>& callers = school.callers;
    const auto start = std::chrono::steady_clock::now();
    serving.server.stop();
    std::size_t done = 0;
    std::size_t told = 0;
    for (const int caller : callers) {
        const auto answer = Serving::readToEnd(caller, 10);
        done += answer.starts_with("HTTP/1.1 200") && answer.ends_with("done") ? 1 : 0;
        told += answer.starts_with("HTTP/1.1 503") && answer.find("stopping") != answer.npos ? 1 : 0;
    }
    EXPECT_EQ(done, 24u);
    EXPECT_EQ(told, 16u);
    // The counts show that none waited for its turn, which would take 2 s more for each round; the stop's own 7 s
    // bound the whole, and this bounds it well below a system's patience, however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

/// Services behind a school's proxy that give its one address four turns and serve a 16 MiB file, and the call for it
/// from behind that address.
struct SchoolAndAFile {
    static constexpr std::size_t SIZE = std::size_t{16} << 20;
    static constexpr std::string_view REQUEST = "GET /file HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 10.1.2.3\r\n\r\n";
    explicit SchoolAndAFile(const std::string& name)
        : path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid())))
    {
        std::ofstream(path) << std::string(SIZE, 'x');
        serving.router.add("/file", [this](const Request&) { return Reply::file(path, "text/plain"); });
    }
    SchoolAndAFile(const SchoolAndAFile&) = delete;
    SchoolAndAFile& operator=(const SchoolAndAFile&) = delete;
    ~SchoolAndAFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
    Serving serving{[](Server& server) {
        server.trustProxies(Sources({"127.0.0.1"}));
        server.limitRequestsPerSource(4);
    }};
};

// Clients behind the school's one address that ask for a file and do not read it hold that address's turns only until
// they run out: then the one that has gone longest without taking a byte yields its turn, so the others there are
// still answered.
TEST(ServerTest, ClientsThatDoNotReadTheirRepliesShutOutNoOneBehindTheirAddress)
{
    SchoolAndAFile school("unread");
    Serving& serving = school.serving;
    std::vector<int> readers;
    for (int index = 0; index < 4; ++index) {
        const int socket = connectToLoopback(serving.server.port());
        ASSERT_GE(socket, 0);
        const int small = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const std::string request(SchoolAndAFile::REQUEST);
        ASSERT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        readers.push_back(socket);
    }
    // Each has its reply on the way, and so holds a turn.
    for (const int reader : readers) {
        pollfd answered{.fd = reader, .events = POLLIN};
        ASSERT_EQ(::poll(&answered, 1, 30'000), 1);
    }
    httplib::Client client("127.0.0.1", serving.server.port());
    int status = -1;
    // Well within the time after which the server gives up a client that takes nothing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status != 200 && std::chrono::steady_clock::now() < deadline) {
        const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.1.2.3"}});
        status = reply ? reply->status : -1;
        if (status != 200)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(status, 200) << "a call from behind the address of four clients that do not read";
    for (const int reader : readers)
        ::close(reader);
}

/// Whether as many clients have had the first bytes of their replies, which they are sent while they hold a turn,
/// before a minute has passed.
bool eachIsAnswered(const std::atomic<int>& answered, int clients)
{
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60); answered < clients;) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Behind one address, a class that downloads lessons steadily, however slowly its line is, keeps them when one more
// call comes than the address has turns: the call waits for a turn, and is refused only once none came, while no
// download is cut.
TEST(ServerTest, SteadyReadersKeepTheirRepliesWhenTheirAddressRunsOutOfTurns)
{
    SchoolAndAFile school("steady");
    Serving& serving = school.serving;
    const std::size_t size = SchoolAndAFile::SIZE;
    std::atomic<bool> called = false;
    std::atomic<int> answered = 0;
    std::vector<std::future<std::size_t>> readers;
    readers.reserve(4);
    for (int index = 0; index < 4; ++index)
        readers.push_back(std::async(std::launch::async, [&] {
            const int socket = connectToLoopback(serving.server.port(), 4096);
            const std::string request(SchoolAndAFile::REQUEST);
            std::size_t taken = 0;
            if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request))
                return taken;
            // Some 800 KB a second until the call is answered, then as fast as it comes.
            std::array<char, 8192> buffer{};
            while (taken < size) {
                const auto count = ::recv(socket, buffer.data(), buffer.size(), 0);
                if (count <= 0)
                    break;
                if (taken == 0)
                    ++answered;
                taken += static_cast<std::size_t>(count);
                if (!called)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ::close(socket);
            return taken;
        }));
    if (!eachIsAnswered(answered, 4)) {
        called = true;
        FAIL() << "the downloads never took the address's turns";
    }
    httplib::Client client("127.0.0.1", serving.server.port());
    client.set_read_timeout(std::chrono::seconds(30));
    const auto started = std::chrono::steady_clock::now();
    const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.1.2.3"}});
    const auto waited = std::chrono::steady_clock::now() - started;
    called = true;
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 503) << "no turn came free, so the call got the busy answer";
    EXPECT_GE(waited, std::chrono::seconds(2)) << "it waited for a turn first";
    for (auto& reader : readers)
        EXPECT_GT(reader.get(), size) << "every download came whole, head and all";
}

// Behind one address, a class on a poor line whose downloads, some 10 KB a second each, hold all of the address's
// turns, keeps them when the teacher calls: her calls take the turns of the slowest, whose downloads go on without
// one, where they were cut.
TEST(ServerTest, SlowHonestDownloadsGoOnWhenTheirAddressRunsOutOfTurns)
{
    SchoolAndAFile school("poor-line");
    Serving& serving = school.serving;
    std::atomic<bool> called = false;
    std::atomic<int> answered = 0;
    std::vector<std::future<std::size_t>> readers;
    readers.reserve(4);
    for (int index = 0; index < 4; ++index)
        readers.push_back(std::async(std::launch::async, [&] {
            const int socket = connectToLoopback(serving.server.port(), 4096);
            const std::string request(SchoolAndAFile::REQUEST);
            std::size_t taken = 0;
            if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request))
                return taken;
            timeval patience{.tv_sec = 20};
            setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            std::array<char, 65536> buffer{};
            while (taken < SchoolAndAFile::SIZE) {
                const auto count = ::recv(socket, buffer.data(), called ? buffer.size() : 1024, 0);
                if (count <= 0)
                    break;
                if (taken == 0)
                    ++answered;
                taken += static_cast<std::size_t>(count);
                if (!called)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            ::close(socket);
            return taken;
        }));
    if (!eachIsAnswered(answered, 4)) {
        called = true;
        FAIL() << "the downloads never took the address's turns";
    }
    std::vector<std::future<int>> calls;
    calls.reserve(2);
    for (int index = 0; index < 2; ++index)
        calls.push_back(std::async(std::launch::async, [&] {
            httplib::Client client("127.0.0.1", serving.server.port());
            client.set_read_timeout(std::chrono::seconds(30));
            const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.1.2.3"}});
            return reply ? reply->status : -1;
        }));
    for (auto& call : calls)
        EXPECT_EQ(call.get(), 200) << "the teacher's call is answered";
    // A moment for a download that was cut to show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    called = true;
    for (auto& reader : readers)
        EXPECT_GT(reader.get(), SchoolAndAFile::SIZE) << "every download came whole, head and all";
}

// Clients behind one address that ask for a file and do not read it hold its turns and as many replies again at most:
// a call past them ends the reply of the one that has gone longest without taking a byte, and only that one.
TEST(ServerTest, ClientsThatDoNotReadHoldNoMoreThanTwiceTheirAddresssTurns)
{
    SchoolAndAFile school("unread-bound");
    Serving& serving = school.serving;
    const auto ask = [&] {
        const int socket = slowReader(serving.server.port());
        const std::string request(SchoolAndAFile::REQUEST);
        EXPECT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        pollfd answered{.fd = socket, .events = POLLIN};
        EXPECT_EQ(::poll(&answered, 1, 10'000), 1);
        return socket;
    };
    std::vector<int> readers;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < 4; ++index)
            readers.push_back(ask());
        // Long enough for their replies to count as stalled.
        std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    }
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.1.2.3"}});
    EXPECT_TRUE(reply && reply->status == 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A reply that ended comes to its end once read; the others go on.
    std::vector<bool> ended;
    for (const int reader : readers) {
        std::array<char, 65536> buffer{};
        std::size_t taken = 0;
        ssize_t count = 0;
        for (pollfd readable{.fd = reader, .events = POLLIN}; taken < (std::size_t{4} << 20);) {
            if (::poll(&readable, 1, 1000) != 1)
                break;
            count = ::recv(reader, buffer.data(), buffer.size(), 0);
            if (count <= 0)
                break;
            taken += static_cast<std::size_t>(count);
        }
        ended.push_back(count == 0);
        ::close(reader);
    }
    EXPECT_EQ(std::ranges::count(ended, true), 1);
    EXPECT_EQ(std::count(ended.begin(), ended.begin() + 4, true), 1) << "one of those that went without a turn ends";
}

// Clients behind the school's address that read their replies a trickle at a time through a tiny window, so that
// their systems take a little every second, hold its turns no longer than those that do not read: a call from there
// waits for a turn and is answered.
TEST(ServerTest, ClientsThatReadATrickleShutOutNoOneBehindTheirAddress)
{
    SchoolAndAFile school("trickle");
    Serving& serving = school.serving;
    std::atomic<bool> done = false;
    std::vector<std::thread> readers;
    readers.reserve(4);
    std::atomic<int> answered = 0;
    for (int index = 0; index < 4; ++index)
        readers.emplace_back([&] {
            const int socket = connectToLoopback(serving.server.port(), 4096);
            const std::string request(SchoolAndAFile::REQUEST);
            if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
                // Some 4 KB a second.
                std::array<char, 1024> buffer{};
                for (bool first = true; !done; first = false) {
                    pollfd readable{.fd = socket, .events = POLLIN};
                    if (::poll(&readable, 1, 100) == 1 && ::recv(socket, buffer.data(), buffer.size(), 0) <= 0)
                        break;
                    if (first)
                        ++answered;
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                }
            }
            ::close(socket);
        });
    EXPECT_TRUE(eachIsAnswered(answered, 4)) << "the downloads take the address's turns";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    httplib::Client client("127.0.0.1", serving.server.port());
    const auto reply = client.Get("/size", {{"X-Forwarded-For", "10.1.2.3"}});
    done = true;
    for (auto& reader : readers)
        reader.join();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << "a call from behind the address of four clients that read a trickle";
}

/// Reads what the server sends on the connection until it ends, some 6 MB a second, then closes it.
std::string readSteadily(int client)
{
    timeval patience{.tv_sec = 20};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string received;
    std::array<char, 65536> buffer{};
    for (ssize_t count; (count = ::recv(client, buffer.data(), buffer.size(), 0)) > 0;) {
        received.append(buffer.data(), static_cast<std::size_t>(count));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(client);
    return received;
}

// Told to stop as the computer shuts down, the services finish for a few seconds what is under way: a download comes
// whole, a form whose body was still on its way is answered, and a call that waits for a turn, that comes on a
// connection kept open (also one whose answer was under way at the stop) or right behind a call being answered, is
// told that the services stop, where the download was cut and the calls closed unanswered.
// Then they end, however a client reads.
TEST(ServerTest, WhatIsUnderWayWhenTheServicesStopEndsWithAnAnswer)
{
    SchoolAndAFile school("stopping");
    Serving& serving = school.serving;
    // A slow call is answered once the stop has come and the calls behind it were sent.
    std::atomic<int> slowBegun = 0;
    std::atomic<bool> slowMayEnd = false;
    serving.router.add("/slow", [&slowBegun, &slowMayEnd](const Request&) {
        ++slowBegun;
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
             !slowMayEnd && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Reply::bytes("slow", "text/plain");
    });
    const int port = serving.server.port();
    auto download = std::async(std::launch::async, [port] {
        const int socket = connectToLoopback(port, 65536);
        const std::string request(SchoolAndAFile::REQUEST);
        ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        return readSteadily(socket);
    });
    const int form = connectToLoopback(port);
    const std::string body(100'000, 'a');
    const auto post = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 1000);
    ASSERT_EQ(::send(form, post.data(), post.size(), MSG_NOSIGNAL), std::ssize(post));
    const int kept = connectToLoopback(port);
    const std::string again = "GET /size HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(kept, again.data(), again.size(), MSG_NOSIGNAL), std::ssize(again));
    std::string first;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0;
         !first.ends_with("\r\n\r\n0") && (count = ::recv(kept, buffer.data(), buffer.size(), 0)) > 0;)
        first.append(buffer.data(), static_cast<std::size_t>(count));
    ASSERT_TRUE(first.starts_with("HTTP/1.1 200")) << first;
    const int pipelined = connectToLoopback(port);
    const std::string twice = "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n" + again;
    ASSERT_EQ(::send(pipelined, twice.data(), twice.size(), MSG_NOSIGNAL), std::ssize(twice));
    const int answering = connectToLoopback(port);
    const std::string slow = "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n";
    ASSERT_EQ(::send(answering, slow.data(), slow.size(), MSG_NOSIGNAL), std::ssize(slow));
    // The first of the two, and the call alone on its connection, are being answered when the stop comes.
    for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60); slowBegun < 2;) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first call was never taken";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    // The address's other turns are held by clients that read nothing, so that a further call waits; they are taken
    // right before the stop, as a reply whose client takes nothing of it gives up its turn after a while.
    std::vector<int> holders;
    for (int index = 0; index < 3; ++index) {
        holders.push_back(slowReader(port));
        const std::string request(SchoolAndAFile::REQUEST);
        ASSERT_EQ(::send(holders.back(), request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
        pollfd answered{.fd = holders.back(), .events = POLLIN};
        ASSERT_EQ(::poll(&answered, 1, 10'000), 1);
    }
    const int waiting = connectToLoopback(port);
    const std::string call = "GET /size HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 10.1.2.3\r\n\r\n";
    ASSERT_EQ(::send(waiting, call.data(), call.size(), MSG_NOSIGNAL), std::ssize(call));
    // A moment for it to join the queue, well within the time a holder takes to count as stalled; read only at the
    // stop, it is told the same.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto stopped = std::chrono::steady_clock::now();
    serving.server.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(::send(form, body.data() + 1000, body.size() - 1000, MSG_NOSIGNAL), std::ssize(body) - 1000);
    ASSERT_EQ(::send(kept, again.data(), again.size(), MSG_NOSIGNAL), std::ssize(again));
    slowMayEnd = true;
    const auto refused = Serving::readToEnd(kept, 10);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 503")) << refused;
    EXPECT_NE(refused.find("The services are stopping."), refused.npos) << refused;
    std::string slowAnswer;
    for (ssize_t count = 0;
         !slowAnswer.ends_with("\r\n\r\nslow") && (count = ::recv(answering, buffer.data(), buffer.size(), 0)) > 0;)
        slowAnswer.append(buffer.data(), static_cast<std::size_t>(count));
    EXPECT_TRUE(slowAnswer.starts_with("HTTP/1.1 200")) << slowAnswer;
    ASSERT_EQ(::send(answering, again.data(), again.size(), MSG_NOSIGNAL), std::ssize(again));
    const auto afterIt = Serving::readToEnd(answering, 10);
    EXPECT_TRUE(afterIt.starts_with("HTTP/1.1 503")) << "the call after an answer under way at the stop: " << afterIt;
    EXPECT_NE(afterIt.find("The services are stopping."), afterIt.npos) << afterIt;
    const auto behind = Serving::readToEnd(pipelined, 10);
    EXPECT_TRUE(behind.starts_with("HTTP/1.1 200")) << behind;
    EXPECT_NE(behind.find("HTTP/1.1 503"), behind.npos) << "the call right behind it is told: " << behind;
    EXPECT_NE(behind.find("The services are stopping."), behind.npos) << behind;
    const auto told = Serving::readToEnd(waiting, 10);
    EXPECT_TRUE(told.starts_with("HTTP/1.1 503")) << told;
    EXPECT_NE(told.find("The services are stopping. Try again in a moment."), told.npos) << told;
    const auto answered = Serving::readToEnd(form, 10);
    EXPECT_TRUE(answered.starts_with("HTTP/1.1 200")) << answered;
    EXPECT_TRUE(answered.ends_with("\r\n\r\n100000")) << answered;
    const auto received = download.get();
    EXPECT_TRUE(received.starts_with("HTTP/1.1 200"));
    EXPECT_EQ(received.size() - received.find("\r\n\r\n") - 4, SchoolAndAFile::SIZE) << "the download came whole";
    serving.thread.join();
    // Its own deadlines end it within 7 s; this is well before a system's patience runs out, however busy the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(30))
        << "clients that read nothing hold the end for a few seconds at most";
    for (const int holder : holders)
        ::close(holder);
}

// A link whose upgrade is being handed over as the server is told to stop is one of those that the stop ends: the
// server's goodbye to its links never runs while a link is being taken, so none is left behind it untold.
TEST(ServerTest, ALinkTakenAsTheStopBeginsIsToldGoodbye)
{
    Router router;
    std::mutex mutex;
    std::condition_variable changed;
    bool goodbyeSaid = false;
    bool goodbyeDuringHandover = false;
    std::vector<std::pair<int, std::function<void()>>> links;
    Server* self = nullptr;
    Server server(router, [&](const Upgrade& request, boost::asio::io_context&, std::function<void()> ended) {
        self->stop();
        std::unique_lock lock(mutex);
        goodbyeDuringHandover = changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return goodbyeSaid; });
        links.emplace_back(request.socket, std::move(ended));
        return true;
    });
    self = &server;
    server.whenStopping([&] {
        const std::lock_guard lock(mutex);
        goodbyeSaid = true;
        for (auto& [socket, ended] : std::exchange(links, {})) {
            ::send(socket, "goodbye", 7, MSG_NOSIGNAL);
            ::close(socket);
            ended();
        }
        changed.notify_all();
    });
    ASSERT_TRUE(server.bind("127.0.0.1", 0));
    std::thread running([&] { server.run(); });
    const int client = connectToLoopback(server.port());
    const std::string head = "GET / HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n";
    ASSERT_EQ(::send(client, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
    EXPECT_EQ(Serving::readToEnd(client, 3), "goodbye");
    running.join();
    EXPECT_FALSE(goodbyeDuringHandover);
    for (const auto& [socket, ended] : links)
        ::close(socket);
}

// Clients that send their bodies slowly hold no turn of their source while the loop reads them, so the others
// behind the same address (a school's pupils behind its router) are still answered; and teachers' uploads sent slowly,
// however many, wait on disk without a thread, so every other call and another teacher's save find one.
TEST(ServerTest, SlowBodiesShutOutNeitherTheirSourceNorTheOthers)
{
    Serving serving([](Server& server) {
        server.trustProxies(Sources({"127.0.0.1"}));
        server.limitRequestsPerSource(8);
    });
    std::vector<int> stalled;
    for (int index = 0; index < 20; ++index) {
        const int socket = connectToLoopback(serving.server.port());
        ASSERT_GE(socket, 0);
        const std::string head =
            "POST /size HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 10.1.2.3\r\nContent-Length: 1000\r\n\r\na";
        ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        stalled.push_back(socket);
    }
    const std::string fields = "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
                               "--b\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n";
    const std::string file = "\r\n--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n";
    for (int index = 0; index < 40; ++index) {
        const int socket = connectToLoopback(serving.server.port());
        ASSERT_GE(socket, 0);
        std::string upload = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                             "Content-Length: 100000000\r\n\r\n";
        upload.append(fields).append(std::to_string(index % 10)).append(file).append(std::size_t{5} << 20, 'a');
        ::send(socket, upload.data(), upload.size(), MSG_NOSIGNAL);
        stalled.push_back(socket);
    }
    EXPECT_TRUE(serving.spoolComesToHold(40)) << "each upload waits in a file of its own";
    // A byte more on each slow body, however long a busy machine took over the uploads, keeps them all on their way
    // for the calls below: bodies that held their source's turns would have them answered that the services are busy,
    // and uploads that held threads would have them wait until the uploads are given up.
    for (std::size_t index = 0; index < 20; ++index)
        ASSERT_EQ(::send(stalled[index], "a", 1, MSG_NOSIGNAL), 1);
    httplib::Client client("127.0.0.1", serving.server.port());
    client.set_read_timeout(std::chrono::seconds(60));
    for (const std::string source : {"10.1.2.3", "10.9.9.9"}) {
        const auto reply = client.Get("/size", {{"X-Forwarded-For", source}});
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << source;
    }
    EXPECT_EQ(serving.filesInSpool(), 40U) << "the calls were answered while every upload still waited";
    for (std::size_t index = 0; index < 20; ++index) {
        pollfd ended{.fd = stalled[index], .events = POLLIN};
        EXPECT_EQ(::poll(&ended, 1, 0), 0) << "the calls were answered while every slow body was still read";
    }
    const auto another =
        client.Post("/size", httplib::MultipartFormDataItems{{"user_key", "k", "", ""},
                                                             {"user_id", "1", "", ""},
                                                             {"file", std::string(6 << 20, 'a'), "f", ""}});
    ASSERT_TRUE(another);
    EXPECT_EQ(another->status, 200) << "a teacher's save while forty slow uploads of ten teachers wait";
    for (const int socket : stalled)
        ::close(socket);
}

// What the loop read of a body that ends short counts no longer for its source, nor for the memory of all bodies,
// however it ends: its client gone, its framing broken, or refused past what a plain call may hold. Each way, more
// than a source may hold at once goes by, and the source's next call is answered.
TEST(ServerTest, BodiesThatEndShortGiveBackWhatTheyHeld)
{
    Serving serving([](Server& server) { server.trustProxies(Sources({"127.0.0.1"})); });
    const std::string from = "Host: x\r\nX-Forwarded-For: 10.1.2.3\r\n";
    const std::size_t plain = std::size_t{4} << 20;
    const struct {
        std::string name;
        std::string bytes;
        std::string answer;
    } endings[] = {
        {"gone",
         "POST /size HTTP/1.1\r\n" + from + "Content-Length: " + std::to_string(plain) + "\r\n\r\n" +
             std::string(plain - 1, 'a'),
         ""},
        {"broken",
         "POST /size HTTP/1.1\r\n" + from + "Transfer-Encoding: chunked\r\n\r\n3fffff\r\n" +
             std::string(0x3fffff, 'a') + "\r\nzz\r\n",
         "HTTP/1.1 400"},
        {"refused",
         "POST /size HTTP/1.1\r\n" + from +
             "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 5000000\r\n\r\n" +
             std::string(plain + (std::size_t{32} << 10), 'a'),
         "HTTP/1.1 403"},
    };
    for (const auto& [name, bytes, answer] : endings) {
        // Past 256 MiB for the source.
        for (int index = 0; index < 66; ++index) {
            const int client = connectToLoopback(serving.server.port());
            ASSERT_GE(client, 0);
            ASSERT_EQ(::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes)) << name;
            ::shutdown(client, SHUT_WR);
            const auto told = Serving::readToEnd(client, 10);
            ASSERT_TRUE(answer.empty() ? told.empty() : told.starts_with(answer)) << name << ": " << told;
        }
        httplib::Client client("127.0.0.1", serving.server.port());
        int status = 0;
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             status != 200 && std::chrono::steady_clock::now() < until;
             std::this_thread::sleep_for(std::chrono::milliseconds(50)))
            if (const auto reply = client.Post("/size", {{"X-Forwarded-For", "10.1.2.3"}}, "abc", "text/plain"))
                status = reply->status;
        EXPECT_EQ(status, 200) << name;
    }
}

// Bodies whose bytes the loop cannot hold in memory whole wait on the loop all the same, holding no thread while they
// stall: a body in chunks so small that their framing passes what a plain call may hold, and a teacher's upload whose
// fields before its file are too long to judge it early. More of them than there are threads leave a call answered at
// once, and each is answered rightly once its client sends the rest.
TEST(ServerTest, BodiesTooLargeForMemoryTakeNoThreadWhileTheyStall)
{
    Serving serving;
    // Each chunk's size line carries a long extension, so that a few thousand chunks pass what memory may hold: the
    // parser has little to do and every stalled body stays well within the wait for its next bytes, however busy
    // the machine.
    std::string tinyChunks;
    constexpr std::size_t chunks = 1'500;
    const auto sizeLine = "1;" + std::string(3'000, 'e') + "\r\n";
    for (std::size_t chunk = 0; chunk < chunks; ++chunk)
        tinyChunks += sizeLine + "a\r\n";
    ASSERT_GT(tinyChunks.size(), maxPlainBody + (std::size_t{64} << 10))
        << "the framing alone passes what a plain call may hold";
    const std::string file(std::size_t{6} << 20, 'a');
    const auto longFields = [&](int teacher) {
        return "--b\r\nContent-Disposition: form-data; name=\"user_key\"\r\n\r\nk\r\n"
               "--b\r\nContent-Disposition: form-data; name=\"user_id\"\r\n\r\n" +
               std::to_string(teacher) + "\r\n--b\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\n" +
               std::string(70'000, 'n') +
               "\r\n--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n" + file +
               "\r\n--b--\r\n";
    };
    struct Stalled {
        int socket;
        std::string rest;
        std::string answer;
    };
    std::vector<Stalled> stalled;
    for (int index = 0; index < 34; ++index) {
        const int socket = connectToLoopback(serving.server.port());
        ASSERT_GE(socket, 0);
        std::string request;
        std::size_t sent = 0;
        std::string answer;
        if (index < 24) {
            request = "POST /size HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                      tinyChunks + "0\r\n\r\n";
            sent = request.size() - 5;
            answer = std::to_string(chunks);
        } else {
            const auto body = longFields(index);
            request = "POST /size HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                      "Connection: close\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\n\r\n" + body;
            sent = std::size_t{5} << 20;
            answer = std::to_string(file.size());
        }
        ASSERT_EQ(::send(socket, request.data(), sent, MSG_NOSIGNAL), std::ssize(request.substr(0, sent)));
        stalled.push_back({socket, request.substr(sent), answer});
    }
    EXPECT_TRUE(serving.spoolComesToHold(10)) << "the teachers' uploads wait on disk";
    httplib::Client client("127.0.0.1", serving.server.port());
    client.set_read_timeout(std::chrono::seconds(5));
    const auto reply = client.Get("/size");
    ASSERT_TRUE(reply) << "a call waited behind bodies that held the threads";
    EXPECT_EQ(reply->status, 200);
    for (auto& [socket, rest, answer] : stalled) {
        pollfd ended{.fd = socket, .events = POLLIN};
        EXPECT_EQ(::poll(&ended, 1, 0), 0) << "a stalled body was answered before it came whole";
        ASSERT_EQ(::send(socket, rest.data(), rest.size(), MSG_NOSIGNAL), std::ssize(rest));
    }
    for (auto& [socket, rest, answer] : stalled) {
        const auto replies = Serving::readToEnd(socket, 30);
        EXPECT_TRUE(replies.starts_with("HTTP/1.1 200") && replies.ends_with("\r\n\r\n" + answer)) << replies;
    }
    EXPECT_EQ(serving.filesInSpool(), 0U);
}
} // namespace
