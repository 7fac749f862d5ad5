#pragma once

#include <QString>

namespace vistrel::text {

/// Where the emoji that starts at `index` ends, or `index` where none starts there. An emoji here is a character
/// that shows as a picture by itself (unless a text selector follows it) or is followed by the picture selector,
/// with the modifiers, keycap, tags and joined characters that belong to it; emoji that follow one another, such as
/// the two letters of a flag, count as one.
int emojiEnd(const QString& text, int index);

/// Where the one picture that starts at `index` of emoji that follow one another ends: the emoji there, or the flag
/// that its letter makes with the next; `index` where none starts there.
int pictureEnd(const QString& text, int index);

/// Whether `index` lies between the two letters of a flag.
bool insideFlag(const QString& text, int index);

} // namespace vistrel::text
