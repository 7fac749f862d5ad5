#pragma once

#include "platform/display/Stage.h"

namespace vistrel {

/// Hears each such event once, ahead of its target, wherever the pointer is. A capturing listener alone would miss
/// the bare stage and the outside of the window. `stage.removeEventListeners(owner)` ends it.
template <class E>
void listenAnywhere(Stage& stage, EventType<E> type, const Listener<E>& listener, int priority = 0)
{
    const auto atStage = [listener](E& event) {
        if (event.eventPhase == Event::Phase::AtTarget)
            listener(event);
    };
    stage.addEventListener(type, listener, {.capture = true, .priority = priority});
    stage.addEventListener(type, {listener.owner(), atStage}, {.priority = priority});
}

} // namespace vistrel
