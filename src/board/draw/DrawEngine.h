#pragma once

#include "board/draw/InkStroke.h"
#include "board/draw/PointerInput.h"
#include "core/interfaces/lifecycle/IActivateListeners.h"

#include <map>

namespace vistrel {

/// Turns pointer input on a canvas into freehand strokes, which a subclass takes in strokeFinished(). A stroke also
/// ends when its pointer leaves the canvas or rests for more than a second.
class DrawEngine : public virtual IActivateListeners, public IBrushProperties {
public:
    /// Without a listening layer, presses count anywhere on the stage.
    DrawEngine(const Ref<Stage>& stage, const Ref<Sprite>& canvas, const Ref<Sprite>& mouseListenTo,
               const Ref<DisplayObject>& mouseHitArea);

    /// Switching off drops the strokes under way.
    void activateListeners(bool state) override;
    void destroy() override { activateListeners(false); }

    /// Input from a caller, in the canvas's coordinates.
    void externalMouseDown(int pointer, QPointF point);
    void externalMouseMove(int pointer, QPointF point);
    void externalMouseUp(int pointer, QPointF point);
    /// Ends every stroke under way as a lifted pen would, so that it goes on the page.
    void endStrokes();
    /// The number of strokes under way.
    int mouseCountDown() const { return int(_strokes.size()); }
    /// Removes all live ink.
    virtual void clearCanvas();

    /// One of the freehand DrawPathSubTypes. Each has a brush of its own, which the setters below change.
    const QString& toolMode() const { return _toolMode; }
    void setToolMode(const QString& toolMode) { _toolMode = toolMode; }
    const BrushSettings& getBrushProperties() const override;
    /// The pencil's own brush, with which the measuring instruments draw.
    BrushSettings& getBrushPropertiesPotlood();
    virtual void setBrushSize(double size) { brush().brushSize = size; }
    virtual void setLineColor(Rgb color) { brush().lineColor = color; }
    void setFillOn(bool on) { brush().fillOn = on; }
    void setFillColor(Rgb color) { brush().fillColor = color; }
    void setLineAlpha(double alpha) { brush().lineAlpha = alpha; }
    void setFillAlpha(double alpha) { brush().fillAlpha = alpha; }
    void setArrowStart(bool on) { brush().arrowStart = on; }
    void setArrowEnd(bool on) { brush().arrowEnd = on; }
    void setBrushSettings(const BrushSettings& settings) { brush() = settings; }

    /// Strokes made on tablets are stored without their leading move.
    void setTabletMode(bool on) { _tabletMode = on; }
    /// Takes effect when the engine is next switched on.
    void setCanvas(const Ref<Sprite>& canvas, const Ref<Sprite>& mouseListenTo, const Ref<DisplayObject>& mouseHitArea);

protected:
    virtual bool supportsMultiTouchWriting() const { return false; }
    /// Before the first of the strokes that are under way together, and after the last has ended or was dropped.
    virtual void drawingStarts() {}
    virtual void drawingEnded() {}
    virtual void strokeStarted() {}
    /// The live ink has just gone: whatever shows the stroke from now on is painted in its place.
    virtual void strokeFinished(const Ref<DrawingModel>& stroke) = 0;

    BrushSettings& brushOf(const QString& toolMode) { return _toolSettings[toolMode]; }
    void dropStrokes();

private:
    BrushSettings& brush() { return brushOf(_toolMode); }
    void pressed(int pointer, QPointF stagePoint);
    bool moved(int pointer, QPointF stagePoint);
    bool released(int pointer, QPointF stagePoint);
    void endStroke(int pointer);
    void restartIdleTime();

    Weak<Stage> _stage;
    Weak<Sprite> _canvas;
    Weak<Sprite> _mouseListenTo;
    Weak<DisplayObject> _mouseHitArea;
    Ref<PointerInput> _input;
    std::map<QString, BrushSettings> _toolSettings;
    QString _toolMode;
    std::map<int, InkStroke> _strokes;
    bool _tabletMode = false;
    bool _listening = false;
};

} // namespace vistrel
