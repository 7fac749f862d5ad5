/*
 * Joins the board's real controller and socket to the real broker and plays a pupil by hand on a
 * second socket. The services start first, then the teacher signs in over HTTP, the controller
 * connects and opens a room, and only then can a pupil join by its code. What the board does is
 * read from a log of states, and what the pupil receives from an inbox. Real sockets need real
 * waiting, so each step is awaited with a deadline.
 */
#include "TaviroFakes.h"
#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "core/config/UserConfig.h"
#include "platform/data/Json.h"
#include "platform/net/HttpTransfer.h"
#include "services/support/LoopbackSocket.h"
#include "services/support/ServicesProcess.h"
#include "support/StageTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QRegularExpression>

using namespace vistrel;
using namespace vistrel::test;

namespace {

// Stands in for the controller's model. Connection and room states go into one list in the order
// they come; the other calls do nothing, and there is no menu.
class StateLog final : public ITaviroControllerModel {
public:
    void onConnectionUpdate(const QString& state) override { log.append(state); }
    void onRoomUpdate(const QString& state) override { log.append(state); }
    void onControllerMessage(const QString&) override {}
    void requestRoom() override {}
    void requestToolActivation(const TaviroMessageModel&) override {}
    void showNoUserMessage(const Callback<void()>&) override {}
    Ref<ITaviroMenu> menu() const override { return {}; }

