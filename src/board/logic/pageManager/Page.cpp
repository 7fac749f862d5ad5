/*
 * Puts a page together from a background layer, an objects layer and a thumbnail, and renders an
 * area of it to a bitmap. When the background layer reports a change, the page's thumbnail is told
 * at once, and two frames later the layer is asked to announce its own. Rendering chooses an area
 * in page coordinates, fits it into the wanted size and draws the layers in turn. It needs a page
 * that has not been destroyed, since destroy() lets go of the layers and the thumbnail.
 */
#include "board/logic/pageManager/Page.h"

#include "board/Vistrel.h"
#include "board/loadSave/DocumentFormat.h"
#include "board/logic/Document.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/PageManager.h"
#include "board/logic/pageManager/PageThumbnail.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "core/config/Config.h"
#include "core/events/DocumentEvents.h"
#include "platform/time/EventLoop.h"

#include <cmath>

namespace vistrel {

// The members are set up in the order of their declaration, so the background is added first and
// the objects lie over it.
Page::Page(Vistrel& mainApp, const Ref<PageManager>& pageManager)
    : _mainApp(mainApp),
      _pageManager(pageManager),
      _backgroundLayer(addChild(make<BackgroundLayer>(this))),
      _smartObjectsLayer(addChild(make<SmartObjectsLayer>(mainApp, this))),
      _thumbnail(make<PageThumbnail>(this))
{
    _backgroundLayer->addEventListener(BackgroundEvent::BACKGROUNDCHANGED, {this, &Page::backgroundChanged});
    setActive(false);
}

Ref<Document> Page::document() const
{
    return _pageManager ? _pageManager->document() : nullptr;
}

void Page::changeBackground(const PageBackground& background)
{
    _mainApp.myCanvasEngine->changeCanvasToBackground(background, this);
    // The engine sets these only once the image is in; a save must keep them even if it never comes.
    if (background.exists()) {
        _backgroundLayer->sideLine = background.sideLine;
        _backgroundLayer->writingDirection = background.writingDirection;
    }
}

void Page::setActive(bool active)
{
    _active = active;
    setVisible(active);
    setMouseEnabled(active);
    setMouseChildren(active);
    // The layer is gone after destroy(), and a destroyed page can still be switched off.
    if (_smartObjectsLayer)
        _smartObjectsLayer->stageObjectsFullMultiTouchMode(active);
}

void Page::setLoaded(bool loaded)
{
    _loaded = loaded;
    if (loaded)
        smartObjectLayerContentChanged();
}

Ref<BitmapData> Page::thumbnail()
{
    return _thumbnail ? _thumbnail->picture() : nullptr;
}

void Page::setThumbnail(const Ref<BitmapData>& picture)
{
    if (_thumbnail)
        _thumbnail->setPicture(picture);
}

void Page::showThumbnailIn(const Ref<Bitmap>& view)
{
    if (_thumbnail)
        _thumbnail->showIn(view);
}

bool Page::checkThumbnailSize()
{
    return _thumbnail && _thumbnail->checkSize();
}

void Page::smartObjectLayerContentChanged()
{
    if (_thumbnail)
        _thumbnail->pageChanged();
}

void Page::backgroundChanged()
{
    smartObjectLayerContentChanged();
    EventLoop::delayedFrames(2, {this, &Page::createBackgroundThumbnail});
}

void Page::createBackgroundThumbnail()
{
    _backgroundLayer->createThumbnail(sectorSize().width(), sectorSize().height(), Config::is4kMode());
}

QSize Page::sectorSize() const
{
    const auto owner = document();
    return DocumentFormat::usableSectorSize(owner->sectorWidth(), owner->sectorHeight());
}

QRectF Page::fullCanvas() const
{
    const QSizeF sector = sectorSize();
    // For sectors of 1024 by 768 this starts at -1024, -768 and measures 3072 by 2304; the middle
    // sector has its corner at 0, 0.
    return {QPointF(-sector.width(), -sector.height()), sector * 3};
}

QRectF Page::areaToRender(const Rendering& rendering) const
{
    if (rendering.forcedRectangle)
        return *rendering.forcedRectangle;
    const QRectF middle({}, QSizeF(sectorSize()));
    const QRectF bounds = _smartObjectsLayer->getBounds(this);
    // A page without objects has no bounds to draw, so the middle sector stands in, whichever kind
    // of area was asked for.
    if (bounds.isNull())
        return middle;
    if (!rendering.middleSectorOrFullCanvas)
        return bounds;
    // Allows for objects that overhang by a fraction: with a sector 1024 wide, a left edge at -0.5
    // or a right edge at 1025 still counts as inside, while -1 or 1025.5 brings in all nine
    // sectors.
    const bool reachesOut = bounds.left() <= -1 || bounds.top() <= -1 || bounds.right() > middle.right() + 1 ||
                            bounds.bottom() > middle.bottom() + 1;
    return reachesOut ? fullCanvas() : middle;
}

Ref<BitmapData> Page::renderPageToBitmap(int toWidth, int toHeight, const Rendering& rendering)
{
    if ((toWidth == 0) != (toHeight == 0))
        throw std::invalid_argument("Page::renderPageToBitmap invalid dimension requested");
    const QSize size = toWidth == 0 ? sectorSize() : QSize(toWidth, toHeight);
    const bool opaque = rendering.includeBackground;
    auto picture = make<BitmapData>(size.width(), size.height(), !opaque, opaque ? 0xFFFFFFFF : 0x00FFFFFF);

    const QRectF area = areaToRender(rendering);
    // The smaller ratio lets the whole area fit: 3072 by 2304 into 300 by 300 gives about 0.098,
    // so the drawing takes 300 by 225 and the rest keeps the fill colour.
    const double scale = std::min(size.width() / area.width(), size.height() / area.height());
    // An area with neither width nor height gives an infinite ratio; the picture is then returned
    // with nothing but its fill.
    if (!std::isfinite(scale) || scale <= 0)
        return picture;
    // Qt applies the left factor first: the area's corner moves to 0, 0 and only then is the
    // result scaled.
    const QTransform mapping = QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(scale, scale);
    // One pixel more, so that rounding leaves no white seam along a picture of nearly the area's shape.
    const QRect clip(0, 0, int(std::ceil(area.width() * scale)) + 1, int(std::ceil(area.height() * scale)) + 1);

    if (rendering.includeBackground)
        picture->draw(_backgroundLayer, mapping, {}, clip);
    // Snapshot mode must cover just this drawing, as the same objects are also the ones on screen.
    _smartObjectsLayer->stageObjectsSnapShotMode(true);
    picture->draw(_smartObjectsLayer, mapping, {}, clip);
    _smartObjectsLayer->stageObjectsSnapShotMode(false);
    return picture;
}

void Page::destroy()
{
    if (_destroyed)
        return;
    // createBackgroundThumbnail may still be waiting for its frame, and it would find no
    // background layer after the next step.
    EventLoop::cancelAll(this);
    destroyAndReset(_thumbnail, _backgroundLayer, _smartObjectsLayer);
    removeChildren();
    removeFromParent();
    _active = false;
    _loaded = true;
    _destroyed = true;
}

} // namespace vistrel
