/*
 * Splits a colour into channels, changes each one by a formula, and packs them again; it also
 * rates brightness and starts gradient fills. The three tints differ only in the formula that they
 * hand to the shared channel helper.
 */
#include "core/util/display/ColorUtils.h"

#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ColorUtils {

namespace {

constexpr int FULL = 255;

template <class F>
Rgb mapChannels(Rgb color, F change)
{
    // Limits come before the cut to a whole number: 255 * 0.9 = 229.5 gives 229, and 200 + 200 *
    // 0.9 = 380 gives 255.
    const auto changed = [&](int channel) { return int(std::fmin(std::fmax(change(channel), 0), FULL)); };
    const auto [red, green, blue] = HexToRGB(color);
    return RGBToHex(changed(red), changed(green), changed(blue));
}

} // namespace

Rgb createShadeTint(Rgb color, double multiply)
{
    return mapChannels(color, [=](int channel) { return channel * multiply; });
}

Rgb createDarkTint(Rgb color, double multiply)
{
    return mapChannels(color, [=](int channel) { return channel + channel * multiply; });
}

Rgb createLightTint(Rgb color, double multiply)
{
    // With 0.9, a channel of 100 becomes 100 + 0.9 * 155 = 239.5, cut to 239.
    return mapChannels(color, [=](int channel) { return channel + multiply * (FULL - channel); });
}

double determineBrightness(Rgb color)
{
    const auto [red, green, blue] = HexToRGB(color);
    // The weights add up to 1, which is why white gives 1.
    return std::sqrt(0.241 * red * red + 0.691 * green * green + 0.068 * blue * blue) / FULL;
}

std::array<int, 3> HexToRGB(Rgb color)
{
    return {qRed(color), qGreen(color), qBlue(color)};
}

Rgb RGBToHex(int red, int green, int blue)
{
    // The alpha byte is always 0, so pure red is 0xFF0000.
    return qRgba(std::clamp(red, 0, FULL), std::clamp(green, 0, FULL), std::clamp(blue, 0, FULL), 0);
}

void drawLinearGradient(Graphics& graphics, Rgb startColor, Rgb endColor, const QRectF& rect, double degrees,
                        bool closeFill)
{
    graphics.beginGradientFill({.stops = {{.color = startColor}, {.color = endColor, .ratio = FULL}},
                                .box = {{}, rect.size()},
                                .rotation = degrees});
    // Otherwise the fill is still open on return, and ending it is left to the caller.
    if (closeFill) {
        graphics.drawRect(rect);
        graphics.endFill();
    }
}

} // namespace vistrel::ColorUtils
