/*
 * Connects the buttons of a control bar to a sound object in both directions. User actions arrive
 * through the base class's callbacks and become play, pause, seek and volume calls, while the
 * sound's events bring its position and playing state back to the display. bind() is the one place
 * where a sound is taken on, and it starts from a paused bar at the sound's own position. Without
 * a bound sound the buttons still change their look but drive nothing.
 */
#include "widgets/ui/media/ZdSoundControlBar.h"

#include "widgets/audio/SoundObject.h"

namespace vistrel {

ZdSoundControlBar::ZdSoundControlBar(const Options& options)
    : ZdControlBar({.icons = options.icons, .hasEnlargeButton = false, .hasFullscreenButton = false}),
      _soundController(options.soundController),
      _soundGroup(options.soundGroup),
      _soundGroupLimit(options.soundGroupLimit)
{
    setShowButtonsAsChecked(false);
    setSoundState(true);
    const auto passVolume = [this] {
        // The bar counts volume from 0 to 100 and the sound from 0 to 1, so 40 is passed on as
        // 0.4.
        if (_soundObject)
            _soundObject->setVolume(volume() / 100);
    };
    addCallbacks({.onRewind = {this, [this] { moveTo(0); }},
                  .onPlayStateChanged = {this, &ZdSoundControlBar::playStateChanged},
                  .onVolumeChanged = {this, passVolume},
                  .onSeek = {this, &ZdSoundControlBar::moveTo}});
    if (!options.toggleIcon.isEmpty() && options.onToggle)
        addExtraButton(options.toggleIcon, options.onToggle);
}

ZdSoundControlBar::~ZdSoundControlBar() = default;

void ZdSoundControlBar::attachAudio(const QString& soundKey, double duration)
{
    if (!_soundObject)
        bind(make<SoundObject>(soundKey, _soundController, _soundGroup, _soundGroupLimit));
    // Pausing comes before the key is changed, so it is the old sound that stops. With the same
    // key the position is kept, and playing can resume there.
    setPlayState(false);
    if (soundKey != _soundObject->soundID()) {
        _soundObject->dumpMemory();
        _soundObject->setSoundID(soundKey);
        _position = 0;
    }
    _givenDuration = duration;
    showTime();
}

void ZdSoundControlBar::attachSound(const Ref<SoundObject>& sound, bool playing)
{
    // Binding the same sound again must be skipped, since bind() destroys the sound that it
    // replaces.
    if (sound != _soundObject)
        bind(sound);
    // False does not pause anything: a sound that is already playing switches the bar to playing
    // as well.
    if (playing || sound->playing())
        setPlayState(true);
    showTime();
}

void ZdSoundControlBar::bind(const Ref<SoundObject>& sound)
{
    if (_soundObject)
        _soundObject->removeEventListeners(this);
    destroyAndReset(_soundObject);
    // At this point no sound is bound, so the bar goes to paused without playStateChanged()
    // passing that on to the new sound.
    setPlayState(false);
    _soundObject = sound;
    _position = sound->playTime();
    _givenDuration = 0;
    sound->addEventListener(SoundEvent::UPDATE, {this, &ZdSoundControlBar::followSound});
    sound->addEventListener(SoundEvent::CHANGED, {this, [this] { setPlayState(_soundObject->playing()); }});
}

void ZdSoundControlBar::playStateChanged()
{
    // This check ends the loop between bar and sound. When the sound reports a change,
    // setPlayState() leads back here, finds both in agreement and sends no further command.
    if (!_soundObject || _soundObject->playing() == playState())
        return;
    if (playState())
        _soundObject->play(_position);
    else
        _soundObject->pause();
}

void ZdSoundControlBar::moveTo(double position)
{
    if (!_soundObject)
        return;
    _position = position;
    _soundObject->seek(position);
    showTime();
}

void ZdSoundControlBar::followSound()
{
    _position = _soundObject->playTime();
    showTime();
}

void ZdSoundControlBar::showTime()
{
    // The sound's own duration wins as soon as it is above 0; until then the given one is shown.
    update(_position, _soundObject->duration() > 0 ? _soundObject->duration() : _givenDuration);
}

void ZdSoundControlBar::destroy()
{
    // The member is emptied before the base class is torn down, so playStateChanged() and moveTo()
    // find no sound to act on.
    if (_soundObject)
        std::exchange(_soundObject, nullptr)->removeEventListeners(this);
    _soundController.reset();
    ZdControlBar::destroy();
}

} // namespace vistrel
