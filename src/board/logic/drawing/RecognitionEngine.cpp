/*
 * Switches between waiting for a press and writing into one object. A press goes through
 * recognitionMouseDown, which closes the previous object, has a command make a new one and hands
 * it both the freehand engine's stroke callbacks and the press itself. endTurn closes that object
 * and waits for the next press. The stored type decides which kind of object a press makes.
 */
#include "board/logic/drawing/RecognitionEngine.h"

#include "board/Vistrel.h"
#include "board/commands/objects/RecognitionCommands.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/stageObjects/IRecognition.h"
#include "board/stageObjects/StageObject.h"
#include "board/view/MainSystemHolder.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

void RecognitionEngine::setCreateRecognitionActive(bool state, const QString& type)
{
    _type = type;
    _mainApp.mainSystemHolder->setEventListener(state && _mainApp.myToolManager->recognitionToolActive(),
                                                MouseEvent::MOUSE_DOWN,
                                                {this, &RecognitionEngine::recognitionMouseDown}, {.capture = true});
}

void RecognitionEngine::disableLastRecognitionObject()
{
    // The member is emptied before the object is told to stop, so a call that comes back here
    // meanwhile finds nothing to do.
    const auto object = std::exchange(_activeObject, nullptr);
    if (!object)
        return;
    const Ref<DrawEngineVistrel> engine = _mainApp.myDraw;
    engine->onDownCallback = nullptr;
    engine->onUpCallback = nullptr;
    engine->activateListeners(false);
    object->disableRecognition();
}

void RecognitionEngine::endTurn()
{
    if (!_activeObject)
        return;
    disableLastRecognitionObject();
    setCreateRecognitionActive(true, _mainApp.myToolManager->getActiveTool());
}

bool RecognitionEngine::strokeUnderWay() const
{
    return _mainApp.myDraw->mouseCountDown() > 0;
}

void RecognitionEngine::recognitionMouseDown(MouseEvent& event)
{
    ZdFlyoutArea::hideAll();
    disableLastRecognitionObject();
    enableRecognition(createObject(), event.stagePoint());
}

Ref<IRecognition> RecognitionEngine::createObject()
{
    Ref<CreatingCommand> command;
    if (_type == ToolManager::TOOLMATHRECOGNITION)
        command = make<CommandMathRecognition>(_mainApp, _mainApp.currentPage());
    else
        command = make<CommandTextRecognition>(_mainApp, _mainApp.currentPage());
    const auto object = command->reference().as<IRecognition>();
    _mainApp.myDocumentManager->currentUndoQueue()->addCommand(command);
    return object;
}

void RecognitionEngine::enableRecognition(const Ref<IRecognition>& object, QPointF stagePoint)
{
    if (!_mainApp.myToolManager->recognitionToolActive())
        return;
    // Stops waiting for presses first; otherwise a press meant as a further stroke would start
    // another object.
    setCreateRecognitionActive(false, _type);
    _activeObject = object;
    const Ref<DrawEngineVistrel> engine = _mainApp.myDraw;
    engine->onDownCallback = {object, &IRecognition::postponeRecognition};
    engine->onUpCallback = {object, &IRecognition::finishedDrawing};
    engine->activateListeners(true);
    // The press that made the object came before the engine was listening, so it is passed on by
    // hand. It comes last, when the callbacks and listeners are in place for the first stroke.
    engine->externalMouseDown(PointerInput::PRIMARY, stagePoint);
}

} // namespace vistrel
