#pragma once

#include <QByteArray>

namespace vistrel {

/// A mono WAV file whose samples all have that value.
QByteArray waveFile(int milliseconds, std::int16_t value = 1000);
/// An MP3 file of a tone, of about that length.
QByteArray mp3File(int seconds);
/// A red film in an MP4 kind of file, of 160 by 90 pixels, with sound.
QByteArray mp4File(int seconds);

} // namespace vistrel
