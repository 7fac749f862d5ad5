#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/interfaces/media/IEnlargeItem.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;

/// What enlargeable items share: a picture in a coloured frame that grows out of its thumbnail, and at a press shrinks
/// back to where that is then.
class FramedEnlargeItem : public virtual IEnlargeItem, public virtual IDestroyableComponent {
public:
    static constexpr double BORDER = 2;
    static constexpr Rgb DEFAULT_COLOR = BaseStyles::colorBlue_75;

    /// What the view covers; unless set, the main stage.
    void setStage(const Ref<DisplayObjectContainer>& container) { _container = container; }
    Ref<DisplayObjectContainer> enlargeStage() const override;
    Ref<DisplayObjectContainer> content() const override { return _content; }
    /// In the container's coordinates.
    QRectF frameBounds() const { return _frame->getBounds(_content); }

    void openItem() override;
    void closeItem() override;
    void resize() override;
    /// Closes the view if it shows this item.
    void destroy() override;

protected:
    FramedEnlargeItem();

    /// From here until it is closed, the item is open.
    void prepare(const Ref<DisplayObject>& thumbnail, const Ref<DisplayObject>& picture, Rgb color);
    bool isOpen() const { return _open; }
    /// The room inside the frame, by default the picture at up to 80 % of the area.
    virtual QSizeF enlargedSize(QSizeF area);
    /// What shows where the picture is transparent.
    virtual Rgb groundColor() const { return BaseStyles::colorWhite; }
    virtual bool closesAt(const MouseEvent& press) const { return true; }
    /// The frame has reached its place, or its thumbnail.
    virtual void grown() {}
    virtual void shrunk() {}
    void layPictureIntoFrame();

private:
    QPointF drawFrame();
    void measureThumbnail();
    void pressed(MouseEvent& event);

    Ref<Sprite> _content = make<Sprite>();
    Ref<Sprite> _frame = _content->addChild(make<Sprite>());
    Ref<DisplayObject> _picture;
    Weak<DisplayObjectContainer> _container;
    Weak<DisplayObject> _thumbnail;
    QRectF _thumbnailBounds;
    Rgb _color = DEFAULT_COLOR;
    bool _open = false;
};

} // namespace vistrel
