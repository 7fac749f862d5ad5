/*
 * Routes each press of a pen control: to onTouchPenCallback while that is set, otherwise to
 * erasing or to the action of a button. Erasing borrows the eraser tool: beginErasing notes the
 * active tool and sub-tool, and endErasing, handed to the erase engine as a callback, brings them
 * back.
 */
#include "board/desktop/ZendrikTouchScreen.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawEraseEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/view/menus/MainMenuBar.h"
#include "core/config/Config.h"

namespace vistrel {

ZendrikTouchScreen::ZendrikTouchScreen(Vistrel& mainApp) : _mainApp(mainApp)
{
    const Ref<PenDisplay> display = PenDisplay::getInstance();
    display->addEventListener(Event::CHANGE, {this, &ZendrikTouchScreen::detectPen});
    display->addEventListener(TouchPenEvent::PRESS, {this, &ZendrikTouchScreen::pressed});
    // The listener hears of later changes; this call covers a pen that is already there.
    detectPen();
}

void ZendrikTouchScreen::detectPen()
{
    if (PenDisplay::getInstance()->hasPen())
        Config::zendrikTouchScreen = Config::hasPressure = true;
}

void ZendrikTouchScreen::pressed(TouchPenEvent& event)
{
    if (onTouchPenCallback)
        return onTouchPenCallback(event.control);
    if (!_mainApp.visible() || !_mainApp.appInitFinished)
        return;
    // If the eraser is already the active tool, its end of the pen changes nothing here and the
    // event keeps its default.
    if (event.control != Control::Eraser) {
        buttonPressed(event.control == Control::UpButton);
    } else if (_mainApp.myToolManager->getActiveTool() != ToolManager::TOOLERASER) {
        event.preventDefault();
        beginErasing();
    }
}

void ZendrikTouchScreen::beginErasing()
{
    constexpr double ERASER_END_SIZE = 22;
    // Both must be read before the switch below, or endErasing would go back to the eraser itself.
    _toolBeforeErasing = _mainApp.myToolManager->getActiveTool();
    _subToolBeforeErasing = _mainApp.myToolManager->getActiveSubTool();
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLERASER);
    _mainApp.myErase->doExternalMouseDown({this, &ZendrikTouchScreen::endErasing}, ERASER_END_SIZE);
}

void ZendrikTouchScreen::endErasing()
{
    // A press also ends when something else chooses another mode, which then stays.
    if (_mainApp.visible() && _mainApp.myToolManager->getActiveTool() == ToolManager::TOOLERASER)
        _mainApp.myToolManager->setActiveToolTo(_toolBeforeErasing, _subToolBeforeErasing);
}

void ZendrikTouchScreen::buttonPressed(bool up)
{
    const ToolManager& tools = *_mainApp.myToolManager;
    if (tools.drawToolActive() || tools.lineToolActive()) {
        // The upper button takes the first colour, the lower one the second; colors() lets callers
        // change them.
        const Rgb color = _colors[up ? 0 : 1];
        tools.drawToolActive() ? _mainApp.myDraw->setLineColor(color) : _mainApp.myDrawLineEngine->setLineColor(color);
        _mainApp.menubar->setColor(color);
    } else if (tools.getActiveTool() == ToolManager::TOOLARROW) {
        up ? _mainApp.myUIcontroller->nextPage() : _mainApp.myUIcontroller->previousPage();
    } else if (tools.getActiveTool() == ToolManager::TOOLPAN) {
        up ? _mainApp.myZoomPan->zoomIn() : _mainApp.myZoomPan->zoomOut();
    }
}

void ZendrikTouchScreen::destroy()
{
    // The display is a shared instance, so the handlers that point to this object must be taken
    // off it.
    PenDisplay::getInstance()->removeEventListeners(this);
    onTouchPenCallback = {};
}

} // namespace vistrel
