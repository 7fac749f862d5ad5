#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class SoundBar;
class ZdButton;
class ZdSeekBar;

/// The strip of controls over a playing medium. It plays nothing: it keeps its buttons' states, tells its owner of
/// every change, and shows the time that it is given, in milliseconds.
class ZdControlBar : public Sprite {
public:
    static constexpr double WIDTH = 480, HEIGHT = 31;

    struct Options {
        Ref<IIconsIntFace> icons;
        bool hasEnlargeButton = true;
        bool hasFullscreenButton = true;
    };
    /// The owner reads the new state from the bar.
    struct Callbacks {
        Callback<void()> onRewind;
        Callback<void()> onPlayStateChanged;
        Callback<void()> onSoundStateChanged;
        Callback<void()> onVolumeChanged;
        Callback<void()> onEnlargeStateChanged;
        Callback<void()> onFullscreenStateChanged;
        Callback<void(double position)> onSeek;
        /// Before anything that the user does, but for rewinding.
        Callback<void()> onInteraction;
    };

    explicit ZdControlBar(const Options& options);
    ~ZdControlBar() override;

    void addCallbacks(const Callbacks& callbacks) { _callbacks = callbacks; }
    void initialize(double totalTime);
    void update(double currentTime, double totalTime);

    /// True while playing. Every write is reported.
    bool playState() const { return _playState; }
    void setPlayState(bool playing);
    /// True while the sound is audible. Only a change is reported.
    bool soundState() const { return _soundState; }
    void setSoundState(bool audible);
    /// Switching one of these two on deselects the other without a report. Without the button they stay off.
    bool enlargeState() const;
    void setEnlargeState(bool on);
    bool fullscreenState() const;
    void setFullscreenState(bool on);
    /// From 0 to 100.
    double volume() const;
    void setVolume(double percent);
    void hideVolumeBar();
    /// False lets the play and sound buttons show their state by their icons alone.
    void setShowButtonsAsChecked(bool on);

    /// Without the volume bar and the seek marker, which stand out of the strip.
    double width() const override { return _backgroundWidth * scaleX(); }
    double height() const override { return HEIGHT * scaleY(); }

    void destroy() override;

protected:
    /// Adds a button past the right end, and widens the strip for it.
    void addExtraButton(const QString& icon, const Callback<void()>& onClick);

private:
    Ref<ZdButton> addButton(const QString& icon, const Callback<void()>& onClick, const QString& checkedIcon = {});
    void drawBackground(double width);
    void layOut();
    void showPlayState();
    void volumeChanged();
    void seekChosen(double share);

    Weak<IIconsIntFace> _icons;
    Callbacks _callbacks;
    Ref<ZdButton> _rewind, _play, _enlarge, _fullscreen, _sound, _extra;
    Ref<ZdSeekBar> _seekBar;
    Ref<SoundBar> _soundBar;
    double _backgroundWidth = WIDTH;
    bool _playState = false;
    bool _soundState = false;
    bool _showChecked = true;
};

} // namespace vistrel
