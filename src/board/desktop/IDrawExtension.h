#pragma once

#include "board/draw/models/DrawingModel.h"

// The two sides of the desktop's drawing window. Points count from the window's top left, under the tab bar.
namespace vistrel {

/// What the drawing module asks of the program.
class IDrawExtensionController : public virtual Object {
public:
    enum class ToolAction { PressDrawTools, PressMainMenu, PressTabBar, Erase, EraseUp };

    /// Makes a finished stroke a page object, as one undo step.
    virtual void drawingToCanvas(const Ref<DrawingModel>& drawing) = 0;
    virtual void onAllPointsUp() = 0;
    /// Passes on a press on one of the bars, or the stylus's eraser end.
    virtual void toolAction(ToolAction action, QPointF point) = 0;
    virtual void setActiveToolTo(const QString& toolName) = 0;
    virtual bool isBrushPropertiesFlyoutsOpen() const = 0;
    virtual bool isWritingFlyoutOpen() const = 0;
    virtual bool drawToolActive() const = 0;
};

/// The drawing module, which shows live ink. Pointer 0 is the mouse; a finger has its touch-point id.
class IDrawExtension : public virtual Object {
public:
    virtual void setDrawController(const Ref<IDrawExtensionController>& controller) = 0;
    virtual void setSize(QSize size) = 0;
    virtual void setLayerVisible(bool visible) = 0;
    /// For the strokes begun from now on.
    virtual void setDrawType(const QString& toolMode, const BrushSettings& brush) = 0;
    virtual void externalMouseDown(int pointer, QPointF point) = 0;
    /// Both answer whether that pointer was drawing.
    virtual bool externalMouseMove(int pointer, QPointF point) = 0;
    virtual bool externalMouseUp(int pointer, QPointF point) = 0;
    /// Switching off drops the strokes under way.
    virtual void activateListeners(bool state) = 0;
    /// Ends the strokes under way as lifted pointers would: they become page objects.
    virtual void endStrokes() = 0;
};

} // namespace vistrel
