/*
 * Draws display objects into pixel buffers and scales, measures or trims the result. Drawing
 * shifts the wanted corner to pixel 0, 0, and the sizes of new buffers pass through one helper
 * that keeps them within the allowed range. The visible area is found by scanning the alpha
 * channel row by row.
 */
#include "core/util/display/BitmapUtils.h"

#include <algorithm>
#include <cmath>

namespace vistrel::BitmapUtils {

namespace {

// Fractions are cut off, so 12.7 gives 12. NaN gives 1, because fmax returns its other argument,
// and limiting before the conversion keeps huge lengths from overflowing the int.
int wholePixels(double length)
{
    return int(std::fmin(std::fmax(length, 1), BitmapData::MAX_SIDE));
}

Ref<BitmapData> transparentPixels(QSizeF size)
{
    return make<BitmapData>(wholePixels(size.width()), wholePixels(size.height()));
}

QRect paintedRect(const QImage& picture)
{
    const QImage alpha = picture.convertToFormat(QImage::Format_Alpha8);
    QRect painted;
    for (int y = 0; y < alpha.height(); ++y) {
        // The view covers the width only, which keeps the padding bytes at the end of a scan line
        // out of the search.
        const std::string_view row(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        // Both corners belong to the rectangle: first 2 and last 5 make it 4 wide. Rows without
        // paint add nothing, so an empty picture gives a null rectangle.
        if (const auto first = row.find_first_not_of('\0'); first != row.npos)
            painted |= QRect(QPoint(int(first), y), QPoint(int(row.find_last_not_of('\0')), y));
    }
    return painted;
}

} // namespace

Ref<Bitmap> crop(const QRectF& rect, const Ref<DisplayObject>& object)
{
    const auto pixels = transparentPixels(rect.size());
    if (!rect.isEmpty())
        pixels->draw(object, QTransform::fromTranslate(-rect.x(), -rect.y()));
    return make<Bitmap>(pixels);
}

Ref<BitmapData> resizeMaxSize(const Ref<BitmapData>& pixels, double maxWidth, double maxHeight)
{
    // The tighter limit decides: 4000 by 2000 into 1000 by 1000 has factors 0.25 and 0.5, and
    // becomes 1000 by 500.
    const double factor = std::min(maxWidth / pixels->width(), maxHeight / pixels->height());
    if (factor >= 1)
        return pixels;
    // Keeps the side that meets its limit from falling a pixel short.
    constexpr double ROUNDING_SLACK = 1e-6;
    const auto scaled = [&](int length) { return wholePixels(length * factor + ROUNDING_SLACK); };
    return make<BitmapData>(pixels->image().scaled(scaled(pixels->width()), scaled(pixels->height()),
                                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QRect getVisibleBounds(const Ref<DisplayObject>& object, bool stripTransparent)
{
    const QRectF bounds = object->getBounds();
    if (bounds.isEmpty())
        return {};
    const auto pixels = crop(bounds, object)->bitmapData();
    return stripTransparent ? paintedRect(pixels->image()) : pixels->rect();
}

Ref<Bitmap> objectToBitmap(const Ref<DisplayObject>& object, std::optional<Rgb> background)
{
    const QRectF area(0, 0, object->width(), object->height());
    if (!background || area.isEmpty())
        return crop(area, object);
    const auto pixels =
        make<BitmapData>(wholePixels(area.width()), wholePixels(area.height()), false, toQColor(*background).rgb());
    pixels->draw(object);
    return make<Bitmap>(pixels);
}

Ref<BitmapData> objectToBitmapScaled(const Ref<DisplayObject>& object, int marginX, int marginY)
{
    constexpr double MAX_SIDE = 3000;
    const QRectF own = object->getBounds();
    QSizeF size = object->concatenatedMatrix().mapRect(own).size();
    // Leaving here also keeps the divisions by the object's own size below from dividing by zero.
    if (own.isEmpty() || size.isEmpty())
        return transparentPixels({});
    if (std::max(size.width(), size.height()) > MAX_SIDE)
        size.scale(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio);
    // The margins come on top of the limited size, so the buffer can be larger than 3000 a side.
    auto pixels = transparentPixels(size + QSizeF(marginX, marginY));
    // Points are shifted first and scaled second. Bounds of 100 by 50 at (10, 5) drawn at 200 by
    // 100 send (10, 5) to (0, 0) and (110, 55) to (200, 100).
    pixels->draw(
        object,
        QTransform::fromScale(size.width() / own.width(), size.height() / own.height()).translate(-own.x(), -own.y()));
    return pixels;
}

Ref<BitmapData> trimAlpha(const Ref<BitmapData>& pixels)
{
    const QRect painted = paintedRect(pixels->image());
    // QImage::copy takes a null rectangle to mean the whole image, so the unpainted case has to be
    // split off.
    return painted.isEmpty() ? transparentPixels({}) : make<BitmapData>(pixels->image().copy(painted));
}

} // namespace vistrel::BitmapUtils
