#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// The settings page of a race, shown inside the play field before a race.
class IRaceSettingsView : public Sprite, public virtual IDestroyableComponent {
public:
    virtual void activateListeners(bool on) = 0;
};

/// The page of a race in progress.
class IRaceRaceView : public Sprite, public virtual IDestroyableComponent {
public:
    /// Draws every pupil's progress again from the engine's records.
    virtual void updateScore() = 0;
};

/// The podium page.
class IRaceFinishView : public Sprite, public virtual IDestroyableComponent {
public:
    /// The name field of place 1, 2 or 3; empty for any other place.
    virtual Ref<TextField> getWinnerTextField(int place) const = 0;
    virtual void activateListeners(bool on) = 0;
};

} // namespace vistrel
