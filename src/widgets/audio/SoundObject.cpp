/*
 * Plays one stored sound and tells listeners, among them the group controller, about each change.
 * play() loads the sound if needed, opens a channel and follows it on every frame. Completion, a
 * known duration running out, a failed load and a caller's request all end in stop(), which closes
 * the channel and sends CHANGED. dumpMemory() also drops the loaded sound, so the next play()
 * loads it again.
 */
#include "widgets/audio/SoundObject.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/interfaces/media/ISoundController.h"
#include "core/log/Logger.h"
#include "platform/data/Values.h"
#include "platform/media/Sound.h"

namespace vistrel {

namespace {

/// Longer ids are keys of uploaded sounds, which end in a dot and their duration.
constexpr int MAX_LIBRARY_ID_LENGTH = 32;
// With a known duration of 3000, followChannel() stops the sound once its play time passes 2950.
constexpr double END_MARGIN = 50;

} // namespace

SoundObject::SoundObject(const QString& soundID, const Ref<ISoundController>& soundController, QString soundGroupID,
                         int maxPlayingSoundsInGroup)
    : _controller(soundController), _groupID(std::move(soundGroupID)), _groupLimit(maxPlayingSoundsInGroup)
{
    if (!soundController)
        throw std::invalid_argument("SOUNDCONTROLLER IS NULL");
    setSoundID(soundID);
    // The id, group and limit must be set by now, because the controller reads the group and limit
    // while registering.
    soundController->registerSound(this);
}

SoundObject::~SoundObject() = default;

void SoundObject::setSoundID(const QString& id)
{
    _soundID = id;
    // A 40-character id that ends in ".2500" gives 2500. A short id, or one without a dot, gives
    // 0, which stands for unknown.
    const bool hasDuration = id.size() > MAX_LIBRARY_ID_LENGTH && id.contains('.');
    _knownDuration = hasDuration ? std::max(0, toInt(id.section('.', -1))) : 0;
}

double SoundObject::duration() const
{
    return _knownDuration > 0 || !_sound ? _knownDuration : _sound->length();
}

void SoundObject::play(double position)
{
    if (_destroyed)
        return;
    // A sound whose load failed is loaded afresh, so playing again is a retry.
    if (!_sound || _sound->failed())
        load();
    startChannel(position);
    _playing = true;
    _whilePlaying = this;
    addEventListener(Event::ENTER_FRAME, {this, &SoundObject::followChannel});
    dispatchEvent(SoundEvent(SoundEvent::CHANGED));
}

void SoundObject::load()
{
    const auto store = _controller->mediaController();
    if (const QByteArray bytes = store->getByteData(_soundID); !bytes.isEmpty()) {
        _sound = Sound::fromBytes(bytes);
    } else {
        // The store may replace the id, and the length of the result then picks the address: up to
        // 32 characters goes by id, longer by key.
        _soundID = store->getSoundKey(_soundID);
        const QString call = _soundID.size() > MAX_LIBRARY_ID_LENGTH ? "/audio/get?key=" : "/sound/itemurl?id=";
        _sound = Sound::fromAddress(Config::dataURL(call + encodeURIComponent(_soundID)));
    }
    _sound->addEventListener(Sound::IO_ERROR, {this, &SoundObject::loadFailed});
}

void SoundObject::loadFailed()
{
    Logger::logError(Logger::PLAYSOUNDERROR, "url:" + _soundID, "SoundObject::soundErrorHandler");
    stop();
}

void SoundObject::startChannel(double position)
{
    // The old channel goes first, so a seek or a second play() never leaves two sounding.
    destroyAndReset(_channel);
    _channel = _sound->play(std::trunc(position), {.volume = _volume});
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, [this] { stop(); }});
    _playTime = std::trunc(_channel->position());
}

void SoundObject::followChannel()
{
    _playTime = std::trunc(_channel->position());
    if (_knownDuration > 0 && _knownDuration - _playTime < END_MARGIN)
        stop();
    dispatchEvent(SoundEvent(SoundEvent::UPDATE));
}

void SoundObject::stop(bool resetPlayTime)
{
    // Without a channel there is nothing to end, so a repeated stop sends no further events.
    if (!_channel)
        return;
    removeEventListener(Event::ENTER_FRAME, {this, &SoundObject::followChannel});
    destroyAndReset(_channel);
    if (resetPlayTime)
        _playTime = 0;
    dispatchEvent(SoundEvent(SoundEvent::UPDATE));
    // Must be false before CHANGED goes out, because SoundController reads playing() to take the
    // sound off its group's list.
    _playing = false;
    _whilePlaying.reset();
    dispatchEvent(SoundEvent(SoundEvent::CHANGED));
}

void SoundObject::seek(double position)
{
    if (_channel)
        startChannel(position);
}

void SoundObject::setVolume(double volume)
{
    _volume = volume;
    if (_channel)
        _channel->setSoundTransform({.volume = volume});
}

void SoundObject::dumpMemory()
{
    stop();
    // A paused sound has no channel, so stop() returns early and would leave its kept time
    // standing.
    _playTime = 0;
    destroyAndReset(_sound);
}

void SoundObject::destroy()
{
    // Set before the teardown, so a listener that calls play() during it starts nothing.
    if (std::exchange(_destroyed, true))
        return;
    dumpMemory();
    _controller.reset();
    // Must follow the CHANGED that stop() may send: on DESTROYED the controller may erase the
    // group that its CHANGED handler looks up.
    dispatchEvent(SoundEvent(SoundEvent::DESTROYED));
}

} // namespace vistrel
