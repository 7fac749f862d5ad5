/*
 * Runs the teacher's side of a classroom group on top of one Taviro session. What the session
 * reports comes in two ways: stateChanged() turns link changes into the status notice, and
 * received() sorts broker messages into room updates for the owner, changes to the user list and
 * calls to the active tool. Outgoing traffic is built by publish() or as a bare message and leaves
 * through sendMessage(). The flag _connected and the room in _roomID are shared by nearly all
 * paths: together they decide whether a tool waits, whether controller messages are held and what
 * the notice says. The room outlives a lost link, so a later welcome can release what was held
 * meanwhile.
 */
#include "board/taviro/_logic/TaviroController.h"

#include "board/taviro/_constants/TaviroConstants.h"
#include "board/taviro/_constants/WampMessageTypes.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/EventCentral.h"
#include "core/interfaces/notifications/INotificationController.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/Clock.h"
#include "toolFramework/taviro/TaviroUserEvent.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

/// The body's own key with a value that is not null.
bool present(const QJsonObject& body, const QString& key)
{
    const auto found = body.find(key);
    return found != body.end() && !found->isNull() && !found->isUndefined();
}

} // namespace

TaviroController::TaviroController(const Ref<ITaviroControllerModel>& model,
                                   const Ref<INotificationController>& notifications,
                                   const Ref<IWebsocketFactory>& socketFactory)
    : _model(model), _notifications(notifications), _session(make<Taviro>(socketFactory))
{
    // A welcome arrives here twice. The session's interceptor dispatches CONNECTED before the
    // message is passed on, so stateChanged() runs first and received() sees the WELCOME itself
    // afterwards.
    _session->addEventListener(TaviroEvent::MESSAGE, {this, &TaviroController::received});
    for (const auto type : {TaviroEvent::CONNECTED, TaviroEvent::CONNECTION_LOST, TaviroEvent::DISCONNECTED})
        _session->addEventListener(type, {this, &TaviroController::stateChanged});
}

// The main user is made with an empty session ID, since the broker hands that out only with its
// WELCOME, where received() fills it in. The user has to be in place before the session starts, or
// there would be nothing to fill.
void TaviroController::connect(const TaviroIPModel& server, const QString& userName, bool /*master*/)
{
    // The board always claims the master role.
    _users->setMainUserDetails(make<TaviroUserModel>(QString(), userName));
    // The broker opens a room for a signed-in teacher only, by the same sign-in as every call to the services.
    _session->connect(server, QJsonObject{{"name", userName},
                                          {"assumedMaster", true},
                                          {"user_id", UserConfig::userID},
                                          {"user_key", UserConfig::userKey}});
}

// Leaving comes first because it needs both the room and a session that still sends. If the socket
// was open, closing the session dispatches DISCONNECTED, and stateChanged() calls this method
// again from within. That inner run ends by itself: the session is already stopped, so its sends
// do nothing, and with the sockets gone no second DISCONNECTED follows.
void TaviroController::disconnect()
{
    leaveRoom();
    _tools->deactivateTool();
    _session->disconnect();
    _users->clear();
    _held.clear();
    _roomID.clear();
    _connected = false;
}

void TaviroController::joinRealm(const QString& room)
{
    if (hasRoom())
        return;
    // The requested name counts as the room at once, before the broker answers. Its SUBSCRIBED
    // message later replaces it with the name carried there.
    _roomID = room;
    TaviroMessageModel subscribe(WampMessageTypes::SUBSCRIBE, room);
    sendMessage(subscribe);
}

// Splits the code after four characters for reading: "12345678" becomes "1234 5678". At most five
// characters follow the blank, so a tenth and later ones are not shown, and an empty room gives a
// lone blank rather than an empty string.
QString TaviroController::roomID() const
{
    return _roomID.left(4) + ' ' + _roomID.mid(4, 5);
}

void TaviroController::showNoUserMessage(const Callback<void()>& onStart)
{
    if (const auto owner = model())
        owner->showNoUserMessage(onStart);
}

void TaviroController::requestRoom()
{
    if (const auto owner = model())
        owner->requestRoom();
}

