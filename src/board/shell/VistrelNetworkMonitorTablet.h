#pragma once

#include "platform/net/HttpTransfer.h"

namespace vistrel {

/// Probes an address at the start and after every change of the device's network, and announces a changed answer on
/// the event hub.
class VistrelNetworkMonitorTablet final : public virtual Object {
public:
    explicit VistrelNetworkMonitorTablet(QString urlToMonitor);
    bool connected() const { return _connected; }

private:
    void probe();
    void answered(const HttpReply& reply);

    QString _url;
    Ref<HttpTransfer> _probe;
    bool _connected = true;
};

} // namespace vistrel
