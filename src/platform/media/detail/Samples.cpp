/*
 * Holds 16-bit frames, filled from decoded buffers or a plain WAV file, and mixes them into stereo
 * at another rate. While nothing is held, append() fixes the channel count and rate by which the
 * other methods read the values. Each method takes the mutex, so one thread may append while
 * another mixes.
 */
#include "platform/media/detail/Samples.h"

#include <QtEndian>

namespace vistrel::audio {

namespace {

/// About an hour and a half of stereo.
constexpr std::size_t MAX_VALUES = 512 << 20;
constexpr int MIN_RATE = 1000, MAX_RATE = 384000;

} // namespace

bool Samples::append(std::span<const std::int16_t> values, int channels, int rate)
{
    const std::lock_guard lock(_mutex);
    // A channel count below one and a rate out of range are refused too, before anything is
    // changed.
    if (channels < 1 || rate < MIN_RATE || rate > MAX_RATE || _values.size() + values.size() > MAX_VALUES)
        return false;
    if (_values.empty()) {
        _channels = std::min(channels, 2);
        _rate = rate;
    }
    // An unfinished last frame is cut off: 7 stereo values add 6.
    if (channels == _channels) {
        _values.insert(_values.end(), values.begin(),
                       values.end() - static_cast<std::ptrdiff_t>(values.size() % channels));
        return true;
    }
    // Six channels into stereo keep the first two values of each frame; mono into stereo doubles
    // its one value.
    for (std::size_t frame = 0; frame + channels <= values.size(); frame += channels) {
        for (int channel = 0; channel < _channels; ++channel)
            _values.push_back(values[frame + std::min(channel, channels - 1)]);
    }
    return true;
}

double Samples::milliseconds() const
{
    const std::lock_guard lock(_mutex);
    // NOLINTNEXTLINE(bugprone-integer-division): whole frames
    return _values.empty() ? 0 : 1000.0 * double(_values.size() / _channels) / _rate;
}

bool Samples::mixInto(std::span<float> stereo, int rate, double position, float leftGain, float rightGain) const
{
    const std::lock_guard lock(_mutex);
    if (_values.empty())
        return false;
    const std::size_t frames = _values.size() / _channels;
    // From 44100 to 48000 the step is 0.91875, and a position of 500 ms starts at frame 22050. A
    // cursor between two frames blends them by its fraction; the last frame blends with itself.
    const double step = double(_rate) / rate;
    double cursor = position * _rate / 1000;
    for (std::size_t out = 0; out + 1 < stereo.size(); out += 2, cursor += step) {
        if (cursor >= double(frames))
            return false;
        const auto frame = std::size_t(cursor), next = std::min(frame + 1, frames - 1);
        const auto valueOf = [&](int channel) {
            return std::lerp(float(_values[frame * _channels + channel]), float(_values[next * _channels + channel]),
                             float(cursor - double(frame)));
        };
        stereo[out] += leftGain * valueOf(0);
        stereo[out + 1] += rightGain * valueOf(_channels - 1);
    }
    return true;
}

bool readPlainWave(const QByteArray& bytes, Samples& samples)
{
    constexpr qsizetype FILE_HEADER = 12, CHUNK_HEADER = 8, FORMAT_SIZE = 16;
    constexpr int UNCOMPRESSED = 1, BITS = 16;
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;

    int channels = 0, rate = 0;
    for (qsizetype at = FILE_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        const QByteArray name = bytes.mid(at, 4);
        const char* body = bytes.constData() + at + CHUNK_HEADER;
        // The size stands in the last four bytes of the chunk header. It is cut to the bytes that
        // are there, so that nothing is read past the end.
        const auto size = std::min<qsizetype>(qFromLittleEndian<quint32>(body - 4), bytes.size() - at - CHUNK_HEADER);
        if (name == "fmt " && size >= FORMAT_SIZE) {
            if (qFromLittleEndian<quint16>(body) != UNCOMPRESSED || qFromLittleEndian<quint16>(body + 14) != BITS)
                return false;
            channels = qFromLittleEndian<quint16>(body + 2);
            rate = qFromLittleEndian<qint32>(body + 4);
        } else if (name == "data") {
            std::vector<std::int16_t> values(size / 2);
            if (values.empty())
                return false;
            qFromLittleEndian<qint16>(body, qsizetype(values.size()), values.data());
            // If no fmt chunk came before, channels is still 0 and append() refuses.
            return samples.append(values, channels, rate);
        }
        // Chunks are padded to an even length: one of 5 bytes moves on by 8 + 5 + 1.
        at += CHUNK_HEADER + size + size % 2;
    }
    return false;
}

} // namespace vistrel::audio
