#include "platform/system/Application.h"

#include "platform/net/LocalConnection.h"
#include "platform/system/Paths.h"
#include "platform/time/EventLoop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>

#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vistrel {

namespace {

constexpr auto INVOKE_OPERATION = "invoke";
constexpr int HAND_OVER_ATTEMPTS = 20;
constexpr int HAND_OVER_PAUSE_MS = 50;
/// A network comes up in a burst of steps, and is of use only after the last.
constexpr Duration NETWORK_SETTLING_TIME = 2s;

QString instanceName()
{
    constexpr int DIGITS = 16;
    const QByteArray folder = QDir(Paths::storageFolder()).canonicalPath().toUtf8();
    return "launch-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(DIGITS);
}

/// A socket on which the kernel tells of changed links, addresses and routes; negative if there is none.
int openNetworkNotices()
{
    const int notices = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    const sockaddr_nl groups{.nl_family = AF_NETLINK,
                             .nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_IFADDR};
    if (notices < 0 || bind(notices, reinterpret_cast<const sockaddr*>(&groups), sizeof groups) == 0)
        return notices;
    close(notices);
    return -1;
}

} // namespace

Ref<Application> Application::getInstance()
{
    // Never freed: its sockets must not be closed after Qt has gone.
    static const auto* instance = new Ref<Application>(make<Application>());
    return *instance;
}

Application::Application() = default;
Application::~Application() = default;

Application::Launch Application::launch(const QStringList& arguments)
{
    // The copy that holds the name may be just starting or ending. If neither works out, this one runs by itself.
    const QString name = instanceName();
    for (int attempt = 0; attempt < HAND_OVER_ATTEMPTS; ++attempt) {
        _laterLaunches = LocalConnection::listen({.name = name, .onCall = {this, &Application::onLaterLaunch}});
        if (_laterLaunches)
            break;
        if (LocalConnection::send(name, INVOKE_OPERATION, QStringList(QDir::currentPath()) + arguments))
            return Launch::HandedOver;
        QThread::msleep(HAND_OVER_PAUSE_MS);
    }
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit,
                     [self = Ref<Application>(this)] { destroyAndReset(self->_laterLaunches); });
    watchActivation();
    watchNetwork();
    invoke(arguments, QDir::currentPath());
    return Launch::First;
}

void Application::invoke(const QStringList& arguments, const QString& currentDirectory)
{
    _waitingLaunches.emplace_back(arguments, currentDirectory);
    Frames::addTicker({this, &Application::deliverLaunches});
}

void Application::onLaterLaunch(const QString& operation, const QStringList& folderAndArguments)
{
    if (operation == INVOKE_OPERATION && !folderAndArguments.isEmpty())
        invoke(folderAndArguments.sliced(1), folderAndArguments.first());
}

void Application::deliverLaunches()
{
    while (!_waitingLaunches.empty() && hasEventListener(InvokeEvent::INVOKE)) {
        InvokeEvent event = _waitingLaunches.front();
        _waitingLaunches.pop_front();
        dispatchEvent(event);
    }
    if (_waitingLaunches.empty())
        Frames::removeTicker({this, &Application::deliverLaunches});
}

void Application::watchActivation()
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                     [self = Ref<Application>(this)](Qt::ApplicationState state) {
                         const EventLoop::Turn turn;
                         self->dispatchEvent(
                             Event(state == Qt::ApplicationActive ? Event::ACTIVATE : Event::DEACTIVATE));
                     });
}

void Application::watchNetwork()
{
    const int notices = openNetworkNotices();
    if (notices < 0)
        return;
    auto* notifier = new QSocketNotifier(notices, QSocketNotifier::Read, qGuiApp);
    const Callback<void()> announce{this, &Application::announceNetworkChange};
    QObject::connect(notifier, &QSocketNotifier::activated, [notices, announce] {
        // That something changed is all that matters, so the notices are dropped unread.
        while (recv(notices, nullptr, 0, MSG_TRUNC) > 0) {
        }
        EventLoop::cancel(announce);
        EventLoop::delayedCall(NETWORK_SETTLING_TIME, announce);
    });
}

void Application::announceNetworkChange()
{
    dispatchEvent(Event(NETWORK_CHANGE));
}

} // namespace vistrel
