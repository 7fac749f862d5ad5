/*
 * Takes the board from its first start to its closing. Each load runs through reload() and a new
 * LoadChain, whose success leads by way of loaded() and the plugins to build() the first time and
 * to renew() later; appInitFinished makes that choice. A close is asked about first and can wait
 * for a running save, which is polled with delayed calls. The end that the system asks for polls
 * in the same way, with a callback and a start time of its own, but asks nothing and has a time
 * limit.
 */
#include "board/shell/Session.h"

#include "board/controller/NotificationController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/loadSave/RecoveryCopies.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/LinkManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/media/MediaController.h"
#include "board/minitools/MiniToolManager.h"
#include "board/plugins/PluginManager.h"
#include "board/selection/SelectAndTransform.h"
#include "board/shell/Assembly.h"
#include "board/shell/Launcher.h"
#include "board/shell/LoadChain.h"
#include "board/shell/Screen.h"
#include "board/shell/ToolLogger.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/notifications/NotificationCentre.h"
#include "board/view/settings/FlyoutUserSettings.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "core/config/Config.h"
#include "core/config/PreferenceManager.h"
#include "core/config/UserConfig.h"
#include "core/events/DocumentEvents.h"
#include "core/events/VistrelEvents.h"
#include "core/log/Logger.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpRequest.h"
#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"
#include "widgets/assets/Assets.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr Duration OFFER_CHECK_INTERVAL = 250ms;
constexpr Duration SAVE_CHECK_INTERVAL = 200ms;
constexpr int CLOSE_QUESTION_WIDTH = 360;

void logUncaughtError(const QString& message)
{
    Logger::logError(Logger::ERROR, "Uncaught Error:" + message, "Vistrel::uncaughtErrorHandler");
}

} // namespace

void Session::start(const QString& device, const QJsonObject& startupConfig, const Ref<IVistrelHostBridge>& hostBridge)
{
    // The chain also marks that the foundation stands: reload() replaces it and logout() destroys
    // it but keeps the reference. A second start() therefore ignores its arguments and only loads
    // again.
    if (!_chain) {
        Config::init(device, startupConfig);
        Config::assetsSWFURL = Assets::LIBRARY_PATH;
        // Has to be set before reload(), because the chain it starts calls loadIcons(), which
        // needs the bridge.
        _hostBridge = hostBridge;
        UncaughtErrors::addHandler(&logUncaughtError);
        Assembly::buildFoundation(_mainApp);
        if (device == Devices::DESKTOP)
            _launcher->listen();
    }
    reload();
}

void Session::reload()
{
    // Stays false after a first load that failed, so the next try loads the icons again and still
    // ends in build().
    const bool built = _mainApp.appInitFinished;
    if (built)
        selectArrow();
    destroyAndReset(_chain);
    _chain = make<LoadChain>({.loadIcons = built ? Callback<void()>() : Callback<void()>(this, &Session::loadIcons),
                              .onLoaded = {this, &Session::loaded},
                              .onError = {this, &Session::failed}});
    _chain->start();
}

void Session::loadIcons()
{
    _mainApp.icons();
    // This step can run more than once when a first load fails, so an existing window controller
    // keeps the desktop windows from being built again.
    if (_hostBridge && !_mainApp.vistrelDesktopWindowController)
        Assembly::buildDesktopWindows(_mainApp, _hostBridge);
}

void Session::failed()
{
    VistrelLoadEvent failure(VistrelLoadEvent::LOADERROR, true);
    if (_chain) {
        failure.otherServer = _chain->otherServer();
        failure.failedAt = _chain->failedAt();
    }
    _mainApp.dispatchEvent(failure);
}

void Session::loaded()
{
    // Without a stage the method waits and then runs again from the top. Once there is one, the
    // same line takes the listener off, so that a later move to a stage does not load the plugins
    // again.
    _mainApp.setEventListener(!_mainApp.stage(), Event::ADDED_TO_STAGE, {this, &Session::loaded});
    if (!_mainApp.stage())
        return;
    // The plugin manager marks that this part is done: loaded() follows every successful load, but
    // the stage services and the screen are attached once.
    if (!_mainApp.myPluginManager) {
        Assembly::buildStageServices(_mainApp);
        _screen->attach();
        _mainApp.myPluginManager = make<PluginManager>(_mainApp);
    }
    loadPlugins({this, _mainApp.appInitFinished ? &Session::renew : &Session::build});
}

