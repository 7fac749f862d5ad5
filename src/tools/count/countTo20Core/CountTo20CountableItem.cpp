/*
 * Handles the tap on one picture: it is marked as counted, raises the controller's count and
 * floats to the slot for that count.
 */
#include "tools/count/countTo20Core/CountTo20CountableItem.h"

#include "platform/tween/Tween.h"
#include "tools/count/countTo20Core/CountTo20ViewController.h"

namespace vistrel {

namespace {

constexpr Duration FLOAT_TIME = 1.5s;
constexpr double COUNTED_SCALE = 0.4;
// The slots name the top of a picture's row; pictures stand by their middle.

} // namespace

CountTo20CountableItem::CountTo20CountableItem(const Ref<Sprite>& image, const Ref<Sprite>& bubble,
                                               const QString& spriteName,
                                               const Ref<CountTo20ViewController>& controller)
    : _spriteName(spriteName), _image(image), _bubble(bubble), _controller(controller)
{
    addChild(_image);
    setMouseChildren(false);
    setButtonMode(true);
    // Starts at nothing; the controller grows a new picture and sets the scale of a loaded one
    // directly.
    setScale(0);
}

void CountTo20CountableItem::setClicked(bool clicked)
{
    _clicked = clicked;
    if (clicked && _bubble)
        addChild(_bubble);
    else if (_bubble)
        _bubble->removeFromParent();
}

void CountTo20CountableItem::doDown()
{
    // The controller holds its items, so the item refers back weakly and has to check that it is
    // still there.
    const Ref<CountTo20ViewController> controller = _controller;
    if (_clicked || !controller)
        return;
    setClicked(true);
    // Must come before the slot is asked for, as the slot follows from the count. The first tap
    // makes the count 1, with slot (53.5, 34), and the picture rests at y = 64.
    controller->increaseCounter();
    const QPointF slot = controller->getFloatToPosition();
    // A picture can be tapped while it is still growing, and the old tween would then work against
    // this one.
    Tween::killTweensOf(this);
    Tween::to(this, FLOAT_TIME,
              {.x = slot.x(),
               .y = slot.y() + countTo20::SLOT_DROP,
               .scale = COUNTED_SCALE,
               .rotation = 0,
               .ease = Ease::cubicOut});
}

void CountTo20CountableItem::destroy()
{
    Tween::killTweensOf(this);
    graphics().clear();
    _image.reset();
    _bubble.reset();
    removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel
