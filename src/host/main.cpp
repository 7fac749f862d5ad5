#include "host/DataFolder.h"
#include "host/OwnServices.h"
#include "host/Program.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/system/Application.h"
#include "platform/system/Paths.h"
#include "platform/system/SessionEnd.h"
#include "platform/system/SystemInfo.h"
#include "platform/time/EventLoop.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <utility>

using namespace vistrel;

namespace {

/// Said where a file of the program's own that it cannot start without is missing or damaged.
QString damagedInstallation(const QString& detail, const QString& language)
{
    static const std::pair<const char*, const char*> TEXTS[] = {
        {"en", "Vistrel cannot start, because one of its own files is missing or damaged. Installing it again may "
               "help.\n\n%1"},
        {"de", "Vistrel kann nicht starten, weil eine seiner eigenen Dateien fehlt oder beschädigt ist. Eine erneute "
               "Installation kann helfen.\n\n%1"},
        {"nl", "Vistrel kan niet starten, omdat een van zijn eigen bestanden ontbreekt of beschadigd is. Opnieuw "
               "installeren kan helpen.\n\n%1"},
        {"da", "Vistrel kan ikke starte, fordi en af programmets egne filer mangler eller er beskadiget. Det kan "
               "hjælpe at installere det igen.\n\n%1"},
        {"nb", "Vistrel kan ikke starte, fordi en av programmets egne filer mangler eller er skadet. Det kan hjelpe å "
               "installere det på nytt.\n\n%1"},
        {"sv", "Vistrel kan inte starta, eftersom en av programmets egna filer saknas eller är skadad. Det kan hjälpa "
               "att installera om det.\n\n%1"},
    };
    const char* text = TEXTS[0].second;
    for (const auto& [code, translated] : TEXTS) {
        if (language == QLatin1String(code))
            text = translated;
    }
    return QString::fromUtf8(text).arg(detail);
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
        std::cerr << "vistrel: " << qPrintable(problem) << "\n";
        QMessageBox::critical(nullptr, "Zendrik Vistrel", problem);
        return EXIT_FAILURE;
    }

    std::optional<OwnServices> ownServices;
    if (commandLine.services.isEmpty())
        ownServices.emplace(Paths::storageFolder() + "/services");
    const auto window = make<StageWindow>({.title = "Zendrik Vistrel", .minimumSize = {800, 480}});
    window->showMaximized();
    if (ownServices)
        commandLine.services = ownServices->address();
    if (commandLine.services.isEmpty()) {
        std::cerr << "vistrel: the services did not start\n";
        return EXIT_FAILURE;
    }

    UncaughtErrors::addHandler([](const QString& message) { qWarning("Uncaught error: %s", qUtf8Printable(message)); });
    Ref<Program> program;
    try {
        program = make<Program>(window->stage(), window, commandLine);
    } catch (const std::exception& fault) {
        // Told, where the program would otherwise end without a word.
        const QString problem = damagedInstallation(QString::fromUtf8(fault.what()), SystemInfo::language());
        std::cerr << "vistrel: " << qPrintable(problem) << "\n";
        QMessageBox::critical(nullptr, "Zendrik Vistrel", problem);
        return EXIT_FAILURE;
    }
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
