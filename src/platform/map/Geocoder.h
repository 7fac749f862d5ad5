#pragma once

#include "platform/map/StreetMapView.h"

namespace vistrel {

struct HttpReply;

/// Looks addresses up with the services, for a map: the places found become its markers, and the map shows them all.
class Geocoder final : public virtual Object {
public:
    explicit Geocoder(const Ref<StreetMapView>& map) : _map(map) {}

    /// A later lookup replaces one under way. One that fails or finds nothing leaves the map as it is.
    void lookUp(const QString& address);
    bool busy() const { return bool(_transfer); }
    void destroy();

private:
    void answered(const HttpReply& reply);

    Weak<StreetMapView> _map;
    Ref<HttpTransfer> _transfer;
};

} // namespace vistrel
