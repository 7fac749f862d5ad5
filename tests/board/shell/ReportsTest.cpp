/*
 * Runs the board against a local server and reads back the requests it sends as log records and
 * tool counts. A test acts on the board, lets replies and the test clock run, then picks requests
 * by the start of their path and decodes the query. The server's list is not cleared between
 * steps, so later checks see the earlier requests as well.
 */
#include "board/Vistrel.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/shell/ToolLogger.h"
#include "boardSupport/BoardTest.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/net/HttpRequest.h"
#include "support/TestServer.h"
#include "widgets/assets/Icons.h"

using namespace vistrel;

namespace {

/// The board, with its log and its usage counter sent to a server of the test's own.
class ReportsTest : public testing::Test, public BoardDriver {
protected:
    // The log address goes in with the start settings, because the first record is sent during the
    // start itself.
    void SetUp() override { startBoard({.startUp = {{"logURL", server.address("/log/")}}}); }

    std::vector<QByteArray> requestsTo(const QByteArray& path)
    {
        // Replies still under way are awaited first, so that the list is complete when it is read.
        awaitReplies();
        std::vector<QByteArray> found;
        for (const TestServer::Request& request : server.requests) {
            if (request.target.startsWith(path))
                found.push_back(request.target);
        }
        return found;
    }

    // Needs a target with a query: without a '?' the split gives one part and there is no element
    // 1.
    static QJsonObject fieldsOf(const QByteArray& target) { return HttpRequest::decodeForm(target.split('?').at(1)); }

    TestServer server;
};

TEST_F(ReportsTest, TheLogHearsTheStartTheLoginAndAnyEscapedError)
{
    const auto records = requestsTo("/log/");
    ASSERT_GE(records.size(), 2u);
    const QJsonObject init = fieldsOf(records[0]), login = fieldsOf(records[1]);
    EXPECT_TRUE(records[0].startsWith("/log/notice?"));
    EXPECT_EQ(init["log_event"], "init");
    EXPECT_EQ(init["called_from"], "Logger::init");
    EXPECT_TRUE(records[1].startsWith("/log/notice?"));
    EXPECT_EQ(login["log_event"], "login");
    EXPECT_EQ(login["user_id"], QString::number(UserConfig::userID));
    EXPECT_EQ(login["target_group"], UserConfig::targetGroup);
    EXPECT_EQ(login["called_from"], "Vistrel::configLoadedComplete");
    EXPECT_FALSE(init["id"].toString().isEmpty());
    // Both records carry the same id, which ties the login to the start it belongs to.
    EXPECT_EQ(login["id"], init["id"]);

    // Posted rather than thrown here, so that the exception escapes from a handler in the event
    // loop and not from the test body.
    EventLoop::post({unowned, [] { throw std::runtime_error("a fault in a handler"); }});
    advance(10ms);
    EXPECT_EQ(takeUncaughtErrors().size(), 1);
    const auto errors = requestsTo("/log/error?");
    ASSERT_EQ(errors.size(), 1u);
    const QJsonObject error = fieldsOf(errors[0]);
    EXPECT_EQ(error["error_code"], "error");
    EXPECT_TRUE(error["error_message"].toString().contains("a fault in a handler"));
    EXPECT_EQ(error["called_from"], "Vistrel::uncaughtErrorHandler");

    // Tools that a document brings are logged by their own ids.
    const auto reader = app->currentDocument()->loadSaveDocumentXML();
    for (const int id : {289, 507})
        reader->renderSingleXMLObject(
            Xml::parse(QString(R"(<object objectType="externalApplication" id="%1" x="0" y="0"/>)").arg(id)), {}, {},
            false);
    QStringList opened;
    for (const QByteArray& record : requestsTo("/log/notice?")) {
        if (const QJsonObject fields = fieldsOf(record); fields["log_event"] == "opentool")
            opened.append(fields["tool_id"].toString());
    }
    EXPECT_EQ(opened, QStringList({"289", "507"}));
}

TEST_F(ReportsTest, EscapeLeavesFullScreenAndTheButtonAndTheLogFollow)
{
    const auto events = [&] {
        QStringList found;
        for (const QByteArray& record : requestsTo("/log/notice?")) {
            if (const QString event = fieldsOf(record)["log_event"].toString(); event.contains("fullscreen"))
                found.append(event);
        }
        return found;
    };
    // Clicks the icon only when the menu's text is not on screen, so a menu that is already open
    // is left as it is.
    const auto viewMenuOffers = [&](const char* key) {
        if (!findByText(Config::text("presentationMode")))
            click(findByName(Icons::ICONVIEWSETTINGS));
        return bool(findByText(Config::text(key)));
    };
    ASSERT_TRUE(viewMenuOffers("fullscreen"));
    click(findByText(Config::text("fullscreen")));
    EXPECT_TRUE(viewMenuOffers("closeFullscreen"));
    key(Keyboard::ESCAPE);
    EXPECT_EQ(stage->displayState(), DisplayState::Normal);
    EXPECT_FALSE(Config::fullScreen);
    EXPECT_TRUE(viewMenuOffers("fullscreen"));
    EXPECT_EQ(events(), QStringList({"openfullscreen", "closefullscreen"}));

    // Outside full screen the key is the program's alone.
    key(Keyboard::ESCAPE);
    // Still the two events from before: a second Escape, now in the normal state, adds no record.
    EXPECT_EQ(events().size(), 2);
}

TEST_F(ReportsTest, ToolsAreCountedOnceTheyRestAndAtTheLatestAtLogout)
{
    Config::BASEDATAURL = server.address();
    Config::toolsCountCall = "/count";
    const QByteArray path = "/" + UserConfig::locale.toUtf8() + "/count";
    const QByteArray user = "?user_id=" + QByteArray::number(UserConfig::userID) +
                            "&targetgroup=" + UserConfig::targetGroup.toUtf8() + "&tool_ids=";
    // Loads fall at 0, 10 and 20 s and the loop ends at 30 s. After 19 s more, the last load is 29
    // s old and nothing has been sent; after another 2 s it is 31 s old and one request holds all
    // three ids. Repeats and order are kept, so 301 appears twice.
    for (const int id : {301, 285, 301}) {
        app->myToolLogger->loadedTool(id);
        advance(10s);
    }
    advance(19s);
    EXPECT_TRUE(requestsTo(path).empty());
    advance(2s);
    EXPECT_EQ(requestsTo(path), std::vector<QByteArray>{path + user + "301,285,301"});

    app->myToolLogger->loadedTool(304);
    // Logging out sends the waiting 304. The 31 s that follow would bring out a second request if
    // the count were still pending.
    app->logoutUser();
    advance(31s);
    EXPECT_EQ(requestsTo(path).size(), 2u);
    EXPECT_EQ(requestsTo(path).back(), path + user + "304");
}

} // namespace
