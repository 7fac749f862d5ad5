/*
 * Runs the play and slider buttons under a block with a sound, and the seek bar that takes their
 * place while it is open. placeUnder must lay the buttons out first, because it stores the resting
 * positions that the opening and closing animations use. The sound object is made at its first use
 * and shared by the play button and the bar, so both act on one playback. The slider's checked
 * state is cleared as soon as closing starts, while _bar stays set until the fade has ended.
 */
#include "board/buildingBlocks/BlockSoundControls.h"

#include "board/Vistrel.h"
#include "board/logic/ToolManager.h"
#include "core/events/SoundEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "widgets/audio/SoundController.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/media/ZdSoundControlBar.h"

namespace vistrel {

namespace {

bool arrowIsActive(const Vistrel& mainApp)
{
    return mainApp.myToolManager->getActiveTool() == ToolManager::TOOLARROW;
}

} // namespace

BlockSoundControls::BlockSoundControls(Vistrel& mainApp, QString soundID)
    : _mainApp(mainApp),
      _soundID(std::move(soundID)),
      _play(addButton("mcIconPlay", {this, &BlockSoundControls::togglePlaying})),
      _slider(addButton("mcIconSlider", {this, &BlockSoundControls::toggleBar}))
{
    setMouseEnabled(false);
}

Ref<ZdButton> BlockSoundControls::addButton(const QString& icon, Callback<void()> onClick)
{
    const auto button = make<ZdButton>(
        {.width = BUTTON_SIZE, .height = BUTTON_SIZE, .icon = _mainApp.getIcon(icon), .onClick = std::move(onClick)});
    button->setName(icon);
    return addChild(button);
}

void BlockSoundControls::placeUnder(const QRectF& box, double scale)
{
    // The bar and any running tweens belong to the old layout: left alone, they would carry the
    // buttons back to outdated positions. So the bar goes without a fade and both buttons are
    // reset in full.
    removeBar();
    _middleX = box.center().x();
    // With a right edge at 300 and scale 1, the slider starts at 276 and the play button at 249,
    // which leaves the gap of 3 between them.
    _sliderX = box.right() - BUTTON_SIZE * scale;
    _playX = _sliderX - (BUTTON_SIZE + GAP) * scale;
    for (const auto& [button, x] : {std::pair(_play, _playX), std::pair(_slider, _sliderX)}) {
        Tween::killTweensOf(button);
        button->setScale(scale);
        button->setPosition(x, box.bottom());
        button->setAlpha(1);
        button->setVisible(true);
    }
}

Ref<SoundObject> BlockSoundControls::sound()
{
    if (!_sound) {
        _sound = make<SoundObject>(_soundID, _mainApp.soundController);
        _sound->addEventListener(SoundEvent::CHANGED, {this, &BlockSoundControls::showPlayingState});
        // A sound destroyed from elsewhere empties the reference, so the next call makes a new one
        // from the same ID.
        _sound->addEventListener(SoundEvent::DESTROYED, {this, [this] { _sound.reset(); }});
    }
    return _sound;
}

void BlockSoundControls::showPlayingState()
{
    _play->addIcon(_mainApp.getIcon(_sound && _sound->playing() ? "mcIcoStop" : "mcIconPlay"));
}

void BlockSoundControls::togglePlaying()
{
    // Blocked while a bar exists, its closing fade included. A click on the block itself also ends
    // up here.
    if (!_bar && arrowIsActive(_mainApp))
        sound()->playing() ? sound()->stop() : sound()->play();
}

void BlockSoundControls::stop()
{
    if (_sound)
        _sound->stop();
}

void BlockSoundControls::toggleBar()
{
    if (!arrowIsActive(_mainApp))
        return;
    // Unchecked also covers a bar that is still fading out: openBar then drops that one and builds
    // a new one.
    if (!_slider->checked())
        return openBar();
    _slider->setChecked(false);
    Tween::to(_bar, 0.7s, {.alpha = 0, .overwriteAll = true, .onComplete = {this, &BlockSoundControls::removeBar}});
    Tween::to(_play, 0.4s, {.x = _playX, .autoAlpha = 1});
    Tween::to(_slider, 0.4s, {.x = _sliderX, .autoAlpha = 1});
}

void BlockSoundControls::openBar()
{
    constexpr double PLAY_BUTTON_INSET = 60;
    removeBar();
    _slider->setChecked(true);
    _bar = addChild(make<ZdSoundControlBar>({.icons = &_mainApp,
                                             .soundController = _mainApp.soundController,
                                             .toggleIcon = "mcIconSlider",
                                             .onToggle = {this, &BlockSoundControls::toggleBar}}));
    // The bar takes over the present playing state, so opening it does not interrupt the sound.
    _bar->attachSound(sound(), sound()->playing());
    _bar->setScale(_slider->scaleX() - 0.1);
    _bar->setPosition(_middleX - _bar->width() / 2, _slider->y() - 2);
    // The controls stand upright in stage pixels, so a shift on the stage is the same shift here.
    const QRectF onStage = _bar->getBounds(Stage::main());
    // On a stage 1000 wide, a bar from -20 to 280 moves by 20 and one from 900 to 1050 by -50. A
    // bar wider than the stage is aligned at its left edge.
    const double shift = std::max(-onStage.left(), std::min(0.0, Stage::main()->stageWidth() - onStage.right()));
    _bar->setX(_bar->x() + shift);
    _bar->setAlpha(0);
    Tween::to(_bar, 1s, {.alpha = 1});
    // The targets are read after the shift, so the buttons slide towards the bar's final place as
    // they fade.
    Tween::to(_play, 0.3s, {.x = _bar->x() - _play->width() + PLAY_BUTTON_INSET, .autoAlpha = 0});
    Tween::to(_slider, 0.3s, {.x = _bar->x() + _bar->width(), .autoAlpha = 0});
}

void BlockSoundControls::removeBar()
{
    if (!_bar)
        return;
    _slider->setChecked(false);
    // Without this, the tween of a bar removed early could still call removeBar at its end and
    // take away a newer bar.
    Tween::killTweensOf(_bar);
    removeChild(_bar);
    destroyAndReset(_bar);
}

void BlockSoundControls::destroy()
{
    removeBar();
    // The listeners go first, so that the DESTROYED handler cannot empty _sound while it is being
    // destroyed here.
    if (_sound)
        _sound->removeEventListeners(this);
    destroyAndReset(_sound);
    _play->destroy();
    _slider->destroy();
    removeFromParent();
}

} // namespace vistrel
