#pragma once

#include "widgets/draw/DrawFractions.h"

namespace vistrel {

namespace DrawStaafBreukLiggend {
/// A lying rod of blocks that fills the box, its top and side receding by `depth` as the upright bars' do; the full
/// blocks come first from the left.
void doDraw(Graphics& graphics, const QRectF& box, double depth, FractionParts fraction, const CubeColors& full,
            const CubeColors& empty);
} // namespace DrawStaafBreukLiggend

/// The two colours of a cylinder's slice.
struct SliceColors {
    /// The oval that closes the top.
    Rgb top = 0;
    Rgb face = 0;
};

namespace DrawCylinderBreuk {
/// A standing cylinder that fills the box, cut into equal slices whose edges curve as seen from a little above, the
/// full ones at the bottom. Outlined in the surface's line style.
void doDraw(Graphics& graphics, const QRectF& box, FractionParts fraction, const SliceColors& full,
            const SliceColors& empty);
/// The height of the oval at the top and bottom of a cylinder of that width.
constexpr double ovalHeight(double width)
{
    return width * 0.3;
}
} // namespace DrawCylinderBreuk

} // namespace vistrel
