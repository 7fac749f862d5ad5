/*
 * Asks for an address with HEAD requests, one at a time: a timer calls probe(), and onReply()
 * turns the status into a yes or no and dispatches STATUS.
 */
#include "platform/net/UrlMonitor.h"

#include "platform/net/HttpTransfer.h"

namespace vistrel {

namespace {

constexpr Duration PROBE_TIMEOUT = 15s;
constexpr int FIRST_SERVER_ERROR = 500;

} // namespace

UrlMonitor::UrlMonitor(const QString& url, Duration pollInterval) : _url(url), _poll(make<Timer>(pollInterval))
{
    _poll->addEventListener(TimerEvent::TIMER, {this, &UrlMonitor::probe});
}

void UrlMonitor::start()
{
    if (_poll->running())
        return;
    // Unset differs from both answers, so the first reply is reported even when it is false.
    _available.reset();
    _poll->start();
    probe();
}

void UrlMonitor::stop()
{
    _poll->stop();
    destroyAndReset(_probe);
}

void UrlMonitor::probe()
{
    if (!_probe) {
        _probe = HttpTransfer::start({.url = _url, .method = "HEAD", .timeout = PROBE_TIMEOUT},
                                     {.onDone = {this, &UrlMonitor::onReply}});
    }
}

void UrlMonitor::onReply(const HttpReply& reply)
{
    _probe.reset();
    // 404 counts as reached; 503 and 0 do not.
    const bool reached = reply.status > 0 && reply.status < FIRST_SERVER_ERROR;
    if (std::exchange(_available, reached) != reached)
        dispatchEvent(Event(STATUS));
}

} // namespace vistrel
