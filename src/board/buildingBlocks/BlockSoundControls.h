#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class SoundObject;
class Vistrel;
class ZdButton;
class ZdSoundControlBar;

/// The sound of a building block: a play button, and a button that opens a bar to seek with. Both answer only in the
/// arrow mode.
class BlockSoundControls final : public Sprite {
public:
    static constexpr double BUTTON_SIZE = 24, GAP = 3;

    BlockSoundControls(Vistrel& mainApp, QString soundID);

    const QString& soundID() const { return _soundID; }
    /// Under the right end of that box, in stage pixels. Closes the bar at once.
    void placeUnder(const QRectF& box, double scale);
    void togglePlaying();
    void stop();
    void destroy() override;

private:
    Ref<ZdButton> addButton(const QString& icon, Callback<void()> onClick);
    Ref<SoundObject> sound();
    void showPlayingState();
    void toggleBar();
    void openBar();
    void removeBar();

    Vistrel& _mainApp;
    QString _soundID;
    Ref<SoundObject> _sound;
    Ref<ZdButton> _play;
    Ref<ZdButton> _slider;
    Ref<ZdSoundControlBar> _bar;
    double _playX = 0, _sliderX = 0, _middleX = 0;
};

} // namespace vistrel
