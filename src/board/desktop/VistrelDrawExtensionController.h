#pragma once

#include "board/desktop/IDrawExtension.h"
#include "board/logic/drawing/DrawGroupRecorder.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/startUp/DesktopHost.h"

namespace vistrel {

class PointerInput;

/// Writing on desktops. A press on the work area opens the see-through drawing window between the tab bar and the
/// menu bar; the drawing module in it gets every pointer event, and its strokes become page objects.
class VistrelDrawExtensionController final : public IDesktopWindowContent,
                                             public IDrawExtensionController,
                                             public virtual IActivateListeners {
public:
    VistrelDrawExtensionController(Vistrel& mainApp, const Ref<IVistrelHostBridge>& hostBridge);

    /// Switching off drops the strokes under way and groups the finished ones.
    void activateListeners(bool state) override;
    bool windowOpen() const { return _windowOpen; }
    void open();
    /// Fits the open window to the main window again.
    void reOpen() { open(); }
    void close();
    /// Ends the strokes under way as lifted pointers would, so that they are on the page.
    void endStrokes();
    void destroy() override;

    void drawingToCanvas(const Ref<DrawingModel>& drawing) override;
    void onAllPointsUp() override { close(); }
    void toolAction(ToolAction action, QPointF point) override;
    void setActiveToolTo(const QString& toolName) override;
    bool isBrushPropertiesFlyoutsOpen() const override;
    bool isWritingFlyoutOpen() const override;
    bool drawToolActive() const override;

    Ref<DisplayObject> content() const override;
    void setDesktopWindow(const Ref<IDesktopWindow>& window) override { _window = window; }
    void windowActivated() override;
    void windowClosed() override { _module->setLayerVisible(false); }
    void endResize(const QRect&) override { updateBounds(); }

private:
    void onConstructed() override;
    void updateBounds();
    void pressed(int pointer, QPointF stagePoint);
    bool moved(int pointer, QPointF stagePoint);
    bool released(int pointer, QPointF stagePoint);

    Vistrel& _mainApp;
    Weak<IVistrelHostBridge> _hostBridge;
    Ref<IDrawExtension> _module;
    Ref<IDesktopWindow> _window;
    Ref<PointerInput> _input;
    DrawGroupRecorder _groupRecorder;
    QRect _bounds;
    bool _windowOpen = false;
    /// The menus are kept from the pen while it writes.
    bool _menusLocked = false;
};

} // namespace vistrel
