#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "toolFramework/objectTypes/shapes/FlatShapes.h"

namespace vistrel {

/// One flat shape of a figure, drawn about its own centre: an example shape, a place to fill or a piece in the tray.
/// Setting a field does not redraw; the owner calls drawShape().
class figurenObject final : public Sprite, public IDestroyableComponent, public FlatShapes::Placed {
public:
    figurenObject(int x, int y, int shape, int color, bool fill, int rotation = 0);

    void drawShape();
    /// Adds the shape to another sprite's drawing, moved by (x, y). A fill colour of 0 is the shape's own, and white
    /// shows as a light grey on the white panel.
    void drawShapeOnPanel(Sprite& panel, double x, double y, bool fill, Rgb line, Rgb fill0) const;
    void destroy() override;

    static constexpr Rgb WHITE_ON_PANEL = 0xF8F8F8;
    /// The outline of a white shape, which would otherwise vanish on the white panels and tray.
    static constexpr Rgb WHITE_OUTLINE = 0xA0A0A0;
};

} // namespace vistrel
