#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"

#include <QString>

#include <map>

namespace vistrel {

class Sound;
class SoundChannel;

/// The piano samples of the music paper, one file a note, which the score and the keyboard both play. A note of the
/// score rings for its length and is then let go; a key rings while it is held.
class PianoSoundBank final : public IDestroyableComponent {
public:
    /// How long a let-go note takes to fall silent.
    static constexpr double RELEASE_SECONDS = 0.12;

    /// Loads "<location><note>.mp3" for every note of the score and reports the share done; 1 comes once, when each
    /// has loaded or failed (a failed note stays silent).
    void preloadSamples(const Callback<void(double share)>& onProgress, const QString& location);
    void play(const QString& note, double seconds);
    /// Starts the note of a key; empty for an unknown name.
    Ref<SoundChannel> playDown(const QString& note);
    void playUp(const Ref<SoundChannel>& channel);
    /// From 0 to 1; it also reaches the notes that are ringing.
    void setMasterVolume(double volume);
    double masterVolume() const { return _volume; }
    void initSound() {}
    bool ready() const { return _ready; }
    void destroy() override;

private:
    void loadEnded();
    void release(const Ref<SoundChannel>& channel);

    std::map<QString, Ref<Sound>> _samples;
    std::vector<Ref<SoundChannel>> _ringing;
    Callback<void(double)> _onProgress;
    int _ended = 0;
    double _volume = 0.9;
    bool _ready = false;
};

} // namespace vistrel
