/*
 * Turns launch arguments, page parameters and link clicks into opened documents, placed tools or
 * an offered login. A document asked for by a launch while the program is in use is opened at
 * once; otherwise its key or path waits in one of two pending fields until openPendingDocument
 * takes it. The opening goes through the main object's current document, so that must exist by
 * then.
 */
#include "board/shell/Launcher.h"

#include "board/controller/UIController.h"
#include "board/desktop/VistrelDesktopWindowController.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/pageManager/Page.h"
#include "board/tools/CommandToolAdd.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/VistrelEvents.h"
#include "core/loaders/LoaderPool.h"
#include "core/log/Logger.h"
#include "core/util/data/ObjectUtils.h"
#include "platform/system/Application.h"
#include "platform/time/EventLoop.h"

#include <QDir>

namespace vistrel {

Launcher::Launcher(Vistrel& mainApp, const Ref<IPreloaderVistrelBridge>& startScreen)
    : _mainApp(mainApp), _startScreen(startScreen)
{
    // Without a start screen nothing is registered here, and launches are heard only once listen()
    // is called from outside.
    if (startScreen)
        listen();
}

void Launcher::listen()
{
    Application::getInstance()->addEventListener(InvokeEvent::INVOKE, {this, &Launcher::invoked});
}

void Launcher::destroy()
{
    Application::getInstance()->removeEventListeners(this);
}

void Launcher::invoked(InvokeEvent& launch)
{
    if (launch.arguments.isEmpty())
        return;
    const QString& argument = launch.arguments.front();
    // Anything without this prefix is taken as a file. A "file:" address becomes a local path, and
    // a relative name is resolved against the directory of the launch, not that of the running
    // program: "a.doc" started in /home/x gives /home/x/a.doc.
    if (!argument.startsWith("zendrikvistrel:", Qt::CaseInsensitive)) {
        // A tablet started with a document opens it as the desktop does; only a web page is never handed a file.
        if (Config::device != Devices::WEB)
            openLocal(argument.startsWith("file:") ? QUrl(argument).toLocalFile()
                                                   : QDir(launch.currentDirectory).absoluteFilePath(argument));
        return;
    }

    const QMap<QString, QString> keys = ObjectUtils::parseSchemeArgumentsUrl(argument);
    // While in use, the id alone counts: the return skips the state, school and login keys below.
    // The pending key is cleared first, so that an earlier link is not opened later on top of this
    // one.
    if (keys.contains("id") && isInUse()) {
        _pendingKey.clear();
        bringToFront();
        return openShared(keys["id"], true);
    }
    // A link without an id leaves an earlier pending key standing.
    _pendingKey = keys.value("id", _pendingKey);
    if (_startScreen && keys.contains("state"))
        _startScreen->addState(keys["state"]);
    if (_startScreen && keys.contains("schoolkeys"))
        _startScreen->addStudentSchools(keys["schoolkeys"]);
    if (keys.contains("checkAutoLogin"))
        autoLogin(toInt(keys["userID"]), keys["userKey"]);
}

void Launcher::autoLogin(int userID, const QString& userKey)
{
    // A link for the user who is already signed in changes nothing.
    if (UserConfig::loggedIn && UserConfig::userID == userID)
        return;
    // The start screen names the account and asks; it logs the current user out only once they agree.
    if (_startScreen)
        _startScreen->offerLinkLogin(userID, userKey);
    else
        _mainApp.dispatchEvent(VistrelAccountEvent(VistrelAccountEvent::LINKLOGIN, userID, userKey));
}

void Launcher::bringToFront()
{
    if (_mainApp.vistrelDesktopWindowController)
        _mainApp.vistrelDesktopWindowController->open();
}

void Launcher::openLocal(const QString& path)
{
    // The field is written in both cases: a launch before use replaces the path of an earlier one,
    // and a launch during use drops it, since that file is loaded directly below.
    _pendingPath = isInUse() ? QString() : path;
    if (!isInUse())
        return;
    bringToFront();
    _mainApp.currentDocument()->loadSaveManager()->loadLocalDocument(path);
}

void Launcher::openShared(const QString& key, bool askFirst)
{
    _mainApp.currentDocument()->loadSaveManager()->loadSharedFile(key, askFirst);
}

void Launcher::followPageParameters()
{
    const QJsonObject& parameters = Config::pageParameters;
    // The key from a launch is the fallback when the page names no file. With toolIDtoLoad present
    // and isPresentation "1", presentationID replaces either of them, and no tool is placed.
    _pendingKey = parameters["fileIDtoLoad"].toString(_pendingKey);
    if (parameters.contains("toolIDtoLoad") && toText(parameters["isPresentation"]) == "1")
        _pendingKey = toText(parameters["presentationID"]);
    else if (parameters.contains("toolIDtoLoad") && Config::toolLoadingAtStartEnabled)
        placeTool(toInt(parameters["toolIDtoLoad"]), parameters, false);
    EventLoop::delayedCall(50ms, {this, &Launcher::openPendingDocument});
}

void Launcher::openPendingDocument()
{
    // A key goes before a path, and only one document is opened per call. The exchange empties the
    // field before loading starts, so a repeated call does not open the same document twice.
    if (!_pendingKey.isEmpty())
        openShared(std::exchange(_pendingKey, {}), false);
    else if (!_pendingPath.isEmpty())
        _mainApp.currentDocument()->loadSaveDocumentXML()->loadXMLFromDisk(std::exchange(_pendingPath, {}));
}

void Launcher::clickLink(const QString& type, const QString& link)
{
    if (type == "Presentation")
        openShared(link, false);
    else if (type == "Tool")
        LoaderPool::getInstance()->loadData(Config::setting("ITEMS", "TOOLS") + "&ID=" + QString::number(toInt(link)),
                                            LoaderPool::JSON, {this, &Launcher::takeToolInfo});
    else if (type == "WebNewWindow")
        _mainApp.myUIcontroller->startLink(link);
    else if (type == "WebSameWindow")
        _mainApp.myUIcontroller->gotoLink(link);
}

void Launcher::takeToolInfo(const QJsonValue& reply)
{
    // A missing level in the reply yields an undefined value instead of failing, so a wrong shape
    // at whatever depth ends as the empty object tested next.
    const QJsonObject item = reply["results"]["item"][0].toObject();
    if (item.isEmpty())
        return Logger::logError(Logger::LOADTOOLERROR, "No tool ID after loading tool info", "Vistrel::onToolInfo");
    placeTool(toInt(item["id"]), item, true);
}

void Launcher::placeTool(int id, const QJsonObject& settings, bool undoable)
{
    const auto command =
        make<CommandToolAdd>(_mainApp, _mainApp.currentPage(), id, toText(settings["saveStateEnabled"]) == "1",
                             toText(settings["LockInPlace"]) == "1");
    // A tool from the page parameters stays out of the undo queue and leaves the active tool
    // alone; one from a clicked link gets both steps below.
    if (!undoable)
        return;
    _mainApp.currentDocument()->undoQueue()->addCommand(command);
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

} // namespace vistrel
