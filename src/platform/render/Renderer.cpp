#include "platform/render/Renderer.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Geometry.h"
#include "platform/render/CachedPicture.h"
#include "platform/render/Damage.h"
#include "platform/render/TreePainter.h"

#include <QPainter>

namespace vistrel {

namespace {

constexpr Duration STILL_BEFORE_SHARPENING = 150ms;

} // namespace

Renderer::~Renderer()
{
    EventLoop::cancel(_sharpenCall);
}

void Renderer::setCanvas(Canvas* canvas)
{
    _canvas = canvas;
    if (_onCanvas)
        _image = {};
    _onCanvas = false;
}

QRegion Renderer::paint()
{
    const double ratio = _stage.pixelRatio();
    const QSize size(int(std::ceil(_stage.stageWidth() * ratio)), int(std::ceil(_stage.stageHeight() * ratio)));
    const auto format = _stage.color().alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const auto canvasPixels = [&] {
        QImage pixels = _canvas ? _canvas->pixels() : QImage();
        // A buffer with an alpha byte, painted as one without, ends with the bytes that a copy of an opaque picture
        // would have left in it.
        if (format == QImage::Format_RGB32 && pixels.format() == QImage::Format_ARGB32_Premultiplied)
            pixels.reinterpretAsFormat(format);
        return pixels.size() == size && pixels.format() == format ? pixels : QImage();
    };
    if (QImage canvas = canvasPixels(); !canvas.isNull()) {
        const bool kept =
            _onCanvas && canvas.constBits() == _image.constBits() && canvas.bytesPerLine() == _image.bytesPerLine();
        if (!kept) {
            CachedPicture::setScreenSize(size);
            _stage.damage().addAll();
        }
        // Where a copy of the picture is held elsewhere, the painter would paint into a copy of the pixels.
        if (!kept || !_image.isDetached())
            _image = std::move(canvas);
        _onCanvas = true;
    } else if (_onCanvas || _image.size() != size || _image.format() != format) {
        _image = QImage(size, format);
        _onCanvas = false;
        CachedPicture::setScreenSize(size);
        _stage.damage().addAll();
    }
    const QRegion damaged = _stage.damage().take();
    if (damaged.isEmpty() || _image.isNull())
        return {};

    ++_paintCount;
    auto patches = patchesOf(damaged);
    QRegion painted;
    for (const QRect& patch : patches)
        painted += patch;
    if (_onCanvas) {
        _canvas->beginPaint(painted);
        // The window may hand over another buffer, with what was shown before in it, once painting begins.
        if (QImage canvas = canvasPixels(); canvas.isNull()) {
            _canvas->endPaint();
            _image = QImage(size, format);
            _onCanvas = false;
            patches = patchesOf(QRegion(_image.rect()));
            painted = _image.rect();
        } else if (canvas.constBits() != _image.constBits()) {
            _image = std::move(canvas);
        }
    }
    {
        QPainter painter(&_image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        for (const QRect& patch : patches) {
            painter.setTransform({});
            painter.setClipRect(patch);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(patch, _stage.color());
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            TreePainter(this).paintObject(_stage, {painter, QTransform::fromScale(ratio, ratio), {}, patch, ratio});
        }
    }
    if (_onCanvas)
        _canvas->endPaint();
    _sharpening = false;
    return painted;
}

void Renderer::paintAhead(DisplayObject& object, const DisplayObjectContainer& place, const QRect& pixels)
{
    if (_image.isNull() || object.stage() || place.stage().get() != &_stage)
        return;
    // What is not kept in a picture is painted nowhere.
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    TreePainter(this).paintObject(object, {painter,
                                           TreePainter::transformAsChildOf(object, place, _stage.pixelRatio()),
                                           {},
                                           QRectF(pixels & _image.rect()),
                                           _stage.pixelRatio()});
}

void Renderer::sharpenLater(const QRectF& pixels, bool moved)
{
    _stretched |= pixelsOf(pixels, _image.rect());
    if (_sharpenCall && !moved)
        return;
    EventLoop::cancel(_sharpenCall);
    _sharpenCall = EventLoop::delayedCall(STILL_BEFORE_SHARPENING, {unowned, [this] { sharpen(); }});
}

void Renderer::sharpen()
{
    EventLoop::cancel(std::exchange(_sharpenCall, 0));
    if (_stretched.isEmpty())
        return;
    _sharpening = true;
    const double toStage = 1 / _stage.pixelRatio();
    _stage.damage().add(QTransform::fromScale(toStage, toStage).mapRect(QRectF(std::exchange(_stretched, {}))));
}

} // namespace vistrel
