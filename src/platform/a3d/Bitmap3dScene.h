#pragma once

#include "platform/a3d/Basic3DScene.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;

/// A 3D scene whose render is a picture inside an ordinary sprite, so that it sits in a tool like any other display
/// object. It renders at the pixel density at which the sprite was shown at the last stage resize, and a press on
/// the picture removes the nearest pickable mesh under the pointer. The view itself is never on the stage.
class Bitmap3dScene final : public Basic3DScene {
public:
    Bitmap3dScene(const Ref<Stage>& stage, QSize size);

    /// The sprite to place in the tool.
    const Ref<Sprite>& content() const { return _content; }
    const Ref<Bitmap>& bitmap() const { return _bitmap; }
    QSize nativeSize() const { return _nativeSize; }

    void destroy() override;

protected:
    void resizeHandler(Event& event) override;
    void showRender(const QImage& picture) override;

private:
    void pressed(MouseEvent& event);
    void picked(std::optional<View3D::EntityId> entity);
    Ref<BitmapData> blank(QSize size) const;

    QSize _nativeSize;
    Ref<Sprite> _content = make<Sprite>();
    Ref<Bitmap> _bitmap;
};

} // namespace vistrel
