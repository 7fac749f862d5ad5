#pragma once

#include "board/draw/PointerInput.h"
#include "board/draw/models/DrawingModel.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"

#include <map>

namespace vistrel {

/// What the line and shape engines share: a press fixes the start, dragging previews the figure between there and the
/// pointer, and the release hands it to strokeFinished(). A press without a move makes nothing.
class DragEngine : public virtual IActivateListeners, public IBrushProperties {
public:
    struct Layers {
        Weak<Stage> stage;
        /// Holds the previews. Figures are in its coordinates.
        Weak<Sprite> canvas;
        Weak<Sprite> mouseListenTo;
        Weak<DisplayObject> hitArea;
    };

    /// Switching off drops the figures under way.
    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

    /// Changes reach the figures begun afterwards.
    const BrushSettings& getBrushProperties() const override { return brush; }
    virtual void setLineColor(Rgb color) { brush.lineColor = color; }
    virtual void setBrushSize(double size) { brush.brushSize = size; }

protected:
    explicit DragEngine(Layers layers);

    /// Gives a new stroke, which has a copy of the brush, its kind and its path. False if there is nothing to draw.
    virtual bool describe(DrawingModel& stroke, QPointF start, QPointF end) const = 0;
    virtual void strokeFinished(const Ref<DrawingModel>& stroke) = 0;
    virtual bool supportsMultiTouchWriting() const { return false; }
    /// Before the first of the figures that are under way together, and after the last has ended or was dropped.
    virtual void drawingStarts() {}
    virtual void drawingEnded() {}

    BrushSettings brush;

private:
    struct Drag {
        QPointF start;
        BrushSettings brush;
        Ref<Shape> preview;
        Ref<DrawingModel> stroke;
    };

    void doDown(int pointer, QPointF stagePoint);
    bool doMove(int pointer, QPointF stagePoint);
    bool doUp(int pointer, QPointF stagePoint);
    Ref<DrawingModel> endDrag(int pointer);

    Layers _layers;
    Ref<PointerInput> _input;
    std::map<int, Drag> _drags;
};

} // namespace vistrel
