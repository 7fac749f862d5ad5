#include "board/shell/Screen.h"

#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/notifications/NotificationCentre.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "board/view/toolbars/PresentMenuBar.h"
#include "core/config/Config.h"
#include "core/events/EventTypes.h"
#include "core/input/MouseInputControler.h"
#include "core/log/Logger.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/system/HostingPage.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

void Screen::attach()
{
    const Ref<Stage> stage = _mainApp.stage();
    stage->setFrameRate(Config::frameRate);
    stage->addEventListener(Event::FULL_SCREEN, {this, &Screen::displayStateChanged});
    stage->addEventListener(Event::RESIZE, {this, &Screen::resized});
    // Ahead of the router, which works the control under a release wherever the press began. Over the bare stage
    // there is no capture phase.
    constexpr int BEFORE_THE_ROUTER = 2;
    for (const bool capture : {true, false})
        stage->addEventListener(MouseEvent::MOUSE_DOWN, {this, &Screen::pressed},
                                {.capture = capture, .priority = BEFORE_THE_ROUTER});
    stage->addEventListener(MouseEvent::MOUSE_UP, {this, &Screen::released},
                            {.capture = true, .priority = BEFORE_THE_ROUTER});
    HostingPage::addCallback("browserChangedFullscreenMode", {this, [this](const QJsonArray& arguments) {
                                                                  toBool(arguments.at(0)) ? enterFullScreen(true)
                                                                                          : leaveFullScreen(true);
                                                              }});
    // The tablet puts its page away when the program as a whole goes to the background. A window of its own that
    // takes the focus, such as a file dialog, leaves the page in sight behind it; on the other variants so does
    // another program.
    const auto application = Application::getInstance();
    application->setEventListener(Config::tabletVersion, Event::ACTIVATE, {this, &Screen::activationChanged});
    application->setEventListener(Config::tabletVersion, Event::DEACTIVATE, {this, &Screen::activationChanged});
    resized();
}

void Screen::destroy()
{
    if (const Ref<Stage> stage = _mainApp.stage())
        stage->removeEventListeners(this);
    Application::getInstance()->removeEventListeners(this);
}

void Screen::setMode(AppMode mode)
{
    _mode = mode;
    const bool design = mode == AppMode::Design;
    // Putting the ink tool away groups what was just written with it. That must still go into the history, which
    // holds the strokes: an undo would otherwise take a stroke out of its group and leave the group empty on the page.
    if (mode == AppMode::Present) {
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    } else if (mode == AppMode::WritingOnly) {
        _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLPOTLOOD);
        _mainApp.myDraw->setLineColor(0x000000);
        _mainApp.myDraw->setBrushSize(3);
        _mainApp.mainSystemHolder->setWorkAreaGuidesVisible(false);
        _mainApp.mainSystemHolder->workAreaOverlayController()->setOverlayEnabled(false);
    }
    _mainApp.myDocumentManager->setUndoQueueActive(design);

    ZdFlyoutArea::hideAll();
    _mainApp.myDrawToolbar->setVisible(design && !_mainApp.menubar->toolbarIsMounted());
    _mainApp.menubar->setVisible(design);
    mode == AppMode::Present ? _mainApp.myPresentBar->openPresentBar() : _mainApp.myPresentBar->closePresentBar();
    _mainApp.myZoomPan->zoomToBounds(_mainApp.myZoomPan->currentSectorName(),
                                     {.addToCommandQueue = false, .keepSelection = true, .zoomTime = 0s});
}

double Screen::scaleFor(QSizeF stageSize, double tabBarHeight, bool tablet)
{
    constexpr QSizeF REFERENCE(1024, 576);
    const double bound = tablet ? 10 : 1.25;
    const double referenceHeight = REFERENCE.height() + (tabBarHeight > 0 ? tabBarHeight + 10 : 0);
    const double scale = std::min(stageSize.width() / REFERENCE.width(), stageSize.height() / referenceHeight);
    return scale > bound ? std::max(scale - 0.7, bound) : scale;
}

void Screen::applyScale()
{
    const Ref<Stage> stage = _mainApp.stage();
    const double tabBarHeight = _mainApp.mcDocumentTabBar ? DocumentsTabBar::defaultHeight() : 0;
    Config::appScale = _scale =
        scaleFor(QSizeF(stage->stageWidth(), stage->stageHeight()), tabBarHeight, Config::tabletVersion);
    Config::topBarMenuSize = int(tabBarHeight * _scale);

    ZdAlert::scale = _scale;

    if (_mainApp.mcDocumentTabBar)
        _mainApp.mcDocumentTabBar->setCurrentHeight(tabBarHeight * _scale);

    if (const auto centre = _mainApp.notificationCentre) {
        constexpr double CENTRE_SCALE = 0.7, CENTRE_MARGIN = 10;
        centre->setScale(CENTRE_SCALE * _scale);
        centre->setPosition(CENTRE_MARGIN * _scale, CENTRE_MARGIN * _scale + Config::topBarMenuSize);
    }

    EventCentral::dispatchEvent(StageScaleEvent(_scale));
}