void TaviroController::requestToolActivation(const TaviroMessageModel& message)
{
    if (const auto owner = model())
        owner->requestToolActivation(message);
}

// Can be run repeatedly for the same tool, which the callback of the no-user message relies on.
// Asking for a room does not end the method: a tool that needs no members starts right away, even
// while there is no link or group.
void TaviroController::activateTool()
{
    if (!_connected || !hasRoom())
        requestRoom();
    const auto active = _tools->activeTool();
    if (!active)
        return;
    if (active->requireMembersToStart && _users->getNROfActiveUsers() == 0) {
        active->taviroActive = false;
        // Before the group exists there is no code to give the pupils: the wait for them starts when the group's
        // dialog closes, which runs this again.
        if (_connected && hasRoom())
            showNoUserMessage({this, &TaviroController::activateTool});
        return;
    }
    // Only the step from inactive to active notifies the tool, so a repeated call does not start
    // it a second time.
    if (!active->taviroActive) {
        active->taviroActive = true;
        if (const auto tool = active->tool())
            tool->onTaviroChanged();
    }
}

// The way out for every message of this class. It does not look at _connected; a stopped session
// drops the message silently, and callers that need more check beforehand.
void TaviroController::sendMessage(TaviroMessageModel& message)
{
    _session->send(message);
}

void TaviroController::activateTaviro(const Ref<TaviroToolModel>& model)
{
    _tools->activateTool(model);
    activateTool();
}

// Stops whichever tool is active; the argument is not consulted. Whether it was waiting must be
// read before it is deactivated, because activeToolWaits() looks at the active tool and would find
// none afterwards.
void TaviroController::deactivateTaviro(const Ref<TaviroToolModel>& /*model*/)
{
    const bool waited = activeToolWaits();
    _tools->deactivateTool();
    if (const auto owner = model(); owner && waited)
        owner->toolWithdrawn();
}

void TaviroController::unRegisterTool(const Ref<TaviroToolModel>& tool)
{
    const bool waited = activeToolWaits();
    _tools->remove(tool);
    // The owner hears of a withdrawal only if the removal left no active tool. Removing some other
    // tool leaves the wait as it was.
    if (const auto owner = model(); owner && waited && !_tools->activeTool())
        owner->toolWithdrawn();
}

// Handles a display object that goes away, which may be the active tool itself or a container
// around it. Nothing happens unless the active tool is still waiting.
void TaviroController::toolLeft(const DisplayObject& tool)
{
    const auto active = _tools->activeTool();
    if (!active || !activeToolWaits())
        return;
    // Climbs from the active tool through its parents until it meets the departing object. Running
    // out of parents means the active tool lies elsewhere and is unaffected.
    const auto shown = active->tool().as<DisplayObject>();
    const DisplayObject* inside = shown.get();
    while (inside && inside != &tool)
        inside = inside->parent().get();
    if (!inside)
        return;
    // A tool that waits for pupils is started by nobody now; one that runs without them keeps what it began, for an
    // undone deletion, and starts nothing when the group is made.
    if (!active->taviroActive)
        _tools->deactivateTool();
    if (const auto owner = model())
        owner->toolWithdrawn();
}

// A tool waits if it has not started, or if it has started but the link or the group is lacking.
// So a tool that needs no members can have taviroActive set and still count as waiting until the
// room exists.
bool TaviroController::activeToolWaits() const
{
    const auto active = _tools->activeTool();
    return active && (!active->taviroActive || !_connected || !hasRoom());
}

// Unlike controller messages, tool messages are dropped rather than held while there is no
// connection. The caller's object is changed: the three IDs are added before sending.
void TaviroController::sendToolMessage(const QString& toolID, const QString& toolStateId, QJsonObject& message,
                                       const std::vector<Ref<TaviroUserModel>>& users, bool onlySendToMaster)
{
    if (!_connected)
        return;
    const auto self = _users->mainUserDetails();
    message.insert("toolID", toolID);
    message.insert("toolStateId", toolStateId);
    message.insert("sessionID", self ? self->sessionID() : QString());
    publish(TaviroEventTypes::TOOL, message, users, onlySendToMaster);
    // Added after publishing, so the key is in the caller's object but not in what was sent.
    message.insert("event", TaviroEventTypes::TOOL);
}

