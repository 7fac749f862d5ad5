/*
 * Notes when the main window becomes active, and after a resize has an open drawing window fit
 * itself to the new bounds.
 */
#include "board/desktop/VistrelDesktopWindowController.h"

#include "board/Vistrel.h"
#include "board/desktop/VistrelDrawExtensionController.h"

namespace vistrel {

void VistrelDesktopWindowController::windowActivated()
{
    _active = true;
}

void VistrelDesktopWindowController::endResize(const QRect&)
{
    if (_mainApp.desktopDrawController && _mainApp.desktopDrawController->windowOpen())
        _mainApp.desktopDrawController->reOpen();
}

} // namespace vistrel
