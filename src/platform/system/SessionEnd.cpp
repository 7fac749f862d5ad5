#include "platform/system/SessionEnd.h"

#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel {

namespace {

/// The signal handler writes a byte to one end; the loop reads it from the other.
int wakeUp[2] = {-1, -1};
volatile std::sig_atomic_t endAsked = 0;
/// Never freed: it may be needed while the process ends.
Callback<void()>* lastChance = nullptr;
bool lastChanceTaken = false;

extern "C" void endAtOnce(int /*signal*/)
{
    _exit(EXIT_FAILURE);
}

extern "C" void askToEnd(int signal)
{
    if (endAsked != 0)
        _exit(128 + signal);
    endAsked = 1;
    alarm(SessionEnd::GRACE_SECONDS);
    const int kept = errno;
    const char byte = char(signal);
    [[maybe_unused]] const auto written = write(wakeUp[1], &byte, 1);
    errno = kept;
}

void takeLastChance()
{
    if (lastChance)
        guarded(*lastChance);
}

/// What Qt's display connection says, a moment before it calls exit(), when the display is gone.
constexpr QLatin1StringView DISPLAY_GONE("The X11 connection broke");
QtMessageHandler passOn = nullptr;

/// The display is gone: the lessons are kept here, while everything that they need is still whole. By the time
/// exit() reaches its handlers, statics made after the latest registration have been taken down already.
void heard(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(DISPLAY_GONE) && !std::exchange(lastChanceTaken, true))
        takeLastChance();
    if (passOn)
        passOn(type, context, message);
}

/// main() ends with _Exit, so only exit() reaches this: Qt's display connection calls it when the display is gone.
extern "C" void atProcessExit()
{
    if (!std::exchange(lastChanceTaken, true))
        takeLastChance();
    std::fflush(nullptr);
    // What is left of the process would be taken down with its display already gone.
    _exit(EXIT_FAILURE);
}

void handle(int signal, void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void SessionEnd::listen(const Callback<void()>& onAsked, const Callback<void()>& onLastChance)
{
    if (wakeUp[0] >= 0 || pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    lastChance = new Callback<void()>(onLastChance);
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [onAsked] {
        char bytes[16];
        while (read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        const EventLoop::Turn turn;
        guarded(onAsked);
    });
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        handle(signal, &askToEnd);
    handle(SIGALRM, &endAtOnce);
    passOn = qInstallMessageHandler(&heard);
    // The session manager asks before it ends the session; the windows are closed after that, without a question.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, [](QSessionManager& /*manager*/) {
        endAsked = 1;
        takeLastChance();
    });
    renewLastChance();
}

void SessionEnd::renewLastChance()
{
    // Handlers run in the reverse order of their registration, interleaved with the destructors of statics, so the
    // latest registration runs before anything that was made up to now is taken down.
    if (lastChance)
        std::atexit(&atProcessExit);
}

bool SessionEnd::asked()
{
    return endAsked != 0;
}

} // namespace vistrel
