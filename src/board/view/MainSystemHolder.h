#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;
class WorkAreaOverlayController;

/// The work area: the current page between its white ground and the layer on which engines listen. Zoom and pan move
/// and scale it as a whole.
class MainSystemHolder final : public Sprite {
public:
    explicit MainSystemHolder(Vistrel& mainApp);

    /// Outlines the nine sectors.
    void drawWorkAreaGuides(int canvasWidth, int canvasHeight);
    void setWorkAreaGuidesVisible(bool visible) { _guides->setVisible(visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    Ref<WorkAreaOverlayController> workAreaOverlayController() const { return _overlay; }
    Ref<Sprite> pageHolder() const { return _pageHolder; }
    /// Catches nothing until an engine gives it the hit layer as its hit area.
    Ref<Sprite> mouseLayer() const { return _mouseLayer; }
    Ref<Sprite> hitLayer() const { return _hitLayer; }

private:
    Ref<Sprite> _hitLayer = addChild(make<Sprite>());
    Ref<Sprite> _pageHolder = addChild(make<Sprite>());
    Ref<Sprite> _guides = addChild(make<Sprite>());
    Ref<Sprite> _mouseLayer = addChild(make<Sprite>());
    Ref<WorkAreaOverlayController> _overlay;
};

} // namespace vistrel
