/*
 * Runs an arc round a fixed icon by changing its start and length once a frame. The state lives in
 * the members, so stopping only removes the frame listener.
 */
#include "widgets/ui/progress/ZdLoadingIcon.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

ZdLoadingIcon::ZdLoadingIcon(const Ref<IIconsIntFace>& icons, int size, Rgb color)
    : _ring{.center = {size / 2.0, size / 2.0}, .size = size, .thickness = size / 12.0, .color = color}
{
    // The transparent square gives the sprite its full size before an arc is drawn.
    graphics().fillRect(QRectF(0, 0, size, size), color, 0);
    if (!icons)
        return;
    const auto icon = addChild(icons->getIcon(Icons::ICONLOADING, color));
    icon->setScale(double(size) / DEFAULT_SIZE);
    icon->setPosition((size - icon->width()) / 2, (size - icon->height()) / 2);
}

void ZdLoadingIcon::animate(bool state)
{
    setEventListener(state, Event::ENTER_FRAME, {this, &ZdLoadingIcon::step});
}

// While growing, the front gains 3 a frame and the tail 1; while shrinking, the reverse. The
// length moves in twos from 0, so it meets 90 exactly and turns again at 4. Neither turning frame
// redraws the arc.
void ZdLoadingIcon::step()
{
    constexpr int LONGEST = 90, SHORTEST = 5;
    if (_length == LONGEST && !_shrinking) {
        _shrinking = true;
        return;
    }
    _length += _shrinking ? -2 : 2;
    _start = (_start + (_shrinking ? 3 : 1)) % 100;
    if (_shrinking && _length <= SHORTEST)
        _shrinking = false;
    else
        _ring.drawArc(_arc->graphics(), _start, _length);
}

void ZdLoadingIcon::destroy()
{
    animate(false);
    removeChildren();
}

} // namespace vistrel
