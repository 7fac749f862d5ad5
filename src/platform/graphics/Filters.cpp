/*
 * Applies blurs, shadows, glows and colour matrices to a premultiplied picture in place, and tells
 * how far each filter spreads. The picture never grows here, so it needs a margin beforehand for
 * whatever spills over its edge; filterReach() gives that margin in unscaled units, while
 * applyFilter() multiplies lengths by the scale. A glow runs as a shadow without distance, and
 * shadows and blurs share one box blur.
 */
#include "platform/graphics/Filters.h"

#include "platform/graphics/Geometry.h"

#include <QPainter>

namespace vistrel {

namespace {

double limited(double value, double low, double high)
{
    // Unlike std::clamp, this turns NaN into the low bound, which keeps the later conversions to
    // int defined.
    return value > low ? std::min(value, high) : low;
}

int passesOf(int quality)
{
    return std::clamp(quality, 1, 3);
}

/// One box blur along a line of bytes that lie `step` apart.
void blurLine(uchar* line, int length, qsizetype step, int radius, std::vector<uchar>& copy)
{
    // The zeros in front centre the window that starts at source[i] on pixel i, and make the edges
    // fade. The one extra byte at the end is read by the last step of the running sum.
    copy.assign(length + 2 * radius + 1, 0);
    uchar* const source = copy.data();
    for (int i = 0; i < length; ++i)
        source[i + radius] = line[i * step];
    const int window = 2 * radius + 1;
    // One window-th in 16-bit fixed point, rounded up so that a flat line keeps its value: for
    // radius 1 it is 21846, and 765 × 21846 >> 16 is 255, where 21845 would give 254. Wide windows
    // can overshoot to 256, hence the cap below.
    const int share = ((1 << 16) + window - 1) / window;
    int sum = std::accumulate(source, source + window, 0);
    for (int i = 0; i < length; ++i) {
        const int value = (sum * share) >> 16;
        line[i * step] = uchar(value > 255 ? 255 : value);
        // Sliding the sum makes the cost independent of the radius.
        sum += source[i + window] - source[i];
    }
}

void blur(QImage& image, double blurX, double blurY, int quality, double scale)
{
    const int channels = image.depth() / 8;
    // The blur is a full width, so 4 at scale 2 gives radius 4. Fractions are dropped, and at
    // radius 0 the axis is skipped.
    const int radiusX = int(limited(limited(blurX, 0, 255) * scale / 2, 0, 1000));
    const int radiusY = int(limited(limited(blurY, 0, 255) * scale / 2, 0, 1000));
    uchar* const bits = image.bits();
    std::vector<uchar> copy;
    for (int pass = 0; pass < passesOf(quality); ++pass) {
        for (int y = 0; radiusX > 0 && y < image.height(); ++y) {
            for (int channel = 0; channel < channels; ++channel)
                blurLine(bits + y * image.bytesPerLine() + channel, image.width(), channels, radiusX, copy);
        }
        // Every byte column is a line of its own, so the channels need no inner loop here.
        for (int x = 0; radiusY > 0 && x < image.width() * channels; ++x)
            blurLine(bits + x, image.height(), image.bytesPerLine(), radiusY, copy);
    }
}

DropShadowFilter asShadow(const GlowFilter& glow)
{
    return {
        0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner, glow.knockout};
}

void apply(QImage& picture, const DropShadowFilter& filter, double scale)
{
    QImage coverage(picture.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    const double distance = limited(filter.distance, -255, 255) * scale;
    const double angle = toRadians(limited(filter.angle, -720, 720));
    // Drawing into an Alpha8 image keeps just the picture's alpha. Distance 4 at 45 degrees moves
    // it by 2.83 each way, rounded to 3, right and down. The temporary painter ends with this
    // statement, before blur() writes to the same pixels.
    QPainter(&coverage).drawImage(QPointF(std::cos(angle) * distance, std::sin(angle) * distance).toPoint(), picture);
    blur(coverage, filter.blurX, filter.blurY, filter.quality, scale);

    // One shade for each coverage level spares the colour arithmetic per pixel. An inner shadow is
    // strongest where coverage is 0, and strength is capped before alpha applies, so it cannot
    // exceed the filter's alpha.
    std::array<QRgb, 256> shades{};
    for (int covered = 0; covered < 256; ++covered) {
        const double amount = limited((filter.inner ? 255 - covered : covered) * filter.strength / 255, 0, 1);
        shades[covered] = qPremultiply(toQColor(filter.color, amount * filter.alpha).rgba());
    }
    QImage shadow(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shadow.height(); ++y) {
        const uchar* source = coverage.constScanLine(y);
        auto* target = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0, width = shadow.width(); x < width; ++x)
            target[x] = shades[source[x]];
    }

    QPainter painter(&picture);
    // Inner shadows stay within the picture's shape, on top of it or in its place. Outer ones lie
    // beneath it, replace it, or with knockout remain only outside it.
    if (filter.inner)
        painter.setCompositionMode(filter.knockout || filter.hideObject ? QPainter::CompositionMode_SourceIn
                                                                        : QPainter::CompositionMode_SourceAtop);
    else if (filter.knockout)
        painter.setCompositionMode(QPainter::CompositionMode_SourceOut);
    else
        painter.setCompositionMode(filter.hideObject ? QPainter::CompositionMode_Source
                                                     : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, shadow);
}

void apply(QImage& picture, const GlowFilter& filter, double scale)
{
    apply(picture, asShadow(filter), scale);
}

void apply(QImage& picture, const BlurFilter& filter, double scale)
{
    blur(picture, filter.blurX, filter.blurY, filter.quality, scale);
}

void apply(QImage& picture, const ColorMatrixFilter& filter, double)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width())) {
            const QRgb plain = qUnpremultiply(pixel);
            const auto channel = [&](int row) {
                // Each row holds four factors for red, green, blue and alpha, then an offset on
                // the 0 to 255 scale.
                const double* factors = &filter.matrix[static_cast<std::size_t>(row) * 5];
                return int(limited(factors[0] * qRed(plain) + factors[1] * qGreen(plain) + factors[2] * qBlue(plain) +
                                       factors[3] * qAlpha(plain) + factors[4],
                                   0, 255));
            };
            if (qAlpha(pixel))
                pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
        }
    }
}

double reach(const BlurFilter& filter)
{
    // Each pass spreads by half the blur: 6 at quality 2 gives 6 / 2 × 2 + 1 = 7.
    return limited(std::max(filter.blurX, filter.blurY), 0, 255) / 2 * passesOf(filter.quality) + 1;
}

double reach(const DropShadowFilter& filter)
{
    // The distance counts in full whatever the angle, so the margin suits all sides.
    return limited(std::abs(filter.distance), 0, 255) + reach(BlurFilter{filter.blurX, filter.blurY, filter.quality});
}

double reach(const GlowFilter& filter)
{
    return reach(asShadow(filter));
}

double reach(const ColorMatrixFilter&)
{
    return 0;
}

} // namespace

double filterReach(const Filter& filter)
{
    // The overload is chosen by the filter's type, so a new kind of filter needs both a reach()
    // and an apply().
    return std::visit([](const auto& each) { return reach(each); }, filter);
}

void applyFilter(QImage& picture, const Filter& filter, double scale)
{
    std::visit([&](const auto& each) { apply(picture, each, scale); }, filter);
}

} // namespace vistrel