    QStringList log;
};

/// The board's own controller and socket against the broker of the real services, with a pupil on the same socket
/// kind speaking the pupils' side of the dialect.
class BrokerLoopbackTest : public StageTest {
protected:
    void SetUp() override
    {
        // The services must run before anything else here, as both the sign-in and broker() ask
        // them for their address.
        ASSERT_TRUE(services.start(R"({"users": [{"email": "ann@school.test", "name": "Ann", "password": "ann-secret",
                                                  "active": true, "acceptedTerms": true}]})"));
        signIn();
        factory->setStage(stage);
        pupil = factory->getWebsocket(broker());
    }
    [[nodiscard]] bool arrives(const std::function<bool()>& condition)
    {
        // Each round handles network events for up to 10 ms, lets the stage settle and then
        // checks. The test clock is not advanced, so waits that depend on it do not end here.
        for (QDeadlineTimer patience(20'000); !patience.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            settle();
            if (condition())
                return true;
        }
        return false;
    }
    /// The same while the session's own time passes too, no faster than the real network can keep up with.
    [[nodiscard]] bool arrivesInTime(const std::function<bool()>& condition)
    {
        for (QDeadlineTimer patience(30'000); !patience.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            settle();
            if (condition())
                return true;
            // Moves the test clock 20 ms per round, with real events handled in between, so that
            // timed steps such as a reconnect can come due.
            advance(std::chrono::milliseconds(20));
        }
        return false;
    }
    /// The board opens a room by the teacher's sign-in.
    void signIn()
    {
        std::optional<QByteArray> body;
        HttpTransfer::start(HttpRequest::post(QString::fromStdString(services.origin()) + "/user/login",
                                              {{"username", "ann@school.test"}, {"password", "ann-secret"}}),
                            {{unowned, [&](const HttpReply& reply) { body = reply.body; }}});
        // The reply handler writes to a local variable, so the wait must end with the reply before
        // this function goes on.
        ASSERT_TRUE(arrives([&] { return body.has_value(); }));
        UserConfig::fillWithJSON(parseJson(*body).toObject());
        ASSERT_GT(UserConfig::userID, 0);
    }
    TaviroIPModel broker() const { return {"127.0.0.1", services.port(), false}; }
    void pupilSays(const QJsonArray& message) { pupil->sendUTF(jsonText(message)); }
    /// Waits for the pupil's first unread message that passes, and takes it.
    QJsonArray pupilHears(const std::function<bool(const QJsonArray&)>& wanted)
    {
        // Searches from the oldest message and leaves those that do not fit for later calls, so a
        // test need not ask in the order of arrival. When time runs out the test is marked as
        // failed and an empty array is returned.
        QJsonArray found;
        const bool came = arrives([&] {
            const auto match = std::ranges::find_if(inbox, wanted);
            if (match == inbox.end())
                return false;
            // Copied before the erase, which makes the iterator invalid.
            found = *match;
            inbox.erase(match);
            return true;
        });
        EXPECT_TRUE(came);
        return found;
    }
    static bool isEvent(const QJsonArray& message, const QString& key, const QString& value)
    {
        // The kind of message stands in the first place and its named fields in the sixth.
        return message.at(0) == 36 && message.at(5).toObject().value(key) == value;
    }

    ServicesProcess services;
    Ref<WebsocketFactory> factory = make<WebsocketFactory>();
    Ref<StateLog> model = make<StateLog>();
    // Built from the model and the factory, so it has to be declared after them. Members are
    // destroyed in reverse order, so the services outlive the sockets.
    Ref<TaviroController> controller = make<TaviroController>(model, make<FakeNotifications>(), factory);
    Ref<IWebsocket> pupil;
    std::vector<QJsonArray> inbox;
};

TEST_F(BrokerLoopbackTest, APupilJoinsByTheCodeAsShownAndIsAnsweredAsItself)
{
    controller->connect(broker(), "ZendrikVistrel", true);
    ASSERT_TRUE(arrives([&] { return model->log.contains("CONNECTED"); }));
    controller->joinRealm("");
    ASSERT_TRUE(arrives([&] { return model->log.contains("ROOMJOINED"); }));
    const auto code = controller->roomID();
    ASSERT_TRUE(QRegularExpression("^\\d{4} \\d{4}$").match(code).hasMatch()) << code.toStdString();

    // The listener is in place before the socket connects, so no message can come in unheard.
    pupil->addEventListener(WebSocketEvent::MESSAGE, {unowned, [this](WebSocketEvent& event) {
                                                          inbox.push_back(parseJson(event.message->utf8Data).toArray());
                                                      }});
    pupil->connect();
    ASSERT_TRUE(arrives([&] { return pupil->connected(); }));
    pupilSays({1, "Taviro", QJsonObject{{"name", "Ann"}, {"toolStateId", "genericInput_1"}}});
    // The reply's second element is the pupil's session id, compared further down with the one the
    // controller holds for Ann.
    const auto session = pupilHears([](const QJsonArray& message) { return message.at(0) == 2; }).at(1).toString();
    // The code as the board shows it, with its blank.
    pupilSays({32, "join", QJsonObject(), code});
    // The answer names the room without the blank: a code shown as "1234 5678" comes back as
    // "12345678".
    EXPECT_EQ(pupilHears([](const QJsonArray& message) { return message.at(0) == 33; }).at(2),
              QString(code).remove(QChar(' ')));

    const auto master = controller->users()->mainUserDetails()->sessionID();
    EXPECT_EQ(pupilHears([](const QJsonArray& m) { return isEvent(m, "action", "masterID"); }).at(5)["masterID"],
              master);
    pupilHears([](const QJsonArray& m) { return isEvent(m, "action", "unpause"); });
    const auto ann = controller->users()->getUserByName("Ann");
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->sessionID(), session);
    EXPECT_EQ(ann->lastToolStateId, "genericInput_1");

    // A pupil that gives another's name is still answered as itself.
    pupilSays({16, "word", QJsonObject(), "tool", QJsonArray(),
               QJsonObject{{"toolID", "genericInput"}, {"tag", "sun"}, {"name", "Bob"}, {"publish_id", 5}}});
    // The acknowledgement repeats the publish_id that was sent, here 5, and the name Bob must not
    // have made a new user.
    EXPECT_EQ(pupilHears([](const QJsonArray& m) { return isEvent(m, "event", "ack"); }).at(5)["publish_id"], 5);
    EXPECT_FALSE(controller->users()->getUserByName("Bob"));

    controller->disconnect();
    // Leaving on the board's side must reach the pupil too, as a message of its own kind.
    pupilHears([](const QJsonArray& m) { return m.at(0) == 35; });
}

// A broker that starts anew knows no teacher's session: the board's attempt to resume it closes the group.
TEST_F(BrokerLoopbackTest, ABoardThatComesBackToABrokerThatForgotItLosesItsGroup)
{
    controller->connect(broker(), "ZendrikVistrel", true);
    ASSERT_TRUE(arrives([&] { return model->log.contains("CONNECTED"); }));
    controller->joinRealm("");
    ASSERT_TRUE(arrives([&] { return model->log.contains("ROOMJOINED"); }));
    // Read while the services still run, because the board will look for the broker at this same
    // port again.
    const auto port = services.port();
    services.stop();
    // Held from the moment it is free until the services listen on it again.
    const test::HeldPort held(port);
    ASSERT_TRUE(services.start({}, {"--port", std::to_string(port)}));
    // Waits with the test clock running, since the board's attempts to come back depend on time
    // passing in the session.
    ASSERT_TRUE(arrivesInTime([&] { return model->log.contains("ROOMCLOSED"); }));
    // The log is not cleared, so the single entry is the one from the first connect.
    EXPECT_EQ(model->log.count("CONNECTED"), 1) << "no second welcome";
}

} // namespace
