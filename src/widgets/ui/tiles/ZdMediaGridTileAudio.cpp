#include "widgets/ui/tiles/ZdMediaGridTileAudio.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/events/SoundEvent.h"
#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/media/ISoundController.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/data/DataHelper.h"
#include "platform/data/Values.h"
#include "widgets/assets/Icons.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/TileParts.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr int FOOT_HEIGHT = 32;
constexpr double BUTTON_SIZE = 27;
constexpr double BUTTON_INSET = 3;

/// Whole hours are left out.
QString minutesAndSeconds(double milliseconds)
{
    const double seconds = std::floor(std::max(0.0, milliseconds) / 1000);
    return DataHelper::twoDigitNumber(std::fmod(std::floor(seconds / 60), 60)) + ":" +
           DataHelper::twoDigitNumber(std::fmod(seconds, 60));
}

} // namespace

ZdMediaGridTileAudio::ZdMediaGridTileAudio(const Options& options)
    : ZdMediaGridTile(options.tile,
                      {.box = options.drawWithoutThumb ? QSize(0, 0) : boxOf(options.tile), .footHeight = FOOT_HEIGHT}),
      _options(options)
{
    _button = addChild(make<ZdButton>({.width = BUTTON_SIZE,
                                       .onClick = {this, &ZdMediaGridTileAudio::togglePlaying},
                                       .style = {.overColor = BaseStyles::defaultColorBlue}}));
    const QPointF foot(TileLook::MARGIN, TileLook::MARGIN + pictureBox().height() - FOOT_HEIGHT);
    _button->setPosition((options.drawWithoutThumb ? QPointF() : foot) + QPointF(BUTTON_INSET, BUTTON_INSET));

    _time = addChild(make<ZdLabelSizeColor>(
        {.size = BaseStyles::fontSize12, .font = BaseStyles::defaultFontRegular, .bold = false}));
    showState();
    _time->setPosition(_button->x() + BUTTON_SIZE + 5,
                       std::floor(_button->y() + BUTTON_SIZE + TextField::GUTTER - _time->height()));
}

void ZdMediaGridTileAudio::togglePlaying()
{
    if (_options.loadUserSoundKey)
        return requestKey();
    if (!_sound) {
        _sound = make<SoundObject>(_options.soundID, _options.soundController, SOUND_GROUP, 1);
        _sound->addEventListener(SoundEvent::CHANGED, {this, &ZdMediaGridTileAudio::soundChanged});
        _sound->addEventListener(SoundEvent::UPDATE, {this, &ZdMediaGridTileAudio::showTime});
    }
    _playing ? _sound->stop() : _sound->play();
}

void ZdMediaGridTileAudio::requestKey()
{
    // A second reply would stop what the first has started.
    if (std::exchange(_awaitsKey, true))
        return;
    const QString address =
        Config::dataURL("/file/open") + "?id=" + encodeURIComponent(_options.soundID) + UserConfig::credentialsQuery();
    LoaderPool::getInstance()->loadData(address, LoaderPool::JSON, {this, &ZdMediaGridTileAudio::keyArrived},
                                        {this, [this] { _awaitsKey = false; }});
}

void ZdMediaGridTileAudio::keyArrived(const QJsonValue& reply)
{
    _awaitsKey = false;
    const QString key = toText(reply["result"]["key"]);
    if (isDestroyed() || !toBool(reply["success"]) || key.isEmpty())
        return;
    _options.soundID = key;
    _options.loadUserSoundKey = false;
    togglePlaying();
}

void ZdMediaGridTileAudio::soundChanged()
{
    if (std::exchange(_playing, _sound->playing()) != _sound->playing() && !isDestroyed())
        showState();
}

void ZdMediaGridTileAudio::showState()
{
    const QString icon = _playing ? Icons::ICONSTOP : Icons::ICONPLAY;
    _button->addIcon(
        _options.icons->getIcon(icon),
        {.checkedIcon = _options.icons->getIcon(icon, BaseStyles::defaultColorYellow), .toggleOnMouseMove = true});
    showTime();
}

void ZdMediaGridTileAudio::showTime()
{
    constexpr double SHORTEST_LISTED = 1000;
    const QString time = minutesAndSeconds(_playing ? _options.soundDuration - _sound->playTime()
                                                    : std::max(SHORTEST_LISTED, _options.soundDuration));
    if (time != _time->text())
        _time->setText(time);
}

} // namespace vistrel
