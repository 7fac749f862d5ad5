/*
 * Draws one flat shape from the fields it inherits, either into its own graphics, wiped before
 * each redraw, or added to a panel's drawing that may already hold other shapes.
 */
#include "tools/figurenNaleggen/figurenObject.h"

#include "toolFramework/objectTypes/shapes/FlatShapes.h"

namespace vistrel {

figurenObject::figurenObject(int x, int y, int shape, int color, bool fill, int rotation)
    : FlatShapes::Placed{
          .xx = x, .yy = y, .symbolIndex = shape, .colorIndex = color, .fRotation = rotation, .fillOn = fill}
{
    drawShape();
}

void figurenObject::drawShape()
{
    // Without this, a redraw after a field change would lie on top of the old shape.
    graphics().clear();
    const Rgb own = FlatShapes::paletteColor(colorIndex);
    const Rgb fill = fillColor == OWN_COLOR ? own : fillColor;
    // A white piece with its white outline could not be seen, let alone found, in the white tray.
    const Rgb line = fillOn && fill == 0xFFFFFF && lineColor == 0xFFFFFF ? WHITE_OUTLINE : lineColor;
    FlatShapes::draw(graphics(), FlatShapes::Table::Figures, symbolIndex, fRotation,
                     {.fill = fillOn ? std::optional(fill) : std::nullopt, .line = line});
}

void figurenObject::drawShapeOnPanel(Sprite& panel, double x, double y, bool fill, Rgb line, Rgb fill0) const
{
    Rgb color = fill0 == 0 ? FlatShapes::paletteColor(colorIndex) : fill0;
    // Noted before the colour is swapped for grey, because the outline below still depends on it.
    // An unfilled shape keeps the line it was given, even a white one.
    const bool white = color == OWN_COLOR;
    if (white)
        color = WHITE_ON_PANEL;
    FlatShapes::draw(panel.graphics(), FlatShapes::Table::Figures, symbolIndex, fRotation,
                     {.fill = fill ? std::optional(color) : std::nullopt,
                      .line = fill && white && line == 0xFFFFFF ? WHITE_OUTLINE : line},
                     {x, y});
}

void figurenObject::destroy()
{
    graphics().clear();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
