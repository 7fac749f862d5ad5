#pragma once

#include "platform/text/TextFormat.h"

#include <QFont>
#include <QRawFont>

namespace vistrel::text {

/// A registered face, with its measures as shares of the font size.
struct Face {
    QFont font;
    double ascent = 0;
    double descent = 0;
};

/// The face that draws a complete format.
const Face& faceOf(const TextFormat& format);
/// Whether the colour emoji face is installed.
bool hasEmojiFace();
/// `font` with the colour emoji face before its own, for emoji that fonts of letters draw in black, if at all.
QFont withEmojiFace(QFont font);
/// The same glyphs at another size.
QRawFont resized(const QRawFont& font, double size);

} // namespace vistrel::text
