#pragma once

#include <QByteArray>

#include <deque>
#include <mutex>
#include <span>

namespace vistrel::audio {

/// Decoded sound, mono or stereo. The main thread appends while the device's thread reads.
class Samples {
public:
    /// Takes interleaved frames; channels past the second are dropped. False if the sound has grown too long to hold.
    bool append(std::span<const std::int16_t> values, int channels, int rate);
    double milliseconds() const;

    /// Adds the sound from `position` (in milliseconds) to stereo frames at `rate`. False once nothing is left.
    bool mixInto(std::span<float> stereo, int rate, double position, float leftGain, float rightGain) const;

private:
    mutable std::mutex _mutex;
    std::deque<std::int16_t> _values;
    int _channels = 0;
    int _rate = 0;
};

/// Reads a WAV file of 16-bit samples, which needs no decoder. False for anything else.
bool readPlainWave(const QByteArray& bytes, Samples& samples);

} // namespace vistrel::audio
