/*
 * Copies the selected object as XML together with its offset from the middle of the view, and
 * builds a new object from that on pasting. Copying, cutting and duplicating all go through
 * copyOf(), which also notes the page and sector; paste() compares these with the current ones to
 * decide whether the copy must be moved aside. record() then adds one undo command and sets the
 * selection.
 */
#include "board/selection/CopyPaste.h"

#include "board/Vistrel.h"
#include "board/commands/objects/CommandHideShow.h"
#include "board/commands/objects/SelectionCommands.h"
#include "board/loadSave/LoadSaveDocument.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/Page.h"
#include "board/selection/SelectAndTransform.h"
#include "board/selection/SelectionActions.h"
#include "board/stageObjects/StageObjectGroup.h"

namespace vistrel {

namespace {

// In an unchanged view a duplicate gets both shifts, 25 across and 25 down, and a pasted copy only
// the first, 10 and 10.
constexpr QPointF BESIDE_SOURCE(10, 10), DUPLICATE_EXTRA(15, 15);

} // namespace

CopyPaste::Copy CopyPaste::copyOf(const Ref<StageObject>& object)
{
    _sourcePage = _mainApp.currentPage();
    _sourceSector = _mainApp.myZoomPan->currentSector();
    return {_mainApp.currentDocument()->loadSaveDocumentXML()->getXMLForCopyAction(object),
            object->position() - _mainApp.getCenterPoint()};
}

void CopyPaste::copyToVistrelClipBoard(bool cutAction)
{
    const Ref<StageObject> object = _mainApp.mySat->getCurrentTarget();
    _clipboard = object ? std::optional(copyOf(object)) : std::nullopt;
    if (cutAction) {
        SelectionActions::deleteSelection(_mainApp);
        // Without a source page paste() adds no shift, so a cut object can return to the very spot
        // it left.
        _sourcePage.reset();
    }
    // The announcement brings the menus' paste button up to date.
    _mainApp.mySat->transformToolSetTarget(nullptr);
}

void CopyPaste::pasteFromVistrelClipBoard()
{
    if (_clipboard)
        paste(*_clipboard);
}

void CopyPaste::duplicate()
{
    if (const Ref<StageObject> object = _mainApp.mySat->getCurrentTarget()) {
        Copy copy = copyOf(object);
        copy.offset += DUPLICATE_EXTRA;
        paste(copy);
    }
}

void CopyPaste::paste(const Copy& copy)
{
    _mainApp.mySat->deselectAll();
    const Ref<StageObject> pasted = _mainApp.currentDocument()->loadSaveDocumentXML()->renderXMLFromCopy(
        copy.xml, {_mainApp.mySat, &SelectAndTransform::redrawTools});
    if (!pasted)
        return;
    const Ref<ZoomPan> view = _mainApp.myZoomPan;
    // An object at least as large as both factors keeps the place that renderXMLFromCopy() gave
    // it.
    if (pasted->width() < view->scaleFactorWidth() || pasted->height() < view->scaleFactorHeight()) {
        const bool atSource = _sourcePage == _mainApp.currentPage() && _sourceSector == view->currentSector();
        pasted->setPosition(_mainApp.getCenterPoint() + copy.offset + (atSource ? BESIDE_SOURCE : QPointF()));
    }
    pasted->setLocked(false);
    record(pasted);
}

// With any tool but the transform tool the pasted objects end up unselected.
void CopyPaste::record(const Ref<StageObject>& pasted)
{
    const Ref<UndoQueue> queue = _mainApp.currentDocument()->undoQueue();
    const bool select = _mainApp.myToolManager->getActiveTool() == ToolManager::TOOLTRANSFORM;
    if (const auto group = SelectionActions::asTempGroup(pasted)) {
        // A temporary group only carried its members through the XML. They are taken out before it
        // is destroyed, and one command covers them all, so that a single undo removes the whole
        // paste.
        const auto members = group->ungroup();
        _mainApp.mySat->deselectAll();
        group->destroy();
        queue->addCommand(make<CommandShowObjects>(_mainApp.currentPage(), members));
        if (select && !members.empty())
            _mainApp.mySat->selectTogether(members);
    } else {
        queue->addCommand(make<CommandHideShow>(_mainApp, _mainApp.currentPage(), pasted, true));
        _mainApp.mySat->transformToolSetTarget(select ? pasted : nullptr, false);
    }
}

} // namespace vistrel
