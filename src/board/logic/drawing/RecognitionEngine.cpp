#include "board/logic/drawing/RecognitionEngine.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/logic/drawing/DrawEngineVistrel.h"
#include "board/stageObjects/IRecognition.h"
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
    const auto object = std::exchange(_activeObject, nullptr);
    if (!object)
        return;
    const Ref<DrawEngineVistrel> engine = _mainApp.myDraw;
    engine->onDownCallback = nullptr;
    engine->onUpCallback = nullptr;
    engine->activateListeners(false);
    object->disableRecognition();
}

void RecognitionEngine::recognitionMouseDown(MouseEvent& event)
{
    ZdFlyoutArea::hideAll();
    disableLastRecognitionObject();
    if (const auto object = createObject())
        enableRecognition(object, event.stagePoint());
}

Ref<IRecognition> RecognitionEngine::createObject()
{
    // UNWIRED: record a CommandMathRecognition (_type is ToolManager::TOOLMATHRECOGNITION) or CommandTextRecognition
    // for the current page, and give its reference(), also while the undo queue records nothing
    return {};
}

void RecognitionEngine::enableRecognition(const Ref<IRecognition>& object, QPointF stagePoint)
{
    if (!_mainApp.myToolManager->recognitionToolActive())
        return;
    setCreateRecognitionActive(false, _type);
    _activeObject = object;
    const Ref<DrawEngineVistrel> engine = _mainApp.myDraw;
    engine->onDownCallback = {object, &IRecognition::postponeRecognition};
    engine->onUpCallback = {object, &IRecognition::finishedDrawing};
    engine->activateListeners(true);
    engine->externalMouseDown(PointerInput::PRIMARY, stagePoint);
}

} // namespace vistrel
