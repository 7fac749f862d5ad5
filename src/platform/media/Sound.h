#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundTransform.h"
#include "platform/time/EventLoop.h"

#include <memory>

namespace vistrel {

class HttpTransfer;
class SoundChannel;

namespace audio {
class Decoder;
class Samples;
struct Voice;
} // namespace audio

/// A sound that can be played any number of times at once: `Sound::fromSymbol("timerGongSound")->play()`. It may be
/// played while it loads, and is then heard as soon as enough of it is in. A load ends, on a later turn, in
/// Event::COMPLETE or IO_ERROR. Without a sound device everything works the same, in silence. Times are milliseconds.
class Sound final : public EventDispatcher {
public:
    /// It cannot be fetched, or is no sound. Its channels have stopped.
    static constexpr EventType<Event> IO_ERROR{"ioError"};
    /// The file has ID3 tags.
    static constexpr EventType<Event> ID3{"id3"};

    /// From a web address or an application path.
    static Ref<Sound> fromAddress(const QString& address);
    static Ref<Sound> fromBytes(const QByteArray& bytes);
    /// A sound symbol of a loaded library; throws LibraryError if there is none.
    static Ref<Sound> fromSymbol(const QString& name);

    Sound();
    ~Sound() override;

    /// The channel plays to its end whether or not anything holds it.
    Ref<SoundChannel> play(double position = 0, SoundTransform transform = {});

    /// Empty for a sound from bytes.
    const QString& url() const { return _url; }
    /// Of the part that has been loaded.
    double length() const;
    bool loaded() const { return _state == State::Loaded; }
    /// Its load has failed or was given up.
    bool failed() const { return _state == State::Failed; }

    /// Gives up a load that is under way and stops all its channels.
    void destroy() override;

private:
    friend SoundChannel;
    enum class State { Loading, Loaded, Failed };

    void decode(const QByteArray& bytes);
    void startDecoder(const QByteArray& bytes);
    void updateChannels();
    void finish(bool succeeded);

    QString _url;
    State _state = State::Loading;
    std::shared_ptr<audio::Samples> _samples;
    Ref<HttpTransfer> _transfer;
    Ref<audio::Decoder> _decoder;
};

/// One playing of a sound.
class SoundChannel final : public EventDispatcher {
public:
    /// It has reached the end of the sound; stop() dispatches nothing.
    static constexpr EventType<Event> SOUND_COMPLETE{"soundComplete"};

    /// The channels that are playing or waiting for their sound, the oldest first.
    static std::vector<Ref<SoundChannel>> active();

    const Ref<Sound>& sound() const { return _sound; }
    bool playing() const { return _playing; }
    /// Stays where it is once the channel has stopped.
    double position() const;

    SoundTransform soundTransform() const { return _transform; }
    void setSoundTransform(SoundTransform transform);

    void stop();
    void destroy() override { stop(); }

private:
    friend Sound;
    template <class T, class... Args>
    friend Ref<T> make(Args&&...);

    SoundChannel(Ref<Sound> sound, double position, SoundTransform transform);
    void followSound();
    void reachEnd();

    Ref<Sound> _sound;
    SoundTransform _transform;
    /// The position at `_startTime`.
    double _position;
    std::optional<std::int64_t> _startTime;
    bool _playing = true;
    std::shared_ptr<audio::Voice> _voice;
};

} // namespace vistrel
