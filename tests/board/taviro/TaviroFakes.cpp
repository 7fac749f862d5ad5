/*
 * Stands in for the broker's socket, the notifications and the classroom's screens, so that tests
 * can run without a network or real windows. The socket records sent texts and turns calls from a
 * test into the events a real one would raise. The screens are small nested classes that write
 * what they are asked into one log on FakeScreens, which also keeps their callbacks and open
 * state. They refer back to it weakly, so it has to be kept alive while they are used.
 */
#include "TaviroFakes.h"

#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "core/config/PreferenceManager.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/time/EventLoop.h"

namespace vistrel::test {

void FakeSocket::sendUTF(const QString& text)
{
    // Tested before the open flag, because a closed socket is not open either: text after closing
    // is dropped quietly, while text before opening throws.
    if (_closed)
        return;
    if (!_open)
        throw WebSocketError("Invalid State: Cannot send data before connected.");
    sent.append(text);
    // The broker greets a greeting, on a later turn as a real one would.
    const Ref<FakeSocketFactory> answering = broker;
    // Code 1 in the first element is the greeting. The session number is counted in the factory,
    // so a second socket goes on with "S2" after "S1".
    if (answering && answering->welcomes && parseJson(text).toArray().at(0).toInt() == 1) {
        const QString welcome = QString(R"([2,"S%1",{}])").arg(++answering->sessions);
        EventLoop::post({this, [this, welcome] { receive(welcome); }});
    }
}

void FakeSocket::close(bool)
{
    // Noted even if the socket has closed already, so a test can tell that the client asked for
    // it. The event below is raised only once.
    closedByClient = true;
    if (_closed)
        return;
    // Both flags change before the event goes out, so a listener that sends or closes again in its
    // handler meets a closed socket and causes no second event.
    _open = false;
    _closed = true;
    dispatchEvent(WebSocketEvent(WebSocketEvent::CLOSED));
}

void FakeSocket::open()
{
    _open = true;
    dispatchEvent(WebSocketEvent(WebSocketEvent::OPEN));
}

// The link breaks from the other side: like close(), but closedByClient stays as it was.
void FakeSocket::drop()
{
    if (_closed)
        return;
    _open = false;
    _closed = true;
    dispatchEvent(WebSocketEvent(WebSocketEvent::CLOSED));
}

// Delivers at once, without asking whether the socket is open, so its effects can be checked on
// the next line.
void FakeSocket::receive(const QString& text)
{
    WebSocketEvent event(WebSocketEvent::MESSAGE);
    event.message = WebSocketMessage{.type = WebSocketMessage::TYPE_UTF8, .utf8Data = text};
    dispatchEvent(event);
}

std::vector<QJsonArray> FakeSocket::arrays() const
{
    std::vector<QJsonArray> found;
    for (const auto& text : sent)
        found.push_back(parseJson(text).toArray());
    return found;
}

std::vector<QJsonArray> FakeSocket::arrays(int code) const
{
    auto found = arrays();
    // Removes the arrays that begin with another code, keeping the order in which the rest were
    // sent.
    std::erase_if(found, [code](const QJsonArray& array) { return array.at(0).toInt() != code; });
    return found;
}

Ref<IWebsocket> FakeSocketFactory::getWebsocket(const TaviroIPModel& server)
{
    servers.push_back(server);
    // The socket is marked as a fallback only if the page bridge exists and the fallback is
    // switched on.
    auto socket = make<FakeSocket>(pageBridge && _useJavaScriptFallback);
    socket->broker = this;
    // Earlier sockets stay in the list, so a test can still read what went over a link after it
    // was replaced.
    sockets.push_back(socket);
    return socket;
}

Ref<INotification> FakeNotifications::showSimpleNotification(const NotificationOptions& options)
{
    auto notification = make<FakeNotification>();
    notification->options = options;
    shown.push_back(notification);
    return notification;
}

class FakeScreens::Content final : public ITaviroFlyOutContent {
public:
    explicit Content(FakeScreens& screens) : _screens(&screens) {}

