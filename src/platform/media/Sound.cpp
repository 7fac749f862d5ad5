#include "platform/media/Sound.h"

#include "platform/library/Library.h"
#include "platform/media/detail/Decoder.h"
#include "platform/media/detail/Mixer.h"
#include "platform/net/HttpTransfer.h"

#include <QElapsedTimer>

namespace vistrel {

namespace {

/// How much must be in, beyond its position, before a channel starts.
constexpr double BUFFER_TIME = 1000;
constexpr qsizetype TRAILING_TAG_BYTES = 128;

std::vector<Ref<SoundChannel>> activeChannels;

// Starting the system's decoder holds up the program for a while, and the first of a run for far longer. Decoders wait
// for the frame after next, so that what asked for the sound, a tool that has just been placed, is painted first, and
// then start a few a frame, so that a tool that loads thirty sounds stalls no frame for all of them.
constexpr int DECODE_AFTER_FRAMES = 2;
constexpr std::int64_t DECODE_BUDGET_MS = 8;

/// Whether this frame may start another decoder; the first of a frame always may.
bool decodingBudgetLeft()
{
    static std::int64_t frame = -1;
    static QElapsedTimer spent;
    if (std::exchange(frame, Frames::count()) != Frames::count()) {
        spent.start();
        return true;
    }
    return spent.elapsed() < DECODE_BUDGET_MS;
}

bool hasTags(const QByteArray& bytes)
{
    return bytes.startsWith("ID3") || bytes.right(TRAILING_TAG_BYTES).startsWith("TAG");
}

} // namespace

Sound::Sound() : _samples(std::make_shared<audio::Samples>()) {}
Sound::~Sound() = default;

Ref<Sound> Sound::fromAddress(const QString& address)
{
    const auto sound = make<Sound>();
    sound->_url = address;
    const auto fetched = [sound = sound.get()](const HttpReply& reply) {
        reply.ok() ? sound->decode(reply.body) : sound->finish(false);
    };
    sound->_transfer = HttpTransfer::start({.url = address}, {.onDone = {sound, fetched}});
    return sound;
}

Ref<Sound> Sound::fromBytes(const QByteArray& bytes)
{
    const auto sound = make<Sound>();
    EventLoop::post({sound, [sound = sound.get(), bytes] { sound->decode(bytes); }});
    return sound;
}

Ref<Sound> Sound::fromSymbol(const QString& name)
{
    return fromAddress(ClassSpace::get(name).soundPath());
}

Ref<SoundChannel> Sound::play(double position, SoundTransform transform)
{
    const auto channel = make<SoundChannel>(this, position, transform);
    activeChannels.push_back(channel);
    channel->followSound();
    return channel;
}

double Sound::length() const
{
    return _samples->milliseconds();
}

void Sound::decode(const QByteArray& bytes)
{
    if (hasTags(bytes))
        dispatchEvent(Event(ID3));
    if (_state != State::Loading)
        return;
    if (audio::readPlainWave(bytes, *_samples))
        return finish(true);
    EventLoop::delayedFrames(DECODE_AFTER_FRAMES, {this, [this, bytes] { startDecoder(bytes); }});
}

void Sound::startDecoder(const QByteArray& bytes)
{
    if (_state != State::Loading || _decoder)
        return;
    if (!decodingBudgetLeft()) {
        EventLoop::delayedFrames(1, {this, [this, bytes] { startDecoder(bytes); }});
        return;
    }
    _decoder = make<audio::Decoder>(bytes, _samples, Callback<void()>(this, &Sound::updateChannels),
                                    Callback<void(bool)>(this, &Sound::finish));
}

void Sound::updateChannels()
{
    for (const auto& channel : SoundChannel::active()) {
        if (channel->sound() == this)
            channel->followSound();
    }
}

void Sound::finish(bool succeeded)
{
    destroyAndReset(_transfer, _decoder);
    _state = succeeded ? State::Loaded : State::Failed;
    if (!succeeded)
        _samples = std::make_shared<audio::Samples>();
    updateChannels();
    dispatchEvent(Event(succeeded ? Event::COMPLETE : IO_ERROR));
}

void Sound::destroy()
{
    EventLoop::cancelAll(this);
    destroyAndReset(_transfer, _decoder);
    if (_state == State::Loading)
        _state = State::Failed;
    for (const auto& channel : SoundChannel::active()) {
        if (channel->sound() == this)
            channel->stop();
    }
}

SoundChannel::SoundChannel(Ref<Sound> sound, double position, SoundTransform transform)
    : _sound(std::move(sound)), _transform(transform), _position(std::isfinite(position) ? std::max(position, 0.0) : 0)
{}

std::vector<Ref<SoundChannel>> SoundChannel::active()
{
    return activeChannels;
}

double SoundChannel::position() const
{
    return _startTime ? std::min(_position + double(Clock::millis() - *_startTime), _sound->length()) : _position;
}

void SoundChannel::setSoundTransform(SoundTransform transform)
{
    _transform = transform;
    if (_voice)
        _voice->setTransform(transform);
}

void SoundChannel::followSound()
{
    if (_sound->failed())
        return stop();
    if (!_startTime && (_sound->loaded() || _sound->length() >= _position + BUFFER_TIME)) {
        _position = std::min(_position, _sound->length());
        _voice = audio::Mixer::instance().start(_sound->_samples, _position, _transform);
        _startTime = Clock::millis();
    }
    if (_sound->loaded())
        EventLoop::delayedCall(Duration(_sound->length() - position()), {this, &SoundChannel::reachEnd});
}

void SoundChannel::stop()
{
    _position = position();
    _startTime.reset();
    _playing = false;
    EventLoop::cancelAll(this);
    if (_voice)
        audio::Mixer::instance().stop(std::exchange(_voice, nullptr));
    std::erase(activeChannels, this);
}

void SoundChannel::reachEnd()
{
    // The device runs a little behind the clock.
    audio::Mixer::instance().letRingOut(std::exchange(_voice, nullptr));
    stop();
    _position = _sound->length();
    dispatchEvent(Event(SOUND_COMPLETE));
}

} // namespace vistrel