void Session::loadPlugins(const Callback<void()>& onComplete)
{
    PluginManager& plugins = *_mainApp.myPluginManager;
    // Earlier plugins go first, since this runs again on a reload. The new list is read from
    // Config::Data as the latest load left it.
    plugins.destroyPlugins();
    plugins.addPlugins(Config::Data.value("PLUGINS").toArray(), Config::BASELOCATIONPLUGIN);
    plugins.startLoadingPlugins(onComplete);
}

void Session::build()
{
    Assembly::setupTool(_mainApp);
    _mainApp.myDocumentManager->addEventListener(DocumentManagerEvent::ACTIVEDOCUMENTCHANGED,
                                                 {this, &Session::documentChanged});
    _screen->setMode(AppMode::Design);
    _screen->layOut();
    const QSize pixels = _mainApp.stage()->screenSize() * _mainApp.stage()->pixelRatio();
    // Both sides must reach their bound in real pixels: a 1024 by 768 screen at ratio 2 gives 2048
    // by 1536 and counts, one of 1920 by 1080 at ratio 1 does not.
    Config::isRetinaScreen = pixels.width() >= 2048 && pixels.height() >= 1536;
    // Set before COMPLETE goes out, so that listeners already find the board finished. From here
    // on loaded() chooses renew().
    _mainApp.appInitFinished = true;
    _launcher->followPageParameters();
    _mainApp.dispatchEvent(VistrelLoadEvent(VistrelLoadEvent::COMPLETE));
    offerCopiesWhenShown();
}

void Session::offerCopiesWhenShown()
{
    // The teacher is asked once the board shows, after the start screen.
    if (!_mainApp.stage() || !_mainApp.visible() || !UserConfig::loggedIn)
        return void(EventLoop::delayedCall(OFFER_CHECK_INTERVAL, {this, &Session::offerCopiesWhenShown}));
    // The polling ends here, whether or not there is a recovery object to make the offer.
    if (_mainApp.myRecovery)
        _mainApp.myRecovery->offerCopies();
}

// Brings a board that is already built in line with the newly loaded user: tools, settings,
// language and menus are refreshed in place, and nothing from build() is repeated.
void Session::renew()
{
    Assembly::orientToolbarAfterLogin(_mainApp);

    _mainApp.myDraw->loadPreferences();
    _mainApp.myDrawLineEngine->loadPreferences();
    _mainApp.myShapeEngine->loadPreferences();
    // The link icons follow the preferences that came with the new user record, as the pens do, so that what the
    // settings show is what is saved.
    _mainApp.myLinkManager->toggleLinkIcon(toBool(PreferenceManager::getInstance()->getProperty("linksVisible")));

    _mainApp.menubar->flyoutUserSettings()->reloadPreferences();

    Config::resetLanguageOfAll();

    // Fetched only after the language reset, because the title is passed on as finished text.
    _mainApp.notificationCentre->setTitle(Config::text("notifications"));

    _mainApp.menubar->reloadMainMenuBar();
    _mainApp.myDrawToolbar->reloadDrawToolBar();

    _launcher->openPendingDocument();
    // Only a reload sends RELOADED, ahead of the COMPLETE that the first build sends too, so a
    // listener can tell the two apart.
    _mainApp.dispatchEvent(VistrelLoadEvent(VistrelLoadEvent::RELOADED, true));
    _mainApp.dispatchEvent(VistrelLoadEvent(VistrelLoadEvent::COMPLETE));
    offerCopiesWhenShown();
}

void Session::documentChanged()
{
    _mainApp.notificationController->updateAfterDocumentChange();
    // The argument is the state to set, not a request to flip it. The present state is handed back
    // so that it is applied again after the change of document.
    _mainApp.myLinkManager->toggleLinkIcon(_mainApp.myLinkManager->linkVisibility());
    ZdFlyoutArea::hideAll();
}

