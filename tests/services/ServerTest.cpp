#include "services/http/Server.h"
#include "services/http/Router.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

using namespace vistrel::services;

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

} // namespace
