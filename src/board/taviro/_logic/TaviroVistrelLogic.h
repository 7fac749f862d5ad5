#pragma once

#include "board/taviro/_interfaces/ITaviroControllerModel.h"
#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/websocket/IWebsocketFactory.h"

#include <QJsonObject>

namespace vistrel {

class INotificationController;
class ITaviroToolsBridge;
class TaviroController;
class TaviroUserEvent;
class ZdFlyoutArea;

/// Where the program meets the classroom connection. It decides when to connect to the broker, asks for a group,
/// turns the states of the connection and of the group into pages of the connection dialog and modes of the
/// classroom flyout, and opens pupil management. Tools reach the connection through taviroToolsBridge().
///
/// Nothing connects until the teacher asks for a group.
class TaviroVistrelLogic final : public ITaviroVistrelLogic, public ITaviroControllerModel {
public:
    /// How the board greets the broker.
    static inline const QString USER_NAME = QStringLiteral("ZendrikVistrel");

    struct Options {
        /// Makes the teacher's screens; empty while the program has none.
        Ref<ITaviroScreens> screens;
        /// Builds the sockets; without one no connection is possible.
        Ref<IWebsocketFactory> sockets;
        Ref<INotificationController> notifications;
        /// Selects the arrow tool, as the flyout opens.
        Callback<void()> selectArrowTool;
    };

    /// Where the broker is, from the "TAVIRO" section of the server configuration; none without "SERVER" or a first
    /// entry of "PORTS". "SECURE" means TLS as JSON true or as any text that upper-cases to "TRUE".
    static std::optional<TaviroIPModel> brokerAddress(const QJsonObject& serverConfig);

    explicit TaviroVistrelLogic(Options options);

    /// The classroom flyout opened: the content shows the group's mode, and the arrow tool is selected.
    void onOpenWidget() override;
    void onCloseWidget() override;
    /// What the classroom flyout shows; empty without screens.
    Ref<Sprite> getMainMenuUI() const override;
    void setMainMenuFlyOut(const Ref<ZdFlyoutArea>& flyOut) override;

    /// Asks for a group: after the getting-started wizard the first time, then by connecting, or by showing the code
    /// of the group there is.
    void requestRoom() override;
    /// Ends the group, once: the dialog shows that it closed, and the connection is taken down.
    void leaveRoom() override;
    void activateVote() override;
    void buttonScreenHandler() override;
    void openUserManagement() override;
    void clearTaviro() override;
    /// Held while the link is down, and sent after the next welcome.
    void sendControllerMessage(const QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users = {},
                               bool onlySendToMaster = false) override;
    bool hasConnection() const override;

    Ref<ITaviroToolsBridge> taviroToolsBridge() const override;
    const Ref<TaviroController>& controller() const { return _controller; }
    /// Empty without screens.
    const Ref<ITaviroConnectionDialog>& connectionDialog() const { return _dialog; }
    QString groupCode() const override;
    /// Whether a connection has been started and not given up.
    bool instanced() const { return _instanced; }

    void onConnectionUpdate(const QString& state) override;
    void onRoomUpdate(const QString& state) override;
    void onControllerMessage(const QString& action) override;
    void requestToolActivation(const TaviroMessageModel& message) override;
    void showNoUserMessage(const Callback<void()>& onStart) override;
    Ref<ITaviroMenu> menu() const override { return _menu; }
    /// The dialog's page that waited for the tool closes; a group being made goes on being made, for the next tool.
    void toolWithdrawn() override;

    void destroy() override;

private:
    void startConnection();
    void stop();
    void restart() { requestRoom(); }
    void dialogOpened();
    void dialogClosed();
    void userChanged(TaviroUserEvent& event);
    void openPage(const QString& page);

    Options _options;
    Ref<TaviroController> _controller;
    Ref<ITaviroFlyOutContent> _flyOutContent;
    Ref<ITaviroConnectionDialog> _dialog;
    Ref<ITaviroMenu> _menu;
    Ref<ITaviroUserManagement> _userManagement;
    Ref<ITaviroSendScreenWindow> _sendScreen;
    Ref<ITaviroVote> _vote;
    Weak<ZdFlyoutArea> _mainMenuFlyOut;
    bool _instanced = false;
};

} // namespace vistrel
