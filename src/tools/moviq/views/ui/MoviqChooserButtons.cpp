/*
 * Two chooser buttons that show a picture and hand their stored id to a callback when released.
 */
#include "tools/moviq/views/ui/MoviqChooserButtons.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "widgets/draw/DrawRoundedBox.h"

#include <cmath>

namespace vistrel {

MoviqCharacterButton::MoviqCharacterButton(const Ref<MovieClip>& picture, int id, Callback<void(int)> onClick)
    : _id(id), _onClick(std::move(onClick))
{
    graphics().beginFill(BaseStyles::colorWhite);
    graphics().drawRoundRect(0, 0, 100, 100, 2, 2);
    graphics().endFill();
    // Stops the clip on its first frame before its height is read below; a picture 80 high gets y
    // = 100 - 10 = 90.
    picture->gotoAndStop(1);
    addChild(picture);
    // The picture's origin is at its feet.
    picture->setPosition(50, 100 - std::floor((100 - picture->height()) / 2));
}

void MoviqCharacterButton::destroy()
{
    // Drops the callback, and with it whatever the callback holds on to.
    _onClick = {};
    removeChildren();
}

MoviqBackgroundButton::MoviqBackgroundButton(const Ref<DisplayObject>& picture, int id, Callback<void(int)> onClick)
    : _id(id), _onClick(std::move(onClick))
{
    addChild(picture);
}

void MoviqBackgroundButton::destroy()
{
    _onClick = {};
    removeChildren();
}

} // namespace vistrel
