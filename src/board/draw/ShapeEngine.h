#pragma once

#include "board/draw/DragEngine.h"
#include "widgets/draw/shapes/ShapeFactory.h"

namespace vistrel {

/// Drags out one shape of a shapes list per press.
class ShapeEngine : public DragEngine {
public:
    ShapeEngine(Layers layers, const Xml& shapesList);

    /// An index that no shape has draws nothing.
    void setCurrentToolTo(int shapeIndex = 0) { _shapeIndex = shapeIndex; }
    void setFillOn(bool on) { brush.fillOn = on; }
    virtual void setFillColor(Rgb color) { brush.fillColor = color; }
    const ShapeFactory& shapeFactory() const { return _shapes; }

protected:
    void resetBrush();

private:
    bool describe(DrawingModel& stroke, QPointF start, QPointF end) const override;

    ShapeFactory _shapes;
    int _shapeIndex = 0;
};

} // namespace vistrel
