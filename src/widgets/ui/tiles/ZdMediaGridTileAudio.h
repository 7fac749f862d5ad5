#pragma once

#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include <QJsonValue>

namespace vistrel {

class IIconsIntFace;
class ISoundController;
class SoundObject;
class ZdButton;
class ZdLabelSizeColor;

/// The tile of a sound, with a button that previews it and a count-down. Only one tile sounds at a time, and its sound
/// plays on when the tile is destroyed.
class ZdMediaGridTileAudio final : public ZdMediaGridTile {
public:
    static constexpr auto SOUND_GROUP = "MediaBrowserAudio";

    struct Options {
        ZdMediaGridTile::Options tile;
        Weak<IIconsIntFace> icons;
        QString soundID;
        /// Milliseconds.
        double soundDuration = 0;
        Weak<ISoundController> soundController;
        bool drawWithoutThumb = false;
        /// Whether `soundID` is the id of a user's file, whose key is to be fetched first.
        bool loadUserSoundKey = false;
    };

    explicit ZdMediaGridTileAudio(const Options& options);

private:
    void togglePlaying();
    void requestKey();
    void keyArrived(const QJsonValue& reply);
    void soundChanged();
    void showState();
    void showTime();

    Options _options;
    Ref<ZdButton> _button;
    Ref<ZdLabelSizeColor> _time;
    Ref<SoundObject> _sound;
    bool _playing = false;
    bool _awaitsKey = false;
};

} // namespace vistrel