void Screen::resized()
{
    const Ref<Stage> stage = _mainApp.stage();
    _mainApp.setScrollRect(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
    layOut();
}

void Screen::layOut()
{
    // The page is fitted between the bars, so they come first.
    applyScale();
    if (!_mainApp.myZoomPan)
        return;

    _mainApp.myZoomPan->zoomToBounds(
        _mainApp.myZoomPan->currentSectorName(),
        {.addToCommandQueue = false, .keepSelection = true, .zoomTime = 0s, .updateDefaultScaleFactor = true});
}

void Screen::toggleFullScreen()
{
    const Ref<Stage> stage = _mainApp.stage();
    const Ref<InteractiveObject> focus = stage->focus();
    const bool full = stage->displayState() != DisplayState::Normal || toBool(HostingPage::call("isInFullScreen"));
    full ? leaveFullScreen() : enterFullScreen();
    if (focus && focus->stage())
        stage->setFocus(focus);
}

namespace {

/// Chrome lets only the page around the web variant put it in full screen, and take it out again.
bool thePageSwitchesFullScreen()
{
    return Config::device == Devices::WEB && toBool(HostingPage::call("isChrome"));
}

} // namespace

void Screen::enterFullScreen(bool byThePage)
{
    Config::fullScreen = true;
    if (!byThePage && thePageSwitchesFullScreen()) {
        HostingPage::call("setFullScreen", {true});
    } else if (!byThePage && _mainApp.myRuntimeVersion.keepsKeyboardInFullScreen()) {
        if (_mainApp.myToolManager)
            _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
        _mainApp.stage()->setDisplayState(DisplayState::FullScreenInteractive);
    } else if (!byThePage) {
        _mainApp.stage()->setDisplayState(DisplayState::FullScreen);
    }
    fullScreenSwitched(true);
    Logger::logOpenFullScreen("Vistrel::setToFullScreen");
}

void Screen::leaveFullScreen(bool byThePage)
{
    if (!Config::fullScreen)
        return;
    // The page tells when it has left, and only then is the program out of full screen.
    if (!byThePage && thePageSwitchesFullScreen()) {
        HostingPage::call("setFullScreen", {false});
    } else {
        Config::fullScreen = false;
        _mainApp.stage()->setDisplayState(DisplayState::Normal);
    }
    fullScreenSwitched(false);
    Logger::logCloseFullScreen("Vistrel::setToNormalScreen");
}

void Screen::displayStateChanged()
{
    if (_mainApp.stage()->displayState() == DisplayState::Normal)
        leaveFullScreen(true);
    else if (!std::exchange(Config::fullScreen, true))
        fullScreenSwitched(true);
}

void Screen::fullScreenSwitched(bool on)
{
    _mainApp.stage()->setFrameRate(Config::frameRate);
    enableMenus();
    if (_mainApp.menubar)
        _mainApp.menubar->setFullscreenButton(on);
}

void Screen::activationChanged(Event& event)
{
    const bool active = event.type == Event::ACTIVATE;
    if (_mainApp.appInitFinished)
        active ? _mainApp.myDocumentManager->activate() : _mainApp.myDocumentManager->deactivate();
    if (active)
        _mainApp.stage()->setDisplayState(DisplayState::FullScreenInteractive);
}

void Screen::disableMenus(bool autoEnable)
{
    if (Config::tabletVersion || !_menusEnabled)
        return;
    switchMenus(false);
    _mainApp.myDrawToolbar->setEventListener(autoEnable, MouseEvent::MOUSE_DOWN, {this, &Screen::enableMenus});
}

void Screen::enableMenus()
{
    if (Config::tabletVersion)
        return;
    if (_mainApp.myDrawToolbar)
        _mainApp.myDrawToolbar->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &Screen::enableMenus});
    switchMenus(true);
}

// A drag that began elsewhere, of a tool, of ink or of a card in a tool, and ends over a button of the bars works no
// button: the teacher let something go there, and chose nothing. A press on the bars and a release on them still
// work a button, as a finger slid from one button to the next does.
void Screen::pressed(MouseEvent& event)
{
    _pressedOffTheBars = !onTheBars(event);
}

void Screen::released(MouseEvent& event)
{
    if (std::exchange(_pressedOffTheBars, false) && onTheBars(event) && _mainApp.myMouseInputController)
        _mainApp.myMouseInputController->passRelease();
}

bool Screen::onTheBars(const Event& event) const
{
    const auto target = event.targetAs<DisplayObject>();
    if (!target)
        return false;
    const std::array<Ref<DisplayObjectContainer>, 4> bars{_mainApp.menubar, _mainApp.myDrawToolbar,
                                                          _mainApp.myPresentBar, _mainApp.mcDocumentTabBar};
    return std::ranges::any_of(bars,
                               [&](const Ref<DisplayObjectContainer>& bar) { return bar && bar->contains(target); });
}

void Screen::switchMenus(bool on)
{
    _menusEnabled = on;
    if (_mainApp.myDrawToolbar) {
        _mainApp.menubar->setInputEnabled(on);
        _mainApp.myDrawToolbar->setInputEnabled(on);
    }
    if (const auto tabs = _mainApp.mcDocumentTabBar)
        on ? tabs->enable() : tabs->disable();
    _mainApp.myMouseInputController->activateListeners(on);
}

} // namespace vistrel
