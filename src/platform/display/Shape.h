#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/graphics/Graphics.h"

namespace vistrel {

/// A vector drawing without children. Presses on it go to its parent.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;
    bool hitsContent(QPointF point) const override;
    QPainterPath contentArea() const override;
    int contentWeight() const override;

private:
    Graphics _graphics{*this};
};

} // namespace vistrel
