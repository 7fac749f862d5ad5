/*
 * Keeps an object's listeners in one list sorted by priority and carries events through a chain of
 * dispatchers. A dispatch first fixes the path of ancestors, then has deliver() run the listeners
 * from the root down, at the target, and back up if the event bubbles. The stop flags live in the
 * event itself, so a listener steers the rest of the walk by writing to it.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/object/UncaughtErrors.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

Event::Event(EventName type, bool bubbles) : type(type), bubbles(bubbles) {}
Event::Event(const Event&) = default;
Event& Event::operator=(const Event&) = default;
Event::~Event() = default;

// The listener is stored without its event class; delivery is the deliverAs<E> that casts the
// event back to that class.
struct EventDispatcher::Entry {
    EventName type;
    CallbackBase listener;
    ListenOptions options;
    Delivery delivery;

    bool matches(EventName otherType, const CallbackBase& other, bool capture) const
    {
        // Priority is no part of the identity, so adding a listener again with another priority
        // changes nothing.
        return options.capture == capture && type == otherType && listener == other;
    }
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(EventName type, const CallbackBase& listener, ListenOptions options,
                                  Delivery delivery)
{
    std::erase_if(_listeners, [](const Entry& entry) { return !entry.listener; });
    const auto same = [&](const Entry& entry) { return entry.matches(type, listener, options.capture); };
    if (!listener || std::ranges::any_of(_listeners, same))
        return;
    // Going in before the first lower priority keeps equal ones in order: among 5, 0, 0 a new 3
    // becomes second and a new 0 last.
    const auto later = [&](const Entry& entry) { return entry.options.priority < options.priority; };
    _listeners.insert(std::ranges::find_if(_listeners, later), {type, listener, options, delivery});
    if (type == Event::ENTER_FRAME)
        Frames::subscribe(*this);
}

void EventDispatcher::removeListener(EventName type, const CallbackBase& listener, bool capture)
{
    std::erase_if(_listeners, [&](const Entry& entry) { return entry.matches(type, listener, capture); });
}

void EventDispatcher::removeEventListeners(const Object* owner)
{
    std::erase_if(_listeners, [&](const Entry& entry) { return entry.listener.owner() == owner; });
}

bool EventDispatcher::hasEventListener(EventName type) const
{
    // Entries whose callback has become empty may stay until the next addListener(), so they must
    // not count here.
    return std::ranges::any_of(_listeners, [&](const Entry& entry) { return entry.type == type && entry.listener; });
}

bool EventDispatcher::hasEventListenersOf(const Object* owner) const
{
    return std::ranges::any_of(_listeners, [&](const Entry& entry) { return entry.listener.owner() == owner; });
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    // A listener may pass the event that it is handling on to another dispatcher.
    std::optional<Event> outer;
    if (event.currentTarget)
        outer.emplace(event);

    event.target = this;
    event._stopped = event._stoppedImmediately = false;
    // Holding the path by Ref before any listener runs keeps it unchanged and alive, even if a
    // listener moves or releases objects. The nearest ancestor comes first, hence the reverse walk
    // for capturing.
    std::vector<Ref<EventDispatcher>> ancestors;
    for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent()) {
        ancestors.emplace_back(ancestor);
    }

    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        (*ancestor)->deliver(event, Event::Phase::Capturing);
    deliver(event, Event::Phase::AtTarget);
    if (event.bubbles) {
        for (const auto& ancestor : ancestors)
            ancestor->deliver(event, Event::Phase::Bubbling);
    }

    // Read before the outer state is put back, which overwrites the flag.
    const bool allowed = !event._defaultPrevented;
    event.currentTarget.reset();
    if (outer)
        event = *outer;
    return allowed;
}

void EventDispatcher::deliver(Event& event, Event::Phase phase)
{
    if (event._stopped)
        return;
    const bool capture = phase == Event::Phase::Capturing;
    // Listeners may change _listeners while they run, so a copy is walked; one added meanwhile
    // waits for a later delivery.
    std::vector<Entry> due;
    for (const Entry& entry : _listeners) {
        if (entry.options.capture == capture && entry.type == event.type)
            due.push_back(entry);
    }
    for (const Entry& entry : due) {
        // One that was removed meanwhile belongs to something that has just been switched off or destroyed.
        const auto same = [&](const Entry& kept) { return kept.matches(entry.type, entry.listener, capture); };
        if (&entry != &due.front() && std::ranges::none_of(_listeners, same))
            continue;
        event.currentTarget = this;
        event.eventPhase = phase;
        guarded([&] { entry.delivery(entry.listener, event); });
        if (event._stoppedImmediately)
            return;
    }
}

} // namespace vistrel
