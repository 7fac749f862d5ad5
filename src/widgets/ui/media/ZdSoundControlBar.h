#pragma once

#include "widgets/ui/media/ZdControlBar.h"

namespace vistrel {

class ISoundController;
class SoundObject;

/// A control bar that drives one sound and shows what it does. Destroying the bar lets the sound play on.
class ZdSoundControlBar final : public ZdControlBar {
public:
    struct Options {
        Ref<IIconsIntFace> icons;
        /// These three are for attachAudio().
        Ref<ISoundController> soundController;
        QString soundGroup;
        int soundGroupLimit = 0;
        /// With both, there is an extra button at the right end.
        QString toggleIcon;
        Callback<void()> onToggle;
    };

    explicit ZdSoundControlBar(const Options& options);
    ~ZdSoundControlBar() override;

    /// Binds the sound of that media key; a duration of 0 is not known yet.
    void attachAudio(const QString& soundKey, double duration = 0);
    /// Binds a sound, and destroys the one that was bound before.
    void attachSound(const Ref<SoundObject>& sound, bool playing = false);
    Ref<SoundObject> soundObject() const { return _soundObject; }

    void destroy() override;

private:
    void bind(const Ref<SoundObject>& sound);
    void playStateChanged();
    void moveTo(double position);
    void showTime();
    void followSound();

    Weak<ISoundController> _soundController;
    QString _soundGroup;
    int _soundGroupLimit;
    Ref<SoundObject> _soundObject;
    /// Where playing resumes.
    double _position = 0;
    /// As the owner gave it, for as long as the sound itself knows none.
    double _givenDuration = 0;
};

} // namespace vistrel
