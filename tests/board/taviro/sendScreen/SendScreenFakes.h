/*
 * Replaces the three things the send screen logic talks to: the cards, the window and the
 * connection to the pupils. FakeView makes and keeps a FakeCard for a pupil's screen,
 * FakeToolsBridge keeps the messages sent, and much of what is called is turned into short texts
 * that a test can compare in order. A test sets the pupils and the backlog, drives the logic, then
 * reads the public members.
 */
#pragma once

#include "board/taviro/_interfaces/ITaviroSendScreenView.h"
#include "boardSupport/FakeUsers.h"
#include "platform/display/Sprite.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/TaviroUserModel.h"

#include <QJsonDocument>
#include <QStringList>

namespace vistrel::test {

/// A pupil's screen that writes down what is done to it.
class FakeCard final : public ITaviroScreenShot {
public:
    // data is the picture as it came and serves the tests as the card's name, since the id changes
    // when cards are renumbered.
    explicit FakeCard(QString sessionID, QString data) : data(std::move(data)), _sessionID(std::move(sessionID)) {}

    int id() const override { return _id; }
    void setId(int id) override { _id = id; }
    QString sessionID() const override { return _sessionID; }
    void setSessionID(const QString& sessionID) override { _sessionID = sessionID; }
    QString text() const override { return {}; }
    void setText(const QString&) override {}
    void newObject(const QString& value) override { log << "new " + value; }
    void updateObject(int objectID, const QString& value) override
    {
        log << QString("update %1 %2").arg(objectID).arg(value);
    }
    void moveObject(int objectID, bool incremental, double x, double y) override
    {
        // A relative move reads "by" and an absolute one "to": "move 3 by 5 -2" against "move 4 to
        // 10 20".
        log << QString("move %1 %2 %3 %4").arg(objectID).arg(incremental ? "by" : "to").arg(x).arg(y);
    }
    void appendToDrawPath(int objectID, const std::vector<int>& commands, const std::vector<double>& coords) override
    {
        QStringList parts;
        for (const int command : commands)
            parts << QString::number(command);
        // The bar parts commands from coordinates: commands 2 3 with six coordinates for object 7
        // give "append 7 2 3 | 1.5 2 3 4 5 6".
        parts << "|";
        for (const double coord : coords)
            parts << QString::number(coord);
        log << QString("append %1 %2").arg(objectID).arg(parts.join(' '));
    }
    void destroyObject(int objectID) override { log << QString("delete %1").arg(objectID); }
    void destroyAllObjects() override { log << "delete all"; }
    QImage screenShot() const override
    {
        QImage picture(160, 90, QImage::Format_RGB32);
        picture.fill(0x2266AF);
        return picture;
    }
    void highlightItem() override {}
    bool parentIsView() const override { return false; }
    Ref<DisplayObject> displayObject() override { return _sprite; }
    // Just a flag is set, so a test can still read the card after the logic has let it go.
    void destroy() override { destroyed = true; }

    QString data;
    QStringList log;
    bool destroyed = false;

private:
    QString _sessionID;
    // Stays -1 until the logic numbers the card.
    int _id = -1;
    Ref<Sprite> _sprite = make<Sprite>();
};

/// The window as the logic sees it: cards for screens, and what it was told.
class FakeView final : public ITaviroSendScreenView {
public:
    Ref<ITaviroScreenShot> onDataRecieved(const QString& kind, const QString& base64,
                                          const Ref<TaviroUserModel>& user) override
    {
        if (kind == BACKGROUND) {
            // The teacher's page comes through the same method as the pupils' screens. It gets no
            // card, so null is returned, and user is not touched on this path.
            background = base64;
            return {};
        }
        auto card = make<FakeCard>(user->sessionID(), base64);
        // The view keeps its own reference, in order of arrival over all pupils, so removed cards
        // stay reachable by index.
        cards.push_back(card);
        return card;
    }
    void onScreenShotCountUpdated(int total) override { totals.push_back(total); }
    void toggleLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card) override
    {
        log << QString("live %1 %2").arg(on ? "on" : "off").arg(card.as<FakeCard>()->data);
    }
    void removeScreenshot(const Ref<ITaviroScreenShot>& card) override
    {
        log << "removed " + card.as<FakeCard>()->data;
    }
    void usersUpdated() override { log << "users"; }

    QString background;
    std::vector<Ref<FakeCard>> cards;
    std::vector<int> totals;
    QStringList log;
};

/// The pupils of the group, by name.
using FakePupils = FakeUsers;

/// The connection as tools see it: activation as the controller does it, and every message sent.
class FakeToolsBridge final : public ITaviroToolsBridge {
public:
    struct Sent {
        QJsonObject message;
        QString toolStateId;
        QStringList to;
    };

    void registerTool(const Ref<TaviroToolModel>& model) override { registered = model; }
    void unRegisterTool(const Ref<TaviroToolModel>&) override {}
    Ref<ITaviroUserController> users() const override { return pupils; }
    void activateTaviro(const Ref<TaviroToolModel>& model) override
    {
        // onTaviroChanged is called here only on a change from off to on; a second activation is
        // silent. Deactivation below has no such check and calls it each time.
        if (!model->taviroActive) {
            model->taviroActive = true;
            model->tool()->onTaviroChanged();
        }
    }
    void deactivateTaviro(const Ref<TaviroToolModel>& model) override
    {
        model->taviroActive = false;
        model->tool()->onTaviroChanged();
    }
    void sendToolMessage(const QString& toolID, const QString& toolStateId, QJsonObject& message,
                         const std::vector<Ref<TaviroUserModel>>& users, bool) override
    {
        // The message is the caller's own object, so these keys are written into it as well as
        // into the copy kept in sent. Values it already had under the same keys are overwritten.
        message.insert("toolID", toolID);
        message.insert("toolStateId", toolStateId);
        message.insert("sessionID", "teacher");
        QStringList to;
        for (const auto& user : users)
            to << user->name;
        sent.push_back({message, toolStateId, to});
    }
    Ref<ITaviroMenu> menu() const override { return bar; }
    std::int64_t queuedBytes() const override { return backlog; }

    /// The types sent, each with its addressees where there are any: "liveMode>Ann".
    QStringList types() const
    {
        QStringList list;
        for (const auto& each : sent)
            list << each.message.value("type").toString() + (each.to.isEmpty() ? "" : ">" + each.to.join(','));
        return list;
    }

    Ref<FakePupils> pupils = make<FakePupils>();
    Ref<TaviroToolModel> registered;
    Ref<ITaviroMenu> bar;
    std::vector<Sent> sent;
    /// What the link has not sent yet.
    std::int64_t backlog = 0;
};

} // namespace vistrel::test
