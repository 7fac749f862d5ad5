#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

#include <QImage>
#include <QTransform>

#include <optional>
#include <vector>

namespace vistrel {

class Bitmap;
class DisplayObject;

/// Pixels that any number of Bitmaps show. A change repaints all of them. There is no disposing: a holder drops its
/// Ref, and the others keep their picture.
class BitmapData final : public virtual Object {
public:
    /// Sizes are kept between 1 and MAX_SIDE, and a larger area is made smaller in both sides alike until it holds at
    /// most MAX_AREA pixels. The fill is 0xAARRGGBB.
    BitmapData(int width, int height, bool transparent = true, QRgb fill = 0);
    explicit BitmapData(const QImage& image);

    static constexpr int MAX_SIDE = 16384;
    /// A quarter of MAX_SIDE squared: 256 MiB of pixels.
    static constexpr qint64 MAX_AREA = qint64(MAX_SIDE / 2) * (MAX_SIDE / 2);

    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    QRect rect() const { return _image.rect(); }
    bool transparent() const { return _image.hasAlphaChannel(); }

    const QImage& image() const { return _image; }
    void setImage(const QImage& image);
    Ref<BitmapData> clone() const;

    /// Draws the object and its children through the matrix, without the object's own transform and visibility.
    void draw(const Ref<DisplayObject>& source, const QTransform& matrix = {}, const ColorTransform& colors = {},
              std::optional<QRect> clip = {});
    void drawImage(const QImage& source, const QTransform& matrix = {});
    void fillRect(const QRect& rect, QRgb color);
    /// 0 outside the picture.
    Rgb getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    QRgb getPixel32(int x, int y) const;

    /// The picture, halved as often as showing it at that scale allows.
    const QImage& imageForScale(double scale) const;

private:
    friend class Bitmap;

    void changed();

    QImage _image;
    mutable QImage _reduced;
    std::vector<Weak<Bitmap>> _viewers;
};

} // namespace vistrel
