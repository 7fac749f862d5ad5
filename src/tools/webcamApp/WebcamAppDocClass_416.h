#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class Bitmap;
class BitmapData;
class Camera;
class ZdButton;

/// The live picture of the computer's camera. Pause freezes the frame that shows and lets go of the camera; a frozen
/// frame is saved with the lesson as a JPEG picture and comes back frozen when it is opened.
class WebcamAppDocClass_416 final : public ToolAppBase {
public:
    static constexpr QSize SIZE{666, 500};
    static constexpr int FRAMES_PER_SECOND = 30;

    WebcamAppDocClass_416();

    QRectF getFixedBounds() const override { return {0, 0, 666, 535}; }
    QString saveState() override;
    void closeTool() override;
    void destroy() override;

    bool live() const;
    bool frozen() const;
    const Ref<ZdButton>& liveButton() const { return _liveButton; }
    const Ref<ZdButton>& pauseButton() const { return _pauseButton; }
    /// The frozen frame.
    const Ref<BitmapData>& picture() const { return _pictureData; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void goLive();
    void pause();
    void showCameraPicture();
    void cameraUnavailable();

    Ref<Camera> _camera;
    Ref<BitmapData> _displayData, _pictureData;
    Ref<Bitmap> _display, _picture;
    Ref<ZdButton> _liveButton, _pauseButton;
    /// The last state read, which saving writes into, so that members of other versions stay.
    QJsonObject _state;
    /// Whether a frozen frame showed when the camera was asked for, to show it again if none comes.
    bool _frozenBeforeLive = false;
};

} // namespace vistrel
