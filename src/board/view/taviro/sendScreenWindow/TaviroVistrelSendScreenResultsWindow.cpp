/*
 * Wraps the results inbox in a stage window that slides in and out and sizes the inbox to the room
 * beside the menu bar. Stage measures are divided by the program's scale before they reach the
 * inbox, because the window itself is drawn at that scale. The enlarged and live flags decide
 * which size and options a later resize passes on. Inbox events come back through callbacks, which
 * hide or show the bar or inform the master UI. The inbox can be absent, so the calls that need it
 * test for it first.
 */
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenResultsWindow.h"

#include "board/Vistrel.h"
#include "board/view/taviro/sendScreen/SendScreenInboxFactory.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMasterUI.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBar.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "toolFramework/taviro/ITaviroScreenShot.h"

namespace vistrel {

namespace {

/// Between the window and the bar, and the stage's margins on both sides.
constexpr double BAR_GAP = 10, STAGE_MARGINS = 10, ENLARGE_CLOSED_LOSS = 15;

} // namespace

TaviroVistrelSendScreenResultsWindow::TaviroVistrelSendScreenResultsWindow(
    Vistrel& mainApp, TaviroVistrelSendScreenMasterUI& sendScreenView, TaviroVistrelSendScreenMenuBar& menuSection)
    : _mainApp(mainApp), _sendScreenView(&sendScreenView), _menuSection(&menuSection)
{
    setName("taviroSendScreenResults");
    _inbox = makeSendScreenResultsInbox({
        .stage = _mainApp.stage(),
        .icons = Ref<IIconsIntFace>(&_mainApp),
        .iconsClass = Ref<IIconClassIntFace>(&_mainApp),
        .lang = Config::Lang,
        // Live results hold no old content: the cards come as the pupils send them.
        .data = QJsonObject(),
        .onItemRemoved = {this, &TaviroVistrelSendScreenResultsWindow::itemRemoved},
        .onLiveSendingClosed = {&sendScreenView, &TaviroVistrelSendScreenMasterUI::liveSendingClosed},
        .showDrawButtons = true,
        .showEnlargeButton = true,
        .onEnlarge = {this, &TaviroVistrelSendScreenResultsWindow::enlarge},
        .onEnlargeClosed = {this, &TaviroVistrelSendScreenResultsWindow::enlargeClosed},
        .onGetFullScreenSize = {this, &TaviroVistrelSendScreenResultsWindow::onGetFullScreenSize},
    });
    if (!_inbox)
        return;
    // Without a mode or a background this builds nothing yet; the mode comes next.
    _inbox->setup();
    _inbox->activateButtons(true);
    addChild(_inbox->displayObject());
}

// A scale of zero or less counts as 1, since the size calculations divide by this value.
double TaviroVistrelSendScreenResultsWindow::scale() const
{
    return Config::appScale > 0 ? Config::appScale : 1;
}

// The order matters. A slide-out still running is stopped first, as its end would take the window
// off the stage again. The enlarged state is left before resize(), which picks the size by that
// flag. The start position comes after resize(), because place() puts an idle window at EDGE. The
// window stays invisible until it stands outside the left edge, so it does not flash at its final
// place.
void TaviroVistrelSendScreenResultsWindow::show()
{
    const Ref<Stage> stage = _mainApp.stage();
    Tween::killTweensOf(this);
    setVisible(false);
    stage->addChild(this);
    leaveEnlarged();
    resize();
    const double width = std::max(normalWidth(), 1.0) * scale();
    setX(-width);
    setVisible(true);
    Tween::to(this, SLIDE_IN, {.x = EDGE});
}

// A window without a parent has nothing to slide, and its bounds could not be measured in the
// parent's space. Otherwise it travels by the larger of its real bounds and its normal width, so
// that content wider than normal also clears the edge. It leaves the stage only when the slide
// completes; a show() before that cancels the removal.
void TaviroVistrelSendScreenResultsWindow::hide()
{
    leaveEnlarged();
    Tween::killTweensOf(this);
    if (!parent())
        return;
    const double width = std::max(getBounds(parent()).width(), normalWidth() * scale());
    Tween::to(this, SLIDE_OUT, {.x = -width, .onComplete = {this, [this] { removeFromParent(); }}});
}

void TaviroVistrelSendScreenResultsWindow::place()
{
    setScale(scale());
    // Only the height follows: a slide in or out keeps its way along x.
    setY(EDGE);
    if (!Tween::isTweening(this) && parent())
        setX(EDGE);
}

// The bar's left edge and the margins are in stage units, the result in the window's own units.
// With the bar at 1215 and a scale of 1.5 this gives (1215 - 10 - 5) / 1.5 = 800. Without a bar
// the stage's right edge takes its place.
double TaviroVistrelSendScreenResultsWindow::normalWidth() const
{
    const Ref<TaviroVistrelSendScreenMenuBar> menu = _menuSection;
    const double barLeft = menu ? menu->menuBounds().left() : _mainApp.stage()->stageWidth();
    return (barLeft - BAR_GAP - EDGE) / scale();
}

// The scale and position are updated even without an inbox. The height loses the margins before
// scaling: a stage of 910 at scale 1.5 gives 600.
void TaviroVistrelSendScreenResultsWindow::resize()
{
    place();
    if (!_inbox)
        return;
    const Ref<Stage> stage = _mainApp.stage();
    const double height = (stage->stageHeight() - STAGE_MARGINS) / scale();
    if (_enlarged)
        _inbox->setSize((stage->stageWidth() - STAGE_MARGINS) / scale(), height, false, false, true);
    else
        _inbox->setSize(normalWidth(), height, !_liveScreen, false, false);
}

void TaviroVistrelSendScreenResultsWindow::toggleLiveScreenUI(bool on)
{
    // Kept for later, so that resize() and enlargeClosed() pass the same live setting to the inbox
    // as this call does.
    _liveScreen = on;
    place();
    if (!_inbox)
        return;
    _inbox->setSize(normalWidth(), (_mainApp.stage()->stageHeight() - STAGE_MARGINS) / scale(), !on, true, false);
    _inbox->toggleLiveScreenUI(on);
}

void TaviroVistrelSendScreenResultsWindow::activateLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card)
{
    if (_inbox && card)
        _inbox->activateLiveSendingItem(on, card);
}

