/*
 * Keeps at most one HEAD request running and turns its reply into a connected state. That state
 * starts as true, so a first probe that succeeds announces nothing.
 */
#include "board/shell/VistrelNetworkMonitorTablet.h"

#include "core/events/EventTypes.h"
#include "platform/system/Application.h"

namespace vistrel {

VistrelNetworkMonitorTablet::VistrelNetworkMonitorTablet(QString urlToMonitor) : _url(std::move(urlToMonitor))
{
    Application::getInstance()->addEventListener(Application::NETWORK_CHANGE,
                                                 {this, &VistrelNetworkMonitorTablet::probe});
    probe();
}

void VistrelNetworkMonitorTablet::probe()
{
    // Drops the earlier probe, so that its late answer cannot overwrite the newer one.
    destroyAndReset(_probe);
    _probe = HttpTransfer::start({.url = _url, .method = "HEAD", .timeout = 15s},
                                 {{this, &VistrelNetworkMonitorTablet::answered}});
}

void VistrelNetworkMonitorTablet::answered(const HttpReply& reply)
{
    // An error status such as 404 or 500 still counts as reachable; only 0 does not.
    const bool reachable = reply.status != 0;
    if (std::exchange(_connected, reachable) != reachable)
        EventCentral::dispatchEvent(NetworkChangedEvent(reachable));
}

} // namespace vistrel
