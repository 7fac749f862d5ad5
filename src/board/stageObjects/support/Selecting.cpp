#include "board/stageObjects/support/Selecting.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/stageObjects/StageObjectText.h"

namespace vistrel {

bool Selecting::isToolActive(const Vistrel& mainApp, const char* tool)
{
    return mainApp.myToolManager && mainApp.myToolManager->getActiveTool() == tool;
}

Ref<StageObject> Selecting::currentTarget(const Vistrel& mainApp)
{
    // UNWIRED: mainApp.mySat->getCurrentTarget()
    return {};
}

void Selecting::select(Vistrel& mainApp, const Ref<StageObject>& object)
{
    // UNWIRED: mainApp.mySat->transformToolSetTarget(object, false)
}

void Selecting::selectAndMove(Vistrel& mainApp, const Ref<StageObject>& object, Event& press)
{
    // UNWIRED: mainApp.mySat->transformToolSetTarget(object, true, &press)
}

void Selecting::processClick(Vistrel& mainApp, const Ref<StageObject>& object, Event* press)
{
    // UNWIRED: mainApp.mySat->processClick(object, press)
}

bool Selecting::align(Vistrel& mainApp, const QString& alignType, std::vector<Ref<StageObject>> objects)
{
    // UNWIRED: the operation of mainApp.myAlignStageObjects that alignType names ("alignLeft", "alignSameSize", ...).
    // Only "alignDistribute" can answer false; an unknown type moves nothing.
    return true;
}

TextFormat Selecting::typingFormat(const Vistrel& mainApp)
{
    // UNWIRED: the active format of mainApp.myTextEditor
    return {};
}

void Selecting::editingStarted(Vistrel& mainApp, const Ref<StageObjectText>& text)
{
    // UNWIRED: mainApp.myTextEditor->setCurrentTextField(text->textRef()) and its release and key listeners on;
    // mainApp.mySat->textTool takes the text as its target; mainApp.myText->justLeftTextField = true
}

void Selecting::editingEnded(Vistrel& mainApp)
{
    // UNWIRED: the release and key listeners of mainApp.myTextEditor off; mainApp.mySat->textTool loses its target;
    // mainApp.myText->justLeftTextField = true
}

} // namespace vistrel
