/*
 * Runs the annotation window: it makes the Annotator, asks the host for a window with this object
 * as its content, and opens and closes the two together. A finished picture comes back through
 * processScreenShot, gets a key from the loader and lands on the page in placePicture. The flag
 * _open decides whether a late or repeated call may still act, so it changes before the window
 * does.
 */
#include "board/desktop/AnnotateController.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/controller/NotificationController.h"
#include "board/desktop/Annotator.h"
#include "board/desktop/ZendrikTouchScreen.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "core/config/Config.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

AnnotateController::AnnotateController(Vistrel& mainApp, const Ref<IVistrelHostBridge>& hostBridge) : _mainApp(mainApp)
{
    // The module is built in; the start-up configuration only says whether it is offered.
    if (Config::annotateSWFURL.isEmpty())
        return;
    // When the setting is empty there is neither module nor window, which open() notices by its
    // test of _window.
    _module = make<Annotator>();
    hostBridge->createWindow({.windowName = "annotate", .content = this});
}

void AnnotateController::open()
{
    if (!_window) {
        _mainApp.notificationController->showError({.title = "Annotate failed to load",
                                                    .text = "Please restart the Vistrel app to use it",
                                                    .document = _mainApp.currentDocument(),
                                                    .isGlobalNotification = true});
        return;
    }
    _open = true;
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    _window->open(true);
    _mainApp.myZendrikTouchPen->onTouchPenCallback = {_module, &IAnnotator::touchPenEvent};
    constexpr int FRAMES_UNTIL_INPUT = 2;
    // _open is read when the delay is over, so closing within those two frames makes this call
    // switch the listeners off.
    EventLoop::delayedFrames(FRAMES_UNTIL_INPUT, {this, [this] { _module->activateListeners(_open); }});
}

void AnnotateController::close()
{
    // Makes the rest run once per opening: windowClosed() calls close() too, and a repeated call
    // stops here.
    if (!std::exchange(_open, false))
        return;
    _window->close(true);
    _module->activateListeners(false);
    _mainApp.myZendrikTouchPen->onTouchPenCallback = {};
}

void AnnotateController::windowActivated()
{
    if (_open)
        _module->setScreen(_window->windowBounds().size(), _window->screenBehind());
}

void AnnotateController::processScreenShot(const QImage& picture)
{
    _mainApp.myLoadImageFromDisk->takeMadePicture(picture, "Annotate",
                                                  {.onLoaded = {this, &AnnotateController::placePicture}});
}

void AnnotateController::placePicture(const QString& key)
{
    StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(key, 0);
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

std::array<Rgb, 2> AnnotateController::pressurePenColors() const
{
    return _mainApp.myZendrikTouchPen->colors();
}

Ref<Sprite> AnnotateController::getIcon(const QString& name, Rgb color)
{
    return _mainApp.getIcon(name, color);
}

Ref<DisplayObject> AnnotateController::content() const
{
    return _module.as<DisplayObject>();
}

void AnnotateController::destroy()
{
    // With the flag down, a later close() returns before it reaches the released window.
    _open = false;
    _window.reset();
}

} // namespace vistrel
