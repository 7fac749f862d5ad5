#pragma once

#include "platform/time/Timer.h"

namespace vistrel {

class HttpTransfer;
struct HttpReply;

/// Finds out whether the server of an address can be reached: at start() and then at every interval, for as long as
/// something owns it. Any answer but a server error counts.
class UrlMonitor final : public EventDispatcher {
public:
    /// After the first try, and whenever available() has changed.
    static constexpr EventType<Event> STATUS{"status"};

    explicit UrlMonitor(const QString& url, Duration pollInterval = 5s);

    void start();
    /// Nothing is reported afterwards, not even of a try that is under way.
    void stop();
    void destroy() override { stop(); }
    bool available() const { return _available.value_or(false); }

private:
    void probe();
    void onReply(const HttpReply& reply);

    QString _url;
    Ref<Timer> _poll;
    Weak<HttpTransfer> _probe;
    std::optional<bool> _available;
};

} // namespace vistrel
