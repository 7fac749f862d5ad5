#pragma once

#include "platform/object/Callback.h"

#include <QImage>
#include <QJsonObject>
#include <QRect>

namespace vistrel {

class DisplayObject;

/// A window of the desktop, as the program sees it. Places and sizes are on the screen.
class IDesktopWindow : public virtual Object {
public:
    /// With `exclusive`, an extra window takes the main window's place until it is closed that way; the main window
    /// itself comes to the front.
    virtual void open(bool exclusive = false) = 0;
    virtual void close(bool exclusive = false) = 0;
    virtual void orderInFrontOfVistrel() = 0;
    virtual QRect windowBounds() const = 0;
    virtual void setWindowBounds(const QRect& bounds) = 0;
    /// The screen as it was just before the window opened over it; null where the desktop shows through the window.
    virtual QImage screenBehind() const { return {}; }
    /// Hides the window and answers with a picture of the screen without it.
    virtual void grabScreen(const Callback<void(const QImage&)>& onGrabbed) { onGrabbed(screenBehind()); }
};

/// What fills a window and hears of its life.
class IDesktopWindowContent : public virtual Object {
public:
    /// Empty for the main window, which shows the program's own stage.
    virtual Ref<DisplayObject> content() const { return {}; }
    /// Comes before any notice.
    virtual void setDesktopWindow(const Ref<IDesktopWindow>& window) {}
    virtual void windowInitialized() {}
    virtual void windowActivated() {}
    virtual void windowDeactivated() {}
    virtual void windowClosed() {}
    virtual void endResize(const QRect& bounds) {}
};

/// An extra window that the program asks for. All are frameless and see-through.
struct DesktopWindowModel {
    /// A utility window is a layer of the main window, so it needs no compositor.
    enum class Type { Normal, Utility };

    QString windowName;
    Ref<IDesktopWindowContent> content;
    Type type = Type::Normal;
};

/// What the program asks of the desktop's host shell.
class IVistrelHostBridge : public virtual Object {
public:
    /// Answers with an object whose "result" is the start-up configuration.
    virtual void loadConfig(const Callback<void(const QJsonObject&)>& onLoaded, const Callback<void()>& onError) = 0;
    virtual void createWindow(const DesktopWindowModel& model) = 0;
    /// The main window. The content gets its notices from now on.
    virtual Ref<IDesktopWindow> getVistrelWindow(const Ref<IDesktopWindowContent>& content) = 0;
    virtual void closeApplication() = 0;
    virtual QString version() const = 0;
    /// The start screen has handled the launch arguments.
    virtual void firstInvokeReceived() = 0;
};

} // namespace vistrel
