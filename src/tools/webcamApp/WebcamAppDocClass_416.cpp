/*
 * Shows the camera's picture live and freezes it on request. Camera events feed _displayData,
 * shown by _display, while the live picture runs; pause copies that frame into _pictureData, shown
 * by _picture, and stops the camera. The visibility of _picture is itself the record of being
 * frozen: frozen, goLive and saveState all go by it. Loading runs through pause as well and then
 * draws the saved frame, and saveState turns _pictureData into Base64 JPEG text.
 */
#include "tools/webcamApp/WebcamAppDocClass_416.h"

#include "core/interfaces/notifications/INotificationController.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Images.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Camera.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <QBuffer>
#include <QImageReader>

namespace vistrel {

namespace {

constexpr double BUTTON_WIDTH = 100, BUTTON_HEIGHT = 27, BUTTON_STEP = 110;
constexpr double INFO_SIZE = 30;
constexpr int JPEG_QUALITY = 100;
constexpr QRgb OPAQUE_WHITE = 0xFFFFFFFF;
/// A saved picture is 666 by 500; anything far larger is not one of ours.
constexpr int LARGEST_SIDE = 4096;
constexpr int NOTICE_SECONDS = 5;

// Gives a null image for text that is not strict Base64, for data without a readable picture size
// and for a picture that is too large, so the caller has one test to make.
QImage decodePicture(const QString& base64)
{
    const auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    QBuffer buffer;
    buffer.setData(*decoded);
    QImageReader reader(&buffer);
    // The size is asked for before read decodes the picture, so an oversized one is turned away
    // without memory for its pixels. A side of 4096 still passes, 4097 does not.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > LARGEST_SIDE || size.height() > LARGEST_SIDE)
        return {};
    return reader.read();
}

} // namespace

void registerWebcamApp()
{
    TabletToolLoader::add<WebcamAppDocClass_416>(416);
}

WebcamAppDocClass_416::WebcamAppDocClass_416()
{
    _languageType = QStringLiteral("xml");
}

void WebcamAppDocClass_416::appInit()
{
    const auto content = _app->addChild(assetLibrary->instanceClip("webcamApp_content"));
    _liveButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("video"),
                                         .width = BUTTON_WIDTH,
                                         .height = BUTTON_HEIGHT,
                                         .leftImage = toolBridge->getIcon(Icons::ICONPLAY, BaseStyles::colorWhite),
                                         .onClick = {this, &WebcamAppDocClass_416::goLive}}));
    _liveButton->setName("video");
    _pauseButton = _menu->addChild(
        make<ZdButton>(ZdButton::Options{.label = lang->get("pauze"),
                                         .width = BUTTON_WIDTH,
                                         .height = BUTTON_HEIGHT,
                                         .leftImage = toolBridge->getIcon(Icons::ICONPAUSE, BaseStyles::colorWhite),
                                         .onClick = {this, &WebcamAppDocClass_416::pause}}));
    _pauseButton->setName("pauze");
    _pauseButton->setX(BUTTON_STEP);
    _pauseButton->setVisible(false);

    _displayData = make<BitmapData>(SIZE.width(), SIZE.height(), false, 0xFF000000);
    _display = _app->addChild(make<Bitmap>(_displayData));
    _display->setVisible(false);
    _pictureData = make<BitmapData>(SIZE.width(), SIZE.height(), false, OPAQUE_WHITE);
    _picture = _app->addChild(make<Bitmap>(_pictureData));
    _picture->setVisible(false);

    if (const auto info = content->find<TextField>("infoTekst")) {
        info->setDefaultTextFormat(BaseStyles::uiTextFormat().with({.size = INFO_SIZE, .align = TextAlign::Center}));
        info->setText(lang->get("info"));
    }
    _camera = make<Camera>();
    _camera->addEventListener(Event::CHANGE, {this, &WebcamAppDocClass_416::showCameraPicture});
    _camera->addEventListener(Camera::UNAVAILABLE, {this, &WebcamAppDocClass_416::cameraUnavailable});
}

bool WebcamAppDocClass_416::live() const
{
    // There is no camera before appInit, and the tool then counts as not live.
    return _camera && _camera->running();
}

bool WebcamAppDocClass_416::frozen() const
{
    return _picture && _picture->visible();
}

