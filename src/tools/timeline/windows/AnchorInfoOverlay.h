#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {
class Bitmap;
class IIconsIntFace;
class TextField;
class ZdButton;
class ZdThrowScroll;
} // namespace vistrel

namespace vistrel::timeline {

class Anchor;

/// Shows one anchor to the class: a box framed in its colour with the title, the date or dates, the description in a
/// scrolling column, the picture or the video's still, and a link button. A press outside the box closes it.
class AnchorInfoOverlay final : public Sprite {
public:
    static constexpr QSizeF BOX{740, 370};

    struct Handlers {
        Callback<void(Anchor& anchor, const Ref<DisplayObject>& picture)> onImageClicked;
        Callback<void(Anchor& anchor)> onLinkClicked;
    };

    AnchorInfoOverlay(double width, double height, IIconsIntFace& icons, Handlers handlers);

    void openAnchor(const Ref<Anchor>& anchor);
    void close();
    bool isOpen() const { return _open; }
    Ref<Anchor> anchor() const { return _anchor; }
    Ref<TextField> titleField() const { return _title; }
    Ref<TextField> dateField() const { return _date; }
    Ref<TextField> descriptionField() const { return _description; }
    Ref<ZdButton> linkButton() const { return _link; }
    Ref<Sprite> hitArea() const { return _hit; }
    Ref<Sprite> box() const { return _box; }
    void destroy() override;

private:
    void stagePressed(MouseEvent& event);
    void listenToStage(bool on);

    QSizeF _size;
    Handlers _handlers;
    Ref<Sprite> _back = addChild(make<Sprite>());
    Ref<Sprite> _box = addChild(make<Sprite>());
    Ref<TextField> _title, _date, _description;
    Ref<Sprite> _descriptionHolder = make<Sprite>();
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdButton> _close, _link;
    Ref<Bitmap> _thumb;
    Ref<Sprite> _hit;
    Ref<DisplayObject> _play;
    Ref<Anchor> _anchor;
    bool _open = false;
};

} // namespace vistrel::timeline
