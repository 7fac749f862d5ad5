#pragma once

#include "core/events/SoundEvent.h"
#include "core/interfaces/media/ISound.h"

namespace vistrel {

class ISoundController;
class Sound;
class SoundChannel;

/// A stored sound by its media key: from the media store's bytes if it has them, else from the media server. While it
/// plays it stays alive by itself.
class SoundObject final : public ISound {
public:
    /// Throws without a controller.
    SoundObject(const QString& soundID, const Ref<ISoundController>& soundController, QString soundGroupID = {},
                int maxPlayingSoundsInGroup = 0);
    ~SoundObject() override;

    void play(double position = 0) override;
    void stop(bool resetPlayTime = true) override;
    /// Keeps the play time, for `play(playTime())`.
    void pause() { stop(false); }
    /// Only while it plays.
    void seek(double position);
    void dumpMemory() override;

    QString soundID() const override { return _soundID; }
    /// Counts from the next load on, that is after dumpMemory().
    void setSoundID(const QString& id);
    bool playing() const override { return _playing; }
    double playTime() const override { return _playTime; }
    /// What the id says; else the length of what has been loaded.
    double duration() const;
    QString soundGroupID() const override { return _groupID; }
    int maxPlayingSoundsInGroup() const override { return _groupLimit; }
    /// From 0 to 1.
    void setVolume(double volume);

    void destroy() override;

private:
    void load();
    void loadFailed();
    void startChannel(double position);
    void followChannel();

    QString _soundID;
    Weak<ISoundController> _controller;
    QString _groupID;
    int _groupLimit;
    Ref<Sound> _sound;
    Ref<SoundChannel> _channel;
    Ref<SoundObject> _whilePlaying;
    double _playTime = 0;
    double _knownDuration = 0;
    double _volume = 1;
    bool _playing = false;
    bool _destroyed = false;
};

} // namespace vistrel