Ref<ITaviroMenu> TaviroController::menu() const
{
    const auto owner = model();
    return owner ? owner->menu() : Ref<ITaviroMenu>();
}

void TaviroController::leaveRoom()
{
    if (!hasRoom())
        return;
    // The closing message must precede the unsubscription, while the board still belongs to the
    // room. The room name stays set here; disconnect() clears it.
    publish(TaviroEventTypes::CONTROLLER, {{"action", TaviroControllerMessages::CLOSE}}, {}, false);
    TaviroMessageModel unsubscribe(WampMessageTypes::UNSUBSCRIBE, _roomID);
    sendMessage(unsubscribe);
}

void TaviroController::sendControllerMessage(const QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users,
                                             bool onlySendToMaster)
{
    if (!_connected) {
        // Once the list is full, further messages are discarded and the earlier ones kept.
        if (_held.size() < MAX_HELD_MESSAGES)
            _held.push_back({.message = message, .users = users, .onlySendToMaster = onlySendToMaster});
        return;
    }
    publish(TaviroEventTypes::CONTROLLER, message, users, onlySendToMaster);
}

void TaviroController::destroy()
{
    // With the listeners gone first, the DISCONNECTED that the session may dispatch while being
    // destroyed no longer reaches stateChanged(), so neither the notice nor disconnect() is
    // triggered during teardown.
    _session->removeEventListeners(this);
    _session->destroy();
    _tools->deactivateTool();
    _users->clear();
    _held.clear();
    ITaviroController::destroy();
}

void TaviroController::received(TaviroEvent& event)
{
    const std::optional<TaviroMessageModel>& received = event.message();
    if (!received)
        return;
    const TaviroMessageModel& message = *received;
    const auto owner = model();
    using namespace WampMessageTypes;
    switch (message.type) {
    case WELCOME: {
        _connected = true;
        const QString session = message.sessionID.value_or(QString());
        if (const auto self = _users->mainUserDetails())
            self->setSessionID(session);
        // The board's own session becomes the master, so messages meant only for the master are
        // addressed to it until a MASTERID message names another.
        _users->setMasterID(session);
        if (owner)
            owner->onConnectionUpdate(TaviroConnectionConstants::CONNECTED);
        // Held messages go out once a group is held again.
        if (_connected && hasRoom())
            sendHeld();
        break;
    }
    case GOODBYE:
    case UNSUBSCRIBE:
    case UNSUBSCRIBED:
        if (owner)
            owner->onRoomUpdate(TaviroRoomConstants::ROOMLEFT);
        break;
    case CONNECTIONERROR:
        if (owner)
            owner->onConnectionUpdate(TaviroConnectionConstants::CONNECTIONERROR);
        break;
    case SUBSCRIBED:
        _roomID = message.message.value_or(QString());
        if (owner)
            owner->onRoomUpdate(TaviroRoomConstants::ROOMJOINED);
        break;
    case EVENT:
        handleEvent(message);
        break;
    case ERROR:
        // Errors that map to no room state are ignored.
        if (const auto state = TaviroRoomConstants::roomStateOfError(message.error); state && owner)
            owner->onRoomUpdate(*state);
        break;
    default:
        break;
    }
}

