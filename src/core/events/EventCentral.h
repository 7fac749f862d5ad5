#pragma once

#include "platform/events/EventDispatcher.h"

namespace vistrel {

/// The program-wide hub, for parts that hold no reference to each other. Its event types are in EventTypes.h.
class EventCentral final {
public:
    EventCentral() = delete;

    template <class E>
    static void addEventListener(EventType<E> type, const Listener<E>& listener, ListenOptions options = {})
    {
        getInstance().addEventListener(type, listener, options);
    }
    template <class E>
    static void removeEventListener(EventType<E> type, const Listener<E>& listener)
    {
        getInstance().removeEventListener(type, listener);
    }
    template <class E>
    static void setEventListener(bool state, EventType<E> type, const Listener<E>& listener)
    {
        getInstance().setEventListener(state, type, listener);
    }
    static void removeEventListeners(const Object* owner) { getInstance().removeEventListeners(owner); }
    static bool hasEventListener(EventName type) { return getInstance().hasEventListener(type); }
    static bool dispatchEvent(Event&& event) { return getInstance().dispatchEvent(event); }

    static EventDispatcher& getInstance();
};

} // namespace vistrel
