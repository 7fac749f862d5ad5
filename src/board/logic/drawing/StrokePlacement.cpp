/*
 * Connects the drawing engines to the current page: a stroke becomes an object through a command
 * on the current undo queue, and its origin can be converted to the page's. The functions keep no
 * state and look up the current page or layers at each call.
 */
#include "board/logic/drawing/StrokePlacement.h"

#include "board/Vistrel.h"
#include "board/commands/objects/AddObjectCommands.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/view/MainSystemHolder.h"
#include "platform/display/Stage.h"

namespace vistrel {

Ref<StageObject> StrokePlacement::addToPage(Vistrel& mainApp, const Ref<DrawingModel>& stroke)
{
    const auto command = make<CommandDrawPath>(mainApp, mainApp.currentPage(), stroke);
    Ref<StageObject> object = command->reference();
    mainApp.myDocumentManager->currentUndoQueue()->addCommand(command);
    return object;
}

void StrokePlacement::moveOriginToPage(const Vistrel& mainApp, DrawingModel& stroke)
{
    const QPointF onPage = mainApp.currentPage()->smartObjectsLayer()->globalToLocal(stroke.canvasOffset());
    // Going to local coordinates takes the zoom out, and the factor puts it back: at a zoom of 2,
    // an origin 300 stage pixels from the page's is 150 locally and is stored as 300.
    stroke.setCanvasOffset(onPage * mainApp.mainSystemHolder->scaleY());
}

DragEngine::Layers StrokePlacement::dragLayers(const Vistrel& mainApp)
{
    return {.stage = Stage::main(),
            .canvas = mainApp.myDrawCanvasController->canvasLayerMiniTools(),
            .mouseListenTo = mainApp.mainSystemHolder->mouseLayer(),
            .hitArea = mainApp.mainSystemHolder->hitLayer()};
}

} // namespace vistrel
