/*
 * Builds a page's background from child display objects: the tiled image, then a slant pattern,
 * then margin lines. drawBackground reads the public settings, so they have to be set before it is
 * called. It reports the change a frame later, whereas clear reports at once. For thumbnails,
 * createThumbnail only notes the size and scale; bmpThumb paints the children at the first request
 * and keeps the result until the background is erased or another thumbnail is announced.
 */
#include "board/logic/pageManager/BackgroundLayer.h"

#include "board/loadSave/DocumentFormat.h"
#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "core/config/Config.h"
#include "core/constants/StageObjectTypes.h"
#include "core/events/DocumentEvents.h"
#include "core/interfaces/media/IMediaController.h"
#include "platform/display/Shape.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/render/PaintContext.h"
#include "platform/time/EventLoop.h"

#include <QPainter>

#include <cmath>

namespace vistrel {

namespace {

constexpr double SIDE_LINE_THICKNESS = 3;
constexpr Rgb SIDE_LINE_COLOR = 0xCC3366;
constexpr int SIDE_LINE_SPACING = 1024;

/// An image repeated over the layer's area, one copy starting at the origin. Shown small, it is painted from a reduced
/// copy, so that fine ruling does not break up in thumbnails.
class Pattern final : public DisplayObject {
public:
    Pattern(const Ref<BitmapData>& image, double scale) : _image(image), _scale(scale) {}

private:
    std::optional<QRectF> contentBounds(bool) const override { return BackgroundLayer::AREA; }

    void paintContent(PaintContext& context) const override
    {
        const QImage& tile = _image->imageForScale(_scale * context.scale());
        QBrush brush(context.colors == ColorTransform() ? tile : context.colors.apply(tile));
        // Makes up for the size of the copy that was chosen: with an image 1000 wide, a _scale of
        // 0.5 and a copy 250 wide, the factor is 0.5 * 1000 / 250 = 2, so a tile still covers 500
        // units.
        brush.setTransform(
            QTransform::fromScale(_scale * _image->width() / tile.width(), _scale * _image->height() / tile.height()));
        context.painter.fillRect(BackgroundLayer::AREA, brush);
    }

    Ref<BitmapData> _image;
    double _scale;
};

Ref<BitmapData> slantPattern(const QString& writingDirection)
{
    if (writingDirection != "right" && writingDirection != "left")
        return {};
    // Both library images are made when a slant is first needed and are then kept for all pages.
    static const auto right = ClassSpace::get("schrijfrichting_rechts").createBitmapData()->image();
    static const auto left = ClassSpace::get("schrijfrichting_left").createBitmapData()->image();
    return make<BitmapData>(writingDirection == "right" ? right : left);
}

} // namespace

BackgroundLayer::BackgroundLayer(const Ref<Page>& page) : _page(page)
{
    setName(SystemElements::BACKGROUND_OBJECT);
}

void BackgroundLayer::drawBackground(const Ref<BitmapData>& image)
{
    // The argument may be this layer's own image.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the image while the layer lets go of it
    const Ref<BitmapData> drawn = image;
    erase();
    _image = drawn;
    if (!_image)
        return;
    // A scale that is not a number fails both comparisons and so counts as 1, as do 0 and values
    // out of range.
    const bool usable = scale >= 0.001 && scale <= 1000;
    // A 4K screen gets an image of twice the size.
    addChild(make<Pattern>(_image, (usable ? scale : 1) / (Config::is4kMode() ? 2 : 1)));
    drawGuideLines();
    EventLoop::delayedFrames(1, {this, &BackgroundLayer::dispatchUpdate});
}

void BackgroundLayer::drawGuideLines()
{
    if (const auto slant = slantPattern(writingDirection))
        addChild(make<Pattern>(slant, 1));
    if (!sideLine)
        return;
    Graphics& lines = addChild(make<Shape>())->graphics();
    lines.lineStyle(SIDE_LINE_THICKNESS, SIDE_LINE_COLOR);
    for (const int column : {-1, 0, 1}) {
        // An offset of 100 gives lines at -924, 100 and 1124, one for each column of sectors.
        const double x = sideLineOffset + column * SIDE_LINE_SPACING;
        lines.moveTo(x, AREA.top());
        lines.lineTo(x, AREA.bottom());
    }
}

void BackgroundLayer::erase()
{
    // Drops a report that drawBackground has scheduled but not yet sent, so that drawings in quick
    // succession report only the last one.
    EventLoop::cancelAll(this);
    removeChildren();
    _image.reset();
    _thumbnail.reset();
    // With a scale of 0, bmpThumb returns nothing until createThumbnail is called again.
    _thumbnailScale = 0;
}

void BackgroundLayer::clear(bool dispatchUpdateEvent)
{
    erase();
    // The keys are emptied further down, so the image has to be released before that. The page is
    // held weakly; without it or its document nothing is released here.
    if (const auto document = _page ? _page->document() : nullptr; document && !keyInUse().isEmpty())
        document->mediaController()->disposeMedia(keyInUse());
    id = 0;
    keySmall.clear();
    keyLarge.clear();
    scale = 1;
    sideLine = false;
    if (dispatchUpdateEvent)
        dispatchUpdate();
}

void BackgroundLayer::dispatchUpdate()
{
    dispatchEvent(BackgroundEvent(BackgroundEvent::BACKGROUNDCHANGED, this));
}

void BackgroundLayer::createThumbnail(int canvasWidth, int canvasHeight, bool is4KMode)
{
    _thumbnail.reset();
    _thumbnailSector = {canvasWidth, canvasHeight};
    _thumbnailScale = is4KMode ? 0.3 : 0.15;
    dispatchEvent(BackgroundEvent(BackgroundEvent::BACKGROUNDTHUMBCREATED, this, true));
}

Ref<BitmapData> BackgroundLayer::bmpThumb() const
{
    if (!_thumbnail && _thumbnailScale > 0) {
        const QSizeF sector = QSizeF(_thumbnailSector) * _thumbnailScale;
        // Holds three sectors each way, with the origin moved in by one sector. For 1024 by 768 at
        // 0.15 a sector takes 153.6 by 115.2, so the bitmap is 460 by 345 and the middle sector
        // starts at 153.6, 115.2.
        _thumbnail = make<BitmapData>(int(sector.width() * 3), int(sector.height() * 3), false, 0xFFFFFFFF);
        for (const auto& child : children())
            _thumbnail->draw(child,
                             QTransform(_thumbnailScale, 0, 0, _thumbnailScale, sector.width(), sector.height()));
    }
    return _thumbnail;
}

PageBackground BackgroundLayer::settings() const
{
    return {id, keySmall, keyLarge, scale, sideLine, writingDirection};
}

QString BackgroundLayer::keyInUse() const
{
    return Config::is4kMode() ? keyLarge : keySmall;
}

void BackgroundLayer::destroy()
{
    // Has to run while the page is still referenced, as clear() reaches the media store through
    // it.
    clear(false);
    _page.reset();
}

} // namespace vistrel
