/*
 * Runs the services through the fixture and checks over HTTP what a board is told about the broker
 * and what a pupil's browser is sent. The first test reads the configuration after a sign-in,
 * restarts the services with an outside address and reads it again. The other two fetch the page
 * and compare it with its languages, and with the scripts and styles that are also served by name.
 */
#include "services/support/ServicesFixture.h"

#include <httplib.h>

using namespace vistrel::test;

namespace {

class PupilPageTest : public ServicesFixture {};

TEST_F(PupilPageTest, BoardsAreToldToReachTheBrokerWhereTheyReachedTheServices)
{
    const auto login = signIn();
    const auto taviro = serverConfiguration(login).at("TAVIRO");
    EXPECT_EQ(taviro.at("SERVER"), "127.0.0.1");
    // Compared as parsed JSON, so that spacing and key order do not matter.
    EXPECT_EQ(taviro.at("PORTS"),
              Json::parse(R"([{"PORT": )" + std::to_string(services.port()) + R"(, "SECURE": false}])"));
    EXPECT_EQ(taviro.at("PAGES").size(), 3u) << "the wizard's pages stay";

    services.stop();
    // The one address is taken apart: wss gives SECURE true, 8443 the port, and the host stands
    // alone without scheme or port.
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
        // 18 is the length of the text searched for, so start is the first character of the JSON
        // after the opening tag.
        const auto start = page.body.find("application/json\">") + 18;
        const auto texts = Json::parse(page.body.substr(start, page.body.find("</script>", start) - start));
        EXPECT_FALSE(texts.at("join").get<std::string>().empty()) << locale;
    }
    EXPECT_EQ(get("/taviro/page.js").type, "text/javascript; charset=utf-8");
    EXPECT_EQ(get("/taviro/page.css").status, 200);
}

TEST_F(PupilPageTest, ThePageComesWholeInItsOneResponse)
{
    // A pupil's device must need no further fetch before it can join: a dropped connection would leave it without
    // its script. The scripts run in their order, after the page's elements are there.
    const auto page = get("/en_GB/taviro");
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.body.find(" src="), page.body.npos);
    EXPECT_EQ(page.body.find("stylesheet"), page.body.npos);
    // The first script must come after this element; from then on each script's position is the
    // lower bound for the next.
    auto last = page.body.find("id=\"screen-wait\"");
    for (const auto* name : {"page.js", "screen.js", "words.js", "vote.js", "race.js", "quiz.js"}) {
        const auto script = get(std::string("/taviro/") + name);
        ASSERT_EQ(script.status, 200) << name << " is still served by name";
        const auto at = page.body.find("<script>" + script.body + "</script>");
        ASSERT_NE(at, page.body.npos) << name;
        EXPECT_GT(at, last) << name << " runs in its order, after the page's elements";
        last = at;
    }
    for (const auto* name : {"page.css", "vote.css", "race.css", "quiz.css"})
        EXPECT_NE(page.body.find("<style>" + get(std::string("/taviro/") + name).body + "</style>"), page.body.npos)
            << name;

    httplib::Client client("127.0.0.1", services.port());
    const auto reply = client.Get("/en_GB/taviro");
    ASSERT_TRUE(reply);
    const auto policy = reply->get_header_value("Content-Security-Policy");
    EXPECT_EQ(policy.find("unsafe-inline"), policy.npos);
    // Only the script-src directive is counted, so that hashes in other directives do not add to
    // the sum. Were it the last one, without a semicolon, substr would take the rest of the
    // policy.
    const auto start = policy.find("script-src");
    const auto scriptSources = policy.substr(start, policy.find(';', start) - start);
    auto hashes = 0;
    for (auto at = scriptSources.find("'sha256-"); at != scriptSources.npos;
         at = scriptSources.find("'sha256-", at + 1))
        ++hashes;
    // The number matches the list of scripts above; a script added to the page changes both.
    EXPECT_EQ(hashes, 6) << "one hash for each script and no more: " << policy;
}

} // namespace
