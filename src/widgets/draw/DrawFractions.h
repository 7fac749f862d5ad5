#pragma once

#include "platform/graphics/Graphics.h"

namespace vistrel {

/// A whole cut into equal parts, of which the first ones are full. Round wholes run clockwise from the top.
struct FractionParts {
    int parts = 1;
    int fullParts = 0;
};

/// The faces of a block.
struct CubeColors {
    Rgb front = 0;
    Rgb top = 0;
    Rgb side = 0;
};

namespace DrawPizzaFracture {
/// `back` gets the empty slices, `front` the full ones as a mask for the pizza's picture, and `lines` the cuts.
void doDraw(Graphics& back, Graphics& front, Graphics& lines, QPointF center, double radius, FractionParts fraction);
} // namespace DrawPizzaFracture

namespace DrawFractureWedge {
/// A circle of wedges, outlined in the surface's line style. Leaves the thick line style in force.
void doDraw(Graphics& graphics, QPointF center, double radius, FractionParts fraction, Rgb fullColor, Rgb emptyColor);
} // namespace DrawFractureWedge

namespace DrawStaafBreukBrood {
/// A loaf: `mask` gets the full slices, and `lines` the cuts.
void doDraw(Graphics& mask, Graphics& lines, const QRectF& loaf, FractionParts fraction);
} // namespace DrawStaafBreukBrood

namespace DrawFractureBar {
/// A stack of blocks that fills the box, the full ones at the bottom.
void doDraw(Graphics& graphics, const QRectF& box, double depth, FractionParts fraction, const CubeColors& full,
            const CubeColors& empty);
} // namespace DrawFractureBar

namespace DrawCube {
/// An outlined block whose top and side recede upwards and to the right.
void doDraw(Graphics& graphics, const QRectF& front, double depth, const CubeColors& colors);
} // namespace DrawCube

} // namespace vistrel
