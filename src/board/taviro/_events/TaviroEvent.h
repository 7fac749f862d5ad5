#pragma once

#include "platform/events/Event.h"
#include "toolFramework/taviro/TaviroMessageModel.h"

namespace vistrel {

/// What the broker session reports.
class TaviroEvent final : public Event {
public:
    /// The broker welcomed the teacher; `sessionID` is the id it gave.
    static constexpr EventType<TaviroEvent> CONNECTED{"CONNECTED"};
    /// A socket opened while a reconnection was under way.
    static constexpr EventType<TaviroEvent> RECONNECTED{"RECONNECTED"};
    /// disconnect() closed a socket that was connected.
    static constexpr EventType<TaviroEvent> DISCONNECTED{"DISCONNECTED"};
    /// A socket closed while the session was not stopped, and again as each new attempt starts.
    static constexpr EventType<TaviroEvent> CONNECTION_LOST{"CONNECTION_LOST"};
    /// Every received message, after the interceptors.
    static constexpr EventType<TaviroEvent> MESSAGE{"MESSAGE"};

    explicit TaviroEvent(EventName type, QString sessionID = {}, std::optional<TaviroMessageModel> message = {})
        : Event(type), _sessionID(std::move(sessionID)), _message(std::move(message))
    {}

    const QString& sessionID() const { return _sessionID; }
    /// For MESSAGE.
    const std::optional<TaviroMessageModel>& message() const { return _message; }

private:
    QString _sessionID;
    std::optional<TaviroMessageModel> _message;
};

} // namespace vistrel
