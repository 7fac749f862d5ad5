#pragma once

#include <QColor>

#include <cstdint>

class QImage;

namespace vistrel {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

QColor toQColor(Rgb color, double alpha = 1);

/// Changes each channel to value × multiplier + offset, offsets counting from 0 to 255.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    /// Replaces the colour, wholly or by the given amount, and keeps the alpha.
    static ColorTransform tint(Rgb color, double amount = 1);
    /// The colour of a tint.
    Rgb color() const;

    /// Whether it changes more than the opacity.
    bool changesColor() const;
    /// This transform applied to the result of `inner`.
    ColorTransform after(const ColorTransform& inner) const;
    QColor apply(const QColor& color) const;
    QImage apply(const QImage& image) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace vistrel
