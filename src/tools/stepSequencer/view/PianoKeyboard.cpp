/*
 * Turns presses on the note-named children of one clip into held notes. A press is traced to its
 * key, which is shown down, sounded and reported to the callback; the next mouse-up or mouse-leave
 * on the stage lifts it again. One key at most is held, because a press releases the former key
 * first. The held clip, its sound channel and the stage listened to are set by a press and given
 * up together by `release`.
 */
#include "tools/stepSequencer/view/PianoKeyboard.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "tools/stepSequencer/rules/MusicScore.h"
#include "tools/stepSequencer/sound/PianoSoundBank.h"

#include <algorithm>

namespace vistrel {

namespace {

/// A key clip shows itself pressed on its second frame.
constexpr int UP_FRAME = 1;
constexpr int DOWN_FRAME = 2;

} // namespace

PianoKeyboard::PianoKeyboard(const Ref<PianoSoundBank>& soundBank, const Ref<MovieClip>& keys,
                             Callback<void(const QString&, DisplayObject&)> onKey)
    : _soundBank(soundBank), _keys(keys), _onKey(std::move(onKey))
{
    _keys->setMouseChildren(true);
    _keys->addEventListener(MouseEvent::MOUSE_DOWN, {this, &PianoKeyboard::press});
}

Ref<MovieClip> PianoKeyboard::keyOf(const Ref<DisplayObject>& pressed) const
{
    // Climbs from the object that was hit, perhaps a part inside a key, to the direct child of
    // `_keys`. A press on `_keys` itself, or on a child not named by a note, gives no key.
    for (Ref<DisplayObject> object = pressed; object && object != _keys; object = object->parent()) {
        if (object->parent() != _keys)
            continue;
        const QString name = object->name();
        const bool isKey = std::ranges::any_of(MusicScore::NOTE_NAMES, [&](const char* note) { return name == note; });
        return isKey ? object.as<MovieClip>() : Ref<MovieClip>();
    }
    return {};
}

void PianoKeyboard::press(MouseEvent& event)
{
    event.stopPropagation();
    const Ref<MovieClip> key = keyOf(event.targetAs<DisplayObject>());
    if (!key)
        return;
    release();
    _held = key;
    _held->gotoAndStop(DOWN_FRAME);
    _channel = _soundBank ? _soundBank->playDown(key->name()) : Ref<SoundChannel>();
    _stage = _keys->stage();
    if (_stage) {
        // Listening in both phases lets a mouse-up end the note even if something below the stage
        // stops it from bubbling. A second call finds the fields empty and does nothing.
        for (const bool capture : {true, false})
            _stage->addEventListener(MouseEvent::MOUSE_UP, {this, &PianoKeyboard::release}, {capture});
        _stage->addEventListener(Event::MOUSE_LEAVE, {this, &PianoKeyboard::release});
    }
    _onKey(key->name(), *key);
}

void PianoKeyboard::release()
{
    if (const auto stage = std::exchange(_stage, {}))
        stage->removeEventListeners(this);
    if (const auto held = std::exchange(_held, {}))
        held->gotoAndStop(UP_FRAME);
    if (const auto channel = std::exchange(_channel, {}); channel && _soundBank)
        _soundBank->playUp(channel);
}

void PianoKeyboard::destroy()
{
    // Must come before the sound bank is given up, since `release` needs the bank to end a note
    // that still sounds.
    release();
    if (_keys)
        _keys->removeEventListeners(this);
    if (const auto soundBank = std::exchange(_soundBank, {}))
        soundBank->destroy();
    _onKey = nullptr;
}

} // namespace vistrel
