/*
 * Lets a bar model release what it holds of its activity and describe itself for the log.
 */
#include "toolFramework/taviro/TaviroMenuBarModel.h"

#include "platform/display/Sprite.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"

namespace vistrel {

void TaviroMenuBarModel::destroy()
{
    // Only the reference is dropped here; destroying the content is left to others.
    content = nullptr;
    onSliderContentHeightChanged = nullptr;
    onOpened = nullptr;
    onClosed = nullptr;
    onResize = nullptr;
    onResizeComplete = nullptr;
}

QString TaviroMenuBarModel::toString() const
{
    // All values go in by one arg() call, so a "%2" inside the title stays text.
    return QStringLiteral("[TaviroMenuBarModel title=\"%1\" useOnCloseAlert=%2 onCloseAlertTitle=\"%3\" "
                          "onCloseAlertDescription=\"%4\" onCloseAlertOkeText=\"%5\" onCloseAlertCancelText=\"%6\"]")
        .arg(title, useOnCloseAlert ? "true" : "false", onCloseAlertTitle, onCloseAlertDescription, onCloseAlertOkeText,
             onCloseAlertCancelText);
}

} // namespace vistrel
