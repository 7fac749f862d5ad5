#pragma once

#include "platform/events/Event.h"

namespace vistrel {

/// Dispatched by the main object, for the start screen.
struct VistrelAccountEvent final : Event {
    static constexpr EventType<VistrelAccountEvent> LOGOUT{"VistrelLogout"};
    /// A link names a user and their key: the start screen asks first whether to sign in as them.
    static constexpr EventType<VistrelAccountEvent> LINKLOGIN{"VistrelLinkLogin"};

    explicit VistrelAccountEvent(EventName type, int userID = 0, QString userKey = {})
        : Event(type), userID(userID), userKey(std::move(userKey))
    {}

    int userID;
    QString userKey;
};

/// Dispatched by the main object when its loading has ended.
struct VistrelLoadEvent final : Event {
    static constexpr EventType<VistrelLoadEvent> COMPLETE{"VistrelLoadComplete"};
    static constexpr EventType<VistrelLoadEvent> RELOADED{"VistrelReloaded"};
    static constexpr EventType<VistrelLoadEvent> LOADERROR{"VistrelLoadError"};
    using Event::Event;

    /// Of a load error: the host that the configuration names for the calls, when that is not the services' own.
    QString otherServer;
    /// Of a load error: the address, without its query, or the program's own file, that could not be loaded.
    QString failedAt;
};

} // namespace vistrel
