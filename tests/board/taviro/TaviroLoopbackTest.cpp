/*
 * Runs the board's own logic, controller and websockets against a broker on this machine. Pupils
 * come from join() and keep the events they receive; a ClassroomProbe stands on the board as the
 * classroom tool and writes what happens to it into a log that the tests read. A group must exist
 * before a pupil can join, so tests wait for hasRoom() first. For the lost link the board connects
 * through a relay that can be cut while the broker runs on.
 */
#include "board/selection/SelectionActions.h"
#include "board/taviro/_logic/TaviroController.h"
#include "board/taviro/_logic/TaviroVistrelLogic.h"
#include "board/taviro/websocket/WebsocketFactory.h"
#include "board/taviro/websocket/WebsocketLegacy.h"
#include "board/view/taviro/TaviroVistrelConnectionDialog.h"
#include "boardSupport/ClassroomToolTest.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/interfaces/notifications/INotification.h"
#include "platform/data/Json.h"
#include "tools/classroomProbe/ClassroomProbe.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace vistrel;

namespace {

/// Passes TCP connections on to the broker, until it cuts them all as a failing network would.
class Relay {
public:
    explicit Relay(quint16 target) : _target(target)
    {
        // Port 0 lets the system pick a free port; port() tells which one it became.
        _server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&_server, &QTcpServer::newConnection, [this] { accept(); });
    }
    ~Relay() { cut(); }

    quint16 port() const { return _server.serverPort(); }
    // abort() drops both ends at once, without sending what is still waiting. The server goes on
    // listening, so the board can connect again through the same port.
    void cut()
    {
        for (auto& [in, out] : _pairs) {
            in->abort();
            out->abort();
        }
        _pairs.clear();
    }

private:
    using Pair = std::pair<std::unique_ptr<QTcpSocket>, std::unique_ptr<QTcpSocket>>;

    void accept()
    {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* accepted = _server.nextPendingConnection()) {
            auto& [in, out] =
                _pairs.emplace_back(std::unique_ptr<QTcpSocket>(accepted), std::make_unique<QTcpSocket>());
            // The handlers keep these plain pointers and not `in` and `out`: those refer into
            // `_pairs` and would dangle once the vector grows, while the sockets themselves stay
            // where they are.
            QTcpSocket* from = in.get();
            QTcpSocket* to = out.get();
            // Bytes that arrive before the broker's side is connected stay in the buffer of
            // `from`. The same function runs again on connected() and sends them on; without that,
            // an early greeting would lie there until more data came.
            const auto pass = [from, to] {
                if (to->state() == QAbstractSocket::ConnectedState)
                    to->write(from->readAll());
            };
            QObject::connect(from, &QTcpSocket::readyRead, pass);
            QObject::connect(to, &QTcpSocket::connected, pass);
            QObject::connect(to, &QTcpSocket::readyRead, [from, to] { from->write(to->readAll()); });
            // An orderly end on one side is passed to the other, which may still send what it has
            // queued.
            QObject::connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
            QObject::connect(to, &QTcpSocket::disconnected, from, &QTcpSocket::disconnectFromHost);
            // Comes last, when all handlers are in place.
            to->connectToHost(QHostAddress::LocalHost, _target);
        }
    }

    // Accepted sockets are children of this server, so they must be deleted before it. The
    // destructor cuts first, and `_pairs`, declared after the server, is destroyed ahead of it in
    // any case.
    QTcpServer _server;
    quint16 _target;
    std::vector<Pair> _pairs;
};

using TaviroLoopbackTest = ClassroomToolTest;

} // namespace

