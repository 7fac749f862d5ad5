/*
 * Commands that place a math or text recognition object on a page and, when undone, also end the
 * recognition engine's turn.
 */
#include "board/commands/objects/RecognitionCommands.h"

#include "board/Vistrel.h"
#include "board/logic/drawing/RecognitionEngine.h"
#include "board/logic/pageManager/Page.h"
#include "board/stageObjects/recognition/RecognitionObjects.h"

namespace vistrel {

void RecognitionCommand::revert()
{
    // The base call only sends the object to the trash can, so the reference used next is still
    // held.
    CreatingCommand::revert();
    reference()->mainApp.myRecognition->endTurn();
}

CommandMathRecognition::CommandMathRecognition(Vistrel& mainApp, const Ref<Page>& page)
    : RecognitionCommand(make<StageObjectMath>(mainApp, page->smartObjectsLayer()))
{}

CommandTextRecognition::CommandTextRecognition(Vistrel& mainApp, const Ref<Page>& page)
    : RecognitionCommand(make<StageObjectTextRecognition>(mainApp, page->smartObjectsLayer()))
{}

} // namespace vistrel
