#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/object/Callback.h"

namespace vistrel {

class DisplayObject;
class Event;
class MouseEvent;
class MovieClip;
class PianoSoundBank;
class SoundChannel;
class Stage;

/// Plays the key clips of the music paper: a key sounds while it is held down and shows itself pressed.
class PianoKeyboard final : public IDestroyableComponent {
public:
    /// The keys are the children of `keys`, each named by its note; `onKey` hears the name and the key of a press.
    PianoKeyboard(const Ref<PianoSoundBank>& soundBank, const Ref<MovieClip>& keys,
                  Callback<void(const QString& note, DisplayObject& key)> onKey);

    /// The key that is held down, if any.
    Ref<MovieClip> heldKey() const { return _held; }
    void destroy() override;

private:
    void press(MouseEvent& event);
    /// Wherever the pointer is let go, also outside the keys, the held note ends.
    void release();
    Ref<MovieClip> keyOf(const Ref<DisplayObject>& pressed) const;

    Ref<PianoSoundBank> _soundBank;
    Ref<MovieClip> _keys;
    Callback<void(const QString&, DisplayObject&)> _onKey;
    Ref<SoundChannel> _channel;
    Ref<MovieClip> _held;
    Weak<Stage> _stage;
};

} // namespace vistrel
