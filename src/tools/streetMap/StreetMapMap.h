#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/map/StreetMapView.h"

namespace vistrel {

class Geocoder;
class LanguageObject;

/// The map of the street-map tools: the street map of the services, with its zoom and map-type controls, wheel
/// zooming and a double-click that zooms in, and a geocoder that puts the places that a search finds on it.
class StreetMapMap final : public Sprite, public virtual IDestroyableComponent {
public:
    /// Throws when the map cannot be made.
    StreetMapMap(double width, double height, const Ref<LanguageObject>& lang = {});

    const Ref<StreetMapView>& map() const { return _map; }
    /// Takes the markers of earlier searches away and looks the address up.
    void onAddress(const QString& address);
    void destroy() override;

private:
    void doubleClicked(MouseEvent& event);
    void pressed(MouseEvent& event);

    Ref<StreetMapView> _map;
    Ref<Geocoder> _geocoder;
};

} // namespace vistrel
