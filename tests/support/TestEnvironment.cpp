/*
 * Sets up the process before any test runs and collects uncaught errors in a list that
 * takeUncaughtErrors() empties.
 */
#include "support/TestEnvironment.h"

#include "platform/object/UncaughtErrors.h"
#include "support/StageTest.h"
#include "support/TestDesktop.h"

#include <QApplication>
#include <QDir>

namespace vistrel {

namespace {

QStringList uncaughtErrors;

} // namespace

QStringList takeUncaughtErrors()
{
    return std::exchange(uncaughtErrors, {});
}

TestEnvironment::TestEnvironment(int& argc, char** argv)
{
    // The environment is set before QApplication is made, because Qt picks its platform plugin
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", _home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", _home.path().toUtf8());
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DBUS_SESSION_BUS_ADDRESS"})
        qunsetenv(name);
    _application = std::make_unique<QApplication>(argc, argv);
    Clock::useManualTime(QDateTime({2020, 3, 16}, {10, 8, 30}));
    Random::seed(1);
    DesktopBackend::use(testDesktop());
    UncaughtErrors::addHandler([](const QString& message) { uncaughtErrors.append(message); });
}

TestEnvironment::~TestEnvironment()
{
    // Runs before the members are destroyed, so the application still exists while the loop shuts
    // down.
    EventLoop::shutDown();
}

} // namespace vistrel
