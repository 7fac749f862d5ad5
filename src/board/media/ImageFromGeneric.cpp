/*
 * Loads content through the pool and turns it into pixels that fit a box. The public methods
 * differ in the rasterizer they hand to load, which applies it to drawings but takes the pixels of
 * picture files as they are. The callbacks and the box sit in the options, which destroy empties.
 * A separate function turns finished pixels into a stage record with a display scale.
 */
#include "board/media/ImageFromGeneric.h"

#include "core/loaders/LoaderPool.h"
#include "core/util/display/BitmapUtils.h"

namespace vistrel {

namespace {

/// No drawing is turned into a larger picture, whatever size it claims.
constexpr double MAX_SIDE = 4000;

// Without a ground the pixels start out transparent. The cap acts on the longer side: 400 by 200
// at scale 20 gets min(20, 4000 / 400) = 10, so 4000 by 2000.
Ref<BitmapData> rasterized(const Ref<DisplayObject>& drawing, double scale, std::optional<QRgb> ground = {})
{
    const QRectF bounds = drawing->getBounds();
    if (bounds.isEmpty())
        return {};
    scale = std::min(scale, MAX_SIDE / std::max(bounds.width(), bounds.height()));
    const QSize size = (bounds.size() * scale).toSize();
    auto pixels = make<BitmapData>(size.width(), size.height(), !ground, ground.value_or(0));
    // The translation acts before the scaling, so it is given in the drawing's own units and moves
    // the top left corner of its bounds to 0, 0.
    pixels->draw(drawing, QTransform::fromScale(scale, scale).translate(-bounds.x(), -bounds.y()));
    return pixels;
}

Ref<BitmapData> rasterizeSvg(const Ref<DisplayObject>& drawing)
{
    constexpr int FRINGE = 5;
    // Up to 200 wide the scale is 20, above that 10: a width of 150 gives 3000 pixels and 250
    // gives 2500, unless the height meets the cap first.
    const auto whole = rasterized(drawing, drawing->width() * 20 > MAX_SIDE ? 10 : 20);
    if (!whole)
        return {};
    const auto inked = BitmapUtils::trimAlpha(whole);
    // The rectangle reaches five pixels past the right and bottom edges, and QImage::copy fills
    // the part outside the image with zero pixels.
    return make<BitmapData>(inked->image().copy(inked->rect().adjusted(0, 0, FRINGE, FRINGE)));
}

Ref<BitmapData> rasterizeGraphic(const Ref<DisplayObject>& drawing)
{
    constexpr double SMALL = 500;
    return rasterized(drawing, drawing->width() < SMALL && drawing->height() < SMALL ? 2 : 1, 0xFFFFFFFF);
}

} // namespace

void ImageFromGeneric::loadSVG(const QString& url, double width, double height)
{
    load(url, width, height, rasterizeSvg);
}

void ImageFromGeneric::loadGraphic(const QString& url, double width, double height)
{
    load(url, width, height, rasterizeGraphic);
}

void ImageFromGeneric::loadOnlineImage(const QString& url, double width, double height)
{
    loadGraphic(url, width, height);
}

void ImageFromGeneric::load(const QString& url, double width, double height, Rasterizer rasterize)
{
    // Values below 1 count as not given: 300 and 0 make a box of 300 by 300, while 0 and 0 keep
    // the current one.
    if (width >= 1 || height >= 1)
        _options.box = QSize(int(width >= 1 ? width : height), int(height >= 1 ? height : width));
    const auto loaded = [this, rasterize](const Ref<DisplayObject>& content) {
        const auto bitmap = content.as<Bitmap>();
        if (const auto pixels = bitmap ? bitmap->bitmapData() : rasterize(content))
            _options.onComplete(BitmapUtils::resizeMaxSize(pixels, _options.box.width(), _options.box.height()));
        else
            _options.onError();
    };
    LoaderPool::getInstance()->loadImage(url, {this, loaded}, {this, [this] { _options.onError(); }},
                                         _options.onProgress);
}

StageImageDataType BitmapToStageImageData::convert(const Ref<BitmapData>& picture, const QString& mimeType,
                                                   int maxWidth, int maxHeight, double customScaler,
                                                   const QString& style)
{
    constexpr double LONGEST_SIDE_SHOWN = 450;
    const auto fitted = BitmapUtils::resizeMaxSize(picture, maxWidth, maxHeight);
    // A customScaler of 1 means none was given. A fitted picture of 1800 by 1000 then gets 450 /
    // 1800 = 0.25, and one of 300 by 200 stays at 1.
    const double scale = customScaler != 1
                             ? customScaler
                             : std::min(1.0, LONGEST_SIDE_SHOWN / std::max(fitted->width(), fitted->height()));
    return {.scaleX = scale,
            .scaleY = scale,
            .imageType = mimeType,
            .transparent = fitted != picture || picture->transparent(),
            .predefinedStyle = style,
            .image = fitted};
}

} // namespace vistrel
