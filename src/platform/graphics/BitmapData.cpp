/*
 * Holds a picture in one of two 32-bit formats, with or without alpha, and lets callers draw into
 * it, read it and get it reduced. Each way of altering the pixels calls changed() before _image is
 * touched, which drops the reduced copy and tells the viewers while the old picture is still in
 * place. New code that writes to _image must keep that order.
 */
#include "platform/graphics/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/render/TreePainter.h"

#include <QPainter>
#include <cmath>

namespace vistrel {

namespace {

QImage paintable(const QImage& image)
{
    // QImage is also null when its memory cannot be allocated; one transparent pixel stands in, so
    // the picture is never empty.
    if (image.isNull()) {
        QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
        empty.fill(0);
        return empty;
    }
    QImage result =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // With a ratio of 1, painter coordinates are pixels.
    result.setDevicePixelRatio(1);
    return result;
}

QSize allowedSize(int width, int height)
{
    QSize size(std::clamp(width, 1, BitmapData::MAX_SIDE), std::clamp(height, 1, BitmapData::MAX_SIDE));
    const double area = double(size.width()) * size.height();
    if (area > double(BitmapData::MAX_AREA)) {
        // The root spreads the cut over both sides: 20000 × 8192 is first clamped to 16384 × 8192,
        // twice the allowed area, then scaled by 0.707 to 11585 × 5792.
        const double factor = std::sqrt(double(BitmapData::MAX_AREA) / area);
        size = QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
    }
    return size;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, QRgb fill)
    : _image(paintable(
          QImage(allowedSize(width, height), transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)))
{
    // fill() stores the raw value, so it must be premultiplied already: 0x80FF0000 becomes
    // 0x80800000.
    _image.fill(transparent ? qPremultiply(fill) : fill | 0xFF000000);
}

BitmapData::BitmapData(const QImage& image) : _image(paintable(image)) {}

void BitmapData::setImage(const QImage& image)
{
    changed();
    _image = paintable(image);
}

Ref<BitmapData> BitmapData::clone() const
{
    return make<BitmapData>(_image);
}

void BitmapData::draw(const Ref<DisplayObject>& source, const QTransform& matrix, const ColorTransform& colors,
                      std::optional<QRect> clip)
{
    // The source may show these very pixels.
    QImage result = _image;
    {
        QPainter painter(&result);
        if (clip)
            painter.setClipRect(*clip);
        TreePainter::draw(painter, *source, matrix, colors);
    }
    setImage(result);
}

void BitmapData::drawImage(const QImage& source, const QTransform& matrix)
{
    const QImage kept = source; // NOLINT(performance-unnecessary-copy-initialization): source may be our own image
    changed();
    QPainter painter(&_image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.setTransform(matrix);
    painter.drawImage(QRectF(kept.rect()), kept);
}

void BitmapData::fillRect(const QRect& rect, QRgb color)
{
    changed();
    QPainter painter(&_image);
    // Source mode replaces pixels instead of blending, so a transparent colour can erase.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect, QColor::fromRgba(transparent() ? color : color | 0xFF000000));
}

QRgb BitmapData::getPixel32(int x, int y) const
{
    return _image.valid(x, y) ? _image.pixelColor(x, y).rgba() : 0;
}

const QImage& BitmapData::imageForScale(double scale) const
{
    QSize size = _image.size();
    // At scale 0.2, 100 × 60 is halved to 50 × 30 and 25 × 15, where the remaining scale is 0.8. A
    // scale of 0 or less gives the full picture.
    for (; scale > 0 && scale <= 0.5 && std::min(size.width(), size.height()) >= 4; scale *= 2)
        size /= 2;
    if (size == _image.size())
        return _image;
    // Comparing sizes is enough because changed() discards the copy. Only one reduced size is kept
    // at a time.
    if (_reduced.size() != size)
        _reduced = _image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return _reduced;
}

void BitmapData::changed()
{
    _reduced = {};
    for (const auto& viewer : _viewers) {
        if (viewer)
            viewer->contentWillChange();
    }
}

} // namespace vistrel
