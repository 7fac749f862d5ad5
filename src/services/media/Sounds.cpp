/*
 * Works out a sound's media type and playing length from its raw bytes, without decoding any
 * audio. The first four bytes decide the reader: "RIFF" leads to a walk over WAV chunks, anything
 * else to a count of MP3 frames. Both readers go through byteAt, which gives zero past the end, so
 * a header that is cut short simply fails to match.
 */
#include "services/media/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vistrel::services {

namespace {

uint64_t byteAt(std::string_view bytes, size_t at)
{
    return at < bytes.size() ? uint8_t(bytes[at]) : 0;
}

uint64_t littleEndianAt(std::string_view bytes, size_t at)
{
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8 | byteAt(bytes, at + 2) << 16 | byteAt(bytes, at + 3) << 24;
}

std::optional<double> waveSeconds(std::string_view bytes)
{
    constexpr size_t FILE_HEAD = 12, CHUNK_HEAD = 8, BYTE_RATE_OFFSET = 16;
    uint64_t bytesPerSecond = 0;
    for (size_t at = FILE_HEAD; at + CHUNK_HEAD <= bytes.size();) {
        const auto name = bytes.substr(at, 4);
        // A chunk that claims more bytes than follow is cut to what is there, so a truncated
        // recording gets the length it really has.
        const uint64_t size = std::min<uint64_t>(littleEndianAt(bytes, at + 4), bytes.size() - at - CHUNK_HEAD);
        if (name == "fmt ")
            bytesPerSecond = littleEndianAt(bytes, at + BYTE_RATE_OFFSET);
        else if (name == "data" && bytesPerSecond > 0)
            return double(size) / double(bytesPerSecond);
        // RIFF pads a chunk of odd size with one byte, which its size leaves out.
        at += CHUNK_HEAD + size + size % 2;
    }
    return std::nullopt;
}

struct Mp3Frame {
    size_t size;
    double seconds;
};

std::optional<Mp3Frame> mp3FrameAt(std::string_view bytes, size_t at)
{
    constexpr std::array<int, 16> KILOBITS_MPEG1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> KILOBITS_MPEG2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<std::array<int, 4>, 4> RATES_BY_VERSION{
        {{11025, 12000, 8000, 0}, {}, {22050, 24000, 16000, 0}, {44100, 48000, 32000, 0}}};

    const auto kind = byteAt(bytes, at + 1), format = byteAt(bytes, at + 2);
    // The mask keeps the sync bits and the layer bits, and leaves out version and checksum.
    const bool isLayer3 = byteAt(bytes, at) == 0xff && (kind & 0xe6) == 0xe2;
    const auto version = kind >> 3 & 3;
    const bool isMpeg1 = version == 3;
    const int kilobits = (isMpeg1 ? KILOBITS_MPEG1 : KILOBITS_MPEG2)[format >> 4];
    const int rate = RATES_BY_VERSION[version][format >> 2 & 3];
    if (!isLayer3 || kilobits == 0 || rate == 0)
        return std::nullopt;
    const int samples = isMpeg1 ? 1152 : 576;
    // With 128 kilobits at 44100 Hz: 1152 * 128 * 125 / 44100 = 417 bytes, or 418 with the padding
    // bit.
    return Mp3Frame{samples * kilobits * 125 / rate + (format >> 1 & 1), double(samples) / rate};
}

/// The frames are counted one by one, since their bit rate may vary.
std::optional<double> mp3Seconds(std::string_view bytes)
{
    size_t at = 0;
    // The tag's size has seven bits to a byte: 0, 0, 2, 1 means 257, so the audio starts at 267.
    if (bytes.starts_with("ID3"))
        at = 10 + (byteAt(bytes, 6) << 21 | byteAt(bytes, 7) << 14 | byteAt(bytes, 8) << 7 | byteAt(bytes, 9));
    const size_t start = at;
    size_t inFrames = 0;
    double seconds = 0;
    for (bool inStep = false; at < bytes.size();) {
        const auto frame = mp3FrameAt(bytes, at);
        // Out of step, a frame counts only if another starts right at its end. In step, one is
        // enough, so the last frame counts too.
        inStep = frame && (inStep || mp3FrameAt(bytes, at + frame->size));
        if (inStep) {
            seconds += frame->seconds;
            inFrames += frame->size;
        }
        at += inStep ? frame->size : 1;
    }
    // Any large file holds a few bytes that look like a frame by chance.
    return inFrames > 0 && inFrames * 2 > bytes.size() - start ? std::optional(seconds) : std::nullopt;
}

} // namespace

std::optional<SoundInfo> examineSound(std::string_view bytes)
{
    const bool isWave = bytes.starts_with("RIFF");
    const auto seconds = isWave ? waveSeconds(bytes) : mp3Seconds(bytes);
    if (!seconds)
        return std::nullopt;
    return SoundInfo{isWave ? "audio/wav" : "audio/mpeg", std::chrono::milliseconds(std::llround(*seconds * 1000))};
}

} // namespace vistrel::services
