#pragma once

#include "platform/events/Event.h"

namespace vistrel {

/// Dispatched by a sound object.
struct SoundEvent final : Event {
    /// In every frame while it plays, and when it stops.
    static constexpr EventType<SoundEvent> UPDATE{"soundUpdate"};
    /// It has started or stopped.
    static constexpr EventType<SoundEvent> CHANGED{"stateChanged"};
    static constexpr EventType<SoundEvent> DESTROYED{"soundDestroyed"};
    using Event::Event;
};

} // namespace vistrel
