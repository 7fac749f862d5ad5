#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Geometry.h"
#include "platform/input/StageInput.h"

namespace vistrel {

namespace {

/// A drag may be started just before the sprite is put on the stage, and stopped after it has left.
Drags* dragsOf(const Sprite& sprite)
{
    const Ref<Stage> stage = sprite.stage() ? sprite.stage() : Stage::main();
    return stage ? &stage->input().drags() : nullptr;
}

} // namespace

void Sprite::setHitArea(const Ref<DisplayObject>& area)
{
    _hitArea = area;
    // An area outside the display tree has no other owner.
    _looseHitArea = area && area != this && !area->parent() ? area : nullptr;
    dropExtent();
}

void Sprite::startDrag(bool lockCenter, std::optional<QRectF> bounds)
{
    startTouchDrag(Drags::MOUSE, lockCenter, bounds);
}

void Sprite::stopDrag()
{
    stopTouchDrag(Drags::MOUSE);
}

void Sprite::startTouchDrag(int touchPointID, bool lockCenter, std::optional<QRectF> bounds)
{
    if (Drags* drags = dragsOf(*this))
        drags->start(touchPointID, this, lockCenter, bounds);
}

void Sprite::stopTouchDrag(int touchPointID)
{
    if (Drags* drags = dragsOf(*this))
        drags->stop(touchPointID);
}

Ref<DisplayObject> Sprite::dropTarget() const
{
    if (!stage())
        return {};
    auto under = stage()->getObjectsUnderPoint(stage()->mousePosition());
    std::erase_if(under, [this](const auto& object) { return contains(object); });
    return under.empty() ? nullptr : under.back();
}

std::optional<Qt::CursorShape> Sprite::cursorAt(QPointF) const
{
    return _buttonMode && _useHandCursor ? std::optional(Qt::PointingHandCursor) : std::nullopt;
}

std::optional<QRectF> Sprite::contentBounds(bool withLines) const
{
    return _graphics.bounds(withLines);
}

void Sprite::paintContent(PaintContext& context) const
{
    _graphics.paint(context);
}

bool Sprite::hitsContent(QPointF point) const
{
    return _graphics.contains(point, scaleOf(concatenatedMatrix()));
}

QPainterPath Sprite::contentArea() const
{
    return _graphics.filledArea();
}

int Sprite::contentWeight() const
{
    return _graphics.weight();
}

} // namespace vistrel
