/*
 * Turns clicks and drags into state changes and reports them through one set of owner callbacks.
 * The constructor adds the buttons, the seek bar and the volume bar, then places them in layOut().
 * Most user actions first run onInteraction, then change the state, then report it; the setters do
 * the reporting, so calls from the owner's code are reported as well. Time flows the other way:
 * update() hands it down to the seek bar, and a seek comes back as a position. After destroy() the
 * children are gone, so the bar must not be used any more.
 */
#include "widgets/ui/media/ZdControlBar.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/display/DestroyUtil.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/media/SoundBar.h"
#include "widgets/ui/media/ZdSeekBar.h"

namespace vistrel {

namespace {

constexpr double BUTTON = ZdButton::DEFAULT_HEIGHT, GAP = 2, STEP = BUTTON + GAP;
constexpr double SOUND_BAR_GAP = 5;

} // namespace

ZdControlBar::ZdControlBar(const Options& options) : _icons(options.icons)
{
    // Wraps a button's action so that onInteraction runs before it. The rewind button and an extra
    // button get their callbacks unwrapped and so do not report an interaction.
    const auto action = [this](auto act) {
        return Callback<void()>(this, [this, act] {
            _callbacks.onInteraction();
            act();
        });
    };
    _rewind = addButton(Icons::ICONREWIND, {this, [this] { _callbacks.onRewind(); }});
    _play = addButton(Icons::ICONPAUSE, action([this] { setPlayState(!_playState); }), Icons::ICONPLAY);
    if (options.hasEnlargeButton)
        _enlarge =
            addButton(Icons::ICONENLARGE, action([this] { setEnlargeState(!enlargeState()); }), Icons::ICONDECREASE);
    if (options.hasFullscreenButton)
        _fullscreen = addButton(Icons::ICONFULLSCREENOPEN, action([this] { setFullscreenState(!fullscreenState()); }),
                                Icons::ICONFULLSCREENCLOSE);
    // This button opens and closes the volume bar and leaves the sound state alone. The user mutes
    // by pulling the volume down to 0, which volumeChanged() turns into a sound state.
    _sound =
        addButton(Icons::ICONSOUNDON, action([this] { _soundBar->visible() ? _soundBar->hide() : _soundBar->show(); }));
    _sound->setChecked(true);

    _seekBar = addChild(make<ZdSeekBar>());
    _seekBar->onClickCallback = {this, &ZdControlBar::seekChosen};
    // A drag counts as an interaction in every frame but does no seeking. The position is chosen
    // once, when the marker is released.
    _seekBar->onDragCallback = action([] {});
    _soundBar = addChild(make<SoundBar>(Callback<void()>(this, &ZdControlBar::volumeChanged)));
    drawBackground(WIDTH);
    layOut();
}

ZdControlBar::~ZdControlBar() = default;

Ref<ZdButton> ZdControlBar::addButton(const QString& icon, const Callback<void()>& onClick, const QString& checkedIcon)
{
    const auto button = addChild(make<ZdButton>({.width = BUTTON, .onClick = onClick}));
    button->addIcon(_icons->getIcon(icon),
                    {.checkedIcon = checkedIcon.isEmpty() ? Ref<Sprite>() : _icons->getIcon(checkedIcon)});
    button->setName(icon);
    button->setY(GAP);
    return button;
}

void ZdControlBar::addExtraButton(const QString& icon, const Callback<void()>& onClick)
{
    _extra = addButton(icon, onClick);
    // The extra button starts one pixel past the regular strip, at 481, so layOut() need not know
    // of it. The background is then redrawn to reach one STEP further than the button's left edge.
    _extra->setX(WIDTH + 1);
    drawBackground(_extra->x() + STEP);
}

void ZdControlBar::drawBackground(double width)
{
    _backgroundWidth = width;
    graphics().clear();
    graphics().beginFill(BaseStyles::colorWhite);
    graphics().drawRoundRect(0, 0, width, HEIGHT, BaseStyles::cornerStyle3);
    graphics().endFill();
}

// Places the buttons from both ends and gives the seek bar what is left between them. A button
// that was not asked for takes no room, so the seek bar grows by one STEP for each that is absent.
void ZdControlBar::layOut()
{
    _rewind->setX(GAP);
    _play->setX(GAP + STEP);
    double right = WIDTH;
    // The order runs from the right end inwards. The sound button must stay last, because `right`
    // is used below as its left edge, both to end the seek bar and to centre the volume bar above
    // it.
    for (const auto& button : {_fullscreen, _enlarge, _sound}) {
        if (button)
            button->setX(right -= STEP);
    }
    _seekBar->setPosition(_play->x() + STEP, GAP);
    _seekBar->setDimensions(right - GAP - _seekBar->x(), BUTTON);
    _soundBar->setPosition(right + std::floor((BUTTON - SoundBar::WIDTH) / 2), -SOUND_BAR_GAP - SoundBar::HEIGHT);
}

void ZdControlBar::initialize(double totalTime)
{
    _seekBar->initialize(totalTime);
}

void ZdControlBar::update(double currentTime, double totalTime)
{
    _seekBar->update(currentTime, totalTime);
}

void ZdControlBar::setPlayState(bool playing)
{
    // The state is stored before the report because the owner reads it back from the bar. Writing
    // an unchanged value reports too, so a callback that writes the state again needs its own
    // check to end the loop.
    _playState = playing;
    showPlayState();
    _callbacks.onPlayStateChanged();
}

void ZdControlBar::showPlayState()
{
    if (!_icons)
        return;
    // With checked display on, the normal icon stays the pause icon and a paused bar shows the
    // play icon as the checked one. With it off, the normal icon itself is swapped and the button
    // is never checked.
    _play->addIcon(_icons->getIcon(_playState || _showChecked ? Icons::ICONPAUSE : Icons::ICONPLAY),
                   {.checkedIcon = _icons->getIcon(Icons::ICONPLAY)});
    _play->setChecked(_showChecked && !_playState);
}

void ZdControlBar::setSoundState(bool audible)
{
    // The new value is stored even when nothing else follows. An unchanged value, or icons that
    // are gone, ends the call without a report.
    if (std::exchange(_soundState, audible) == audible || !_icons)
        return;
    _sound->addIcon(_icons->getIcon(audible ? Icons::ICONSOUNDON : Icons::ICONSOUNDOFF));
    _sound->setChecked(_showChecked && audible);
    _callbacks.onSoundStateChanged();
}

bool ZdControlBar::enlargeState() const
{
    return _enlarge && _enlarge->checked();
}

bool ZdControlBar::fullscreenState() const
{
    return _fullscreen && _fullscreen->checked();
}

void ZdControlBar::setEnlargeState(bool on)
{
    if (!_enlarge)
        return;
    // The button's checked flag is the only store of this state. The other button is cleared
    // directly and not through its setter, which would send a second report.
    _enlarge->setChecked(on);
    if (on && _fullscreen)
        _fullscreen->setChecked(false);
    _callbacks.onEnlargeStateChanged();
}

void ZdControlBar::setFullscreenState(bool on)
{
    if (!_fullscreen)
        return;
    _fullscreen->setChecked(on);
    if (on && _enlarge)
        _enlarge->setChecked(false);
    _callbacks.onFullscreenStateChanged();
}

double ZdControlBar::volume() const
{
    return _soundBar->percent();
}

void ZdControlBar::setVolume(double percent)
{
    _soundBar->setPercent(percent);
}

void ZdControlBar::hideVolumeBar()
{
    _soundBar->hide();
}

void ZdControlBar::setShowButtonsAsChecked(bool on)
{
    _showChecked = on;
    showPlayState();
    _sound->setChecked(on && _soundState);
}

void ZdControlBar::volumeChanged()
{
    _callbacks.onInteraction();
    // The sound state follows from the volume: 0 is silent, anything above is audible. It is
    // settled first, so an owner that hears onVolumeChanged already reads the matching sound
    // state.
    setSoundState(volume() > 0);
    _callbacks.onVolumeChanged();
}

void ZdControlBar::seekChosen(double share)
{
    _callbacks.onInteraction();
    // The bar shows the chosen place before the owner is told, without waiting for the next
    // update(). A share of 0.25 on a total of 200,000 ms reports 50,000.
    _seekBar->setProgress(share);
    _callbacks.onSeek(_seekBar->totalTime() * share);
}

void ZdControlBar::destroy()
{
    _icons.reset();
    _callbacks = {};
    DestroyUtil::destroyChildren(*this);
    graphics().clear();
}

} // namespace vistrel
