#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/time/EventLoop.h"

#include <map>

namespace vistrel {

class Event;
class MovieClip;
class Sound;
class SoundChannel;

/// A tool's bank of short named sounds, with an on/off switch and an optional mute icon.
///
///     _sounds->addSound("tick", Sound::fromSymbol("hangman_tick"));
///     _sounds->play("tick");
class SamplePlayer final : public virtual IActivateListeners {
public:
    /// The frames of a mute icon.
    enum MuteFrame { ON = 1, ON_HOVERED = 10, OFF = 20, OFF_HOVERED = 30 };

    /// A new clip of the house's mute icon.
    static Ref<MovieClip> createMuteIcon();

    explicit SamplePlayer(const Ref<MovieClip>& muteIcon = {});
    ~SamplePlayer() override;

    /// With an address, the sound is loaded from there when it is preloaded or first played.
    void addSound(const QString& name, const Ref<Sound>& wave, const QString& url = {});
    /// Sounds overlap. An unknown name plays nothing.
    void play(const QString& name, Duration delay = {});
    /// Stops the sound that was started last.
    void stop();

    /// Loads the sounds that have an address, and reports the share that has loaded or failed. The report of 1 comes
    /// once, on a later turn, when the last of them has ended.
    void preloadSamples(const Callback<void(double share)>& onUpdate);
    void preloadSample(const QString& name);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// The mute icon, to be placed in a menu. It answers the pointer only once it has been asked for here.
    Ref<MovieClip> muteMC();

    /// Also stops the current sound, whichever the state.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    struct Item {
        Ref<Sound> wave;
        QString url;
        bool preloading = false;
    };

    void load(const QString& name);
    void loadEnded(const QString& name);
    void reportPreload();
    void turnMuteIcon(MuteFrame from, MuteFrame to);
    void muteHovered();
    void muteLeft();
    void mutePressed(Event& event);

    std::map<QString, Item> _bank;
    Ref<SoundChannel> _channel;
    Ref<MovieClip> _muteIcon;
    Callback<void(double)> _onUpdate;
    int _toLoad = 0;
    int _loaded = 0;
    bool _enabled = true;
    bool _muteIconInUse = false;
};

} // namespace vistrel