TEST_F(TaviroLoopbackTest, ATeachersGroupWithAPupilAndAClassroomToolOnTheServicesBroker)
{
    logic->requestRoom();
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const QString code = logic->groupCode();
    EXPECT_TRUE(QRegularExpression("^\\d{4} \\d{4}$").match(code).hasMatch()) << code.toStdString();
    const QString teacher = logic->controller()->users()->mainUserDetails()->sessionID();

    const auto ann = join("Ann");
    // Joining brings a pupil two controller events, the teacher's session id and "unpause". The
    // next one is therefore the third, which is why the checks below wait for a size of 3 and read
    // at(2).
    const auto welcome = ann->events("controller");
    EXPECT_EQ(welcome.at(0).value("action"), "masterID");
    EXPECT_EQ(welcome.at(0).value("masterID"), teacher);
    EXPECT_EQ(welcome.at(1).value("action"), "unpause");

    // The probe waits for pupils as a race does; with Ann listed it starts at once.
    const auto host = placeTool(ClassroomProbe::RACE_ID);
    const auto probe = host->tool().as<ClassroomProbe>();
    probe->start();
    EXPECT_TRUE(probe->taviroToolModel()->taviroActive);

    ann->publish({{"toolID", "genericRace"}, {"answer", 12}, {"publish_id", 5}});
    ASSERT_TRUE(waitFor([&] { return probe->log().contains("message from Ann: genericRace"); }));
    ASSERT_TRUE(waitFor([&] { return !ann->events("ack").empty(); }));
    // The acknowledgement carries the id the pupil chose, so an answer can be matched to its
    // message.
    EXPECT_EQ(ann->events("ack").at(0).value("publish_id"), 5);

    probe->send();
    ASSERT_TRUE(waitFor([&] { return !ann->events("tool").empty(); }));
    const QJsonObject tool = ann->events("tool").at(0);
    EXPECT_EQ(tool.value("toolID"), "genericRace");
    EXPECT_EQ(tool.value("toolStateId"), probe->toolStateId());
    EXPECT_EQ(tool.value("sessionID"), teacher);
    EXPECT_EQ(tool.value("probe"), 1);

    logic->sendControllerMessage({{"action", "pause"}}, {logic->controller()->users()->getUserByName("Ann")});
    ASSERT_TRUE(waitFor([&] { return ann->events("controller").size() == 3; }));
    EXPECT_EQ(ann->events("controller").at(2).value("action"), "pause");

    // A pupil who drops stays listed, not connected.
    ann->leave();
    ASSERT_TRUE(waitFor([&] { return probe->log().contains("member Ann not connected"); }));
    EXPECT_EQ(logic->controller()->users()->getNROfActiveUsers(), 1);

    const auto bob = join("Bob");
    logic->leaveRoom();
    // Bob had his two events on joining; the third tells him that the group closes.
    ASSERT_TRUE(waitFor([&] { return bob->events("controller").size() == 3; }));
    EXPECT_EQ(bob->events("controller").at(2).value("action"), "close");
    EXPECT_TRUE(probe->log().contains("changed: ended"));
    // Leaving also lets go of the controller, so a later request has to make a new one.
    EXPECT_FALSE(logic->instanced());
}

TEST_F(TaviroLoopbackTest, AToolThatNeedsNoPupilsStartsBeforeTheGroupAndHearsOnlyItsOwnId)
{
    const auto probe = placeTool(ClassroomProbe::INPUT_ID)->tool().as<ClassroomProbe>();
    probe->start();
    EXPECT_TRUE(probe->taviroToolModel()->taviroActive);
    // Starting asked for the group; until it is welcomed nothing leaves.
    probe->send();
    EXPECT_EQ(probe->log().last(), "sent 1, held back");
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));

    const auto ann = join("Ann");
    EXPECT_TRUE(probe->log().contains("member Ann connected"));
    ann->publish({{"toolID", "genericRace"}, {"publish_id", 1}});
    ann->publish({{"toolID", "genericInput"}, {"publish_id", 2}});
    // Both messages are acknowledged, whichever tool they name. Waiting for the second
    // acknowledgement also makes sure that both have been handled before the probe's log is
    // counted.
    ASSERT_TRUE(waitFor([&] { return ann->events("ack").size() == 2; }));
    EXPECT_EQ(probe->log().filter("message from").size(), 1);
    EXPECT_EQ(probe->log().filter("message from").at(0), "message from Ann: genericInput");
}

TEST_F(TaviroLoopbackTest, AfterALostLinkTheBoardComesBackToItsGroupWithItsPupils)
{
    Relay relay(quint16(broker.port()));
    // This is a copy of the section: its other entries are kept, and it takes effect only when it
    // is written back below. That has to happen before requestRoom(), which opens the connection.
    QJsonObject section = Config::Data.value("TAVIRO").toObject();
    section["SERVER"] = "127.0.0.1";
    section["PORTS"] = QJsonArray{QJsonObject{{"PORT", relay.port()}, {"SECURE", false}}};
    Config::Data["TAVIRO"] = section;

    logic->requestRoom();
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const QString code = logic->groupCode();
    const QString teacher = logic->controller()->users()->mainUserDetails()->sessionID();
    const auto ann = join("Ann");
    // Asked anew at each check, so that it gives the notification of that moment.
    const auto status = [&] { return logic->controller()->statusNotification(); };

    relay.cut();
    ASSERT_TRUE(waitFor([&] { return !logic->controller()->hasConnection(); }));
    EXPECT_EQ(status()->title(), Config::text("taviro_connection_lost"));
    EXPECT_EQ(status()->style(), NotificationStyle::Error);

    // Tool messages wait for nobody; a pause waits for the link.
    logic->sendControllerMessage({{"action", "pause"}}, {logic->controller()->users()->getUserByName("Ann")});
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasConnection(); }));
    EXPECT_EQ(status()->title(), Config::text("taviro_connected"));
    // The same code and the same session id show that the board took up its old group and did not
    // open a new one.
    EXPECT_EQ(logic->groupCode(), code);
    EXPECT_EQ(logic->controller()->users()->mainUserDetails()->sessionID(), teacher);
    // Three events are the two from joining and the pause. The board's return sent Ann no second
    // welcome, and the pause given while the link was down was delivered afterwards.
    ASSERT_TRUE(waitFor([&] { return ann->events("controller").size() == 3; }));
    EXPECT_EQ(ann->events("controller").at(2).value("action"), "pause");

    // Ann still reaches the teacher in the same group.
    ann->publish({{"toolID", "genericInput"}, {"publish_id", 9}});
    ASSERT_TRUE(waitFor([&] { return !ann->events("ack").empty(); }));
    EXPECT_EQ(ann->events("ack").at(0).value("publish_id"), 9);
    advance(11s);
    EXPECT_TRUE(status()->removed()) << "the connected notice hides after 10 s";
}

