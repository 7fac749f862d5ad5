/*
 * Signs a user in with made-up login replies and checks, by the requests that reach a local
 * server, what the account's configuration, the saved preferences and the log do with them.
 * Configuration, user, preferences and log are reached through static members or a shared
 * instance, so the order of calls within a test matters: signIn first, then the changes, then a
 * count of requests.
 */
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/config/UserConfig.h"
#include "core/log/Logger.h"
#include "platform/net/HttpRequest.h"
#include "support/StageTest.h"
#include "support/TestServer.h"

using namespace vistrel;

namespace {

class AccountServicesTest : public StageTest {
protected:
    void signIn(const QString& preferences, const QString& locale = "nl_NL", const QString& targetGroup = "EDUP")
    {
        // The configuration comes before the reply, so that the server's address is known by the
        // time preferences are saved. The key contains an ampersand to show that it is escaped, as
        // k%26y, in a URL.
        Config::init(Devices::DESKTOP, {{"baseDataURL", server.address()}, {"userPreferencesCall", "/prefs"}});
        UserConfig::fillWithJSON({{"success", true},
                                  {"result", QJsonObject{{"id", 7},
                                                         {"key", "k&y"},
                                                         {"locale", locale},
                                                         {"targetgroup", targetGroup},
                                                         {"preferences", preferences}}}});
    }
    std::size_t requestsSoFar()
    {
        // Waits for the requests under way, as a count taken earlier could miss one.
        EXPECT_TRUE(waitFor([] { return EventLoop::pendingWork() == 0; }));
        return server.requests.size();
    }

    TestServer server;
    Ref<PreferenceManager> preferences = PreferenceManager::getInstance();
};

TEST_F(AccountServicesTest, ALoginReplyIsTakenWithoutTrustingIt)
{
    signIn(R"({"viewMode": 1, "other": 1})");
    EXPECT_EQ(preferences->getProperty("viewMode"), 1);
    // A preference whose name is not known is dropped instead of stored.
    EXPECT_TRUE(preferences->getProperty("other").isNull());
    EXPECT_EQ(UserConfig::getURLVarsForURL(), "&user_id=7&user_key=k%26y&targetgroup=EDUP");
    EXPECT_TRUE(UserConfig::hasSafeNames());

    // Codes are read whatever their case, and sent in upper case.
    signIn("{}", "nl_NL", "eduP");
    EXPECT_EQ(UserConfig::targetGroup, "EDUP");
    EXPECT_EQ(UserConfig::getURLVarsForURL(), "&user_id=7&user_key=k%26y&targetgroup=EDUP");

    // The locale becomes a folder in request paths, as in /nl_NL/prefs, so one that climbs with
    // ../ has to be noticed. Preferences that do not parse leave viewMode at 0.
    signIn("{broken", "../nl");
    EXPECT_EQ(preferences->getProperty("viewMode"), 0);
    EXPECT_FALSE(UserConfig::hasSafeNames());
    UserConfig::fillWithJSON({{"success", false}});
    // A refused login leaves no user: the id goes from 7 to -1.
    EXPECT_EQ(UserConfig::userID, -1);
}

TEST_F(AccountServicesTest, ChangesFromDrawingAreSavedAtMostOnceAMinute)
{
    signIn("");
    advance(61s);
    for (const int size : {1, 2, 3}) {
        preferences->setProperty("toolPenBrushSize", size);
        // The change to size 1 is sent at once, and those to 2 and 3 wait.
        EXPECT_EQ(requestsSoFar(), 1u);
        advance(10s);
    }
    // Size 3 is set at 20 s and the loop ends at 30 s. Another 49 s make 79 s, just under a minute
    // after that last change; 2 s more pass the minute, and one request carries the latest size.
    advance(49s);
    EXPECT_EQ(requestsSoFar(), 1u);
    advance(2s);
    ASSERT_EQ(requestsSoFar(), 2u);
    EXPECT_EQ(server.requests.back().target, "/nl_NL/prefs");
    EXPECT_TRUE(HttpRequest::decodeForm(server.requests.back().body)["preferences"].toString().contains(
        "\"toolPenBrushSize\":3"));
    // The third argument sends the change without the wait.
    preferences->setProperty("viewMode", 1, true);
    EXPECT_EQ(requestsSoFar(), 3u);
}

TEST_F(AccountServicesTest, TheLogWaitsForInitDropsFailuresAndHidesTheKey)
{
    signIn("");
    // A status of 500 shows that a failed record is not sent again: the count stays at one error
    // and one notice.
    server.answer = [](const auto&) { return TestServer::Reply{.status = 500}; };
    Config::device = Devices::DESKTOP;
    Config::version = "8.1";
    Config::hostAppVersion = "3.2";
    // Logged before init, the error is held until there is an address to send it to.
    Logger::logError(Logger::LOADIMAGEERROR, "image?user_key=k&y", "Picture::load");
    Logger::init(server.address("/log/"), "run");
    // The second init changes nothing, so both records go to /log/.
    Logger::init(server.address("/other/"), "again");
    ASSERT_EQ(requestsSoFar(), 2u);
    EXPECT_TRUE(server.requests[0].target.startsWith("/log/error?"));
    const QJsonObject error = HttpRequest::decodeForm(server.requests[0].target.split('?').at(1));
    // The whole key k&y is masked, including the part after the ampersand that a plain split into
    // parameters would leave.
    EXPECT_EQ(error["error_message"], "image?user_key=***");
    // Made before any login record, it names the device and the versions all the same.
    EXPECT_EQ(error["device"], "desktop");
    EXPECT_EQ(error["vistrel_version"], "8.1");
    EXPECT_EQ(error["airAppVersion"], "3.2");
    EXPECT_TRUE(server.requests[1].target.startsWith("/log/notice?"));

    // A service that drops the connection gets each record once.
    server.answer = [](const auto&) { return TestServer::Reply{.status = -1}; };
    Logger::logNewFile("Document::create");
    Logger::logOpenLocalFile("Document::open");
    // Leaves time for a repeated request, which would raise the count above 4.
    advance(1s);
    ASSERT_EQ(requestsSoFar(), 4u);
    EXPECT_EQ(HttpRequest::decodeForm(server.requests[2].target)["log_event"], "newfile");
    EXPECT_EQ(HttpRequest::decodeForm(server.requests[3].target)["log_event"], "openlocalfile");
}

} // namespace
