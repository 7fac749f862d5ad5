/*
 * Turns key presses on the main stage into commands for the tools, the selection, the history and
 * the view. keyDown() first drops keys that belong to something else, then offers the key to
 * runControlKey() if the control key is held, and to runKey() in nearly all cases. One press can
 * therefore pass through both, and their sets of keys have to stay apart, with V as the one
 * exception that keyDown() handles.
 */
#include "board/logic/KeyboardListener.h"

#include "board/Vistrel.h"
#include "board/controller/UIController.h"
#include "board/loadSave/LoadSaveManager.h"
#include "board/logic/Document.h"
#include "board/logic/DocumentManager.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/selection/CopyPaste.h"
#include "board/selection/SelectLock.h"
#include "board/selection/SelectionActions.h"
#include "board/view/menus/MainMenuBar.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

void KeyboardListener::activateListeners(bool state)
{
    // The listener sits on the stage and not on one object, so keyDown() itself has to find out
    // whether a key was meant for something else.
    Stage::main()->setEventListener(state, KeyboardEvent::KEY_DOWN, {this, &KeyboardListener::keyDown});
}

void KeyboardListener::keyDown(KeyboardEvent& event)
{
    // Without the check of the focus, typing an E into a text would choose the eraser, and a
    // backspace would delete the selected objects.
    if (ZdAlert::alertVisible() || ZdFlyoutArea::visibleItems() > 0 || Stage::main()->focus().is<TextField>())
        return;
    // The touch table's menu covers the whole screen: a key must not change the page that the teacher cannot see.
    if (_mainApp.menubar && _mainApp.menubar->touchTableMenuShown())
        return;
    if (event.ctrlKey)
        runControlKey(event.keyCode, event.shiftKey);
    // A tool's letter chooses its tool whatever else is held, so Ctrl+S chooses the transform tool too; only V, which
    // pastes with the control key, leaves the tool alone then.
    if (!event.ctrlKey || event.keyCode != 'V')
        runKey(event.keyCode);
}

void KeyboardListener::runControlKey(int keyCode, bool shift)
{
    // Letters are compared by their capital's code. Shift matters for the up and down keys alone:
    // with it the selection goes all the way to the front or back, without it one step.
    // Ctrl+Shift+Z still undoes.
    switch (keyCode) {
    case 'Z':
        return _mainApp.myDocumentManager->currentUndoQueue()->undo();
    case 'Y':
        return _mainApp.myDocumentManager->currentUndoQueue()->redo();
    case 'C':
        return _mainApp.myCopyPaste->copyToVistrelClipBoard();
    case 'V':
        return _mainApp.myCopyPaste->pasteFromVistrelClipBoard();
    case 'D':
        return _mainApp.myCopyPaste->duplicate();
    case Keyboard::MINUS:
        return _mainApp.myZoomPan->zoomOut();
    case Keyboard::EQUAL:
        return _mainApp.myZoomPan->zoomIn();
    case 'G':
        return SelectionActions::makeGroup(_mainApp);
    case 'R':
        return SelectionActions::unGroup(_mainApp);
    case 'K':
        return _mainApp.myLock->lock();
    case 'J':
        return _mainApp.myLock->unlock();
    case Keyboard::DOWN:
        return shift ? SelectionActions::sendToBack(_mainApp) : SelectionActions::sendOneBack(_mainApp);
    case Keyboard::UP:
        return shift ? SelectionActions::sendToFront(_mainApp) : SelectionActions::sendOneFront(_mainApp);
    default:
        return;
    }
}

void KeyboardListener::runKey(int keyCode)
{
    static const std::map<int, const char*> modes{
        {'V', ToolManager::TOOLARROW},          {'S', ToolManager::TOOLTRANSFORM}, {'P', ToolManager::TOOLPOTLOOD},
        {'M', ToolManager::TOOLMARKER},         {'B', ToolManager::TOOLPEN},       {'E', ToolManager::TOOLERASER},
        {'L', ToolManager::TOOLLIJN},           {'U', ToolManager::TOOLSHAPE},     {'T', ToolManager::TOOLTEXT},
        {Keyboard::SPACE, ToolManager::TOOLPAN}};
    // A key that is neither in the map nor in a branch below does nothing, so Ctrl+Z passes
    // through here without effect after its undo.
    if (modes.contains(keyCode)) {
        _mainApp.myToolManager->setActiveToolTo(modes.at(keyCode));
    } else if (keyCode == Keyboard::BACKSPACE) {
        SelectionActions::deleteSelection(_mainApp);
    } else if (keyCode == 'O') {
        _mainApp.currentDocument()->loadSaveManager()->loadLocalDocument();
    } else if (keyCode == 'N') {
        _mainApp.myUIcontroller->wisModeClicked(UIController::Clear::Document);
    } else if (keyCode == 'F') {
        _mainApp.toggleFullscreenButton();
    }
}

} // namespace vistrel
