#pragma once

#include "platform/events/Event.h"
#include "toolFramework/taviro/TaviroUserModel.h"

namespace vistrel {

/// On the program's hub: the pupil list changed.
class TaviroUserEvent final : public Event {
public:
    /// A pupil joined or joined again (`disconnect` clear), or dropped out or left (`disconnect` set; the pupil is
    /// empty when the broker named nobody who is listed).
    static constexpr EventType<TaviroUserEvent> USER{"taviroUser"};
    /// A pupil that counted as not connected sent a tool message and is connected again.
    static constexpr EventType<TaviroUserEvent> USER_STATUS{"taviroUserStatus"};

    TaviroUserEvent(Ref<TaviroUserModel> user, bool disconnect, EventName type, bool bubbles = false)
        : Event(type, bubbles), user(std::move(user)), disconnect(disconnect)
    {}

    Ref<TaviroUserModel> user;
    bool disconnect;
};

} // namespace vistrel
