/*
 * Joins the logic that sends the screen to its views: the menu bar, the results window and a white
 * cover beneath them. It passes requests on to the logic and hands arriving pictures, counts and
 * user changes to the views. A round goes from openWindow() through sendScreen(), which starts
 * with empty views, to showResults() and hideResults(), and ends in onCloseAccepted(), which
 * clears the data and stops the sending. The stage listener is on from opening to closing, so that
 * window and cover follow the stage's size.
 */
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/taviro/logic/TaviroVistrelSendScreenLogic.h"
#include "board/view/taviro/ResultsSavedNotice.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBar.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenResultsWindow.h"
#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/alerts/ZdAlert.h"

namespace vistrel {

namespace {

constexpr Duration SAVED_NOTICE = 2s;

} // namespace

TaviroVistrelSendScreenMasterUI::TaviroVistrelSendScreenMasterUI(Vistrel& mainApp, ITaviroVistrelLogic& connection,
                                                                 const Ref<TaviroVistrelSendScreenLogic>& logic)
    : _mainApp(mainApp), _connection(&connection), _logic(logic)
{
    Config::resetClassesOnLogout.emplace_back(this);
    _cover = make<Sprite>();
    _cover->setName("taviroSendScreenCover");
    _cover->setVisible(false);
    _menuBar = make<TaviroVistrelSendScreenMenuBar>(mainApp, *this, *logic, connection);
    _results = make<TaviroVistrelSendScreenResultsWindow>(mainApp, *this, *_menuBar);
    _results->setMode(logic->canvasAspectRatio());
}

void TaviroVistrelSendScreenMasterUI::openWindow()
{
    const Ref<Stage> stage = _mainApp.stage();
    // The fade of an earlier onCloseAccepted() may still be running; its completion would take the
    // cover off the stage just after it is added here.
    Tween::killTweensOf(_cover);
    _cover->setVisible(false);
    stage->addChild(_cover);
    _menuBar->open();
    listenToStage(true);
}

void TaviroVistrelSendScreenMasterUI::sendScreen()
{
    // Old pictures go from the logic and both views before sending starts, so nothing of the last
    // round mixes with the new one.
    _logic->clearData();
    _results->clearViews();
    _menuBar->clearViews();
    _logic->onStartSending();
}

// Asks first, since sendScreen() drops the results so far; the second button has no step, so
// cancelling leaves them alone.
void TaviroVistrelSendScreenMasterUI::checkBeforeSendScreen()
{
    ZdAlert::show({.stage = _mainApp.stage(),
                   .title = Config::text("wachtOut"),
                   .description = Config::text("nonSavedItemsWillBeLost"),
                   .buttons = {{Config::text("doorgaan"), {this, &TaviroVistrelSendScreenMasterUI::sendScreen}},
                               {Config::text("afbreken")}}});
}

void TaviroVistrelSendScreenMasterUI::showResults()
{
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    _menuBar->animateToFullScreen();
    _results->show();
    // The cover lies where openWindow() put it, under the bar and the results window.
    sizeCover();
    // Transparent before visible, or the cover would show for a moment at its old alpha.
    _cover->setAlpha(0);
    _cover->setVisible(true);
    Tween::to(_cover, COVER_FADE, {.alpha = 1, .overwriteAll = true});
}

void TaviroVistrelSendScreenMasterUI::hideResults()
{
    _menuBar->animateToMovableBar();
    _results->hide();
    // Unlike alpha, autoAlpha also makes the cover invisible at 0, which is why showResults() sets
    // it visible again. Overwriting ends a fade-in that is still running.
    Tween::to(_cover, COVER_FADE, {.autoAlpha = 0, .overwriteAll = true});
}

void TaviroVistrelSendScreenMasterUI::onCloseAccepted()
{
    _results->hide();
    _menuBar->clearViews();
    _results->clearViews();
    _logic->clearData();
    _logic->onStopSending();
    Tween::to(_cover, COVER_FADE,
              {.autoAlpha = 0, .overwriteAll = true, .onComplete = {this, [this] { _cover->removeFromParent(); }}});
    listenToStage(false);
}

void TaviroVistrelSendScreenMasterUI::saveResults()
{
    // Without a value nothing is posted and no notice is shown; the failure is only logged.
    const auto saved = _results->saveResults(_logic->buttonYOffset());
    if (!saved) {
        Logger::logError(Logger::ERROR, "The results were not ready to be placed",
                         "TaviroVistrelSendScreenMasterUI::saveResults");
        return;
    }
    _logic->onPostResultsToStage(*saved);
    showResultsSaved(_mainApp, _savedNotice, SAVED_NOTICE);
}

Ref<ITaviroScreenShot> TaviroVistrelSendScreenMasterUI::onDataRecieved(const QString& kind, const QString& base64,
                                                                       const Ref<TaviroUserModel>& user)
{
    // A background has no card, so the caller gets an empty reference, as it does for a kind that
    // matches neither constant.
    if (kind == BACKGROUND) {
        _results->setBackground(base64);
        return {};
    }
    return kind == USER_DATA ? _results->addInboxItem(user, base64) : Ref<ITaviroScreenShot>();
}

void TaviroVistrelSendScreenMasterUI::onScreenShotCountUpdated(int total)
{
    _menuBar->userScreenShotsUpdated(total);
}

void TaviroVistrelSendScreenMasterUI::toggleLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card)
{
    _results->activateLiveSendingItem(on, card);
}

