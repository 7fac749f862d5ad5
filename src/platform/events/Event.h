#pragma once

#include "platform/object/Object.h"

#include <QString>

#include <string_view>

namespace vistrel {

class EventDispatcher;

/// The name of a kind of event. The text must be a literal.
struct EventName {
    constexpr EventName(const char* text) : text(text) {}
    bool operator==(const EventName&) const = default;
    QString toString() const { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

    std::string_view text;
};

/// A name together with the class that its listeners receive:
/// `static constexpr EventType<PageEvent> CHANGED{"pageChanged"};`
template <class E>
struct EventType : EventName {
    using EventName::EventName;
};

/// Something that happened. Events are values, dispatched from the stack; subclasses add plain members.
class Event {
public:
    enum class Phase { Capturing, AtTarget, Bubbling };

    static constexpr EventType<Event> ACTIVATE{"activate"};
    static constexpr EventType<Event> DEACTIVATE{"deactivate"};
    static constexpr EventType<Event> ADDED{"added"};
    static constexpr EventType<Event> REMOVED{"removed"};
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    /// Reaches every dispatcher that listens for it, on the stage or off it.
    static constexpr EventType<Event> ENTER_FRAME{"enterFrame"};
    static constexpr EventType<Event> CANCEL{"cancel"};
    static constexpr EventType<Event> CHANGE{"change"};
    static constexpr EventType<Event> CLOSE{"close"};
    /// The user wants to close the stage's window; preventDefault() keeps it open.
    static constexpr EventType<Event> CLOSING{"closing"};
    static constexpr EventType<Event> COMPLETE{"complete"};
    static constexpr EventType<Event> FULL_SCREEN{"fullScreen"};
    static constexpr EventType<Event> INIT{"init"};
    static constexpr EventType<Event> MOUSE_LEAVE{"mouseLeave"};
    static constexpr EventType<Event> OPEN{"open"};
    static constexpr EventType<Event> RESIZE{"resize"};
    static constexpr EventType<Event> SCROLL{"scroll"};
    static constexpr EventType<Event> SELECT{"select"};

    explicit Event(EventName type, bool bubbles = false);
    Event(const Event&);
    Event& operator=(const Event&);
    virtual ~Event();

    /// No further object hears the event; the other listeners of the current one still do.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }
    void preventDefault() { _defaultPrevented = true; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

    template <class T>
    Ref<T> targetAs() const
    {
        return target.template as<T>();
    }
    template <class T>
    Ref<T> currentTargetAs() const
    {
        return currentTarget.template as<T>();
    }

    EventName type;
    bool bubbles;
    Phase eventPhase = Phase::AtTarget;
    Ref<EventDispatcher> target;
    Ref<EventDispatcher> currentTarget;

private:
    friend class EventDispatcher;

    bool _stopped = false;
    bool _stoppedImmediately = false;
    bool _defaultPrevented = false;
};

} // namespace vistrel