// Returns an empty reference when there is no inbox, so the caller has to test the card before
// using it.
Ref<ITaviroScreenShot> TaviroVistrelSendScreenResultsWindow::addInboxItem(const Ref<TaviroUserModel>& user,
                                                                          const QString& data)
{
    return _inbox ? _inbox->addInboxItem(user, data) : Ref<ITaviroScreenShot>();
}

bool TaviroVistrelSendScreenResultsWindow::droppedOnView(const Ref<DisplayObject>& object) const
{
    return _inbox && _inbox->droppedOnView(object);
}

void TaviroVistrelSendScreenResultsWindow::moveItemToView(const Ref<ITaviroScreenShot>& card)
{
    if (_inbox && card)
        _inbox->moveToView(card, true);
}

void TaviroVistrelSendScreenResultsWindow::setBackground(const QString& base64)
{
    if (_inbox)
        _inbox->setBackground(base64);
}

void TaviroVistrelSendScreenResultsWindow::setMode(const QString& mode)
{
    if (_inbox)
        _inbox->setMode(mode);
}

std::optional<QString> TaviroVistrelSendScreenResultsWindow::saveResults(int buttonYOffset)
{
    return _inbox ? _inbox->saveData(buttonYOffset, {}) : std::nullopt;
}

void TaviroVistrelSendScreenResultsWindow::removeScreenshot(const Ref<ITaviroScreenShot>& card)
{
    if (_inbox && card)
        _inbox->removeScreenShot(card);
}

void TaviroVistrelSendScreenResultsWindow::clearViews()
{
    if (_inbox)
        _inbox->clearViews();
}

void TaviroVistrelSendScreenResultsWindow::activateListeners(bool state)
{
    if (_inbox)
        _inbox->activateButtons(state);
}

QRectF TaviroVistrelSendScreenResultsWindow::onGetFullScreenSize() const
{
    const Ref<Stage> stage = _mainApp.stage();
    return {0, 0, (stage->stageWidth() - STAGE_MARGINS) / scale(), (stage->stageHeight() - STAGE_MARGINS) / scale()};
}

// The master UI is held weakly; once it is gone, a removal is not passed on.
void TaviroVistrelSendScreenResultsWindow::itemRemoved(const Ref<ITaviroScreenShot>& card)
{
    if (const Ref<TaviroVistrelSendScreenMasterUI> view = _sendScreenView)
        view->onScreenShotRemoved(card);
}

// The flag is set before anything is resized, so a resize() that follows keeps the full stage
// size. The bar gives up its place first, as the inbox then covers the whole width.
void TaviroVistrelSendScreenResultsWindow::enlarge()
{
    _enlarged = true;
    if (const Ref<TaviroVistrelSendScreenMenuBar> menu = _menuSection)
        menu->hide();
    if (_inbox) {
        const QRectF full = onGetFullScreenSize();
        _inbox->setSize(full.width(), full.height(), false, true, true);
    }
}

// The width is worked out from the bar's width, not from its left edge as in normalWidth(), so it
// does not depend on where the bar stands at that moment. With a stage of 1280, a bar of 180 and
// scale 1 it is 1280 - 180 - 15 = 1085, the same as normalWidth() gives for a bar flush with the
// right edge.
void TaviroVistrelSendScreenResultsWindow::enlargeClosed()
{
    _enlarged = false;
    const Ref<TaviroVistrelSendScreenMenuBar> menu = _menuSection;
    if (menu)
        menu->show();
    if (!_inbox)
        return;
    const Ref<Stage> stage = _mainApp.stage();
    const double menuWidth = menu ? menu->menuBounds().width() : 0;
    _inbox->setSize((stage->stageWidth() - menuWidth - ENLARGE_CLOSED_LOSS) / scale(),
                    (stage->stageHeight() - STAGE_MARGINS) / scale(), !_liveScreen, true, false);
}

void TaviroVistrelSendScreenResultsWindow::leaveEnlarged()
{
    // The inbox leaves its enlarged state too, so that its enlarge button and the next press agree with the window.
    _enlarged = false;
    if (_inbox && _inbox->enlarged())
        _inbox->closeEnlarged();
}

void TaviroVistrelSendScreenResultsWindow::destroy()
{
    // A slide still running would otherwise go on moving this window, and a slide-out would call
    // back into it at its end.
    Tween::killTweensOf(this);
    if (_inbox)
        _inbox->destroy();
    _inbox = nullptr;
    Sprite::destroy();
}

} // namespace vistrel
