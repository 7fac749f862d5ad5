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
    /// A window's own buffer of the pixels that it shows, which keeps what was painted into it. Painted into in place
    /// of a picture of the renderer's own, it holds the screen once.
    class Canvas {
    public:
        virtual ~Canvas() = default;
        /// The buffer's pixels, in screen pixels, for as long as the window keeps its size; a null picture while it
        /// has none.
        virtual QImage pixels() = 0;
        /// Before the renderer paints `patches` of the pixels.
        virtual void beginPaint(const QRegion& patches) = 0;
        virtual void endPaint() = 0;
    };

    explicit Renderer(Stage& stage) : _stage(stage) {}
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// Paints the damage and gives the pixels that changed; none if the stage is still.
    QRegion paint();
    /// The stage in screen pixels: the canvas's pixels where one is painted into.
    const QImage& image() const { return _image; }
    /// Paints into `canvas`, or into a picture of its own without one, or while the canvas's pixels are not of the
    /// stage's size and kind. The canvas outlives its use here.
    void setCanvas(Canvas* canvas);
    bool paintsOnCanvas() const { return _onCanvas; }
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
    Canvas* _canvas = nullptr;
    /// The picture of its own, or one that shares the canvas's pixels.
    QImage _image;
    bool _onCanvas = false;
    std::int64_t _paintCount = 0;
    QRect _stretched;
    bool _sharpening = false;
    EventLoop::CallId _sharpenCall = 0;
};

} // namespace vistrel
