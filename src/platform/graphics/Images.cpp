/*
 * Tells PNG, JPEG and GIF apart by their first bytes, decodes them within fixed size limits and
 * writes PNG and JPEG. Decoding ends in one of two 32-bit formats, and the background variant runs
 * the same decode and passes the result on through a shared image. Failure shows as an empty byte
 * array or a null image.
 */
#include "platform/graphics/Images.h"

#include "platform/graphics/BitmapData.h"
#include "platform/time/EventLoop.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <mutex>

namespace vistrel {

namespace {

/// Room for MAX_PIXELS at 16 bits a channel.
constexpr int MAX_DECODER_MEGABYTES = 512;

bool isWithinLimits(QSize size)
{
    // Multiplied in 64 bits, so the product cannot overflow an int. 8000 by 8000 gives exactly
    // 64,000,000 and still passes the pixel test.
    return !size.isEmpty() && std::max(size.width(), size.height()) <= BitmapData::MAX_SIDE &&
           qint64(size.width()) * size.height() <= Images::MAX_PIXELS;
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QByteArray Images::mimeType(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return "image/png";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "image/jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "image/gif";
    return {};
}

QImage Images::decode(const QByteArray& bytes)
{
    // The limit holds for the whole process, and decode() may run on several threads at once, so
    // it is set a single time.
    static std::once_flag limitSet;
    std::call_once(limitSet, QImageReader::setAllocationLimit, MAX_DECODER_MEGABYTES);

    const QByteArray type = mimeType(bytes);
    if (type.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, type.split('/').last());
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    // The size comes from the header, before memory for the pixels is taken. A size the reader
    // cannot tell is invalid, counts as empty and is refused.
    if (!isWithinLimits(reader.size()))
        return {};
    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

void Images::decodeInBackground(const QByteArray& bytes, const Callback<void(const QImage&)>& onDone)
{
    const auto image = std::make_shared<QImage>();
    EventLoop::runInBackground([bytes, image] { *image = decode(bytes); },
                               {unowned, [image, onDone = onDone.held()] { onDone(*image); }});
}

QImage Images::filling(const QImage& image, QSize size)
{
    // For 400 by 300 into 100 by 100, the picture is scaled to 133 by 100 and the left 100 columns
    // are kept.
    return image.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .copy(QRect(QPoint(), size))
        .convertToFormat(QImage::Format_RGB32);
}

QByteArray Images::encodePng(const QImage& image)
{
    return encode(image, "png", -1);
}

QByteArray Images::encodeJpeg(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    // The temporary painter ends with this statement, so the picture is finished before encode()
    // reads it.
    QPainter(&opaque).drawImage(opaque.rect(), image);
    return encode(opaque, "jpeg", std::clamp(quality, 1, 100));
}

} // namespace vistrel
