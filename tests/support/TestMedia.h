#pragma once

#include <QByteArray>
#include <QStringList>

namespace vistrel {

/// A mono WAV file whose samples all have that value.
QByteArray waveFile(int milliseconds, std::int16_t value = 1000);
/// An MP3 file of a tone, of about that length.
QByteArray mp3File(int seconds);
/// A red film in an MP4 kind of file, of 160 by 90 pixels, with sound.
QByteArray mp4File(int seconds);

/// The file names of the sounds that are playing, the oldest first.
QStringList soundingFiles();
/// Sounds play in real time, so a slow machine may still play the last one when a test's next press comes: a check
/// that starts from silence hears only what its press plays.
void hushSounds();

} // namespace vistrel
