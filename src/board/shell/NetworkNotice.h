#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class INotification;
class Vistrel;
class VistrelNetworkMonitorTablet;
struct NetworkChangedEvent;

/// Tells the user when the network is lost, and when it is back.
class NetworkNotice final : public virtual Object {
public:
    explicit NetworkNotice(Vistrel& mainApp);

private:
    void changed(NetworkChangedEvent& event);

    Vistrel& _mainApp;
    Ref<VistrelNetworkMonitorTablet> _monitor;
    Ref<INotification> _notification;
};

} // namespace vistrel
