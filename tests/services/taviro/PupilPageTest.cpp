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

TEST_F(PupilPageTest, ThePageComesInTheLanguageAskedFor)
{
    for (const auto* locale : {"da_DK", "de_DE", "en_GB", "nb_NO", "nl_NL", "sv_SE"}) {
        const auto page = get(std::string("/") + locale + "/taviro");
        ASSERT_EQ(page.status, 200) << locale;
        EXPECT_NE(page.body.find("<html lang=\"" + std::string(locale).substr(0, 2) + "\""), page.body.npos);
        const auto start = page.body.find("application/json\">") + 18;
        const auto texts = Json::parse(page.body.substr(start, page.body.find("</script>", start) - start));
        EXPECT_FALSE(texts.at("join").get<std::string>().empty()) << locale;
    }
    EXPECT_EQ(get("/taviro/page.js").type, "text/javascript; charset=utf-8");
    EXPECT_EQ(get("/taviro/page.css").status, 200);
}

} // namespace