    Ref<Sprite> getWidget() override { return _widget; }
    void setFlyOut(const Ref<ZdFlyoutArea>&) override { note("flyOut"); }
    void openWelcomePage() override { note("welcomePage"); }
    void onClose() override { note("flyOutClosed"); }
    void setRoomIsActive(bool active) override
    {
        // Noted before the group is left, so that "inactive" stands in the log ahead of whatever
        // leaving adds to it.
        note(active ? "active" : "inactive");
        // As the real content does: becoming inactive ends the group.
        if (const Ref<FakeScreens> screens = _screens; screens && !active) {
            if (const Ref<ITaviroVistrelLogic> logic = screens->logic)
                logic->leaveRoom();
        }
    }
    void setCurrentRoomID(const QString& code) override { note("flyOutCode " + code); }
    void showWelcomeWizard(const Callback<void()>& onComplete) override
    {
        note("wizard");
        // The wizard counts as seen from here on, but completion waits until a test runs the
        // callback kept in wizardDone.
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false, true);
        if (const Ref<FakeScreens> screens = _screens)
            screens->wizardDone = onComplete;
    }

private:
    void note(const QString& entry)
    {
        if (const Ref<FakeScreens> screens = _screens)
            screens->log.append(entry);
    }

    Weak<FakeScreens> _screens;
    Ref<Sprite> _widget = make<Sprite>();
};

class FakeScreens::Dialog final : public ITaviroConnectionDialog {
public:
    explicit Dialog(FakeScreens& screens) : _screens(&screens) {}

    void openWindow(const QString& page) override
    {
        const Ref<FakeScreens> screens = _screens;
        screens->log.append("page " + page);
        // Only the step from closed to open is reported. Opening two pages in a row logs two
        // "page" entries but runs onOpen once, and the flag is set before the callback runs.
        if (!std::exchange(screens->dialogOpen, true))
            screens->callbacks.onOpen();
    }
    void closeWindow() override
    {
        const Ref<FakeScreens> screens = _screens;
        screens->log.append("closed");
        // Closing a window that is not open is logged, but onClose stays silent.
        if (std::exchange(screens->dialogOpen, false))
            screens->callbacks.onClose();
    }
    void roomCreated(const QString& code) override { Ref<FakeScreens>(_screens)->log.append("code " + code); }
    void openNoMembersPage(const Callback<void()>& onStart) override
    {
        const Ref<FakeScreens> screens = _screens;
        // The callback is kept before the page opens, so it is already there when onOpen runs.
        screens->noMembersStart = onStart;
        openWindow(PAGENOMEMBERS);
    }
    void updateUserCount(int count) override { Ref<FakeScreens>(_screens)->userCount = count; }

private:
    Weak<FakeScreens> _screens;
};

class FakeScreens::Management final : public ITaviroUserManagement {
public:
    explicit Management(FakeScreens& screens) : _screens(&screens) {}

    void open() override { Ref<FakeScreens>(_screens)->log.append("management"); }
    void clear() override { Ref<FakeScreens>(_screens)->log.append("management cleared"); }

private:
    Weak<FakeScreens> _screens;
};

class FakeScreens::Vote final : public ITaviroVote {
public:
    explicit Vote(FakeScreens& screens) : _screens(&screens) {}

    void openWindow() override { Ref<FakeScreens>(_screens)->log.append("vote"); }

private:
    Weak<FakeScreens> _screens;
};

Ref<ITaviroFlyOutContent> FakeScreens::makeFlyOutContent(ITaviroVistrelLogic& made)
{
    // Kept because the content calls this logic when its room becomes inactive.
    logic = &made;
    return make<Content>(*this);
}

Ref<ITaviroConnectionDialog> FakeScreens::makeConnectionDialog(const Ref<ITaviroFlyOutContent>&,
                                                               const ITaviroConnectionDialog::Callbacks& given)
{
    // Stored on the screens, where the dialog looks for them each time it opens or closes.
    callbacks = given;
    return make<Dialog>(*this);
}

Ref<ITaviroUserManagement> FakeScreens::makeUserManagement(ITaviroVistrelLogic&)
{
    return make<Management>(*this);
}

Ref<ITaviroVote> FakeScreens::makeVote(ITaviroVistrelLogic&)
{
    // Counts how often the vote is made, apart from the log, which notes how often it is opened.
    ++votesMade;
    return make<Vote>(*this);
}

} // namespace vistrel::test
