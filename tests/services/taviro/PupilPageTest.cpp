#include "services/support/ServicesFixture.h"

using namespace vistrel::test;

namespace {

class PupilPageTest : public ServicesFixture {};

TEST_F(PupilPageTest, BoardsAreToldToReachTheBrokerWhereTheyReachedTheServices)
{
    const auto login = signIn();
    const auto taviro = serverConfiguration(login).at("TAVIRO");
    EXPECT_EQ(taviro.at("SERVER"), "127.0.0.1");
    EXPECT_EQ(taviro.at("PORTS"),
              Json::parse(R"([{"PORT": )" + std::to_string(services.port()) + R"(, "SECURE": false}])"));
    EXPECT_EQ(taviro.at("PAGES").size(), 3u) << "the wizard's pages stay";

    services.stop();
    ASSERT_TRUE(services.start(importData().dump(), {"--taviro-address", "wss://classroom.school.test:8443"}));
    const auto behindProxy = serverConfiguration(signIn()).at("TAVIRO");
    EXPECT_EQ(behindProxy.at("SERVER"), "classroom.school.test");
    EXPECT_EQ(behindProxy.at("PORTS"), Json::parse(R"([{"PORT": 8443, "SECURE": true}])"));
}

} // namespace