void Session::selectArrow()
{
    // A close can be agreed to before the board is built, when there may be no tool manager yet.
    if (_mainApp.myToolManager)
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

// The order matters: what belongs to the user is saved and reported first, then the documents go,
// then the user record. LOGOUT comes last, so its listeners see the board already emptied.
void Session::logout()
{
    _chain->destroy();
    _screen->leaveFullScreen();
    PreferenceManager::getInstance()->forceSave();
    // The report puts the user's id and target group in its query, so it has to go out before
    // UserConfig::clear() below.
    _mainApp.myToolLogger->report();
    selectArrow();
    Config::resetAllOnLogout();
    _mainApp.notificationController->clearAll();

    // The selection lets go of its target before the documents, and the objects on their pages,
    // are destroyed.
    _mainApp.mySat->transformToolSetTarget(nullptr);
    _mainApp.mySat->removeStageMouseDown();

    _mainApp.myPluginManager->destroyPlugins();

    for (const int id :
         {MiniToolManager::COMPASS, MiniToolManager::PROTRACTOR, MiniToolManager::RULER, MiniToolManager::SETSQUARE})
        _mainApp.myMiniToolsManager->deactiveateTool(id);

    _mainApp.myDocumentManager->closeAndDestroyAllDocuments();
    _mainApp.myMediaController->dropNotUploadedMedia();
    UserConfig::clear();
    _mainApp.dispatchEvent(VistrelAccountEvent(VistrelAccountEvent::LOGOUT));
}

void Session::requestClose(const Callback<void()>& onAgreed)
{
    // A second request is dropped while a question is open or a close waits for a save. The
    // waiting is tested first, so that a request made then leaves _askingToClose false; otherwise
    // it would stay true after the wait was called off and block later requests.
    if (_closeWhenSaved || std::exchange(_askingToClose, true))
        return;
    if (saveUnderWay())
        return askToCloseWhileSaving(onAgreed);
    const auto answer = [this, onAgreed](bool agreed) -> Callback<void()> {
        return {this, [this, agreed, onAgreed] {
                    // Both answers clear the mark, or closing could not be asked for again after a
                    // "nee".
                    _askingToClose = false;
                    if (agreed)
                        close(onAgreed);
                }};
    };
    ZdAlert::show({.stage = _mainApp.stage() ? _mainApp.stage() : Stage::main(),
                   .title = Config::text("requestClose"),
                   .buttons = {{Config::text("nee"), answer(false)}, {Config::text("ja"), answer(true)}}});
}

bool Session::saveUnderWay() const
{
    // Before the document manager exists there is nothing to save, and the plain question is
    // asked.
    if (!_mainApp.myDocumentManager)
        return false;
    // A document without a load and save manager counts as not saving.
    return std::ranges::any_of(_mainApp.myDocumentManager->documents(), [](const auto& document) {
        return document->loadSaveManager() && document->loadSaveManager()->saveUnderWay();
    });
}

void Session::askToCloseWhileSaving(const Callback<void()>& onAgreed)
{
    const auto answer = [this](const Callback<void()>& then) -> Callback<void()> {
        return {this, [this, then] {
                    // Cleared before the chosen step runs. If that step is the wait,
                    // _closeWhenSaved takes over the blocking of further requests.
                    _askingToClose = false;
                    then();
                }};
    };
    ZdAlert::show({.stage = _mainApp.stage() ? _mainApp.stage() : Stage::main(),
                   .title = Config::text("requestCloseWhileSaving"),
                   .description = Config::text("requestCloseWhileSavingText"),
                   .descriptionWidth = CLOSE_QUESTION_WIDTH,
                   .buttons = {{Config::text("afbreken"), answer({})},
                               {Config::text("closeNow"), answer({this, [this, onAgreed] { close(onAgreed); }})},
                               {Config::text("closeWhenSaved"),
                                answer({this, [this, onAgreed] { closeWhenSaved(onAgreed); }})}}});
}

// Expects a callback that is not empty, because a filled _closeWhenSaved is itself the sign that a
// close is waiting.
void Session::closeWhenSaved(const Callback<void()>& onAgreed)
{
    // Nobody needs to go on from the browser's result: the notice shows how long the save takes, and a window that
    // waits for its continue takes its closing as that.
    for (const auto& document : _mainApp.myDocumentManager->documents())
        document->loadSaveManager()->finishSaveUnattended();
    ZdFlyoutArea::hideAll();
    _closeWhenSaved = onAgreed;
    _waitingSince = Clock::millis();
    // The bar shows time, not bytes sent: the wait so far as a share of the default request
    // timeout. With a timeout of 60 s, a wait of 15 s would give 0.25, and a longer wait than the
    // timeout stays at 1.
    const auto progress = [this] {
        const auto waited = double(Clock::millis() - _waitingSince);
        return std::min(1.0, waited / HttpRequest().timeout.count());
    };
    _waitingNotice =
        _mainApp.notificationController->showProgressNotification({.title = Config::text("closingWhenSaved"),
                                                                   .text = Config::text("closingWhenSavedText"),
                                                                   .isGlobalNotification = true,
                                                                   .priority = 0,
                                                                   .progressFunction = {this, progress},
                                                                   .forceOpen = true,
                                                                   .closeEnabled = true,
                                                                   .onClose = {this, &Session::stopWaitingForSaves}});
    // Called at once, since the save may have ended while the question was open. It comes after
    // the notice is stored, because the check removes or changes that notice.
    checkSaves();
}

void Session::checkSaves()
{
    if (!_closeWhenSaved)
        return;
    if (saveUnderWay())
        return void(EventLoop::delayedCall(SAVE_CHECK_INTERVAL, {this, &Session::checkSaves}));
    // Changes made after a save was stored do not hold up the close: the lesson still has unsaved
    // changes, but its last save arrived, and close() keeps a recovery copy. With no documents the
    // answer is true.
    const bool stored = std::ranges::all_of(_mainApp.myDocumentManager->documents(), [](const auto& document) {
        return !document->hasUnsavedChanges() || document->loadSaveManager()->lastSaveStored();
    });
    // Emptied before it is used, which ends the waiting state, so that closing can be asked for
    // again if the save failed.
    const auto onAgreed = std::exchange(_closeWhenSaved, {});
    if (stored) {
        if (const auto notice = std::exchange(_waitingNotice, {}))
            notice->remove();
        return close(onAgreed);
    }
    // The browser says what went wrong; the board stays, so that the lesson can be saved again.
    if (const auto notice = std::exchange(_waitingNotice, {}))
        notice->changeTo({.title = Config::text("closingWhenSaved"),
                          .text = Config::text("closingWhenSavedFailed"),
                          .style = NotificationStyle::Error,
                          .closeEnabled = true,
                          .forceOpen = true});
}

// Runs when the notice is closed by hand. Only the closing is called off; the saves go on.
void Session::stopWaitingForSaves()
{
    _closeWhenSaved = {};
    // Without this a check already scheduled could join those of a new wait begun within the
    // interval, and two series would run side by side.
    EventLoop::cancel({this, &Session::checkSaves});
    _waitingNotice.reset();
}

void Session::endOnceSaved(const Callback<void()>& then)
{
    // What is kept now is safe, should the save not end in time; a second signal ends the program at once.
    _mainApp.keepUnsavedLessons();
    // With no save running there is nothing to wait for, and the end follows within this call.
    if (_endOnceSaved || !saveUnderWay())
        return then();
    for (const auto& document : _mainApp.myDocumentManager->documents())
        document->loadSaveManager()->finishSaveUnattended();
    _endOnceSaved = then;
    _endWaitSince = Clock::millis();
    checkSavesAtEnd();
}

void Session::checkSavesAtEnd()
{
    // The limit is tested at each check, so the wait can run over it by about one interval: a
    // check at 7.9 s still schedules another, which ends the wait at about 8.1 s even if the save
    // is still going.
    if (saveUnderWay() && double(Clock::millis() - _endWaitSince) < SAVE_WAIT_AT_END.count())
        return void(EventLoop::delayedCall(SAVE_CHECK_INTERVAL, {this, &Session::checkSavesAtEnd}));
    // A lesson that is stored now takes its copy with it, and one changed since keeps it, tied to the stored file.
    _mainApp.keepUnsavedLessons();
    // Called whether the save succeeded, failed or ran out of time; the copies kept just before
    // cover all three.
    std::exchange(_endOnceSaved, {})();
}

void Session::close(const Callback<void()>& onAgreed)
{
    // The question asks only whether to close, not whether what is unsaved may go, so that is kept for the next start.
    _mainApp.keepUnsavedLessons();
    // Comes after the copies are kept, as the callback may go on to end the program, and before
    // the pen and the drawing controllers are taken down.
    onAgreed();
    selectArrow();
    destroyAndReset(_mainApp.myZendrikTouchPen, _mainApp.annotateController, _mainApp.desktopDrawController);
}

} // namespace vistrel
