/*
 * Loads the board hidden behind the start screen and swaps the two when the user may enter. load()
 * sets _awaited and starts the progress, and the board's events then lead to ready() or failed(),
 * which react only while a load is awaited. A student goes straight on to the board, while others
 * stay on the start screen until a shared callback calls show(). With a board, a logout goes
 * through it and comes back as its LOGOUT event; without one it goes directly to the login flow.
 */
#include "preloader/MainModule.h"

#include "core/config/UserConfig.h"
#include "core/events/VistrelEvents.h"
#include "core/interfaces/lifecycle/IReloadable.h"
#include "platform/system/Desktop.h"
#include "platform/time/EventLoop.h"
#include "preloader/LoginFlow.h"
#include "preloader/view/SplashScreen.h"

namespace vistrel::preloader {

MainModule::MainModule(const Ref<DisplayObject>& startScreen, const Ref<SplashScreen>& view,
                       const Ref<PreloaderSharedConfig>& shared, const Ref<LoginFlow>& logins, OnLinkLogin onLinkLogin)
    : _startScreen(startScreen), _view(view), _shared(shared), _logins(logins), _onLinkLogin(std::move(onLinkLogin))
{
    shared->startVistrelCallback = {this, &MainModule::show};
    shared->recentFileClickedCallback = {this, &MainModule::openRecent};
    shared->newsItemClickedCallback = {this, &MainModule::followLink};
    shared->logoutClickedCallback = {this, &MainModule::signOut};
}

void MainModule::signOut()
{
    // The board is built hidden as soon as a teacher signs in: it is logged out with her, as from its settings, so
    // that the next teacher finds nothing of hers in it.
    if (_board)
        return _board->logoutNow();
    _logins->logout();
}

void MainModule::load(const Factory& create, const Start& start)
{
    // Set before the board is started, since ready() and failed() drop an event that arrives while
    // this is false.
    _awaited = true;
    _view->setProgress(40, 0s);
    _view->setProgress(70, 2s);
    EventLoop::delayedCall(2s, {this, &MainModule::showLateProgress});
    if (_board)
        return _board.as<IReloadable>()->loginAfterLogout();

    _board = create();
    const auto board = _board.as<DisplayObject>();
    // The listeners come before initFromPreloader(), so that nothing it reports at once is missed.
    // A later load() returns above and does not add them twice.
    board->addEventListener(VistrelLoadEvent::COMPLETE, {this, &MainModule::ready});
    board->addEventListener(VistrelLoadEvent::LOADERROR, {this, &MainModule::failed});
    board->addEventListener(VistrelAccountEvent::LOGOUT, {this, &MainModule::loggedOut});
    board->addEventListener(VistrelAccountEvent::LINKLOGIN,
                            {this, [this](VistrelAccountEvent& event) { _onLinkLogin(event.userID, event.userKey); }});
    board->setVisible(false);
    _startScreen->stage()->addChildAt(board, 0);
    _board->initFromPreloader(start.device, start.configuration, start.hostBridge);
}

void MainModule::logoutForAnotherUser(const Callback<void()>& onRefused)
{
    if (_board)
        _board->logoutForAnotherUser(onRefused);
}

void MainModule::showLateProgress()
{
    _view->setProgress(90, 4s);
}

void MainModule::ready()
{
    if (!std::exchange(_awaited, false))
        return;
    // A board that is ready within 2 s would otherwise have its bar set back from 100 to 90 by
    // showLateProgress().
    EventLoop::cancelAll(this);
    _view->setProgress(100, 0.4s);
    _shared->vistrelLoaded = true;
    // Leaves 0.3 s after the bar's last 0.4 s. hide() cancels this call, so a logout in between
    // does not open the board.
    EventLoop::delayedCall(0.7s, {this, &MainModule::enter});
}

void MainModule::enter()
{
    UserConfig::userType == "STUDENT" ? show() : _view->update();
}

void MainModule::failed(VistrelLoadEvent& event)
{
    if (!std::exchange(_awaited, false))
        return;
    EventLoop::cancelAll(this);
    // Empty arguments suffice for another try: the board exists by now, and load() then reads
    // neither of them.
    _view->showLoadError({this, [this] { load({}, {}); }}, event.otherServer, event.failedAt);
}

void MainModule::loggedOut()
{
    _logins->logout();
    // However long the service takes to answer, the window is not left empty.
    hide();
    _view->setMode(SplashScreen::Mode::Login);
}

void MainModule::show()
{
    _startScreen->setVisible(false);
    _startScreen->stage()->setFocus(nullptr);
    _board.as<DisplayObject>()->setVisible(true);
}

void MainModule::hide()
{
    EventLoop::cancelAll(this);
    _shared->vistrelLoaded = false;
    _startScreen->setVisible(true);
    if (_board)
        _board.as<DisplayObject>()->setVisible(false);
}

void MainModule::requestClose(const Callback<void()>& onAgreed)
{
    if (_board && _shared->loggedIn && _board.as<DisplayObject>()->visible())
        _board->requestClose(onAgreed);
    else
        onAgreed();
}

void MainModule::openRecent(int fileID)
{
    show();
    _board->loadFileFromPreloader(QString::number(fileID));
}

void MainModule::followLink(const QString& type, const QString& link)
{
    // Other types open in the browser whether or not anyone is signed in. These two need the
    // loaded board and are dropped without it.
    if (type != "Presentation" && type != "Tool") {
        Desktop::openWebAddress(link);
    } else if (_shared->loggedIn && _shared->vistrelLoaded) {
        show();
        _board->clickLink(type, link);
    }
}

} // namespace vistrel::preloader
