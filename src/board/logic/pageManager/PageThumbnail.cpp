/*
 * Keeps one small bitmap per page and renders it only on demand. A change sets the stale flag, and
 * picture() renders when that flag is set and the document is active. As long as views are
 * registered, markStale() also listens for frames, so redrawIfSeen() can call picture() once a
 * view is on the stage and in sight. The views share the one bitmap, so drawing into it serves
 * them together; fitToCanvas() hands out a new one when the width changes.
 */
#include "board/logic/pageManager/PageThumbnail.h"

#include "board/logic/Document.h"
#include "board/logic/pageManager/Page.h"
#include "platform/display/Stage.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

/// A page that is being built is drawn only after this long without a change.
constexpr Duration LOADING_QUIET_TIME = 5s;
constexpr QSize NARROW_SECTOR{1024, 768};

bool canBeSeen(const Ref<DisplayObject>& view)
{
    const auto stage = view ? view->stage() : nullptr;
    if (!stage)
        return false;
    // A hidden ancestor hides the view although the view's own flag is still true, so the whole
    // parent chain is checked.
    for (auto object = view; object; object = object->parent()) {
        if (!object->visible())
            return false;
    }
    return view->getBounds(stage).intersects(QRectF(0, 0, stage->stageWidth(), stage->stageHeight()));
}

} // namespace

Ref<BitmapData> PageThumbnail::picture()
{
    fitToCanvas();
    // While the document is inactive the old picture is returned and stays stale, so a frame
    // listener keeps trying.
    if (_stale && _page->document()->active()) {
        _picture->setImage(
            _page->renderPageToBitmap(_picture->width(), _picture->height(), {.middleSectorOrFullCanvas = true})
                ->image());
        _stale = false;
        removeEventListeners(this);
    }
    return _picture;
}

void PageThumbnail::fitToCanvas()
{
    const QSize sector = _page->sectorSize();
    if (std::exchange(_sectorHeight, sector.height()) != sector.height())
        markStale();
    const QSize size = sector == NARROW_SECTOR ? NARROW_SIZE : WIDE_SIZE;
    // Comparing widths is enough, as both sizes are 140 high: a 1024x768 sector gives 188, any
    // other 250.
    if (_picture && _picture->width() == size.width())
        return;
    _picture = make<BitmapData>(size.width(), size.height(), false, 0xFFFFFFFF);
    markStale();
    for (const auto& view : _views) {
        if (view)
            view->setBitmapData(_picture);
    }
}

void PageThumbnail::setPicture(const Ref<BitmapData>& picture)
{
    if (!picture)
        return;
    fitToCanvas();
    _picture->drawImage(picture->image());
    _stale = false;
}

void PageThumbnail::showIn(const Ref<Bitmap>& view)
{
    std::erase_if(_views, [&](const auto& known) { return !known || known == view; });
    _views.emplace_back(view);
    fitToCanvas();
    view->setBitmapData(_picture);
    // A mark made before there was a view started no frame listener, so it is repeated now.
    if (_stale)
        markStale();
}

bool PageThumbnail::checkSize()
{
    if (_sectorHeight == _page->sectorSize().height())
        return false;
    fitToCanvas();
    return true;
}

void PageThumbnail::pageChanged()
{
    const Callback<void()> mark{this, &PageThumbnail::markStale};
    if (_page->loaded() || !_picture) {
        markStale();
        return;
    }
    // Each change restarts the wait: changes at 0 s and 3 s mark the picture at 8 s.
    EventLoop::cancel(mark);
    EventLoop::delayedCall(LOADING_QUIET_TIME, mark);
}

void PageThumbnail::markStale()
{
    _stale = true;
    if (!_views.empty())
        addEventListener(Event::ENTER_FRAME, {this, &PageThumbnail::redrawIfSeen});
}

void PageThumbnail::redrawIfSeen()
{
    std::erase_if(_views, [](const auto& view) { return !view; });
    if (_views.empty() || !_stale)
        removeEventListeners(this);
    else if (std::ranges::any_of(_views, canBeSeen))
        picture();
}

void PageThumbnail::destroy()
{
    EventLoop::cancelAll(this);
    removeEventListeners(this);
    _views.clear();
    _picture.reset();
}

} // namespace vistrel
