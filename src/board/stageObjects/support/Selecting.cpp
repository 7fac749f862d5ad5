/*
 * Passes the requests of page objects on to the tool manager, selection, alignment and text editor
 * of the main object, and keeps no state itself. editingStarted and editingEnded belong together:
 * the second stops the key listening and clears the text tool's target that the first had set.
 */
#include "board/stageObjects/support/Selecting.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "board/selection/AlignStageObjects.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/text/ITextEditor.h"
#include "board/text/TextEngine.h"
#include "board/transformTool/TransformTool.h"

namespace vistrel {

bool Selecting::isToolActive(const Vistrel& mainApp, const char* tool)
{
    // Answers false while there is no tool manager. The other functions make no such check, so
    // what they use must exist before they are called.
    return mainApp.myToolManager && mainApp.myToolManager->getActiveTool() == tool;
}

Ref<StageObject> Selecting::currentTarget(const Vistrel& mainApp)
{
    return mainApp.mySat->getCurrentTarget();
}

void Selecting::select(Vistrel& mainApp, const Ref<StageObject>& object)
{
    mainApp.mySat->transformToolSetTarget(object, false);
}

void Selecting::selectAndMove(Vistrel& mainApp, const Ref<StageObject>& object, Event& press)
{
    mainApp.mySat->transformToolSetTarget(object, true, &press);
}

void Selecting::processClick(Vistrel& mainApp, const Ref<StageObject>& object, Event* press)
{
    mainApp.mySat->processClick(object, press);
}

bool Selecting::align(Vistrel& mainApp, const QString& alignType, const std::vector<Ref<StageObject>>& objects)
{
    return mainApp.myAlignStageObjects->align(alignType, objects);
}

TextFormat Selecting::typingFormat(const Vistrel& mainApp)
{
    return mainApp.myTextEditor->getActiveTextFormat();
}

void Selecting::editingStarted(Vistrel& mainApp, const Ref<StageObjectText>& text)
{
    // editingEnded does not reset this field itself.
    mainApp.myTextEditor->setCurrentTextField(text->textRef());
    mainApp.myTextEditor->addKeyUpEvent();
    mainApp.myText->setJustLeftTextField(true);
    mainApp.mySat->textTool()->setTarget(text);
}

void Selecting::editingEnded(Vistrel& mainApp)
{
    mainApp.myTextEditor->removeKeyUpEvent();
    // Raised at the start of editing as well as at its end; neither function lowers it.
    mainApp.myText->setJustLeftTextField(true);
    mainApp.mySat->textTool()->setTarget(nullptr);
}

} // namespace vistrel
