#pragma once

#include "board/Vistrel.h"
#include "board/logic/canvas/DrawCanvasController.h"
#include "board/logic/drawing/BrushPreferences.h"
#include "board/logic/drawing/StrokePlacement.h"

namespace vistrel {

/// Binds the line or shape engine to the board: it previews on top of the current page, puts its figures there as
/// undo steps, and keeps its colour and size in the preferences.
template <class Engine>
class PageDragEngine : public Engine {
public:
    void setLineColor(Rgb color) override
    {
        Engine::setLineColor(color);
        preferences.storeLineColor(color);
    }

    void setBrushSize(double size) override
    {
        Engine::setBrushSize(size);
        preferences.storeBrushSize(size);
    }

protected:
    template <class... Args>
    PageDragEngine(Vistrel& mainApp, BrushPreferences preferences, const Args&... args)
        : Engine(StrokePlacement::dragLayers(mainApp), args...), preferences(std::move(preferences)), _mainApp(mainApp)
    {}

    const BrushPreferences preferences;

private:
    bool supportsMultiTouchWriting() const override { return PointerInput::multiTouchWritingAvailable(); }
    // A figure let go over a button works no button: the release is heard ahead of the pointer router, so the menus
    // that come back here do not take it as a click.
    void drawingStarts() override
    {
        _mainApp.disableMenus();
        _mainApp.myDrawCanvasController->showCanvasLayerMiniTools();
    }
    void drawingEnded() override
    {
        _mainApp.enableMenus();
        _mainApp.myDrawCanvasController->hideCanvasLayerMiniTools();
    }
    void strokeFinished(const Ref<DrawingModel>& stroke) override { StrokePlacement::addToPage(_mainApp, stroke); }

    Vistrel& _mainApp;
};

} // namespace vistrel
