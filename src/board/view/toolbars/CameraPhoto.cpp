/*
 * Shows the camera's pictures in a flyout and places one of them on the page when the button is
 * pressed. Opening the flyout starts the camera, and its close callback stops it, so the camera's
 * running time is tied to the flyout's. Each change of picture refreshes the preview, while the
 * photo itself is read from the camera and not from the preview. A camera that cannot be used
 * closes the flyout and hands over to the caller's callback.
 */
#include "board/view/toolbars/CameraPhoto.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/localMedia/SelectDataFromDisk.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/media/Camera.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr int FRAMES_PER_SECOND = 15;
constexpr double GAP = 10, BUTTON_HEIGHT = 40, BUTTON_WIDTH = 220, FLYOUT_OFFSET = 4;
constexpr Rgb DARK = 0xFF000000;

} // namespace

// The picture is added to _body within the initialiser list, so _body and _pictureData must stay
// declared before _picture in the class.
CameraPhoto::CameraPhoto(Vistrel& mainApp, Callback<void()> onUnavailable)
    : _mainApp(mainApp),
      _onUnavailable(std::move(onUnavailable)),
      _camera(make<Camera>()),
      _pictureData(make<BitmapData>(PREVIEW.width(), PREVIEW.height(), false, DARK)),
      _picture(_body->addChild(make<Bitmap>(_pictureData)))
{
    _picture->setPosition(GAP, GAP);
    _take = _body->addChild(make<ZdButton>(ZdButton::Options{.label = Config::text("cameraTakePhoto"),
                                                             .width = BUTTON_WIDTH,
                                                             .height = BUTTON_HEIGHT,
                                                             .onClick = {this, &CameraPhoto::take},
                                                             .fontSize = BaseStyles::fontSize16}));
    _take->setName("takePhoto");
    _take->setPosition(GAP + (PREVIEW.width() - BUTTON_WIDTH) / 2, 2 * GAP + PREVIEW.height());
    // An invisible ground of 340 by 310 gives the body its margins: the preview of 320 by 240, the
    // button's 40, and gaps of 10 around and between them.
    _body->graphics().beginFill(BaseStyles::colorWhite, 0);
    _body->graphics().drawRect(0, 0, PREVIEW.width() + 2 * GAP, PREVIEW.height() + BUTTON_HEIGHT + 3 * GAP);
    _body->graphics().endFill();

    _flyout = make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _body,
                                                       .titleBar = true,
                                                       .title = Config::text("cameraTitle"),
                                                       .closeButton = true,
                                                       .closeOnClickOutside = true});
    _flyout->setFlyoutOffset(FLYOUT_OFFSET);
    _flyout->onCloseCallFunction({this, &CameraPhoto::closed});
    _camera->addEventListener(Event::CHANGE, {this, &CameraPhoto::showPicture});
    _camera->addEventListener(Camera::UNAVAILABLE, {this, &CameraPhoto::unavailable});
}

void CameraPhoto::open(const Ref<DisplayObject>& button, bool lying, const QRectF& room)
{
    // Blanks what an earlier opening left behind. The button stays disabled until showPicture has
    // a real picture to offer.
    _pictureData->fillRect(_pictureData->rect(), DARK);
    _take->setButtonEnabled(false);
    _flyout->setFlyoutDirection(lying ? ZdFlyoutArea::Direction::Up : ZdFlyoutArea::Direction::Right);
    _flyout->getRectangleFrom(button, false);
    // The room is given in stage coordinates, while the flyout is positioned in those of its
    // parent; without a parent there is nothing to convert to.
    if (const auto holder = _flyout->parent())
        _flyout->setPositionInBounds(
            QRectF(holder->globalToLocal(room.topLeft()), holder->globalToLocal(room.bottomRight())));
    _flyout->open();
    _camera->start(PREVIEW, FRAMES_PER_SECOND);
}

/// Each picture fills the preview as the camera gives it, cut to the preview's proportions.
void CameraPhoto::showPicture()
{
    const QImage& shot = _camera->picture();
    if (shot.isNull())
        return;
    _pictureData->setImage(Images::filling(shot, PREVIEW));
    _take->setButtonEnabled(true);
}

// The flyout closes first, so the preview is out of the way when the caller offers something else.
void CameraPhoto::unavailable()
{
    _flyout->close();
    _onUnavailable();
}

/// The photo is the camera's whole picture, brought in as a picture file is.
void CameraPhoto::take()
{
    // Copied before the flyout closes, because closing stops the camera. With no picture yet, the
    // press merely closes the flyout.
    const QImage shot = _camera->picture();
    _flyout->close();
    if (shot.isNull())
        return;
    const auto place = [](const QString& key) {
        StageObjectCommandFactory::getInstance()->createBitmapCommandFrom(key, 0);
    };
    _mainApp.myLoadImageFromDisk->takeMadePicture(shot, "Photo", {.onLoaded = {this, place}});
}

void CameraPhoto::closed()
{
    _camera->stop();
}

void CameraPhoto::destroy()
{
    _camera->stop();
    _camera->removeEventListeners(this);
    if (_flyout) {
        // The callback is emptied first, so destroying the flyout cannot call back into this
        // object; the camera has already been stopped above.
        _flyout->onCloseCallFunction({});
        _flyout->destroy();
    }
    _body->removeChildren();
}

} // namespace vistrel
