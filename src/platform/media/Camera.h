#pragma once

#include "platform/events/EventDispatcher.h"

#include <QImage>

#include <functional>
#include <memory>

namespace vistrel {

/// The computer's default camera. It dispatches Event::CHANGE for every new picture, and UNAVAILABLE when there is
/// no camera or its use is refused. It holds the camera only between start() and stop().
class Camera final : public EventDispatcher {
public:
    static constexpr EventType<Event> UNAVAILABLE{"cameraUnavailable"};

    /// Where the pictures come from: the system's cameras, or in tests a source of their own.
    class Source {
    public:
        virtual ~Source() = default;
        /// Calls back for every picture, or once on failure, always on a later turn.
        virtual void start(QSize size, int framesPerSecond, const Callback<void(const QImage&)>& onPicture,
                           const Callback<void()>& onFailed) = 0;
        /// Releases the camera; no call back follows.
        virtual void stop() = 0;
    };
    using SourceMaker = std::function<std::unique_ptr<Source>()>;
    /// In place of the system's cameras, until it is called again with none.
    static void useSource(SourceMaker maker);

    Camera();
    ~Camera() override;

    /// Asks for that size and rate; the pictures may differ.
    void start(QSize size, int framesPerSecond);
    void stop();
    bool running() const { return bool(_source); }
    /// The last picture; null before the first.
    const QImage& picture() const { return _picture; }

    void destroy() override { stop(); }

private:
    void pictureArrived(const QImage& picture);
    void pictureShown();
    void failed();

    std::unique_ptr<Source> _source;
    QImage _picture;
};

} // namespace vistrel
