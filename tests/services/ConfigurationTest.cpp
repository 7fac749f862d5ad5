/*
 * Starts the services with and without a configured public address and checks the addresses that
 * their replies hand to a board. The fixture signs in and sends the requests; a walk over each
 * reply's JSON gathers the addresses in it, so that they can be judged together without naming the
 * fields they stand in. Tests that need other start options stop the running services first.
 */
#include "services/support/ServicesFixture.h"

namespace vistrel::test {
namespace {

class ConfigurationTest : public ServicesFixture {
protected:
    /// Every text of the value that is an address of some server.
    static void collectAddresses(const Json& value, std::vector<std::string>& found)
    {
        if (value.is_string()) {
            const auto text = value.get<std::string>();
            for (const char* scheme : {"http://", "https://", "ws://", "wss://"})
                if (text.starts_with(scheme))
                    found.push_back(text);
        }
        // Iterating a JSON object gives its values, so an address is found at any depth; an
        // object's keys are not looked at.
        if (value.is_structured())
            for (const auto& each : value)
                collectAddresses(each, found);
    }
};

TEST_F(ConfigurationTest, BehindTheSchoolsProxyEveryAddressHandedOutStartsWithThePublicOne)
{
    services.stop();
    ASSERT_TRUE(services.start(importData().dump(), {"--public-address", "https://school.example:8443/"}));
    const auto login = signIn();
    const std::string query = "?device=desktop&version=8.1&locale=en_GB&targetgroup=EDUP" + login.query();
    const Json replies[] = {
        get(services.prefix() + "8.1?os=Linux&ts=1").json(),
        get("/en_gb/vistrel/language?version=8.1&device=desktop").json(),
        post("/en_gb/user/login", {{"username", "ann@school.test"}, {"password", "ann-secret"}}).json(),
        get("/vistrel/config" + query).json(),
        get("/vistrel/data" + query).json(),
    };
    std::vector<std::string> addresses;
    for (const Json& reply : replies) {
        ASSERT_EQ(reply.at("success"), true) << reply.dump();
        collectAddresses(reply, addresses);
    }
    // The loop below would pass on an empty list, so this bound proves that there was something to
    // judge: at least eleven addresses over the five replies together.
    EXPECT_GT(addresses.size(), 10u);
    for (const auto& address : addresses)
        EXPECT_TRUE(address.starts_with("https://school.example:8443/")) << address;
    // The classroom is reached through the same proxy.
    const Json taviro = get("/vistrel/config" + query).json().at("result").at("TAVIRO");
    // The classroom gets the public address in parts: the host alone, the port as a number, and
    // https as SECURE.
    EXPECT_EQ(taviro.at("SERVER"), "school.example");
    EXPECT_EQ(taviro.at("PORTS"), Json::parse(R"([{"PORT": 8443, "SECURE": true}])"));
}

TEST_F(ConfigurationTest, APublicAddressIsAnOriginOverHttpOrHttps)
{
    services.stop();
    // In turn: another scheme, a path after the origin, and no host. A closing slash alone is
    // accepted, as the test above shows.
    for (const char* wrong : {"ftp://school.example/", "https://school.example:8443/vistrel", "https://"})
        EXPECT_FALSE(services.start(importData().dump(), {"--public-address", wrong})) << wrong;
}

TEST_F(ConfigurationTest, TheBoardAsksTheServicesForThePlugInModulesThatTheSchoolOffers)
{
    const Json startUp = get(services.prefix() + "8.1?os=Linux&ts=1").json().at("result");
    EXPECT_EQ(startUp.at("pluginLocation"), services.origin() + "/plugins/");

    // As the board asks: the configured query, then its own.
    const auto known = get("/plugins/archives/flickr_plugin?time=06062014?nf=1234");
    // Only the first question mark starts the query. The second belongs to the value of time, and
    // the module must be found all the same.
    EXPECT_EQ(known.status, 200);
    EXPECT_EQ(known.json().value("pluginID", ""), "flickr_plugin") << known.body;
    // The last two name the installed tool catalogue, which lies beside the modules' folder.
    for (const char* wrong :
         {"/plugins/archives/no_such_plugin", "/plugins/archives", "/plugins/", "/plugins/archives/flickr_plugin/x",
          "/plugins/archives/flickr_plugin.json", "/plugins/..%2Ftools/catalogue.json",
          "/plugins/archives/..%2F..%2Ftools%2Fcatalogue.json"})
        EXPECT_EQ(get(wrong).status, 404) << wrong;
}

} // namespace
} // namespace vistrel::test
