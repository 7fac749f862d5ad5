/*
 * Commands that replay changes of what is shown: a page, a pan offset, a zoom step or a whole
 * view. Moving to a page and gliding to a view happen as soon as the command is constructed, while
 * a pan or a zoom is carried out then only on request and is otherwise taken as already done. Undo
 * makes the same call as redo, with the earlier or the inverse value.
 */
#include "board/commands/ViewCommands.h"

#include "board/Vistrel.h"
#include "board/logic/Document.h"
#include "board/logic/canvas/WorkAreaOverlayController.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/view/MainSystemHolder.h"

namespace vistrel {

CommandMovePage::CommandMovePage(const Ref<Document>& document, const Ref<Page>& oldPage, const Ref<Page>& newPage)
    : _document(document), _oldPage(oldPage), _newPage(newPage)
{
    apply();
}

void CommandMovePage::apply()
{
    _document->pageManager()->moveToPage(_newPage);
}

void CommandMovePage::revert()
{
    _document->pageManager()->moveToPage(_oldPage);
}

CommandPan::CommandPan(Vistrel& mainApp, QPointF start, QPointF end, bool executeNow)
    : _mainApp(mainApp), _start(start), _end(end)
{
    if (executeNow)
        apply();
}

void CommandPan::apply()
{
    _mainApp.myZoomPan->setPanValueTo(_end);
}

void CommandPan::revert()
{
    _mainApp.myZoomPan->setPanValueTo(_start);
}

CommandZoom::CommandZoom(Vistrel& mainApp, double zoomStep, bool executeNow) : _mainApp(mainApp), _zoomStep(zoomStep)
{
    if (executeNow)
        apply();
}

void CommandZoom::apply()
{
    _mainApp.myZoomPan->zoom(_zoomStep);
}

void CommandZoom::revert()
{
    // The inverse of a step is not its negative: 0.25 multiplies by 1.25, and 1 / 1.25 - 1 gives
    // -0.2, which multiplies by 0.8 and so leads back to 1.
    _mainApp.myZoomPan->zoom(1 / (1 + _zoomStep) - 1);
}

CommandZoomPan::CommandZoomPan(Vistrel& mainApp, View to, View from)
    : _mainApp(mainApp), _to(std::move(to)), _from(std::move(from))
{
    apply();
}

void CommandZoomPan::apply()
{
    show(_to);
}

void CommandZoomPan::revert()
{
    show(_from);
    if (_from.sector.isEmpty())
        _mainApp.mainSystemHolder->workAreaOverlayController()->clearOverlay();
}

void CommandZoomPan::show(const View& view)
{
    // Replaying must not itself enter the undo history, so the zoom to a sector is told not to
    // queue a command.
    if (view.sector.isEmpty())
        _mainApp.myZoomPan->zoomAndPan(view.scale, view.position);
    else
        _mainApp.myZoomPan->zoomToBounds(view.sector, {.addToCommandQueue = false});
}

} // namespace vistrel
