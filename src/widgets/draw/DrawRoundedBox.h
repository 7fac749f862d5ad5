#pragma once

#include "core/style/BaseStyles.h"
#include "platform/graphics/Graphics.h"

/// The boxes behind panels, windows and tiles. Like all drawing helpers, they add to what the surface holds.
namespace vistrel::DrawRoundedBox {

struct Outlined {
    Rgb color = BaseStyles::colorBlue;
    /// At 0 the surface's own line style stays in force.
    double borderWidth = 3;
    double alpha = 1;
    /// None leaves the box open.
    std::optional<Rgb> fillColor;
    /// The size of the corners' ellipse.
    double rounding = 14;
    double fillAlpha = 1;
};
/// A box with a line round it.
void doDraw(Graphics& graphics, const QRectF& box, const Outlined& look = {});

struct Content {
    Rgb color = BaseStyles::colorWhite;
    Rgb outlineColor = BaseStyles::colorBlue;
    /// The size of the corners' ellipse.
    double rounding = BaseStyles::cornerStyle2;
    double alpha = 1;
    double borderWidth = 1;
};
/// A filled box whose outline is a band inside its edge: `drawContentBox(graphics(), {0, 0, 100, 40}, {.rounding =
/// 4})`.
void drawContentBox(Graphics& graphics, const QRectF& box, const Content& look = {});

struct ComplexContent {
    Rgb color = BaseStyles::colorWhite;
    Rgb outlineColor = BaseStyles::colorBlue;
    double alpha = 1;
    double borderWidth = 1;
    /// Radii.
    double topLeft = 2, topRight = 2, bottomLeft = 2, bottomRight = 2;
};
/// A content box with four different corners.
void drawComplexContentBox(Graphics& graphics, const QRectF& box, const ComplexContent& look = {});

} // namespace vistrel::DrawRoundedBox