void WebcamAppDocClass_416::goLive()
{
    _pauseButton->setButtonEnabled(true);
    _pauseButton->setVisible(true);
    _liveButton->setButtonEnabled(false);
    // Must be read before the picture is hidden below, or it would be false each time and
    // cameraUnavailable could not bring the frozen frame back.
    _frozenBeforeLive = frozen();
    // Black covers the frame of an earlier run until the camera delivers its first picture.
    _displayData->fillRect(_displayData->rect(), 0xFF000000);
    _camera->start(SIZE, FRAMES_PER_SECOND);
    _display->setVisible(true);
    _picture->setVisible(false);
}

/// Each picture is fitted into the area as the camera gives it, cut to the area's proportions.
void WebcamAppDocClass_416::showCameraPicture()
{
    const QImage& shot = _camera->picture();
    // A change without a picture leaves the last frame in place.
    if (shot.isNull())
        return;
    _displayData->setImage(Images::filling(shot, SIZE));
}

void WebcamAppDocClass_416::pause()
{
    _pauseButton->setButtonEnabled(false);
    _liveButton->setButtonEnabled(true);
    // The white ground is for a pause without a live picture, as when a saved frame is loaded:
    // nothing is copied then, and an older frozen frame must not remain.
    _pictureData->fillRect(_pictureData->rect(), OPAQUE_WHITE);
    if (_display->visible())
        _pictureData->drawImage(_displayData->image());
    _picture->setVisible(true);
    _camera->stop();
    _display->setVisible(false);
}

/// No camera, or one whose use is refused: the frozen frame or the explanation stays, and the teacher may try again.
void WebcamAppDocClass_416::cameraUnavailable()
{
    // Undoes what goLive showed. goLive hides _picture but does not touch _pictureData, so an
    // earlier frozen frame is still whole and only has to be made visible; Pause goes away because
    // nothing is running.
    _display->setVisible(false);
    _picture->setVisible(_frozenBeforeLive);
    _pauseButton->setVisible(false);
    _liveButton->setButtonEnabled(true);
    if (const auto notices = toolBridge->notificationController())
        notices->showError({.title = lang->get("noCameraTitle"),
                            .text = lang->get("noCamera"),
                            .document = document(),
                            .autoHide = NOTICE_SECONDS,
                            .iconColor = BaseStyles::colorWrong,
                            // Told at the press on Video, it opens to be read for its whole time.
                            .forceOpen = true,
                            .closeEnabled = true});
}

void WebcamAppDocClass_416::setLoadedData(const Xml& state)
{
    _state = XMLtoJsonObject(state);
    // Testing contains first matters, since operator[] on a QJsonObject that is not const adds a
    // missing key with a null value, and saving would then write it. Only a JSON true counts as
    // visible.
    if (!_state.contains("thumbVisible") || !_state.contains("thumb") || _state["thumbVisible"] != true)
        return;
    const QImage image = decodePicture(_state["thumb"].toString());
    if (image.isNull())
        return;
    // The order matters: pause paints _pictureData white and sets buttons and visibility for a
    // frozen frame, so drawing the image earlier would wipe it out.
    pause();
    _pictureData->drawImage(image);
}

QString WebcamAppDocClass_416::saveState()
{
    // Only a frozen frame is saved; while the camera runs, thumb is written as empty text and
    // thumbVisible as false.
    const bool shown = frozen();
    QString thumb;
    if (shown) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        _pictureData->image().save(&buffer, "JPG", JPEG_QUALITY);
        thumb = QString::fromLatin1(bytes.toBase64());
    }
    // Both keys are written into the state last read, so its other members go out unchanged.
    _state["thumbVisible"] = shown;
    _state["thumb"] = thumb;
    return jsonObjectToXMLstring(_state);
}

/// A camera that never ran leaves the explanation as it is.
void WebcamAppDocClass_416::closeTool()
{
    ToolAppBase::closeTool();
    // Freezing lets go of the camera and keeps the last frame, which a later saveState then
    // includes.
    if (live())
        pause();
}

void WebcamAppDocClass_416::destroy()
{
    // A tool destroyed before appInit has neither camera nor buttons.
    if (_camera)
        _camera->destroy();
    for (const auto& button : {_liveButton, _pauseButton})
        if (button)
            button->destroy();
    ToolAppBase::destroy();
}

} // namespace vistrel
