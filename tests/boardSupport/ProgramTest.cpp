/*
 * Drives the whole program as a user would, by waiting for a text or a named object and clicking
 * it. The larger steps, such as saving or opening a lesson, are chains of these small ones. A step
 * that never appears throws with the texts then on the stage, which shows where the chain stopped.
 */
#include "boardSupport/ProgramTest.h"

#include "core/config/Config.h"
#include "platform/system/Application.h"
#include "plugins/vistrelLoadSave/logic/VistrelLoadSaveSimpleBridge.h"
#include "widgets/assets/Icons.h"

#include <QDir>

namespace vistrel {

void ProgramTest::launch(CommandLine commandLine)
{
    // An address given on the command line wins: no services are started then, and it is left as
    // it is.
    if (!services.pid() && commandLine.services.isEmpty())
        startServices();
    if (commandLine.services.isEmpty())
        commandLine.services = QString::fromStdString(services.prefix());
    program = make<Program>(stage, nullptr, commandLine);
    Application::getInstance()->invoke(commandLine.launchArguments, QDir::currentPath());
}

Ref<DisplayObject> ProgramTest::awaitText(const QString& text)
{
    if (!waitFor([&] { return bool(findByText(text)); }))
        throw std::runtime_error(("Never shown: " + text + ". Shown: " + shownTexts().join(" | ")).toStdString());
    // Keeps the inherited app pointing at the program's current board, for helpers that work on
    // it.
    app = program->board();
    return findByText(text);
}

Ref<DisplayObject> ProgramTest::awaitName(const QString& name)
{
    if (!waitFor([&] { return bool(findByName(name)); }))
        throw std::runtime_error(
            ("Never shown: an object named " + name + ". Shown: " + shownTexts().join(" | ")).toStdString());
    return findByName(name);
}

void ProgramTest::fillIn(const QString& placeholder, const QString& text)
{
    clickText(placeholder);
    type(text);
}

void ProgramTest::signInAs(const QString& name)
{
    fillIn("E-mail address", name + "@school.test");
    // The line break at the end is typed too, and submits the form.
    fillIn("Password", name + "-secret\n");
    awaitText("Start");
}

void ProgramTest::rest()
{
    // A reply can start an animation and the end of one can send a new request, so a single round
    // might stop too soon.
    for (int round = 0; round < 3; ++round) {
        awaitReplies();
        advance(1s);
    }
}

void ProgramTest::choose(const Ref<DisplayObject>& object)
{
    click(object);
    rest();
}

void ProgramTest::chooseInBrowser(const QString& key)
{
    // Takes a text key, not the label itself: the label is looked up and then awaited on the
    // stage.
    choose(awaitText(VistrelLoadSaveSimpleBridge::text(key)));
}

void ProgramTest::fillInSaveAs(const QString& title)
{
    choose(awaitName(Icons::ICONNEWFOLDER));
    chooseInBrowser("btnSave");
    chooseInBrowser("chooseFolder");
    fillSaveForm(title);
}

void ProgramTest::startAs(const QString& name)
{
    signInAs(name);
    choose(awaitText("Start"));
}

void ProgramTest::saveAs(const QString& title)
{
    fillInSaveAs(title);
    chooseInBrowser("save");
    // Saving ends with a further button, which has to be pressed before the test goes on.
    choose(awaitText(Config::text("doorgaan")));
}

void ProgramTest::open(const QString& title)
{
    choose(awaitName(Icons::ICONNEWFOLDER));
    chooseInBrowser("btnOpen");
    choose(awaitText(title));
}

} // namespace vistrel
