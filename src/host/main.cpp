#include "host/DataFolder.h"
#include "host/OwnServices.h"
#include "host/Program.h"
#include "host/StartProblems.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/Application.h"
#include "platform/system/Paths.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/SystemInfo.h"
#include "platform/time/EventLoop.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

using namespace vistrel;

namespace {

/// Says why the program cannot start, on the error output and in a window, which the teacher closes.
void tell(const QString& problem)
{
    std::cerr << "vistrel: " << qPrintable(problem) << "\n" << std::flush;
    QMessageBox::critical(nullptr, "Zendrik Vistrel", problem);
}

int run(CommandLine commandLine)
{
    if (!commandLine.dataDir.isEmpty())
        Paths::setUserFolder(commandLine.dataDir);
    if (Application::getInstance()->launch(commandLine.launchArguments) == Application::Launch::HandedOver)
        return EXIT_SUCCESS;
    // Nothing could be kept: the teacher is told so, before a window shows or the services start.
    if (const QString problem = DataFolder::problem(Paths::storageFolder(), SystemInfo::language());
        !problem.isEmpty()) {
        tell(problem);
        return EXIT_FAILURE;
    }

    std::optional<OwnServices> ownServices;
    if (commandLine.services.isEmpty())
        ownServices.emplace(Paths::storageFolder() + "/services");
    const auto window = make<StageWindow>({.title = "Zendrik Vistrel", .minimumSize = {800, 480}});
    if (ownServices) {
        commandLine.services = ownServices->address();
        if (commandLine.services.isEmpty()) {
            tell(ownServices->problem(SystemInfo::language()));
            return EXIT_FAILURE;
        }
    }

    UncaughtErrors::addHandler([](const QString& message) { qWarning("Uncaught error: %s", qUtf8Printable(message)); });
    Ref<Program> program;
    try {
        program = make<Program>(window->stage(), window, commandLine);
    } catch (const std::exception& fault) {
        // Told, where the program would otherwise end without a word. The window was not shown: what the failed
        // start left on its stage is half-built, and would fail at every repaint behind the message.
        tell(StartProblems::damagedInstallation(QString::fromUtf8(fault.what()), SystemInfo::language()));
        return EXIT_FAILURE;
    }
    window->showMaximized();
    SessionEnd::listen({program, &Program::endAsked}, {program, &Program::keepLessons});
    return EventLoop::exec();
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine;
    try {
        commandLine = CommandLine::parse(QStringList(argv + 1, argv + argc));
    } catch (const std::invalid_argument& mistake) {
        std::cerr << "vistrel: " << mistake.what() << "\n\n" << CommandLine::USAGE;
        return 2;
    }
    if (commandLine.help) {
        std::cout << CommandLine::USAGE;
        return EXIT_SUCCESS;
    }

    const QApplication application(argc, argv);
    QApplication::setApplicationName("vistrel");
    QApplication::setApplicationVersion(VISTREL_VERSION);
    const int status = run(commandLine);
    // All that is stored has been written by now, and the singletons need no taking down.
    std::fflush(nullptr);
    std::_Exit(status);
}
