/*
 * Computes colour changes on plain, not premultiplied, channels of 0 to 255. Colours and images
 * both pass through transformed(), which rounds and clamps each channel once, at the end.
 */
#include "platform/graphics/Color.h"

namespace vistrel {

namespace {

int toChannel(double value)
{
    // The limit is applied before rounding, so huge values cannot overflow; NaN fails the
    // comparison and gives 0.
    return value > 0 ? int(std::lround(std::min(value, 255.0))) : 0;
}

QRgb transformed(const ColorTransform& by, QRgb color)
{
    return qRgba(toChannel(qRed(color) * by.redMultiplier + by.redOffset),
                 toChannel(qGreen(color) * by.greenMultiplier + by.greenOffset),
                 toChannel(qBlue(color) * by.blueMultiplier + by.blueOffset),
                 toChannel(qAlpha(color) * by.alphaMultiplier + by.alphaOffset));
}

} // namespace

QColor toQColor(Rgb color, double alpha)
{
    return {qRed(color), qGreen(color), qBlue(color), toChannel(alpha * 255)};
}

ColorTransform ColorTransform::tint(Rgb color, double amount)
{
    // Tinting with 0xFF8000 by 0.25 keeps 0.75 of each channel and adds 63.75 red and 32 green, so
    // black becomes 64, 32, 0.
    const double kept = 1 - amount;
    return {kept, kept, kept, 1, qRed(color) * amount, qGreen(color) * amount, qBlue(color) * amount, 0};
}

Rgb ColorTransform::color() const
{
    return qRgba(toChannel(redOffset), toChannel(greenOffset), toChannel(blueOffset), 0);
}

bool ColorTransform::changesColor() const
{
    // Only the alpha multiplier is exempt; an alpha offset counts as a change.
    return *this != ColorTransform{.alphaMultiplier = alphaMultiplier};
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const
{
    // Inner × 0.5 + 100 followed by × 2 + 10 gives × 1 + 210. Nothing is clamped in between,
    // unlike when the two are applied in turn.
    return {redMultiplier * inner.redMultiplier,
            greenMultiplier * inner.greenMultiplier,
            blueMultiplier * inner.blueMultiplier,
            alphaMultiplier * inner.alphaMultiplier,
            redMultiplier * inner.redOffset + redOffset,
            greenMultiplier * inner.greenOffset + greenOffset,
            blueMultiplier * inner.blueOffset + blueOffset,
            alphaMultiplier * inner.alphaOffset + alphaOffset};
}

QColor ColorTransform::apply(const QColor& color) const
{
    return QColor::fromRgba(transformed(*this, color.rgba()));
}

QImage ColorTransform::apply(const QImage& image) const
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.scanLine(y)), result.width())) {
            // Skipping empty pixels keeps an alpha offset from filling the area around the
            // picture.
            if (qAlpha(pixel))
                pixel = transformed(*this, pixel);
        }
    }
    return std::move(result).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vistrel
