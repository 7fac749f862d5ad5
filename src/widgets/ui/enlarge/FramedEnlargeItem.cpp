#include "widgets/ui/enlarge/FramedEnlargeItem.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/layout/Centring.h"

namespace vistrel {

FramedEnlargeItem::FramedEnlargeItem()
{
    for (const bool capture : {true, false})
        _content->addEventListener(MouseEvent::MOUSE_DOWN, {this, &FramedEnlargeItem::pressed}, {capture});
}

Ref<DisplayObjectContainer> FramedEnlargeItem::enlargeStage() const
{
    return _container ? Ref<DisplayObjectContainer>(_container) : Stage::main();
}

void FramedEnlargeItem::prepare(const Ref<DisplayObject>& thumbnail, const Ref<DisplayObject>& picture, Rgb color)
{
    Tween::killTweensOf(_frame);
    _open = true;
    _color = color;
    _thumbnail = thumbnail;
    _content->removeChild(std::exchange(_picture, picture));
    _content->addChildAt(picture, 1);
    const QSizeF area = ZdEnlargeContent::areaOf(enlargeStage());
    _thumbnailBounds = QRectF(QRectF({}, area).center(), QSizeF(2 * BORDER, 2 * BORDER));
    measureThumbnail();
}

void FramedEnlargeItem::measureThumbnail()
{
    if (_thumbnail && _thumbnail->stage())
        _thumbnailBounds = _thumbnail->getBounds(enlargeStage());
}

QSizeF FramedEnlargeItem::enlargedSize(QSizeF area)
{
    return _picture->getBounds().size().scaled(area * 0.8, Qt::KeepAspectRatio);
}

/// Gives the place at which the frame is to stand.
QPointF FramedEnlargeItem::drawFrame()
{
    Tween::killTweensOf(_frame);
    const QSizeF area = ZdEnlargeContent::areaOf(enlargeStage());
    const QSizeF size = enlargedSize(area);
    _frame->setScale(1);
    _frame->graphics().clear();
    _frame->graphics().fillRect({{}, size + QSizeF(2 * BORDER, 2 * BORDER)}, _color);
    _frame->graphics().fillRect({{BORDER, BORDER}, size}, groundColor());
    return {centredOnPixel(size.width(), area.width()), centredOnPixel(size.height(), area.height())};
}

void FramedEnlargeItem::layPictureIntoFrame()
{
    const QRectF room = frameBounds().adjusted(BORDER, BORDER, -BORDER, -BORDER);
    _picture->setPosition(room.topLeft());
    _picture->setWidth(room.width());
    _picture->setHeight(room.height());
}

void FramedEnlargeItem::openItem()
{
    if (!_open)
        return;
    const QPointF target = drawFrame();
    _frame->setPosition(_thumbnailBounds.topLeft());
    _frame->setWidth(_thumbnailBounds.width());
    _frame->setHeight(_thumbnailBounds.height());
    layPictureIntoFrame();
    Tween::to(_frame, ZdEnlargeContent::FADE_TIME,
              {.x = target.x(),
               .y = target.y(),
               .scale = 1,
               .alpha = 1,
               .onUpdate = {this, &FramedEnlargeItem::layPictureIntoFrame},
               .onComplete = {this, &FramedEnlargeItem::grown}});
}

void FramedEnlargeItem::closeItem()
{
    if (!std::exchange(_open, false))
        return;
    measureThumbnail();
    const QRectF target = _thumbnailBounds.adjusted(-BORDER, -BORDER, BORDER, BORDER);
    Tween::to(_frame, ZdEnlargeContent::FADE_TIME,
              {.x = target.x(),
               .y = target.y(),
               .width = target.width(),
               .height = target.height(),
               .alpha = 0,
               .overwriteAll = true,
               .onUpdate = {this, &FramedEnlargeItem::layPictureIntoFrame},
               .onComplete = {this, &FramedEnlargeItem::shrunk}});
}

void FramedEnlargeItem::resize()
{
    if (!_open)
        return;
    _frame->setPosition(drawFrame());
    _frame->setAlpha(1);
    layPictureIntoFrame();
    grown();
}

void FramedEnlargeItem::pressed(MouseEvent& event)
{
    if (closesAt(event))
        ZdEnlargeContent::close();
}

void FramedEnlargeItem::destroy()
{
    if (ZdEnlargeContent::currentItem() == this)
        ZdEnlargeContent::close();
    _open = false;
    Tween::killTweensOf(_frame);
    _content->removeChildren();
}

} // namespace vistrel
