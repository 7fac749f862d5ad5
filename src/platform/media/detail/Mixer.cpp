/*
 * Mixes the voices into 16-bit stereo for the default audio output. start() adds a voice on the
 * caller's thread and wakes the device, whose timer on the sound thread calls render() for as many
 * frames as the device has room for. The voice list is shared under the mutex, and the gains and
 * the open flag are atomic. A voice leaves the list when its samples run out or stop() removes it.
 */
#include "platform/media/detail/Mixer.h"

#include "platform/time/Clock.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

namespace vistrel::audio {

namespace {

constexpr auto FEED_INTERVAL = 10ms;
// At 48000 frames of 4 bytes a second, 80 ms come to 15360 bytes, or eight feeds, so one late feed
// does not empty the buffer.
constexpr std::chrono::microseconds DEVICE_BUFFER = 80ms;
constexpr auto IDLE_FEEDS = 10s / FEED_INTERVAL;

} // namespace

/// Lives in the sound thread and keeps the device's buffer filled.
class Mixer::Device final : public QObject {
public:
    /// For the main thread: has the system's present default device opened, if there is one.
    static void wake(Mixer& mixer)
    {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull())
            return;
        static Device* const device = startThread(mixer);
        QMetaObject::invokeMethod(device, [output] { device->open(output); }, Qt::QueuedConnection);
    }

private:
    // The timer is a child, so moveToThread() takes it along; otherwise the sound thread could not
    // start it.
    explicit Device(Mixer& mixer) : _mixer(mixer), _feeder(this)
    {
        _feeder.setTimerType(Qt::PreciseTimer);
        connect(&_feeder, &QTimer::timeout, this, &Device::feed);
    }

    static Device* startThread(Mixer& mixer)
    {
        static QThread* thread = new QThread(QCoreApplication::instance());
        auto* device = new Device(mixer);
        device->moveToThread(thread);
        connect(thread, &QThread::finished, device, &QObject::deleteLater);
        // The thread belongs to the application object and must have stopped before that deletes
        // its children. The device is deleted as the thread finishes.
        qAddPostRoutine([] {
            thread->quit();
            thread->wait();
        });
        thread->start(QThread::HighPriority);
        return device;
    }

    void open(const QAudioDevice& output)
    {
        // Each new sound starts the idle count afresh, and a changed default device replaces the
        // sink.
        _silentFeeds = 0;
        if (_sink && output == _output)
            return;
        QAudioFormat format;
        format.setSampleRate(RATE);
        format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
        format.setSampleFormat(QAudioFormat::Int16);
        _output = output;
        _sink = std::make_unique<QAudioSink>(output, format);
        _sink->setBufferSize(format.bytesForDuration(DEVICE_BUFFER.count()));
        _input = _sink->start();
        _mixer._deviceOpen = true;
        _feeder.start(FEED_INTERVAL);
        feed();
    }

    void feed()
    {
        if (!_input || _sink->state() == QAudio::StoppedState || _silentFeeds > IDLE_FEEDS)
            return close();
        constexpr qsizetype FRAME_BYTES = 2 * sizeof(std::int16_t);
        // 1920 free bytes ask for 480 frames, or 960 values; one feed takes a second of sound at
        // most.
        const qsizetype frames = std::clamp<qsizetype>(_sink->bytesFree() / FRAME_BYTES, 0, RATE);
        std::vector<std::int16_t> stereo(2 * frames);
        _silentFeeds = _mixer.render(stereo) ? 0 : _silentFeeds + 1;
        if (frames > 0)
            _input->write(reinterpret_cast<const char*>(stereo.data()), frames * FRAME_BYTES);
    }

    void close()
    {
        _mixer._deviceOpen = false;
        _feeder.stop();
        _input = nullptr;
        _sink.reset();
    }

    Mixer& _mixer;
    QTimer _feeder;
    QAudioDevice _output;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _input = nullptr;
    int _silentFeeds = 0;
};

void Voice::setTransform(SoundTransform transform)
{
    // Pan only lowers the far side: volume 0.8 with pan 0.5 gives 0.4 left and 0.8 right.
    const double volume = qBound(0.0, transform.volume, 1.0), pan = qBound(-1.0, transform.pan, 1.0);
    leftGain = float(volume * std::min(1.0, 1 - pan));
    rightGain = float(volume * std::min(1.0, 1 + pan));
}

Mixer& Mixer::instance()
{
    static Mixer mixer;
    return mixer;
}

std::shared_ptr<Voice> Mixer::start(std::shared_ptr<const Samples> samples, double position, SoundTransform transform)
{
    const auto voice = std::make_shared<Voice>(std::move(samples), position);
    voice->setTransform(transform);
    {
        const std::lock_guard lock(_mutex);
        _voices.push_back(voice);
    }
    // A device cannot follow a clock that is moved by hand.
    if (!Clock::isManual())
        Device::wake(*this);
    return voice;
}

void Mixer::stop(const std::shared_ptr<Voice>& voice)
{
    const std::lock_guard lock(_mutex);
    std::erase(_voices, voice);
}

void Mixer::letRingOut(const std::shared_ptr<Voice>& voice)
{
    // Without an open device the feeder does not call render() to use the voice up, so it is
    // removed now.
    if (!_deviceOpen)
        stop(voice);
}

bool Mixer::render(std::span<std::int16_t> stereo)
{
    // Summed as floats and clamped only at the end: 30000, 10000 and -15000 give 25000, while the
    // first two alone are cut to 32767.
    std::vector<float> sum(stereo.size());
    const std::lock_guard lock(_mutex);
    // Taken before finished voices go, so that the piece in which the last one ends still counts
    // as audible.
    const bool audible = !_voices.empty();
    std::erase_if(_voices, [&](const auto& voice) {
        const bool goesOn = voice->samples->mixInto(sum, RATE, voice->position, voice->leftGain, voice->rightGain);
        voice->position += 1000.0 * double(sum.size() / 2) / RATE; // NOLINT(bugprone-integer-division): whole frames
        return !goesOn;
    });
    std::ranges::transform(sum, stereo.begin(),
                           [](float value) { return std::int16_t(std::clamp<float>(value, INT16_MIN, INT16_MAX)); });
    return audible;
}

} // namespace vistrel::audio
