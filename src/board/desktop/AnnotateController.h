#pragma once

#include "board/desktop/IAnnotator.h"
#include "core/interfaces/startUp/DesktopHost.h"

namespace vistrel {

class Vistrel;

/// Lets the user draw over the desktop, in a window that takes the board's place, and brings screenshots from there
/// onto the current page.
class AnnotateController final : public IDesktopWindowContent, public IAnnotatorController {
public:
    AnnotateController(Vistrel& mainApp, const Ref<IVistrelHostBridge>& hostBridge);

    /// Tells the user if there is no window.
    void open();
    void close() override;
    void processScreenShot(const QImage& picture) override;
    void grabScreen(const Callback<void(const QImage&)>& onGrabbed) override { _window->grabScreen(onGrabbed); }
    std::array<Rgb, 2> pressurePenColors() const override;
    Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) override;

    Ref<DisplayObject> content() const override;
    void setDesktopWindow(const Ref<IDesktopWindow>& window) override { _window = window; }
    void windowInitialized() override { _module->initAnnotatorFromBridge(this); }
    void windowActivated() override;
    void endResize(const QRect&) override { windowActivated(); }
    void windowClosed() override { close(); }
    void destroy() override;

private:
    void placePicture(const QString& key);

    Vistrel& _mainApp;
    Ref<IAnnotator> _module;
    Ref<IDesktopWindow> _window;
    bool _open = false;
};

} // namespace vistrel
