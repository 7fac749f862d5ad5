/*
 * Places, scales and draws display objects. The fitting functions share one path, in which a
 * holder becomes a box at 0, 0 and the box decides the scale. The drawing functions each give back
 * a new sprite that has no parent yet.
 */
#include "core/util/display/DisplayUtil.h"

#include "core/util/display/Coords.h"

namespace vistrel::DisplayUtil {

void reParentSprite(const Ref<DisplayObject>& object, const Ref<DisplayObjectContainer>& newParent)
{
    // The position has to be worked out before addChild(), while the object still stands under its
    // old parent.
    object->setPosition(Coords::localToLocal(object, newParent));
    newParent->addChild(object);
}

void orderToFront(const Ref<DisplayObject>& object)
{
    object->raise();
}

void orderToFront2(const Ref<DisplayObject>& object)
{
    object->raise();
    if (const auto parent = object->parent())
        parent->raise();
}

void fitToRectangle(const Ref<DisplayObject>& content, const QRectF& box, bool centerContent)
{
    // Compares the proportions without dividing. Content of 200 x 50 in a box of 100 x 50 gives
    // 5000 < 10000, so the width decides: the scale becomes 0.5 and the height 25.
    if (box.width() * content->height() < content->width() * box.height()) {
        content->setWidth(box.width());
        content->setScaleY(content->scaleX());
    } else {
        content->setHeight(box.height());
        content->setScaleX(content->scaleY());
    }
    // Has to follow the scaling, because it reads the new width and height.
    if (centerContent)
        content->setPosition(box.center() - QPointF(content->width(), content->height()) / 2);
}

void fitToSprite(const Ref<DisplayObject>& content, const Ref<DisplayObject>& holder, bool centerContent)
{
    fitToRectangle(content, {0, 0, holder->width(), holder->height()}, centerContent);
}

Ref<Sprite> createDivider(double thickness, Rgb color, QPointF from, QPointF to)
{
    auto divider = make<Sprite>();
    divider->graphics().lineStyle(thickness, color);
    divider->graphics().moveTo(from);
    divider->graphics().lineTo(to);
    return divider;
}

Ref<Sprite> createPanel(const Panel& panel)
{
    constexpr double OUTLINE = 3;
    auto sprite = make<Sprite>();
    sprite->setPosition(panel.box.topLeft());
    Graphics& graphics = sprite->graphics();
    graphics.lineStyle(OUTLINE, panel.lineColor, panel.alpha);
    if (panel.fillColor)
        graphics.beginFill(*panel.fillColor);
    // Starts at 0, 0 because the sprite itself already stands at the box's corner.
    graphics.drawRoundRect(0, 0, panel.box.width(), panel.box.height(), panel.radius);
    graphics.endFill();
    if (panel.shadow)
        sprite->setFilters({DropShadowFilter{.distance = 6, .color = 0x333333, .strength = 0.3}});
    return sprite;
}

} // namespace vistrel::DisplayUtil
