/*
 * Loads one sound for each note name and plays them on channels that fade out in two stages. Timed
 * notes and held keys both start in playDown and end in release; they differ in whether a delayed
 * call or the caller lets go. The list of ringing channels lets a volume change or destroy reach
 * notes already started. Delayed calls are registered under the bank, so destroy can cancel them
 * together.
 */
#include "tools/stepSequencer/sound/PianoSoundBank.h"

#include "core/log/Logger.h"
#include "platform/media/Sound.h"
#include "platform/time/EventLoop.h"
#include "tools/stepSequencer/rules/MusicScore.h"

#include <algorithm>
#include <chrono>

namespace vistrel {

void PianoSoundBank::preloadSamples(const Callback<void(double)>& onProgress, const QString& location)
{
    _onProgress = onProgress;
    for (const char* note : MusicScore::NOTE_NAMES) {
        const Ref<Sound> sound = Sound::fromAddress(location + note + ".mp3");
        _samples.emplace(note, sound);
        // Failure counts as an end too, so one missing file cannot keep the progress from reaching
        // 1.
        for (const auto type : {Event::COMPLETE, Sound::IO_ERROR})
            sound->addEventListener(type, {this, &PianoSoundBank::loadEnded});
        sound->addEventListener(Sound::IO_ERROR, {this, [note] {
                                                      Logger::logError(Logger::PLAYSOUNDERROR, QString("note:") + note,
                                                                       "PianoSoundBank::preloadSamples");
                                                  }});
    }
}

void PianoSoundBank::loadEnded()
{
    ++_ended;
    // The share is taken of the samples entered so far, so it is right once the preload loop has
    // entered them all: 11 of 22 gives 0.5.
    const int count = static_cast<int>(_samples.size());
    if (_ended < count) {
        _onProgress(double(_ended) / count);
        return;
    }
    _ready = true;
    // Empties the member before the last report runs, so the bank no longer holds the callback.
    std::exchange(_onProgress, nullptr)(1);
}

void PianoSoundBank::play(const QString& note, double seconds)
{
    const Ref<SoundChannel> channel = playDown(note);
    // Capturing the channel makes the delayed call release this very note, even if the same name
    // has been started again meanwhile. A negative length releases at the next chance.
    if (channel)
        EventLoop::delayedCall(std::chrono::duration<double>(std::max(0.0, seconds)),
                               {this, [this, channel] { release(channel); }});
}

Ref<SoundChannel> PianoSoundBank::playDown(const QString& note)
{
    const auto found = _samples.find(note);
    if (found == _samples.end() || found->second->failed())
        return {};
    Ref<SoundChannel> channel = found->second->play(0, {.volume = _volume});
    // Drops finished channels at each new note, which keeps the list from growing as a score
    // loops.
    std::erase_if(_ringing, [](const Ref<SoundChannel>& ringing) { return !ringing->playing(); });
    _ringing.push_back(channel);
    return channel;
}

void PianoSoundBank::playUp(const Ref<SoundChannel>& channel)
{
    if (channel)
        release(channel);
}

void PianoSoundBank::release(const Ref<SoundChannel>& channel)
{
    if (!channel->playing())
        return;
    // Half as loud at once and silent a moment later, so that a let-go key does not click.
    channel->setSoundTransform({.volume = channel->soundTransform().volume / 2});
    // A volume of 0.9 falls to 0.45 first, then the channel stops after RELEASE_SECONDS.
    EventLoop::delayedCall(std::chrono::duration<double>(RELEASE_SECONDS), {this, [channel] { channel->stop(); }});
}

void PianoSoundBank::setMasterVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    for (const auto& channel : _ringing)
        if (channel->playing())
            channel->setSoundTransform({.volume = _volume});
}

void PianoSoundBank::destroy()
{
    for (const auto& channel : _ringing)
        channel->stop();
    _ringing.clear();
    for (const auto& [note, sound] : _samples)
        sound->destroy();
    _samples.clear();
    _onProgress = nullptr;
    // Pending releases must not run after this, since those set up by play use the bank itself.
    EventLoop::cancelAll(this);
}

} // namespace vistrel
