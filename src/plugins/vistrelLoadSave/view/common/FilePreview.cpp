/*
 * Shows one file in a fixed box, either as a scaled picture that may carry grid lines or as an
 * icon, with a sound bar on request. The three methods that replace the content go through
 * clear(), which takes the sound bar away too, so showSoundController() has to be called after
 * them. Loaded pictures and ready pixels meet in showPicture(). The generation counter ties a
 * pending load to the content it was asked for.
 */
#include "plugins/vistrelLoadSave/view/common/FilePreview.h"

#include "core/loaders/LoaderPool.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/graphics/BitmapData.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/media/ZdSoundControlBar.h"

namespace vistrel {

FilePreview::FilePreview(QSizeF size, const Ref<ISoundController>& sounds) : _size(size), _sounds(sounds)
{
    kit::drawBox(*this, {{}, size}, BaseStyles::colorWhite, BaseStyles::colorBlue_50);
}

void FilePreview::loadPreview(const QString& url, Grid grid)
{
    // This must come before the load, because clear() raises _generation and the callback has to
    // capture the raised number. Of two loads in a row the first captures 1 and the second 2, so a
    // late first picture compares 1 with 2 and is dropped.
    clear();
    LoaderPool::getInstance()->loadBitmap(url, {this, [this, grid, asked = _generation](const Ref<Bitmap>& picture) {
                                                    if (asked == _generation)
                                                        showPicture(picture->bitmapData(), grid);
                                                }});
}

void FilePreview::updatePreview(const Ref<BitmapData>& pixels, Grid grid)
{
    clear();
    showPicture(pixels, grid);
}

void FilePreview::showPicture(const Ref<BitmapData>& pixels, Grid grid)
{
    _pixels = pixels;
    const QSizeF inner = _size - QSizeF(2, 2);
    // The two pixels taken off the box leave its outline visible. In a box of 200 by 100 a square
    // picture becomes 98 by 98; with AroundPicture it becomes 32 by 32 after rounding down, about
    // the middle one of the nine sectors.
    const QSizeF fitted =
        QSizeF(pixels->rect().size()).scaled(inner, Qt::KeepAspectRatio) * (grid == Grid::AroundPicture ? 0.33 : 1);
    // A loaded picture can arrive after the sound bar was added, so it goes in at the bottom and
    // the grid directly above it, which keeps the bar on top.
    const auto picture = addChildAt(make<Bitmap>(pixels), 0);
    picture->setWidth(std::floor(fitted.width()));
    picture->setHeight(std::floor(fitted.height()));
    kit::centre(*picture, _size);
    if (grid == Grid::None)
        return;
    // Over the picture, whose nine pages it marks, also where the picture leaves a margin of the box.
    const QRectF pages = grid == Grid::OverPicture
                             ? QRectF(picture->x(), picture->y(), picture->width(), picture->height())
                             : QRectF(QPointF(1, 1), inner);
    Graphics& lines = addChildAt(make<Shape>(), 1)->graphics();
    lines.lineStyle(2, 0xCECECE, 0.4);
    for (const double column : {0, 1, 2}) {
        for (const double row : {0, 1, 2})
            lines.drawRect(
                {pages.topLeft() + QPointF(column * pages.width() / 3, row * pages.height() / 3), pages.size() / 3});
    }
}

void FilePreview::showIcon(const QString& name)
{
    clear();
    addChild(kit::fittedIcon(name, BaseStyles::colorBlue_50,
                             {0, 0.3 * _size.height(), _size.width(), 0.4 * _size.height()}));
}

void FilePreview::showSoundController(const QString& key, double duration)
{
    if (!_sounds)
        return;
    if (!_soundBar) {
        _soundBar = addChild(make<ZdSoundControlBar>({.icons = kit::icons(),
                                                      .soundController = _sounds,
                                                      .soundGroup = kit::Bridge::GROUP,
                                                      .soundGroupLimit = 1}));
        // The bar is placed once; a further call before clear() only attaches other audio to it.
        _soundBar->setPosition(centredOnPixel(_soundBar->width(), _size.width()), _size.height() - 44);
    }
    _soundBar->attachAudio(key, duration);
}

void FilePreview::clear()
{
    ++_generation;
    // The sound is stopped while the bar can still reach it. The box's outline survives all this,
    // as it is drawn in this sprite's own graphics and is no child.
    if (_soundBar && _soundBar->soundObject())
        _soundBar->soundObject()->stop();
    destroyAndReset(_soundBar);
    _pixels.reset();
    removeChildren();
}

} // namespace vistrel