void TaviroController::stateChanged(TaviroEvent& event)
{
    _connected = event.type == TaviroEvent::CONNECTED;
    // One notice is reused for successive states, and a new one is made only after the last was
    // removed. During an outage CONNECTION_LOST comes repeatedly, with the loss and again with
    // each new attempt.
    if ((!_status || _status->removed()) && _notifications)
        _status = _notifications->showSimpleNotification({.isGlobalNotification = true, .priority = 0, .autoHide = 0});
    NotificationChange change{.closeEnabled = true, .forceOpen = true};
    if (event.type == TaviroEvent::CONNECTED) {
        change.title = Config::text("taviro_connected");
        change.text = Config::text("taviro_connected_message");
        change.autoHide = NOTICE_SECONDS;
    } else if (event.type == TaviroEvent::DISCONNECTED) {
        change.title = Config::text("taviro_disconnected");
        change.autoHide = NOTICE_SECONDS;
    } else if (const CertificateProblem problem = _session->certificateProblem(); problem != CertificateProblem::None) {
        // The server will not prove who it is however often it is asked, so the teacher is told why.
        const QString key =
            problem == CertificateProblem::OtherName ? "certificateForAnotherName" : "certificateNotTrusted";
        // The session stores the certificate problem of a closed socket before it reports the
        // loss, so this title already fits the attempt that just ended. It stays until a socket
        // opens.
        change.title = Config::text(key).replace("%1", _session->server().server());
        change.text = Config::text(hasRoom() ? "taviro_connection_lost_message" : "taviro_connecting_message");
        change.style = NotificationStyle::Error;
    } else if (hasRoom()) {
        change.title = Config::text("taviro_connection_lost");
        change.text = Config::text("taviro_connection_lost_message");
        change.style = NotificationStyle::Error;
    } else {
        // Before the broker has given a group there is no code and no pupil to keep.
        change.title = Config::text("taviro_connecting");
        change.text = Config::text("taviro_connecting_message");
        change.style = NotificationStyle::Error;
    }
    if (change.style != NotificationStyle::Error) {
        // Beside the group's news stands the group's sign; an error takes the error cross of every notice.
        change.icon = Icons::ICONTAVIRO;
        change.iconColor = BaseStyles::colorBlue;
    }
    if (_status)
        _status->changeTo(change);
    if (event.type == TaviroEvent::DISCONNECTED)
        disconnect();
}

void TaviroController::handleEvent(const TaviroMessageModel& message)
{
    if (!message.messageObject.isObject())
        return;
    const QJsonObject body = message.body();
    // Acknowledged before the subject is examined, so the first SUBSCRIBED event of a name not yet
    // in the list gets no acknowledgement.
    acknowledge(body);
    if (message.subject == TaviroEventTypes::SUBSCRIBED) {
        subscribed(body);
    } else if (message.subject == TaviroEventTypes::DISCONNECTED) {
        left(body, false);
    } else if (message.subject == TaviroEventTypes::UNSUBSCRIBED) {
        left(body, true);
    } else if (message.subject == TaviroEventTypes::CONTROLLER) {
        if (!present(body, "action"))
            return;
        const QString action = toText(body.value("action"));
        if (action == TaviroControllerMessages::MASTERID)
            _users->setMasterID(toText(body.value("masterID")));
        if (const auto owner = model())
            owner->onControllerMessage(action);
    } else if (message.subject == TaviroEventTypes::TOOL) {
        toolMessage(message);
    }
}

void TaviroController::acknowledge(const QJsonObject& body)
{
    if (!present(body, "name"))
        return;
    const auto user = _users->getUserByName(toText(body.value("name")));
    if (!user)
        return;
    TaviroMessageModel ack(WampMessageTypes::PUBLISH, TaviroEventTypes::ACK);
    if (body.contains("publish_id"))
        ack.messageObject = QJsonObject{{"publish_id", body.value("publish_id")}};
    ack.sendTo = {user};
    sendMessage(ack);
}

