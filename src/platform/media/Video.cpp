/*
 * Paints a stream's present picture on a black rectangle. The stream's change event only reports
 * the area as changed; the picture itself is fetched anew at each painting.
 */
#include "platform/media/Video.h"

#include "platform/media/VideoStream.h"
#include "platform/render/PaintContext.h"

#include <QPainter>

namespace vistrel {

Video::Video(QSizeF size) : _size(size) {}
Video::~Video() = default;

void Video::attach(const Ref<VideoStream>& stream)
{
    contentWillChange();
    // Without this the former stream would go on causing repaints, and attaching the same stream
    // twice would add a second listener.
    if (_stream)
        _stream->removeEventListeners(this);
    _stream = stream;
    if (_stream)
        _stream->addEventListener(Event::CHANGE, {this, &Video::pictureChanged});
}

void Video::setSize(QSizeF size)
{
    contentWillChange();
    _size = size;
}

void Video::destroy()
{
    attach({});
}

void Video::pictureChanged()
{
    contentChangedIn({{}, _size});
}

std::optional<QRectF> Video::contentBounds(bool) const
{
    return QRectF({}, _size);
}

void Video::paintContent(PaintContext& context) const
{
    const QRectF area({}, _size);
    context.painter.fillRect(area, context.colors.apply(QColor(Qt::black)));
    const QImage picture = _stream ? _stream->picture() : QImage();
    if (picture.isNull())
        return;
    // A 640x480 picture in a 400x400 area becomes 400x300, with 50 of black above and below.
    QRectF fitted({}, QSizeF(picture.size()).scaled(_size, Qt::KeepAspectRatio));
    fitted.moveCenter(area.center());
    context.drawImage(fitted, picture);
}

} // namespace vistrel
