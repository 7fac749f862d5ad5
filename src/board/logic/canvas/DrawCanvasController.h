#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;

/// Lends the engines two unseen layers for what is being drawn. Hiding a layer empties it.
class DrawCanvasController final : public virtual Object {
public:
    explicit DrawCanvasController(Vistrel& mainApp);

    /// For freehand ink: lies on top of the stage, down to the menu bar, and takes the pointer.
    Ref<Sprite> canvasLayer() const { return _canvasLayer; }
    void showCanvasLayer();
    void hideCanvasLayer();

    /// For lines, shapes and the measuring instruments: lies on top of the current page, in its coordinates.
    Ref<Sprite> canvasLayerMiniTools() const { return _canvasLayerMiniTools; }
    void showCanvasLayerMiniTools();
    void hideCanvasLayerMiniTools();

private:
    Vistrel& _mainApp;
    Ref<Sprite> _canvasLayer = make<Sprite>();
    Ref<Sprite> _canvasArea = make<Sprite>();
    Ref<Sprite> _canvasLayerMiniTools = make<Sprite>();
};

} // namespace vistrel
