#include "board/logic/drawing/DrawEngineVistrel.h"

#include "board/Vistrel.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/drawing/BrushPreferences.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/constants/StageObjectTypes.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/input/StageInput.h"

namespace vistrel {

namespace {

/// The arrow pen has none.
const std::map<QString, BrushPreferences>& preferences()
{
    static const std::map<QString, BrushPreferences> byTool{{DrawPathSubTypes::POTLOOD, BrushPreferences("Potlood")},
                                                            {DrawPathSubTypes::PEN, BrushPreferences("Pen")},
                                                            {DrawPathSubTypes::MARKER, BrushPreferences("Marker")},
                                                            {DrawPathSubTypes::MATH, BrushPreferences("Math")},
                                                            {DrawPathSubTypes::TEXT, BrushPreferences("Text")}};
    return byTool;
}

} // namespace

DrawEngineVistrel::DrawEngineVistrel(Vistrel& mainApp)
    : DrawEngine(Stage::main(), mainApp.myDrawCanvasController->canvasLayer(),
                 mainApp.myDrawCanvasController->canvasLayer(), nullptr),
      _mainApp(mainApp),
      _groupRecorder(mainApp)
{
    setTabletMode(Config::tabletVersion);
    loadPreferences();
}

void DrawEngineVistrel::loadPreferences()
{
    for (const auto& [tool, stored] : preferences())
        stored.loadInto(brushOf(tool));
}

void DrawEngineVistrel::setBrushSize(double size)
{
    DrawEngine::setBrushSize(size);
    if (preferences().contains(toolMode()))
        preferences().at(toolMode()).storeBrushSize(size);
}

void DrawEngineVistrel::setLineColor(Rgb color)
{
    DrawEngine::setLineColor(color);
    if (toolMode() == DrawPathSubTypes::POTLOOD)
        EventCentral::dispatchEvent(Event(EventTypes::COLORCHANGED));
    if (preferences().contains(toolMode()))
        preferences().at(toolMode()).storeLineColor(color);
}

void DrawEngineVistrel::activateListeners(bool state)
{
    // The hit area is shared: a repeated "off" must not take it from the engine that has it now.
    if (std::exchange(_onWorkArea, state) != state) {
        const Ref<MainSystemHolder> holder = _mainApp.mainSystemHolder;
        holder->mouseLayer()->setEventListener(state, MouseEvent::MOUSE_DOWN,
                                               {this, &DrawEngineVistrel::workAreaPressed});
        holder->mouseLayer()->setHitArea(state ? holder->hitLayer() : nullptr);
    }
    DrawEngine::activateListeners(state);
    if (state)
        return;
    // Another tool gives the menus back at once, though the pen is still down.
    if (_awaitingLift)
        penLifted();
    _groupRecorder.convertRecordedDrawingsToGroups();
}

void DrawEngineVistrel::workAreaPressed(MouseEvent& event)
{
    event.updateAfterEvent();
    externalMouseDown(PointerInput::PRIMARY, event.stagePoint());
}

void DrawEngineVistrel::drawingStarts()
{
    _mainApp.disableMenus();
    _mainApp.myDrawCanvasController->showCanvasLayer();
}

void DrawEngineVistrel::drawingEnded()
{
    // A stroke that ended as the pen went off the page onto a menu keeps the menus from the pen until it is lifted:
    // lifting it there ends the writing and works no button.
    if (const Ref<Stage> stage = _mainApp.stage(); stage && stage->input().buttonDown())
        awaitLift(true);
    else
        _mainApp.enableMenus();
    _mainApp.myDrawCanvasController->hideCanvasLayer();
}

void DrawEngineVistrel::penLifted()
{
    awaitLift(false);
    _mainApp.enableMenus();
}

void DrawEngineVistrel::awaitLift(bool state)
{
    _awaitingLift = state;
    constexpr int BEFORE_THE_ROUTER = 2;
    // Over the bare stage there is no capture phase.
    for (const bool capture : {true, false})
        _mainApp.stage()->setEventListener(state, MouseEvent::MOUSE_UP, {this, &DrawEngineVistrel::penLifted},
                                           {.capture = capture, .priority = BEFORE_THE_ROUTER});
}

void DrawEngineVistrel::strokeFinished(const Ref<DrawingModel>& stroke)
{
    if (!onUpCallback)
        return _groupRecorder.placeAndRecord(stroke);
    StrokePlacement::moveOriginToPage(_mainApp, *stroke);
    onUpCallback(stroke);
}

} // namespace vistrel
