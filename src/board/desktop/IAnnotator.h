#pragma once

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/input/PenDisplay.h"

#include <QImage>

#include <array>

// The two sides of the annotation window.

namespace vistrel {

/// What the annotation module asks of the program.
class IAnnotatorController : public virtual IIconsIntFace {
public:
    /// Places the picture on the current page.
    virtual void processScreenShot(const QImage& picture) = 0;
    virtual void close() = 0;
    /// Hides the window and answers with a picture of the screen under it.
    virtual void grabScreen(const Callback<void(const QImage&)>& onGrabbed) = 0;
    /// Of the pen's upper and lower button.
    virtual std::array<Rgb, 2> pressurePenColors() const = 0;
};

/// The module that draws over the desktop and takes pictures of it.
class IAnnotator : public virtual IActivateListeners {
public:
    virtual void initAnnotatorFromBridge(const Ref<IAnnotatorController>& controller) = 0;
    /// Fills a window of that size, over that picture of the screen. Without one the desktop shows through.
    virtual void setScreen(QSize size, const QImage& picture) = 0;
    virtual void touchPenEvent(TouchPenEvent::Control control) = 0;
};

} // namespace vistrel
