#pragma once

#include "board/draw/DrawEngine.h"
#include "board/logic/drawing/DrawGroupRecorder.h"

namespace vistrel {

/// The board's freehand engine: draws above the stage from a press on the work area, keeps the pens' colours and
/// sizes in the preferences, and puts finished strokes on the current page.
class DrawEngineVistrel final : public DrawEngine {
public:
    explicit DrawEngineVistrel(Vistrel& mainApp);

    void loadPreferences();
    void setBrushSize(double size) override;
    void setLineColor(Rgb color) override;
    /// Switching off also groups the strokes that were made.
    void activateListeners(bool state) override;

    /// Called at the start of each stroke.
    Callback<void()> onDownCallback;
    /// While set, it gets the finished strokes in place of the page: in stage pixels, counted from the page's origin.
    Callback<void(const Ref<DrawingModel>&)> onUpCallback;

private:
    bool supportsMultiTouchWriting() const override { return PointerInput::multiTouchWritingAvailable(); }
    void workAreaPressed(MouseEvent& event);
    void drawingStarts() override;
    void drawingEnded() override;
    void penLifted();
    void awaitLift(bool state);
    void strokeStarted() override { onDownCallback(); }
    void strokeFinished(const Ref<DrawingModel>& stroke) override;

    Vistrel& _mainApp;
    DrawGroupRecorder _groupRecorder;
    bool _onWorkArea = false;
    /// A stroke has ended while the pen is still down, and the menus come back when it is lifted.
    bool _awaitingLift = false;
};

} // namespace vistrel