TEST_F(TaviroLoopbackTest, ARaceWithoutPupilsWaitsOnTheNoMembersPageAndStartsOnceFromIt)
{
    logic->requestRoom();
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);

    const auto probe = placeTool(ClassroomProbe::RACE_ID)->tool().as<ClassroomProbe>();
    // Nobody has joined, so the race is activated but has to wait, and the dialog changes from the
    // page with the code to the one without members.
    probe->start();
    EXPECT_EQ(probe->log().last(), "activated, waiting");
    EXPECT_EQ(dialog->activePage(), ITaviroConnectionDialog::PAGENOMEMBERS);
    advance(1s);
    // The number is shown with two digits: 0 as "00", and 1 as "01" once Ann is there.
    EXPECT_TRUE(findByText(Config::text("numberOfActiveParticipants") + " 00"));
    EXPECT_TRUE(findByText(Config::text("taviroNoUsersToolInfo")));

    const auto ann = join("Ann");
    advance(1s);
    EXPECT_TRUE(findByText(Config::text("numberOfActiveParticipants") + " 01"));
    EXPECT_FALSE(findByText(Config::text("taviroNoUsersToolInfo"))) << "a pupil has joined";
    EXPECT_TRUE(findByText(Config::text("taviroUsersJoinedToolInfo")));
    // A pupil who joins changes the page but does not start the race; that takes the click below.
    EXPECT_TRUE(probe->log().filter("changed").isEmpty());
    click(findByText(Config::text("taviro2Deelnemen")));
    advance(1s);
    // The whole list is compared, so a second start would fail here.
    EXPECT_EQ(probe->log().filter("changed"), QStringList{"changed: active"});
    EXPECT_TRUE(probe->taviroToolModel()->taviroActive);
    EXPECT_FALSE(dialog->window()->windowIsOpen());
}

// A classroom tool deleted while the board waits for it, for its group to be made or for its first pupils, takes the
// dialog of that wait with it; the group itself stays, made or still being made, for the tools that come after.
TEST_F(TaviroLoopbackTest, ADeletedClassroomToolTakesTheDialogOfItsWaitWithItButNotTheGroup)
{
    // No requestRoom() here: the first tool started below asks for the group itself, and that is
    // the wait to be interrupted.
    const auto dialog = logic->connectionDialog().as<TaviroVistrelConnectionDialog>();
    ASSERT_TRUE(dialog);
    // Starts a race, checks that the dialog shows the page of its wait, and then takes the tool
    // away by one of two routes. Whichever it was, the window must be shut and off the stage, and
    // the controller may no longer hold an active tool.
    const auto waitAndDelete = [&](const QString& page, bool gone = false) {
        const auto host = placeTool(ClassroomProbe::RACE_ID);
        host->tool().as<ClassroomProbe>()->start();
        advance(1s);
        EXPECT_EQ(dialog->activePage(), page);
        EXPECT_TRUE(dialog->window()->windowIsOpen());
        // Deleted, it lies in the trash can; gone, as with its lesson, it is destroyed.
        if (gone)
            host->destroy();
        else
            SelectionActions::deleteSelection(*app, host);
        advance(1s);
        EXPECT_FALSE(dialog->window()->windowIsOpen()) << page.toStdString();
        EXPECT_FALSE(dialog->window()->stage()) << page.toStdString();
        EXPECT_FALSE(logic->controller()->tools()->activeTool()) << page.toStdString();
    };

    // Before the group: "Creating your group" goes, and the group is made all the same, with its dialog shut.
    waitAndDelete(ITaviroConnectionDialog::PAGEGETCONNECTION);
    // The request outlives the tool that made it, so the group still arrives.
    ASSERT_TRUE(waitFor([&] { return logic->controller()->hasRoom(); }));
    advance(1s);
    EXPECT_FALSE(dialog->window()->windowIsOpen());
    saveScreenshot("classroom-tool-deleted-while-its-group-is-made");

    // With the group: the page that waits for pupils goes, and the group stays.
    waitAndDelete(ITaviroConnectionDialog::PAGENOMEMBERS);
    waitAndDelete(ITaviroConnectionDialog::PAGENOMEMBERS, true);
    EXPECT_TRUE(logic->controller()->hasRoom());
    EXPECT_TRUE(logic->instanced());

    // A pupil who joins now brings no page back, and the next tool starts in the same group.
    join("Ann");
    advance(1s);
    EXPECT_FALSE(dialog->window()->windowIsOpen());
    const auto next = placeTool(ClassroomProbe::RACE_ID)->tool().as<ClassroomProbe>();
    next->start();
    // With Ann listed the race is active at once, where without pupils the log would read
    // "activated, waiting".
    EXPECT_EQ(next->log().last(), "activated, active");
    EXPECT_FALSE(dialog->window()->windowIsOpen());
}
