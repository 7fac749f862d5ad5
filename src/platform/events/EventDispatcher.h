#pragma once

#include "platform/events/Event.h"
#include "platform/object/Callback.h"

#include <vector>

namespace vistrel {

struct ListenOptions {
    /// Hear the event on its way down to a descendant, in place of at the target and on the way up.
    bool capture = false;
    /// Higher priorities run first; equal ones in the order of adding.
    int priority = 0;
};

/// The callback of a listener for events of class E.
template <class E>
using Listener = std::type_identity_t<Callback<void(E&)>>;

/// Delivers events to listeners, synchronously. Listeners hold their owner weakly, count once however often they are
/// added, and may be added and removed during a dispatch. What a listener throws is reported and the others still run.
class EventDispatcher : public virtual Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class E>
    void addEventListener(EventType<E> type, const Listener<E>& listener, ListenOptions options = {})
    {
        addListener(type, listener, options, &deliverAs<E>);
    }
    template <class E>
    void removeEventListener(EventType<E> type, const Listener<E>& listener, ListenOptions options = {})
    {
        removeListener(type, listener, options.capture);
    }
    /// Adds or removes, for activateListeners(state).
    template <class E>
    void setEventListener(bool state, EventType<E> type, const Listener<E>& listener, ListenOptions options = {})
    {
        state ? addEventListener(type, listener, options) : removeEventListener(type, listener, options);
    }
    /// Removes every listener of that owner, lambdas too.
    void removeEventListeners(const Object* owner);
    bool hasEventListener(EventName type) const;
    /// Whether a listener of that owner is here.
    bool hasEventListenersOf(const Object* owner) const;

    /// Gives false if a listener prevented the default.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// The next dispatcher up the path along which events are captured and bubble.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class Frames;
    using Delivery = void (*)(const CallbackBase&, Event&);
    struct Entry;

    template <class E>
    static void deliverAs(const CallbackBase& listener, Event& event)
    {
        Callback<void(E&)>::restore(listener)(dynamic_cast<E&>(event));
    }
    void addListener(EventName type, const CallbackBase& listener, ListenOptions options, Delivery delivery);
    void removeListener(EventName type, const CallbackBase& listener, bool capture);
    void deliver(Event& event, Event::Phase phase);

    std::vector<Entry> _listeners;
};

} // namespace vistrel
