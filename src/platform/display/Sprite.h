#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/graphics/Graphics.h"

namespace vistrel {

/// A container with a vector drawing behind its children: the base of nearly every view.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    /// Shows the hand cursor over the sprite.
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }
    void setUseHandCursor(bool on) { _useHandCursor = on; }

    /// The sprite is hit on that object's shape, wherever it lies and visible or not, in place of its own.
    Ref<DisplayObject> hitArea() const { return _hitArea; }
    void setHitArea(const Ref<DisplayObject>& area);

    /// Lets the sprite follow the pointer, its position kept in `bounds` (in the parent's coordinates). One sprite is
    /// dragged at a time, and stopDrag() on any sprite ends that.
    void startDrag(bool lockCenter = false, std::optional<QRectF> bounds = {});
    void stopDrag();
    void startTouchDrag(int touchPointID, bool lockCenter = false, std::optional<QRectF> bounds = {});
    void stopTouchDrag(int touchPointID);
    /// The topmost object under the pointer that is no part of this sprite.
    Ref<DisplayObject> dropTarget() const;

    std::optional<Qt::CursorShape> cursorAt(QPointF point) const override;

protected:
    std::optional<QRectF> contentBounds(bool withLines) const override;
    void paintContent(PaintContext& context) const override;
    bool hitsContent(QPointF point) const override;
    QPainterPath contentArea() const override;
    int contentWeight() const override;

private:
    DisplayObject* hitAreaObject() const final { return _hitArea.get(); }

    Graphics _graphics{*this};
    Weak<DisplayObject> _hitArea;
    Ref<DisplayObject> _looseHitArea;
    bool _buttonMode = false;
    bool _useHandCursor = true;
};

} // namespace vistrel
