/*
 * Streams a song from an address and reports its progress as events. play() makes a new sound, and
 * startChannel() gives it a channel and starts the timer, also for seeking and resuming. The timer
 * drives tick(), which sends the time events and watches for the end. At the end, songEnded()
 * either announces it or steps through the playlist, which leads back to play().
 */
#include "widgets/audio/Mp3Player.h"

#include "core/util/data/DataHelper.h"
#include "platform/media/Sound.h"
#include "platform/time/Timer.h"

namespace vistrel {

namespace {

constexpr auto TICK = 30ms;
// A 200 s song counts as finished at 198 s. tick() applies this only once the sound has loaded.
constexpr double FINISHED_SHARE = 0.99;

} // namespace

Mp3Player::Mp3Player() : _progressTimer(make<Timer>(TICK))
{
    _progressTimer->addEventListener(TimerEvent::TIMER, {this, &Mp3Player::tick});
}

Mp3Player::~Mp3Player()
{
    destroyAndReset(_sound);
}

void Mp3Player::play(const QString& url)
{
    _progressTimer->reset();
    destroyAndReset(_sound);
    _currentUrl = url;
    _sound = Sound::fromAddress(url);
    _sound->addEventListener(Sound::ID3, {this, [this] { dispatchEvent(Event(EVENT_ID3)); }});
    _sound->addEventListener(Sound::IO_ERROR, {_progressTimer, &Timer::stop});
    startChannel(0);
    _playing = true;
    dispatchEvent(Event(EVENT_PLAY));
}

void Mp3Player::startChannel(double position)
{
    destroyAndReset(_channel);
    _channel = _sound->play(position, _transform);
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &Mp3Player::songEnded});
    _progressTimer->start();
}

void Mp3Player::pause()
{
    if (!_channel)
        return;
    _channel->stop();
    _playing = false;
    dispatchEvent(Event(EVENT_PAUSE));
}

void Mp3Player::unpause()
{
    if (_playing || !_sound)
        return;
    // The position is read from the stopped channel before startChannel() destroys it. At or past
    // the end, the song starts again from 0.
    startChannel(time() < length() ? time() : 0);
    _playing = true;
    dispatchEvent(Event(EVENT_UNPAUSE));
}

void Mp3Player::seek(double share)
{
    if (_sound)
        startChannel(length() * share);
}

void Mp3Player::step(int direction)
{
    if (playlist.isEmpty())
        return;
    // With three entries, next() at index 2 gives 3, which becomes 0. The initial -1 makes the
    // first next() play entry 0.
    playlistIndex += direction;
    if (playlistIndex < 0)
        playlistIndex = int(playlist.size()) - 1;
    else if (playlistIndex >= playlist.size())
        playlistIndex = 0;
    play(playlist.at(playlistIndex));
}

double Mp3Player::length() const
{
    return _sound ? _sound->length() : 0;
}

double Mp3Player::time() const
{
    return _channel ? _channel->position() : 0;
}

double Mp3Player::timePercent() const
{
    return length() > 0 ? time() / length() : 0;
}

QString Mp3Player::timePretty() const
{
    const int seconds = int(time() / 1000);
    return QString::number(seconds / 60) + ':' + DataHelper::twoDigitNumber(seconds % 60);
}

void Mp3Player::setTransform(SoundTransform transform, EventType<Event> notice)
{
    if (!_channel)
        return;
    // Kept because startChannel() hands it to each new channel, so volume and pan also survive
    // seeking and resuming.
    _transform = transform;
    _channel->setSoundTransform(transform);
    dispatchEvent(Event(notice));
}

void Mp3Player::tick()
{
    dispatchEvent(Event(EVENT_TIME_CHANGE));
    if (_sound && _sound->loaded() && timePercent() >= FINISHED_SHARE)
        songEnded();
}

void Mp3Player::songEnded()
{
    // The channel may still be sounding its last part here. Without these two steps its
    // completion, or a later tick, would report the same end again.
    _progressTimer->stop();
    _channel->removeEventListeners(this);
    if (playlist.isEmpty())
        dispatchEvent(Event(EVENT_FINISHED));
    else
        next();
}

void Mp3Player::destroy()
{
    _progressTimer->stop();
    playlist.clear();
    _playing = false;
    destroyAndReset(_channel, _sound);
}

} // namespace vistrel
