#pragma once

#include "platform/graphics/Color.h"

#include <QRectF>
#include <array>

namespace vistrel {

class Graphics;

/// Derives colours from colours. Channels are cut to whole numbers and stay between 0 and 255.
namespace ColorUtils {

/// Multiplies each channel.
Rgb createShadeTint(Rgb color, double multiply = 0.9);
/// Adds that share of itself to each channel, which despite the name is lighter.
Rgb createDarkTint(Rgb color, double multiply = 0.9);
/// Moves each channel that share of the way to white.
Rgb createLightTint(Rgb color, double multiply = 0.9);
/// As the eye sees it, from 0 for black to 1 for white.
double determineBrightness(Rgb color);

/// Red, green and blue.
std::array<int, 3> HexToRGB(Rgb color);
Rgb RGBToHex(int red, int green, int blue);

/// Fills the rectangle with a gradient of its size that sits at the surface's origin. Without `closeFill` it only
/// begins the fill, for the caller's own shapes.
void drawLinearGradient(Graphics& graphics, Rgb startColor, Rgb endColor, const QRectF& rect, double degrees,
                        bool closeFill = true);

} // namespace ColorUtils

} // namespace vistrel
