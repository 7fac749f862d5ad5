#pragma once

#include "board/taviro/_interfaces/ITaviroController.h"
#include "board/taviro/_interfaces/ITaviroControllerModel.h"
#include "board/taviro/_logic/Taviro.h"
#include "board/taviro/_logic/TaviroToolsController.h"
#include "board/taviro/_logic/TaviroUserController.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"

namespace vistrel {

class INotification;
class INotificationController;

/// The teacher's one controller of the classroom connection. It turns what the broker sends into a group code, pupils
/// who join, drop out and leave, acknowledgements, and tool and controller messages; it reports the connection's and
/// the group's states to its model and keeps one notification about the connection; and it is the bridge through
/// which classroom tools take part.
///
/// Pupils are known by the name they give, which is outside input: a name that is empty or longer than
/// MAX_NAME_LENGTH lists nobody, nor one that differs from a name in the group only in case or blanks, and no more
/// than MAX_PUPILS are listed. Only pupils in the group count toward that: once the list is full, a newcomer takes the
/// place of the earliest listed name whose device has gone.
class TaviroController final : public ITaviroController, public ITaviroToolsBridge {
public:
    static constexpr int MAX_NAME_LENGTH = 100;
    static constexpr int MAX_PUPILS = 500;
    /// A longer tool state id that a pupil's app reports is cut; it then only differs from the tool's own.
    static constexpr int MAX_TOOL_STATE_ID_LENGTH = 256;
    /// Controller messages held while the link is down, for the next welcome.
    static constexpr std::size_t MAX_HELD_MESSAGES = 1000;
    /// Seconds after which the connected and disconnected notices go.
    static constexpr int NOTICE_SECONDS = 10;

    TaviroController(const Ref<ITaviroControllerModel>& model, const Ref<INotificationController>& notifications,
                     const Ref<IWebsocketFactory>& socketFactory);

    void connect(const TaviroIPModel& server, const QString& userName, bool master) override;
    void disconnect() override;
    bool isMaster() const override { return false; }
    bool hasConnection() const override { return _connected; }
    bool hasRoom() const override { return !_roomID.isEmpty(); }
    void joinRealm(const QString& room) override;
    QString roomID() const override;
    void showNoUserMessage(const Callback<void()>& onStart) override;
    void requestRoom() override;
    void requestToolActivation(const TaviroMessageModel& message) override;
    void activateTool() override;
    void sendMessage(TaviroMessageModel& message) override;

    void registerTool(const Ref<TaviroToolModel>& model) override { _tools->add(model); }
    void unRegisterTool(const Ref<TaviroToolModel>& tool) override;
    Ref<ITaviroUserController> users() const override { return _users; }
    void activateTaviro(const Ref<TaviroToolModel>& model) override;
    void deactivateTaviro(const Ref<TaviroToolModel>& model) override;
    void toolLeft(const DisplayObject& tool) override;
    void sendToolMessage(const QString& toolID, const QString& toolStateId, QJsonObject& message,
                         const std::vector<Ref<TaviroUserModel>>& users = {}, bool onlySendToMaster = false) override;
    Ref<ITaviroMenu> menu() const override;
    std::int64_t queuedBytes() const override { return _session->queuedBytes(); }

    /// Tells everybody that the group closes, and leaves it.
    void leaveRoom();
    /// A "controller" message, such as pause, resume or disconnect for pupils. While the link is down it is held
    /// and goes out after the next welcome, so that what the teacher did is not lost.
    void sendControllerMessage(const QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users = {},
                               bool onlySendToMaster = false);
    /// Controller messages waiting for the link.
    std::size_t heldMessages() const { return _held.size(); }

    const Ref<Taviro>& session() const { return _session; }
    const Ref<TaviroToolsController>& tools() const { return _tools; }
    /// The one notification about the connection; empty until its state first changes.
    const Ref<INotification>& statusNotification() const { return _status; }

    void destroy() override;

private:
    struct Held {
        QJsonObject message;
        std::vector<Ref<TaviroUserModel>> users;
        bool onlySendToMaster;
    };

    /// Whether the active tool still waits for the group to be made or for pupils to join it.
    bool activeToolWaits() const;
    void received(TaviroEvent& event);
    void stateChanged(TaviroEvent& event);
    void handleEvent(const TaviroMessageModel& message);
    void acknowledge(const QJsonObject& body);
    void subscribed(const QJsonObject& body);
    void welcome(const Ref<TaviroUserModel>& user);
    void left(const QJsonObject& body, bool removePermanent);
    void toolMessage(const TaviroMessageModel& message);
    void publish(const QString& subject, const QJsonObject& body, const std::vector<Ref<TaviroUserModel>>& users,
                 bool onlySendToMaster);
    void sendHeld();
    Ref<ITaviroControllerModel> model() const { return _model; }

    Weak<ITaviroControllerModel> _model;
    Ref<INotificationController> _notifications;
    Ref<INotification> _status;
    Ref<Taviro> _session;
    Ref<TaviroToolsController> _tools = make<TaviroToolsController>();
    Ref<TaviroUserController> _users = make<TaviroUserController>();
    bool _connected = false;
    QString _roomID;
    std::vector<Held> _held;
};

} // namespace vistrel
