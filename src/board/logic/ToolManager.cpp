/*
 * Turns one tool mode off and another on. A switch stores the new mode, finishes the old one and
 * activates the new one; both halves pass through switchMode, which hands the change with an on or
 * off flag to the engine or helper concerned. The state kept here is the active mode and the one
 * before it, and a mode can be switched off while its name stays stored. Activation sends the
 * event hub one event before the engines change and another after.
 */
#include "board/logic/ToolManager.h"

#include "board/Vistrel.h"
#include "board/desktop/VistrelDrawExtensionController.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/logic/drawing/DrawEraseEngineVistrel.h"
#include "board/logic/drawing/DrawLineEngineVistrel.h"
#include "board/logic/drawing/RecognitionEngine.h"
#include "board/logic/drawing/ShapeEngineVistrel.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/minitools/MiniToolManager.h"
#include "board/selection/ImageCrop.h"
#include "board/selection/SelectAndTransform.h"
#include "board/text/ITextEditor.h"
#include "board/text/TextEngine.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/toolbars/TransparancyToolBar.h"
#include "core/config/Config.h"
#include "core/constants/StageObjectTypes.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/input/MouseInputControler.h"
#include "platform/display/Stage.h"

namespace vistrel {

namespace {

/// Ink is painted at each pointer event; fewer frames leave more time for that.
constexpr int INK_FRAME_RATE = 20;

/// The freehand modes, with the kind of stroke that each makes.
const std::map<QString, QString>& inkModes()
{
    // Membership in this map is also the test for an ink mode in drawToolActive, activate and
    // switchMode, so an entry added here gets the ink treatment in all three.
    static const std::map<QString, QString> modes{{ToolManager::TOOLPOTLOOD, DrawPathSubTypes::POTLOOD},
                                                  {ToolManager::TOOLPEN, DrawPathSubTypes::PEN},
                                                  {ToolManager::TOOLMARKER, DrawPathSubTypes::MARKER},
                                                  {ToolManager::TOOLPENARROW, DrawPathSubTypes::PENARROW},
                                                  {ToolManager::TOOLMATHRECOGNITION, DrawPathSubTypes::MATH},
                                                  {ToolManager::TOOLTEXTRECOGNITION, DrawPathSubTypes::TEXT}};
    return modes;
}

// These modes share one engine, which switchMode tells the kind before it changes the listeners.
const std::map<QString, DrawLineEngine::Kind>& lineModes()
{
    using enum DrawLineEngine::Kind;
    static const std::map<QString, DrawLineEngine::Kind> modes{{ToolManager::TOOLLIJN, Simple},
                                                               {ToolManager::TOOLLIJNDOTTED, Dotted},
                                                               {ToolManager::TOOLLIJNARROWEND, ArrowEnd},
                                                               {ToolManager::TOOLLIJNARROWSTARTEND, ArrowStartEnd}};
    return modes;
}

bool isRecognition(const QString& tool)
{
    return tool == ToolManager::TOOLMATHRECOGNITION || tool == ToolManager::TOOLTEXTRECOGNITION;
}

// Null while there is no page manager; callers test the result before using it.
Ref<SmartObjectsLayer> currentObjects(const Vistrel& mainApp)
{
    const auto pages = mainApp.myDocumentManager->currentPageManager();
    return pages ? pages->currentSmartObjectsLayer() : nullptr;
}

} // namespace

void ToolManager::setActiveToolTo(const QString& whichTool, const QString& subTool)
{
    const Mode mode{whichTool, subTool};
    // The sub-tool counts in the comparison: going from shape 2 to shape 3 is a full switch, while
    // choosing shape 3 again does nothing.
    if (mode == _active)
        return;
    // Stored before anything is switched, because activeEngine, which activate calls, reads
    // _active. Code that asks for the active tool while the old mode is being finished already
    // gets the new one.
    _previous = std::exchange(_active, mode);
    finish(_previous);
    activate(mode);
}

void ToolManager::finishTools()
{
    // _active keeps its value, so setActiveToolTo with the same mode returns early afterwards;
    // reActivateTool is what turns that mode on again.
    _previous = _active;
    finish(_active);
}

void ToolManager::reActivateTool()
{
    if (_active.tool.isEmpty())
        _active = _previous;
    activate(_active);
}

bool ToolManager::drawToolActive() const
{
    return inkModes().contains(_active.tool);
}

bool ToolManager::lineToolActive() const
{
    return lineModes().contains(_active.tool);
}

bool ToolManager::recognitionToolActive() const
{
    return isRecognition(_active.tool);
}

// Goes by the name of the mode, so after finishTools it still gives the engine of the mode that
// was switched off. Arrow, transform, text, pan and the zoom modes give null.
Ref<IBrushProperties> ToolManager::activeEngine() const
{
    if (drawToolActive())
        return _mainApp.myDraw;
    if (lineToolActive())
        return _mainApp.myDrawLineEngine;
    if (_active.tool == TOOLSHAPE)
        return _mainApp.myShapeEngine;
    if (_active.tool == TOOLERASER)
        return _mainApp.myErase;
    return {};
}

void ToolManager::activate(const Mode& mode)
{
    const QString& tool = mode.tool;
    _mainApp.myMouseInputController->setPreventModeActive(tool != TOOLTRANSFORM);
    EventCentral::dispatchEvent(Event(EventTypes::BEFORESWITCHTONEWTOOLMODE));
    setMiniToolsInput(tool);
    setPageInput(tool == TOOLARROW || tool == TOOLTEXT || tool == TOOLTRANSFORM);
    const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
    // The guides show in every mode while the overlay is enabled; without it only transform and
    // pan bring them up.
    holder->setWorkAreaGuidesVisible(tool == TOOLTRANSFORM || tool == TOOLPAN ||
                                     holder->workAreaOverlayController()->overlayEnabled());
    // The pen arrow is an ink mode, yet it keeps the configured frame rate and leaves the focus
    // alone. The recognition inks count as writing.
    const bool writing = inkModes().contains(tool) && tool != TOOLPENARROW;
    Stage::main()->setFrameRate(writing ? INK_FRAME_RATE : Config::frameRate);
    if (writing)
        Stage::main()->setFocus(nullptr);

    switchMode(mode, true);
    // A mode without an engine leaves the brush settings in the menu bar as they were.
    if (const auto engine = activeEngine()) {
        _mainApp.menubar->setBrushProperties(engine->getBrushProperties());
    }
    // Sent last, so that listeners find the engines switched and the menu bar up to date.
    EventCentral::dispatchEvent(ToolModeChangeChangedEvent(tool, mode.subTool));
}

// The frame rate, the guides and the prevent mode are not reset here; they stay until the next
// activation sets them.
void ToolManager::finish(const Mode& mode)
{
    // Goes by the mode being left: finishing the arrow keeps the mini tools enabled, while the
    // page objects lose the pointer whatever the mode was.
    setMiniToolsInput(mode.tool);
    setPageInput(false);
    switchMode(mode, false);
}

// At most one branch runs. An empty or unknown name matches none, so the first switch after the
// start can finish the empty mode without effect.
void ToolManager::switchMode(const Mode& mode, bool on)
{
    const QString& tool = mode.tool;
    if (tool == TOOLARROW) {
        switchArrow(on);
    } else if (tool == TOOLTRANSFORM) {
        switchTransform(on);
    } else if (tool == TOOLTEXT) {
        switchText(on);
    } else if (inkModes().contains(tool)) {
        switchInk(tool, on);
    } else if (lineModes().contains(tool)) {
        _mainApp.myDrawLineEngine->setCurrentToolTo(lineModes().at(tool));
        _mainApp.myDrawLineEngine->activateListeners(on);
    } else if (tool == TOOLSHAPE) {
        // The sub-tool holds the index as text: "3" gives 3, and an empty or non-numeric text
        // gives 0.
        _mainApp.myShapeEngine->setCurrentToolTo(mode.subTool.toInt());
        _mainApp.myShapeEngine->activateListeners(on);
    } else if (tool == TOOLERASER) {
        _mainApp.myErase->activateListeners(on);
    } else if (tool == TOOLPAN) {
        _mainApp.myZoomPan->setPanningActive(on);
    } else if (tool == TOOLZOOMIN && on) {
        // Zooming is one step taken on switching on, so there is nothing to switch off.
        _mainApp.myZoomPan->zoomIn();
    } else if (tool == TOOLZOOMOUT && on) {
        _mainApp.myZoomPan->zoomOut();
    }
}

// With touch points the page objects get their own multi-touch mode; without them a press on the
// stage goes to the selection instead.
void ToolManager::switchArrow(bool on)
{
    if (!on) {
        if (!Config::SUPPORTSTOUCHPOINTS)
            _mainApp.mySat->transformToolSetTarget(nullptr);
        _mainApp.mySat->removeStageMouseDown();
    } else if (!Config::SUPPORTSTOUCHPOINTS) {
        _mainApp.mySat->setupStageMouseDown();
    }
    if (const auto objects = currentObjects(_mainApp); objects && Config::SUPPORTSTOUCHPOINTS)
        objects->stageObjectsFullMultiTouchMode(on);
}

void ToolManager::switchTransform(bool on)
{
    if (on) {
        _mainApp.mySat->setupStageMouseDown();
    } else {
        // Leaving drops what hangs on the selection: its target, the drag selection, the listener
        // for presses and a crop in progress.
        _mainApp.mySat->transformToolSetTarget(nullptr);
        _mainApp.mySat->clearDragSelect();
        _mainApp.mySat->removeStageMouseDown();
        _mainApp.myCrop->stopCropping();
    }
    _mainApp.myTransparancyToolbar->activateListener(on);
}

void ToolManager::switchText(bool on)
{
    // Another tool finishes the text as OK does: what was typed stays on the page.
    if (!on)
        _mainApp.myTextEditor->confirmOpenEdit();
    // Follows confirmOpenEdit, so that an open text is confirmed while the text mode is still on.
    _mainApp.myText->setCreateTextActive(on);
    if (on) {
        // The tablet version does not show the editor along with the mode, but leaving the mode
        // hides it there too.
        if (!Config::tabletVersion)
            _mainApp.myTextEditor->showHideTextEditor(true);
        return;
    }
    _mainApp.myTextEditor->resetSelection();
    Stage::main()->setFocus(nullptr);
    _mainApp.myTextEditor->showHideTextEditor(false);
    _mainApp.mySat->transformToolSetTarget(nullptr);
}

void ToolManager::switchInk(const QString& tool, bool on)
{
    _mainApp.myDraw->setToolMode(inkModes().at(tool));
    if (isRecognition(tool)) {
        _mainApp.myRecognition->disableLastRecognitionObject();
        _mainApp.myRecognition->setCreateRecognitionActive(on, tool);
    } else if (_mainApp.desktopDrawController) {
        // Where a desktop controller exists it gets the listeners in place of the drawing engine,
        // never both.
        _mainApp.desktopDrawController->activateListeners(on);
    } else {
        _mainApp.myDraw->activateListeners(on);
    }
}

void ToolManager::setPageInput(bool enabled)
{
    if (const auto objects = currentObjects(_mainApp)) {
        objects->setMouseEnabled(enabled);
        objects->setMouseChildren(enabled);
    }
}

void ToolManager::setMiniToolsInput(const QString& tool)
{
    _mainApp.myMiniToolsManager->setMiniToolsEnabled(tool == TOOLARROW || tool == TOOLTRANSFORM || tool == TOOLPOTLOOD);
}

} // namespace vistrel
