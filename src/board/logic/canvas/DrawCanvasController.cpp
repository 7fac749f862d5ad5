/*
 * Puts two sprites on display for the engines and takes them off again. One goes on the stage with
 * a hit area measured when it is shown, the other on the current page.
 */
#include "board/logic/canvas/DrawCanvasController.h"

#include "board/Vistrel.h"
#include "board/logic/pageManager/Page.h"
#include "platform/display/Stage.h"

namespace vistrel {

DrawCanvasController::DrawCanvasController(Vistrel& mainApp) : _mainApp(mainApp) {}

void DrawCanvasController::showCanvasLayer()
{
    const Ref<Stage> stage = _mainApp.stage();
    // A layer already shown is left as it is, so the area keeps the stage size of the moment it
    // was shown until the layer is hidden and shown again.
    if (!stage || _canvasLayer->parent())
        return;
    // As a hit area the rectangle is never painted, so showing the layer repaints nothing.
    _canvasArea->graphics().clear();
    _canvasArea->graphics().fillRect(
        QRectF(0, 0, stage->stageWidth(), stage->stageHeight() - _mainApp.getMenuBarHeight()), 0, 0);
    _canvasLayer->setHitArea(_canvasArea);
    stage->addChild(_canvasLayer);
}

void DrawCanvasController::hideCanvasLayer()
{
    _canvasLayer->removeChildren();
    _canvasLayer->removeFromParent();
}

void DrawCanvasController::showCanvasLayerMiniTools()
{
    // There is no test for a parent here: a call after a page change adds the layer to the page
    // that is current now.
    if (const auto page = _mainApp.myDocumentManager ? _mainApp.currentPage() : nullptr)
        page->addChild(_canvasLayerMiniTools);
}

void DrawCanvasController::hideCanvasLayerMiniTools()
{
    _canvasLayerMiniTools->removeChildren();
    _canvasLayerMiniTools->removeFromParent();
}

} // namespace vistrel
