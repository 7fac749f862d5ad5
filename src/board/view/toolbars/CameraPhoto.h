#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Bitmap;
class BitmapData;
class Camera;
class Vistrel;
class ZdButton;
class ZdFlyoutArea;

/// The camera button's photo: the computer's camera shows live beside the button, and a press on "Take a photo" puts
/// the picture on the page as a picture of its own. Where there is no camera, or its use is refused, it says so once
/// through its callback, and the caller offers the file dialog instead.
class CameraPhoto final : public virtual Object {
public:
    static constexpr QSize PREVIEW{320, 240};

    CameraPhoto(Vistrel& mainApp, Callback<void()> onUnavailable);

    /// Opens beside the button, which lies on a standing or a lying bar, within that room of the stage, and starts the
    /// camera.
    void open(const Ref<DisplayObject>& button, bool lying, const QRectF& room);
    const Ref<ZdFlyoutArea>& flyout() const { return _flyout; }
    const Ref<ZdButton>& takeButton() const { return _take; }
    void destroy() override;

private:
    void showPicture();
    void unavailable();
    void take();
    void closed();

    Vistrel& _mainApp;
    Callback<void()> _onUnavailable;
    Ref<Camera> _camera;
    Ref<Sprite> _body = make<Sprite>();
    Ref<BitmapData> _pictureData;
    Ref<Bitmap> _picture;
    Ref<ZdButton> _take;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
