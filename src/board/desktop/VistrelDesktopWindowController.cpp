#include "board/desktop/VistrelDesktopWindowController.h"

#include "board/Vistrel.h"

namespace vistrel {

void VistrelDesktopWindowController::windowActivated()
{
    _active = true;
    if (!_mainApp.desktopDrawController)
        return;
    // UNWIRED: desktopDrawController->vistrelActivated()
}

void VistrelDesktopWindowController::endResize(const QRect&)
{
    // UNWIRED: desktopDrawController->reOpen(), where it exists and its window is open
}

} // namespace vistrel
