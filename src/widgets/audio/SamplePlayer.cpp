/*
 * Plays named sounds from a bank in which an entry either holds a ready sound or has an address to
 * fetch it from. play() and the preload methods both go through load(), and a finished load
 * arrives in loadEnded(), which settles the entry and moves the preload count on. Only the channel
 * started last is remembered. The on/off switch is checked on every play, and pressing the mute
 * icon flips it according to the frame the icon shows.
 */
#include "widgets/audio/SamplePlayer.h"

#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/system/Paths.h"

namespace vistrel {

Ref<MovieClip> SamplePlayer::createMuteIcon()
{
    // The file is read on the first call only, while each call creates its own clip.
    static const Library library = Library::read(Paths::resolve("/tablet_assets/assetLibrary/muteToggle.svg"));
    return library.symbol("muteToggle").create();
}

SamplePlayer::SamplePlayer(const Ref<MovieClip>& muteIcon) : _muteIcon(muteIcon) {}
SamplePlayer::~SamplePlayer() = default;

void SamplePlayer::addSound(const QString& name, const Ref<Sound>& wave, const QString& url)
{
    // An address takes precedence over a sound passed with it. Adding a name again replaces its
    // entry.
    _bank[name] = {.wave = url.isEmpty() ? wave : Ref<Sound>(), .url = url};
}

void SamplePlayer::play(const QString& name, Duration delay)
{
    if (delay > 0s) {
        // Goes through play() again without a delay, so the switch and the bank are checked when
        // the sound is due and not when it was asked for.
        EventLoop::delayedCall(delay, {this, [this, name] { play(name); }});
        return;
    }
    if (!_enabled || !_bank.contains(name))
        return;
    load(name);
    const Ref<Sound> wave = _bank.at(name).wave;
    if (!wave)
        return;
    // Requests that pile up during a load are one request.
    if (!wave->loaded() && _channel && _channel->sound() == wave)
        stop();
    _channel = wave->play();
}

void SamplePlayer::stop()
{
    destroyAndReset(_channel);
}

void SamplePlayer::load(const QString& name)
{
    Item& item = _bank.at(name);
    // A sound that is loading or loaded is left alone, so playing and preloading share one load.
    if (item.wave || item.url.isEmpty())
        return;
    item.wave = Sound::fromAddress(item.url);
    for (const auto type : {Event::COMPLETE, Sound::IO_ERROR})
        item.wave->addEventListener(type, {this, [this, name] { loadEnded(name); }});
}

void SamplePlayer::loadEnded(const QString& name)
{
    Item& item = _bank.at(name);
    // A failed sound is dropped but keeps its address, so the next play() tries again. A loaded
    // one loses its address, so a later preload skips it.
    if (item.wave && item.wave->failed())
        item.wave.reset();
    else if (item.wave && item.wave->loaded())
        item.url.clear();
    if (std::exchange(item.preloading, false))
        reportPreload();
}

void SamplePlayer::preloadSamples(const Callback<void(double)>& onUpdate)
{
    _onUpdate = onUpdate;
    _toLoad = _loaded = 0;
    for (auto& [name, item] : _bank) {
        // Cleared so that a sound still loading from an earlier preload is counted in this one
        // too.
        item.preloading = false;
        preloadSample(name);
    }
    // With nothing to load, no loadEnded() would follow, so the report of 1 is posted here.
    if (_toLoad == 0)
        EventLoop::post({this, &SamplePlayer::reportPreload});
}

void SamplePlayer::preloadSample(const QString& name)
{
    const auto found = _bank.find(name);
    if (found == _bank.end() || found->second.url.isEmpty() || std::exchange(found->second.preloading, true))
        return;
    ++_toLoad;
    load(name);
}

void SamplePlayer::reportPreload()
{
    // With four to load, the first report is 0.25 and the fourth is 1. The callback is taken out
    // before the last report, so it may itself start a new preload.
    if (++_loaded >= _toLoad)
        std::exchange(_onUpdate, nullptr)(1);
    else
        _onUpdate(double(_loaded) / _toLoad);
}

void SamplePlayer::setEnabled(bool enabled)
{
    _enabled = enabled;
    if (!enabled)
        stop();
}

Ref<MovieClip> SamplePlayer::muteMC()
{
    _muteIconInUse = true;
    return _muteIcon;
}

void SamplePlayer::activateListeners(bool state)
{
    stop();
    if (!_muteIcon || !_muteIconInUse)
        return;
    _muteIcon->setButtonMode(state);
    _muteIcon->setMouseChildren(false);
    _muteIcon->setEventListener(state, MouseEvent::ROLL_OVER, {this, &SamplePlayer::muteHovered});
    _muteIcon->setEventListener(state, MouseEvent::ROLL_OUT, {this, &SamplePlayer::muteLeft});
    _muteIcon->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &SamplePlayer::mutePressed});
}

void SamplePlayer::turnMuteIcon(MuteFrame from, MuteFrame to)
{
    // Callers try both states in turn. At most one call applies, because the first never leaves
    // the icon on the frame where the second starts.
    if (_muteIcon->currentFrame() == from)
        _muteIcon->gotoAndStop(to);
}

void SamplePlayer::muteHovered()
{
    turnMuteIcon(ON, ON_HOVERED);
    turnMuteIcon(OFF, OFF_HOVERED);
}

void SamplePlayer::muteLeft()
{
    turnMuteIcon(ON_HOVERED, ON);
    turnMuteIcon(OFF_HOVERED, OFF);
}

void SamplePlayer::mutePressed(Event& event)
{
    event.stopPropagation();
    const int frame = _muteIcon->currentFrame();
    if (frame != ON_HOVERED && frame != OFF_HOVERED)
        return;
    // The frame before the press decides: OFF_HOVERED switches the sound on, and the icon then
    // shows ON_HOVERED.
    setEnabled(frame == OFF_HOVERED);
    _muteIcon->gotoAndStop(_enabled ? ON_HOVERED : OFF_HOVERED);
}

void SamplePlayer::destroy()
{
    // Comes first because it still needs the icon, which is released at the end.
    activateListeners(false);
    EventLoop::cancelAll(this);
    _onUpdate = nullptr;
    for (const auto& [name, item] : std::exchange(_bank, {})) {
        // A sound that was handed in may be another player's too, so only its channels end.
        for (const auto& channel : SoundChannel::active()) {
            if (channel->sound() == item.wave)
                channel->stop();
        }
        // An address beside a sound means that its load has not ended, since loadEnded() clears
        // one of the two.
        if (!item.url.isEmpty() && item.wave)
            item.wave->destroy();
        if (item.wave)
            item.wave->removeEventListeners(this);
    }
    _muteIcon.reset();
}

} // namespace vistrel