void TaviroController::subscribed(const QJsonObject& body)
{
    if (!present(body, "subscription") || !present(body, "name"))
        return;
    const QString session = toText(body.value("subscription"));
    const QString name = toText(body.value("name"));
    const auto self = _users->mainUserDetails();
    // The board's own subscription is skipped, or the teacher would be listed as a pupil.
    if (session.isEmpty() || (self && session == self->sessionID()))
        return;
    if (name.isEmpty() || name.size() > MAX_NAME_LENGTH)
        return;
    // Names that differ only in case or blanks would be one pupil to the class.
    if (_users->findLookAlike(name))
        return;
    // A name already listed passes both bounds, so a returning pupil is not refused for a full
    // class. Were MAX_PUPILS 30, a new name would be turned away with 30 connected; with 28
    // connected but 30 counted as active, the one gone longest is forgotten to make room.
    if (!_users->getUserByName(name)) {
        // Only pupils in the group count toward the bound: a name whose device went long ago makes room.
        if (_users->getNROfConnectedUsers() >= MAX_PUPILS)
            return;
        if (_users->getNROfActiveUsers() >= MAX_PUPILS) {
            if (const auto forgotten = _users->forgetLongestGone())
                EventCentral::dispatchEvent(TaviroUserEvent(forgotten, true, TaviroUserEvent::USER));
        }
    }
    const auto user = _users->add(session, name);
    // What her page shows now, as it says; one that says nothing, such as a page opened anew under her name, shows no
    // tool yet, whatever an earlier page of hers had, and is sent the activity again.
    user->lastToolStateId = toText(body.value("toolStateId")).left(MAX_TOOL_STATE_ID_LENGTH);
    // Must come after lastToolStateId is set, because the active tool is handed this user during
    // the call.
    welcome(user);
}

void TaviroController::welcome(const Ref<TaviroUserModel>& user)
{
    const auto self = _users->mainUserDetails();
    publish(TaviroEventTypes::CONTROLLER,
            {{"action", TaviroControllerMessages::MASTERID}, {"masterID", self ? self->sessionID() : QString()}},
            {user}, false);
    // Sent in either case, so the page follows the stored lock even if it showed the opposite
    // before.
    publish(TaviroEventTypes::CONTROLLER,
            {{"action", user->locked ? TaviroControllerMessages::PAUSE : TaviroControllerMessages::UNPAUSE}}, {user},
            false);
    if (const auto active = _tools->activeTool(); active && active->tool())
        active->tool()->onTaviroMemberUpdated(user);
    EventCentral::dispatchEvent(TaviroUserEvent(user, false, TaviroUserEvent::USER));
}

// An event without a name leaves the user null, and the active tool and the listeners are still
// called with that null.
void TaviroController::left(const QJsonObject& body, bool removePermanent)
{
    Ref<TaviroUserModel> user;
    if (present(body, "name"))
        user = _users->remove(toText(body.value("name")), removePermanent);
    if (const auto active = _tools->activeTool(); active && active->tool())
        active->tool()->onTaviroMemberUpdated(user);
    EventCentral::dispatchEvent(TaviroUserEvent(user, true, TaviroUserEvent::USER));
}

void TaviroController::toolMessage(const TaviroMessageModel& message)
{
    const QJsonObject body = message.body();
    if (body.contains("name")) {
        const auto tracking = _users->findTrackingByName(toText(body.value("name")));
        // A message from a pupil marked as disconnected renews the last-seen time but does not
        // mark the pupil connected again; that takes a SUBSCRIBED event.
        if (tracking && !tracking->user()->connected) {
            tracking->setLastSeen(Clock::now().toMSecsSinceEpoch());
            EventCentral::dispatchEvent(TaviroUserEvent(tracking->user(), false, TaviroUserEvent::USER_STATUS));
        }
    }
    if (_tools->tryForwardReceivedToolMessage(message))
        requestToolActivation(message);
}

void TaviroController::publish(const QString& subject, const QJsonObject& body,
                               const std::vector<Ref<TaviroUserModel>>& users, bool onlySendToMaster)
{
    TaviroMessageModel message(WampMessageTypes::PUBLISH, subject);
    message.messageObject = body;
    // The list of users is ignored when the message is for the master only.
    if (onlySendToMaster)
        message.sendTo = {_users->masterModel()};
    else
        message.sendTo = users;
    sendMessage(message);
}

void TaviroController::sendHeld()
{
    // The list is emptied before the first message goes out, so each is sent once and anything
    // held meanwhile starts a new list instead of disturbing this loop.
    for (const auto& held : std::exchange(_held, {}))
        publish(TaviroEventTypes::CONTROLLER, held.message, held.users, held.onlySendToMaster);
}

} // namespace vistrel
