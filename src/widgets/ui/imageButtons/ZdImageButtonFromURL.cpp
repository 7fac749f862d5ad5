/*
 * Starts the fetch in the constructor and puts the button together in showPicture(), once the
 * picture arrives.
 */
#include "widgets/ui/imageButtons/ZdImageButtonFromURL.h"

#include "core/loaders/LoaderPool.h"

namespace vistrel {

ZdImageButtonFromURL::ZdImageButtonFromURL(const Options& options)
    : _options(options), _area(make<ZdMouseOverArea>(options.backSize, options.onClick))
{
    setVisible(false);
    LoaderPool::getInstance()->loadImage(options.url, {this, &ZdImageButtonFromURL::showPicture});
}

void ZdImageButtonFromURL::showPicture(const Ref<DisplayObject>& picture)
{
    // destroy() does not cancel the fetch, so the picture can still come in afterwards.
    if (_destroyed)
        return;
    if (_options.fitImage) {
        picture->setWidth(_options.imageSize.width());
        picture->setHeight(_options.imageSize.height());
    }
    // Uses the size after any stretching: 90 on a ground of 110 lands at 10.
    picture->setPosition((_options.backSize.width() - picture->width()) / 2,
                         (_options.backSize.height() - picture->height()) / 2);
    addChild(_area)->addChild(picture);
    setVisible(true);
    _options.onComplete();
}

void ZdImageButtonFromURL::destroy()
{
    _destroyed = true;
    _area->destroy();
    removeChildren();
}

} // namespace vistrel
