#pragma once

#include "platform/time/EventLoop.h"

#include <QImage>
#include <QRegion>

namespace vistrel {

class DisplayObject;
class DisplayObjectContainer;
class Stage;

/// Keeps the picture of a stage up to date, painting only what has changed.
class Renderer {
public:
    explicit Renderer(Stage& stage) : _stage(stage) {}
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Paints the damage and gives the pixels that changed; none if the stage is still.
    QRegion paint();
    /// The stage in screen pixels.
    const QImage& image() const { return _image; }
    /// Makes the next paint replace what was stretched from a cache during a motion.
    void sharpen();
    /// Fills in, where they are worth keeping, the pictures of an object that is not shown yet, as it will be shown
    /// once it is a child of `place`: a dense page that comes next then shows at once. Only `pixels` of the screen are
    /// painted, so that the work can be spread over idle moments. Nothing changes on the screen.
    void paintAhead(DisplayObject& object, const DisplayObjectContainer& place, const QRect& pixels);

    // For the caches.
    std::int64_t paintCount() const { return _paintCount; }
    bool isSharpening() const { return _sharpening; }
    /// Notes stretched pixels, to be painted sharp once nothing has `moved` for a moment.
    void sharpenLater(const QRectF& pixels, bool moved);

private:
    Stage& _stage;
    QImage _image;
    std::int64_t _paintCount = 0;
    QRect _stretched;
    bool _sharpening = false;
    EventLoop::CallId _sharpenCall = 0;
};

} // namespace vistrel
