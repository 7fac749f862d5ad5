#pragma once

#include <QGlyphRun>
#include <QList>
#include <QString>

#include <memory>

namespace vistrel::text {

/// An emoji as the colour emoji face draws it, at `SIZE` pixels: its glyphs along a baseline at 0 from 0, and its
/// advance. The face's pictures are slow to measure, so each emoji is shaped once and kept: a text lays out its emoji
/// as stand-ins of the same width and draws these in their place.
struct EmojiPicture {
    static constexpr double SIZE = 240;

    QList<QGlyphRun> runs;
    double advance = 0;
};

/// The picture of an emoji, as `emojiEnd` finds them.
std::shared_ptr<const EmojiPicture> emojiPicture(const QString& emoji);

} // namespace vistrel::text
