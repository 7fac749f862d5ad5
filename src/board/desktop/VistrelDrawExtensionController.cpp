/*
 * Carries pointer input from the stage to the drawing module and brings finished strokes back to
 * the page. A press opens the window, passes on the current brush and locks the menus; moves and
 * releases follow in the window's own coordinates. When the last stroke ends, the module calls
 * onAllPointsUp, which closes the window again. The flags for the open window and the locked
 * menus, and the stored bounds, keep closing, locking and resizing from being repeated.
 */
#include "board/desktop/VistrelDrawExtensionController.h"

#include "board/Vistrel.h"
#include "board/desktop/DrawExtension.h"
#include "board/desktop/VistrelDesktopWindowController.h"
#include "board/logic/ToolManager.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawEraseEngineVistrel.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/pages/DocumentsTabBar.h"
#include "board/view/toolbars/DrawToolBar.h"
#include "board/view/toolbars/PresentMenuBar.h"
#include "core/config/Config.h"
#include "platform/display/Stage.h"

namespace vistrel {

namespace {

/// Where the drawing window starts on the stage.
QPointF windowOrigin()
{
    return {0, double(Config::topBarMenuSize)};
}

} // namespace

VistrelDrawExtensionController::VistrelDrawExtensionController(Vistrel& mainApp,
                                                               const Ref<IVistrelHostBridge>& hostBridge)
    : _mainApp(mainApp),
      _hostBridge(hostBridge),
      _module(make<DrawExtension>()),
      _input(make<PointerInput>({.onDown = {this, &VistrelDrawExtensionController::pressed},
                                 .onMove = {this, &VistrelDrawExtensionController::moved},
                                 .onUp = {this, &VistrelDrawExtensionController::released},
                                 .movesAnywhere = true})),
      _groupRecorder(mainApp)
{}

void VistrelDrawExtensionController::onConstructed()
{
    _module->setDrawController(this);
    // The window itself arrives through setDesktopWindow; until then open() returns early and
    // _windowOpen stays false.
    _hostBridge->createWindow({.windowName = "draw", .content = this, .type = DesktopWindowModel::Type::Utility});
}

Ref<DisplayObject> VistrelDrawExtensionController::content() const
{
    return _module.as<DisplayObject>();
}

void VistrelDrawExtensionController::activateListeners(bool state)
{
    _module->activateListeners(state);
    if (state) {
        const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
        return _input->listen(Stage::main(), holder->mouseLayer(), holder->hitLayer(), Config::SUPPORTSTOUCHPOINTS);
    }
    _input->stop();
    // With input stopped, a lock that is still held is lifted here and not by a release.
    if (std::exchange(_menusLocked, false))
        _mainApp.enableMenus();
    // The module drops its strokes without calling onAllPointsUp, so the window has to be closed
    // here.
    close();
    _groupRecorder.convertRecordedDrawingsToGroups();
}

void VistrelDrawExtensionController::open()
{
    if (!_window)
        return;
    // Runs before the window is shown, so it appears in the right place. For a window that is
    // already open this is the step that reOpen() relies on.
    updateBounds();
    _windowOpen = true;
    _window->open();
    _module->setLayerVisible(true);
}

void VistrelDrawExtensionController::close()
{
    // Clearing the flag first makes a second close() do nothing. The flag is set in open() after
    // the check of _window, so the pointer needs no check here.
    if (!std::exchange(_windowOpen, false))
        return;
    _window->close();
    _module->setLayerVisible(false);
}

void VistrelDrawExtensionController::endStrokes()
{
    // The module hands each live stroke to drawingToCanvas and then calls onAllPointsUp, which
    // closes the window. With no stroke under way nothing happens.
    _module->endStrokes();
}

void VistrelDrawExtensionController::destroy()
{
    _input->stop();
    // Live strokes are dropped here, not placed on the page. The window must be closed before its
    // reference is let go.
    _module->destroy();
    close();
    _window.reset();
}

void VistrelDrawExtensionController::windowActivated()
{
    if (_window)
        _window->orderInFrontOfVistrel();
    updateBounds();
}

void VistrelDrawExtensionController::updateBounds()
{
    // The top moves down by the tab bar and the bottom up by the menu bar. With bars of 40 and 60,
    // a main window of 1280 by 800 at (0, 0) gives 1280 by 700 at (0, 40).
    const QRect bounds = _mainApp.vistrelDesktopWindowController->bounds().adjusted(0, Config::topBarMenuSize, 0,
                                                                                    -int(_mainApp.getMenuBarHeight()));
    // Without a window the test stops before the bounds are stored, so the first call after the
    // window arrives still applies them.
    if (!_window || std::exchange(_bounds, bounds) == bounds)
        return;
    _window->setWindowBounds(bounds);
    _module->setSize(bounds.size());
}

void VistrelDrawExtensionController::pressed(int pointer, QPointF stagePoint)
{
    if (!_windowOpen)
        open();
    // Read again at each press, so a change of pen takes effect with the next stroke.
    _module->setDrawType(_mainApp.myDraw->toolMode(), _mainApp.myDraw->getBrushProperties());
    // Writing that runs onto a button and is lifted there works no button, as with the board's own ink.
    if (!std::exchange(_menusLocked, true))
        _mainApp.disableMenus();
    // With a tab bar of 40, a press at (300, 100) on the stage becomes (300, 60) in the window.
    _module->externalMouseDown(pointer, stagePoint - windowOrigin());
}

bool VistrelDrawExtensionController::moved(int pointer, QPointF stagePoint)
{
    return _module->externalMouseMove(pointer, stagePoint - windowOrigin());
}

bool VistrelDrawExtensionController::released(int pointer, QPointF stagePoint)
{
    // If this was the last pointer drawing, the stroke is placed and the window closed within this
    // call, before the menus come back.
    const bool ended = _module->externalMouseUp(pointer, stagePoint - windowOrigin());
    // The release is heard ahead of the pointer router, so the menus that come back do not take it as a click.
    if (pointer == PointerInput::PRIMARY && std::exchange(_menusLocked, false))
        _mainApp.enableMenus();
    return ended;
}

void VistrelDrawExtensionController::drawingToCanvas(const Ref<DrawingModel>& drawing)
{
    // Adds back what pressed() took off, so the stroke lands on the page where it was drawn. The
    // recorder keeps it for the grouping done when the listeners go off.
    drawing->setCanvasOffset(drawing->canvasOffset() + windowOrigin());
    _groupRecorder.placeAndRecord(drawing);
}

void VistrelDrawExtensionController::toolAction(ToolAction action, QPointF point)
{
    // In full screen the point is used as it comes; otherwise the tab bar's height is added.
    const QPointF stagePoint = Config::fullScreen ? point : point + windowOrigin();
    switch (action) {
    case ToolAction::PressDrawTools:
        if (_mainApp.myPresentBar->visible())
            _mainApp.myPresentBar->onExternalClick(stagePoint);
        else
            _mainApp.myDrawToolbar->onExternalClick(stagePoint);
        return;
    case ToolAction::PressMainMenu:
        _mainApp.menubar->onExternalClick(stagePoint);
        return;
    case ToolAction::PressTabBar:
        // Unlike the other bars, the tab bar is given the point in its own coordinates.
        if (const auto tabs = _mainApp.mcDocumentTabBar)
            tabs->onExternalClick(tabs->globalToLocal(stagePoint));
        return;
    case ToolAction::Erase:
        return _mainApp.myErase->doExternalStylusMove(stagePoint);
    case ToolAction::EraseUp:
        return _mainApp.myErase->doExternalStylusUp();
    }
}

void VistrelDrawExtensionController::setActiveToolTo(const QString& toolName)
{
    if (_mainApp.myToolManager)
        _mainApp.myToolManager->setActiveToolTo(toolName);
}

bool VistrelDrawExtensionController::isBrushPropertiesFlyoutsOpen() const
{
    return _mainApp.menubar && _mainApp.menubar->brushPropertiesFlyoutsOpen();
}

bool VistrelDrawExtensionController::isWritingFlyoutOpen() const
{
    return _mainApp.myDrawToolbar && _mainApp.myDrawToolbar->isWritingFlyoutOpen();
}

bool VistrelDrawExtensionController::drawToolActive() const
{
    return _mainApp.myToolManager && _mainApp.myToolManager->drawToolActive();
}

} // namespace vistrel
