#pragma once

#include "board/draw/DrawEraseEngine.h"

namespace vistrel {

class Vistrel;

/// The board's eraser, for the ink and lines of the current page, locked and grouped ones too, but never shapes.
/// Erasing cannot be undone.
class DrawEraseEngineVistrel final : public DrawEraseEngine {
public:
    explicit DrawEraseEngineVistrel(Vistrel& mainApp);

    /// Starts a press at the pointer that lasts until its release, which calls `onUp`. A size of 0 is the brush size.
    void doExternalMouseDown(const Callback<void()>& onUp = {}, double customBrushSize = 0);
    /// For the eraser end of a stylus. It leaves the brush size at its own.
    void doExternalStylusMove(QPointF stagePoint);
    void doExternalStylusUp();

private:
    std::vector<Ref<IDrawPathRenderer>> eraseList() override;
    bool fastDetect() const override;
    void erasingStarts() override;
    void erasingEnded() override;
    void strokeErased(const Ref<IDrawPathRenderer>& stroke) override;

    Vistrel& _mainApp;
    Callback<void()> _onUp;
    bool _stylusPressed = false;
    bool _menusDisabled = false;
};

} // namespace vistrel
