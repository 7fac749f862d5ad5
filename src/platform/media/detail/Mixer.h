#pragma once

#include "platform/media/SoundTransform.h"
#include "platform/media/detail/Samples.h"

#include <atomic>
#include <memory>
#include <vector>

namespace vistrel::audio {

/// One sound in the mix.
struct Voice {
    void setTransform(SoundTransform transform);

    std::shared_ptr<const Samples> samples;
    /// Milliseconds; only the mixer moves it.
    double position = 0;
    std::atomic<float> leftGain = 1, rightGain = 1;
};

/// Adds the playing sounds up for the sound device. The device is fed from a thread of its own, so that a busy main
/// thread is never heard; it is opened by the first sound and closed after some seconds of silence.
class Mixer {
public:
    static constexpr int RATE = 48000;

    static Mixer& instance();

    std::shared_ptr<Voice> start(std::shared_ptr<const Samples> samples, double position, SoundTransform transform);
    void stop(const std::shared_ptr<Voice>& voice);
    /// Leaves the voice in the mix until a device, if there is one, has played the rest.
    void letRingOut(const std::shared_ptr<Voice>& voice);

    /// The next stereo frames at RATE. False if no voice had a part in them.
    bool render(std::span<std::int16_t> stereo);

private:
    class Device;

    std::mutex _mutex;
    std::vector<std::shared_ptr<Voice>> _voices;
    std::atomic<bool> _deviceOpen = false;
};

} // namespace vistrel::audio
