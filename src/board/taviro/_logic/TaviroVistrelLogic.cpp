/*
 * Drives the group's life from the teacher's request to its end, between the controller, which
 * talks to the broker, and the screens, which are optional. requestRoom() starts the connection;
 * the controller reports back through onConnectionUpdate() and onRoomUpdate(), which ask for the
 * group, show its code or show a failure. The _instanced flag spans these steps: it rises before
 * connecting and falls on every way out, so that a later request can start afresh. Vote,
 * send-screen and pupil windows are made on first use and then kept.
 */
#include "board/taviro/_logic/TaviroVistrelLogic.h"

#include "board/taviro/_constants/TaviroConstants.h"
#include "board/taviro/_logic/TaviroController.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/events/EventCentral.h"
#include "platform/data/Values.h"
#include "toolFramework/taviro/TaviroUserEvent.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonArray>

namespace vistrel {

// Only the first entry of "PORTS" is looked at. With "SERVER" " host " and a first entry of "PORT"
// 8080 and "SECURE" "true", the result is host, 8080 and TLS on; a port of 0 or 70000 gives no
// address.
std::optional<TaviroIPModel> TaviroVistrelLogic::brokerAddress(const QJsonObject& serverConfig)
{
    const QJsonObject section = serverConfig.value("TAVIRO").toObject();
    const QString server = toText(section.value("SERVER")).trimmed();
    const QJsonArray ports = section.value("PORTS").toArray();
    if (server.isEmpty() || ports.isEmpty() || !ports.first().isObject())
        return std::nullopt;
    const QJsonObject entry = ports.first().toObject();
    const int port = toInt(entry.value("PORT"));
    constexpr int HIGHEST_PORT = 65535;
    if (port <= 0 || port > HIGHEST_PORT)
        return std::nullopt;
    // JSON true gives "true" as text too.
    const bool secure = toText(entry.value("SECURE")).toUpper() == "TRUE";
    return TaviroIPModel(server, port, secure);
}

TaviroVistrelLogic::TaviroVistrelLogic(Options options) : _options(std::move(options))
{
    // The controller is made before any screen, because the screens receive this object and its
    // methods, such as groupCode(), use the controller without a check.
    _controller = make<TaviroController>(Ref<ITaviroControllerModel>(this), _options.notifications, _options.sockets);
    if (const auto& screens = _options.screens) {
        // The content comes first: at logout its reset, which ends a running group, runs before the dialog's.
        _flyOutContent = screens->makeFlyOutContent(*this);
        _dialog =
            screens->makeConnectionDialog(_flyOutContent, {
                                                              .onStop = {this, &TaviroVistrelLogic::stop},
                                                              .onRestart = {this, &TaviroVistrelLogic::restart},
                                                              .onOpen = {this, &TaviroVistrelLogic::dialogOpened},
                                                              .onClose = {this, &TaviroVistrelLogic::dialogClosed},
                                                          });
        _menu = screens->makeMenuBar();
    }
}

void TaviroVistrelLogic::onOpenWidget()
{
    if (_flyOutContent)
        _flyOutContent->openWelcomePage();
    _options.selectArrowTool();
}

void TaviroVistrelLogic::onCloseWidget()
{
    if (_flyOutContent)
        _flyOutContent->onClose();
}

Ref<Sprite> TaviroVistrelLogic::getMainMenuUI() const
{
    return _flyOutContent ? _flyOutContent->getWidget() : Ref<Sprite>();
}

void TaviroVistrelLogic::setMainMenuFlyOut(const Ref<ZdFlyoutArea>& flyOut)
{
    _mainMenuFlyOut = flyOut;
    if (_flyOutContent)
        _flyOutContent->setFlyOut(flyOut);
}

// Usually runs twice for one group. The first call finds _instanced false, opens the waiting page
// and connects; with no welcome yet, it asks for nothing more. When the connection is reported,
// onConnectionUpdate() calls it again, and now the last step joins with an empty name. A call
// while a group exists only shows its code.
void TaviroVistrelLogic::requestRoom()
{
    if (_flyOutContent && toBool(PreferenceManager::getInstance()->getProperty("showTaviroWelcomeWizard"))) {
        // The wizard turns the preference off, so this runs through when it completes.
        _flyOutContent->showWelcomeWizard({this, &TaviroVistrelLogic::requestRoom});
        return;
    }
    if (!_instanced) {
        // The page opens before connecting because startConnection() can fail at once, and its
        // failure page must come last to stay visible.
        openPage(ITaviroConnectionDialog::PAGEGETCONNECTION);
        startConnection();
    } else if (_controller->hasConnection() && _controller->hasRoom()) {
        openPage(ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
        if (_dialog)
            _dialog->roomCreated(groupCode());
        return;
    }
    // Right after starting the link is not welcomed yet; the welcome asks for the group.
    if (_controller->hasConnection() && !_controller->hasRoom())
        _controller->joinRealm("");
}

void TaviroVistrelLogic::leaveRoom()
{
    if (!_instanced)
        return;
    // Lowered before the dialog and the controller are called, so that a leaveRoom() that comes
    // back from either of them ends at the check above.
    _instanced = false;
    openPage(ITaviroConnectionDialog::PAGEGROUPCLOSED);
    _controller->disconnect();
    if (_userManagement)
        _userManagement->clear();
}

void TaviroVistrelLogic::activateVote()
{
    // The flyout is held weakly, so it may be gone by now; the local reference keeps it alive
    // while it closes.
    if (const Ref<ZdFlyoutArea> flyOut = _mainMenuFlyOut)
        flyOut->close();
    if (!_vote && _options.screens)
        _vote = _options.screens->makeVote(*this);
    if (_vote)
        _vote->openWindow();
}

void TaviroVistrelLogic::buttonScreenHandler()
{
    ZdFlyoutArea::hideAll();
    if (!_sendScreen && _options.screens)
        _sendScreen = _options.screens->makeSendScreen(*this);
    if (_sendScreen)
        _sendScreen->openWindow();
}

void TaviroVistrelLogic::openUserManagement()
{
    // The pupils' panel veils the board: the menu that opened it goes, as it does for a vote.
    if (const Ref<ZdFlyoutArea> flyOut = _mainMenuFlyOut)
        flyOut->close();
    if (!_userManagement && _options.screens)
        _userManagement = _options.screens->makeUserManagement(*this);
    if (_userManagement)
        _userManagement->open();
}

// Only the send-screen window is reset, and only if it was ever opened; the connection and the
// group are left alone.
void TaviroVistrelLogic::clearTaviro()
{
    if (_sendScreen)
        _sendScreen->reset();
}

void TaviroVistrelLogic::sendControllerMessage(const QJsonObject& message,
                                               const std::vector<Ref<TaviroUserModel>>& users, bool onlySendToMaster)
{
    _controller->sendControllerMessage(message, users, onlySendToMaster);
}

Ref<ITaviroToolsBridge> TaviroVistrelLogic::taviroToolsBridge() const
{
    return _controller;
}

bool TaviroVistrelLogic::hasConnection() const
{
    return _controller->hasConnection();
}

QString TaviroVistrelLogic::groupCode() const
{
    return _controller->roomID();
}

// Reacts to two states and ignores the others. A welcome without a group leads to a request for
// one, while an error takes the link down and offers the failure page.
void TaviroVistrelLogic::onConnectionUpdate(const QString& state)
{
    if (state == TaviroConnectionConstants::CONNECTED) {
        // A reconnection keeps the group it holds.
        if (!_controller->hasRoom())
            requestRoom();
    } else if (state == TaviroConnectionConstants::CONNECTIONERROR) {
        // A link that the broker refused would otherwise go on trying behind the dialog.
        _instanced = false;
        // Read before disconnect(), after which the controller may no longer hold the group. The
        // flyout is changed only if there was one to withdraw.
        const bool hadRoom = _controller->hasRoom();
        _controller->disconnect();
        // The flyout no longer offers a group that is gone.
        if (hadRoom && _flyOutContent)
            _flyOutContent->setRoomIsActive(false);
        openPage(ITaviroConnectionDialog::PAGENOCONNECTIONPOSSIBLE);
    }
}

// Shows a joined group's code in both the dialog and the flyout. A failed join ends the connection
// as well, because stop() lowers _instanced and the next request then connects anew instead of
// waiting on the old link.
void TaviroVistrelLogic::onRoomUpdate(const QString& state)
{
    if (state == TaviroRoomConstants::ROOMJOINED) {
        if (_dialog)
            _dialog->roomCreated(groupCode());
        if (_flyOutContent) {
            _flyOutContent->setRoomIsActive(true);
            _flyOutContent->setCurrentRoomID(groupCode());
        }
    } else if (state == TaviroRoomConstants::ROOMJOINERROR) {
        // As with a connection error, this has to be asked before stop() disconnects.
        const bool hadRoom = _controller->hasRoom();
        stop();
        if (hadRoom && _flyOutContent)
            _flyOutContent->setRoomIsActive(false);
        // The dialog would otherwise wait on its spinning page for ever; its "again" starts over.
        openPage(ITaviroConnectionDialog::PAGENOCONNECTIONPOSSIBLE);
    } else if (state == TaviroRoomConstants::ROOMLEFT || state == TaviroRoomConstants::ROOMCLOSED) {
        // The content, made inactive, leaves the group itself; leaveRoom() runs only once.
        if (_flyOutContent)
            _flyOutContent->setRoomIsActive(false);
        leaveRoom();
        if (state == TaviroRoomConstants::ROOMCLOSED)
            _instanced = false;
    }
}

void TaviroVistrelLogic::onControllerMessage(const QString& /*action*/) {}

void TaviroVistrelLogic::requestToolActivation(const TaviroMessageModel& /*message*/) {}

// Without a dialog the callback is dropped and never run from here. Otherwise it is handed to the
// page, which also needs the present count, since userChanged() reports only later changes.
void TaviroVistrelLogic::showNoUserMessage(const Callback<void()>& onStart)
{
    if (!_dialog)
        return;
    _dialog->openNoMembersPage(onStart);
    // The page opens with a plain 0; a count that is there already shows in its two-digit form.
    if (const int pupils = _controller->users()->getNROfActiveUsers(); pupils > 0)
        _dialog->updateUserCount(pupils);
}

void TaviroVistrelLogic::toolWithdrawn()
{
    if (_dialog)
        _dialog->closeWaitingPage();
}

void TaviroVistrelLogic::destroy()
{
    // Listeners go first, so that user events raised while the controller is taken down no longer
    // reach userChanged().
    EventCentral::removeEventListeners(this);
    _controller->destroy();
    ITaviroControllerModel::destroy();
}

void TaviroVistrelLogic::startConnection()
{
    if (_instanced)
        return;
    // Raised before the address is checked, because the error path lowers it again. Without
    // sockets, for example, it turns true, CONNECTIONERROR is handled, and it is false when this
    // returns, with the failure page open.
    _instanced = true;
    const auto address = brokerAddress(Config::Data);
    if (!address || !_options.sockets) {
        onConnectionUpdate(TaviroConnectionConstants::CONNECTIONERROR);
        return;
    }
    _controller->connect(*address, USER_NAME, true);
}

// Takes the link down without opening a page or touching the flyout, unlike leaveRoom(). Callers
// that need either do it themselves.
void TaviroVistrelLogic::stop()
{
    _controller->disconnect();
    _instanced = false;
}

void TaviroVistrelLogic::dialogOpened()
{
    // The count is followed only while the dialog is open. dialogClosed() must name the same event
    // and method, or the listener would remain.
    EventCentral::addEventListener(TaviroUserEvent::USER, {this, &TaviroVistrelLogic::userChanged});
}

void TaviroVistrelLogic::dialogClosed()
{
    EventCentral::removeEventListener(TaviroUserEvent::USER, {this, &TaviroVistrelLogic::userChanged});
    // A tool that waited for the group starts now, or asks for pupils.
    if (_controller->hasConnection())
        _controller->activateTool();
}

void TaviroVistrelLogic::userChanged(TaviroUserEvent& /*event*/)
{
    if (_dialog)
        _dialog->updateUserCount(_controller->users()->getNROfActiveUsers());
}

// Does nothing without screens, so the connection logic can run with no dialog at all.
void TaviroVistrelLogic::openPage(const QString& page)
{
    if (_dialog)
        _dialog->openWindow(page);
}

} // namespace vistrel