void TaviroVistrelSendScreenMasterUI::removeScreenshot(const Ref<ITaviroScreenShot>& card)
{
    _results->removeScreenshot(card);
}

void TaviroVistrelSendScreenMasterUI::usersUpdated()
{
    _menuBar->usersUpdated();
}

void TaviroVistrelSendScreenMasterUI::onScreenShotRemoved(const Ref<ITaviroScreenShot>& card)
{
    // The counterpart of removeScreenshot(), which takes a card out of the window: this one takes
    // the picture out of the logic, by session and id.
    if (card)
        _logic->removeScreenShot(card->sessionID(), card->id());
}

void TaviroVistrelSendScreenMasterUI::toggleLiveScreenUI(bool on)
{
    _results->toggleLiveScreenUI(on);
}

void TaviroVistrelSendScreenMasterUI::enableLiveSending(const Ref<TaviroUserModel>& user)
{
    _logic->activateLiveSending(true, user);
}

void TaviroVistrelSendScreenMasterUI::disableLiveSending(const Ref<TaviroUserModel>& user)
{
    _logic->activateLiveSending(false, user);
}

void TaviroVistrelSendScreenMasterUI::liveSendingClosed()
{
    _menuBar->stopLiveMode();
}

// Makes no call to the logic itself, unlike onCloseAccepted(), which clears its data and stops the
// sending.
void TaviroVistrelSendScreenMasterUI::reset()
{
    _menuBar->close();
    _results->hide();
}

void TaviroVistrelSendScreenMasterUI::destroy()
{
    listenToStage(false);
    // The completion of a closing fade uses this object, so the fade must not outlast it.
    Tween::killTweensOf(_cover);
}

void TaviroVistrelSendScreenMasterUI::listenToStage(bool on)
{
    // Opening twice must not add a second listener; exchange() stores the new state and tells
    // whether it changed.
    if (std::exchange(_listening, on) == on)
        return;
    EventCentral::setEventListener(on, EventTypes::STAGESCALEDEVENT,
                                   {this, &TaviroVistrelSendScreenMasterUI::stageScaled});
}

void TaviroVistrelSendScreenMasterUI::stageScaled()
{
    _results->resize();
    sizeCover();
}

void TaviroVistrelSendScreenMasterUI::sizeCover()
{
    const Ref<Stage> stage = _mainApp.stage();
    auto& graphics = _cover->graphics();
    // Without this, the larger rectangle of an earlier stage size would stay after the stage
    // shrinks.
    graphics.clear();
    graphics.fillRect({0, 0, double(stage->stageWidth()), double(stage->stageHeight())}, BaseStyles::colorWhite);
}

} // namespace vistrel
