#pragma once

#include "platform/object/Callback.h"

#include <QImage>

namespace vistrel {

/// Picture files in memory. Only PNG, JPEG and GIF are read, whatever else the system could decode.
namespace Images {

constexpr qint64 MAX_PIXELS = 64'000'000;

/// "image/png", "image/jpeg" or "image/gif", by the first bytes; empty for anything else.
QByteArray mimeType(const QByteArray& bytes);

/// Upright as the camera meant it; of a GIF the first frame. Null for what is no picture, damaged or too large.
QImage decode(const QByteArray& bytes);
/// The same without holding up the window. The callback's owner is held until it has been called.
void decodeInBackground(const QByteArray& bytes, const Callback<void(const QImage&)>& onDone);

/// Scaled to cover `size` and cut to it from the top left, in RGB32: a camera's picture in a view of other proportions.
QImage filling(const QImage& image, QSize size);

QByteArray encodePng(const QImage& image);
/// Quality runs from 1 to 100. What is transparent comes out white.
QByteArray encodeJpeg(const QImage& image, int quality = 80);

} // namespace Images

} // namespace vistrel
