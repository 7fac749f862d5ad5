/*
 * Runs the computer's camera and turns its pictures into events. Each start makes a fresh source,
 * which calls back into pictureArrived or failed; a picture is stored at once, while its event
 * goes through the event loop. An empty _source means stopped, and both callbacks then do nothing.
 */
#include "platform/media/Camera.h"

#include "platform/time/EventLoop.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <cmath>

namespace vistrel {

namespace {

/// The format nearest to the wanted size, and then to the wanted rate.
QCameraFormat nearestFormat(const QCameraDevice& device, QSize size, int framesPerSecond)
{
    QCameraFormat best;
    double bestDistance = 0;
    for (const QCameraFormat& format : device.videoFormats()) {
        const QSize offered = format.resolution();
        const double rate =
            std::clamp(double(framesPerSecond), double(format.minFrameRate()), double(format.maxFrameRate()));
        // Pixels and frames per second add up in one sum. With 640x480 at 30 wanted, 640x480 at no
        // more than 15 scores 15, and 800x600 at 30 scores 160 + 120 = 280, so the first wins.
        const double distance = std::abs(offered.width() - size.width()) + std::abs(offered.height() - size.height()) +
                                std::abs(rate - framesPerSecond);
        // The first format is taken whatever its distance; on a tie the earlier one stays. A
        // device that lists none yields a null format, and the caller then sets no format.
        if (best.isNull() || distance < bestDistance) {
            best = format;
            bestDistance = distance;
        }
    }
    return best;
}

/// The system's default camera through Qt Multimedia.
class SystemSource final : public Camera::Source {
public:
    void start(QSize size, int framesPerSecond, const Callback<void(const QImage&)>& onPicture,
               const Callback<void()>& onFailed) override
    {
        stop();
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return EventLoop::post(onFailed);
        _parts = std::make_unique<Parts>(device);
        if (const QCameraFormat format = nearestFormat(device, size, framesPerSecond); !format.isNull())
            _parts->camera.setCameraFormat(format);
        const QObject* receiver = &_parts->receiver;
        QObject::connect(&_parts->sink, &QVideoSink::videoFrameChanged, receiver,
                         [onPicture](const QVideoFrame& frame) {
                             const EventLoop::Turn turn;
                             if (frame.isValid())
                                 onPicture(frame.toImage());
                         });
        QObject::connect(&_parts->camera, &QCamera::errorOccurred, receiver, [this, onFailed] {
            // The refusal comes inside the camera's own notice, which must not take the camera down.
            const EventLoop::Turn turn;
            EventLoop::post(onFailed);
            _parts->camera.disconnect(&_parts->receiver);
        });
        // The notices are connected before the camera starts, so that an error during the start is
        // heard too.
        _parts->session.setCamera(&_parts->camera);
        _parts->session.setVideoSink(&_parts->sink);
        _parts->camera.start();
    }

    void stop() override { _parts.reset(); }

private:
    // Members go in reverse order, so the session is taken down before the sink and the camera it
    // points to.
    struct Parts {
        explicit Parts(const QCameraDevice& device) : camera(device) {}

        QCamera camera;
        QVideoSink sink;
        QMediaCaptureSession session;
        /// Last, so that no notice arrives while the others are taken down.
        QObject receiver;
    };

    std::unique_ptr<Parts> _parts;
};

Camera::SourceMaker& sourceMaker()
{
    static Camera::SourceMaker maker;
    return maker;
}

} // namespace

void Camera::useSource(SourceMaker maker)
{
    // Takes effect at the next start(); a source already running stays.
    sourceMaker() = std::move(maker);
}

Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::start(QSize size, int framesPerSecond)
{
    stop();
    _source = sourceMaker() ? sourceMaker()() : std::make_unique<SystemSource>();
    _source->start(size, framesPerSecond, {this, &Camera::pictureArrived}, {this, &Camera::failed});
}

void Camera::stop()
{
    // _source is emptied before the source stops, so a callback during the stop finds nothing
    // running and is dropped.
    if (_source)
        std::exchange(_source, {})->stop();
    // Drops a CHANGE still waiting in the loop. The last picture stays readable.
    EventLoop::cancelAll(this);
}

void Camera::pictureArrived(const QImage& picture)
{
    if (!_source || picture.isNull())
        return;
    _picture = picture;
    // Listeners may stop the camera, which must not happen inside its own notice.
    EventLoop::cancel({this, &Camera::pictureShown});
    // At most one notice waits: if three pictures arrive before the loop gets to it, listeners get
    // one CHANGE and see the third.
    EventLoop::post({this, &Camera::pictureShown});
}

void Camera::pictureShown()
{
    dispatchEvent(Event(Event::CHANGE));
}

void Camera::failed()
{
    if (!_source)
        return;
    // Stopping comes before the event, so a listener may call start() again without having its new
    // source stopped here.
    stop();
    dispatchEvent(Event(UNAVAILABLE));
}

} // namespace vistrel
