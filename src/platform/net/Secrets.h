#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/object/Callback.h"

#include <QUrl>

namespace vistrel {

/// The user's key and the one origin that may be sent it: the services'. A request that carries the key to any other
/// origin, or from https down to http, is refused before anything leaves, whatever address a configuration names.
class Secrets final {
public:
    /// The services' address; until it is given every origin is trusted.
    static void trustOnly(const QUrl& services);
    /// Same scheme, host and port as the services.
    static bool trusts(const QUrl& address);
    static void keep(const QString& secret);
    static void forgetAll();
    /// Whether the request goes to the services or carries no secret, in its address or body.
    static bool allows(const HttpRequest& request);
    /// Told of each request that was refused, with the origin that it was meant for: its path and query may hold the
    /// very key that was kept back, and the message is read out in front of a class.
    static void setOnRefused(Callback<void(const QString& address)> onRefused);
    static void refused(const QString& address);
};

} // namespace vistrel
