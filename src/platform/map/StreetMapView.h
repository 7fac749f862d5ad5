#pragma once

#include "platform/display/Sprite.h"
#include "platform/net/HttpRequest.h"

#include <array>
#include <map>
#include <tuple>

namespace vistrel {

class BitmapData;
class HttpTransfer;
class MouseEvent;
class TextField;

/// A place on the Earth, in degrees.
struct LatLng {
    double lat = 0;
    double lng = 0;
    bool operator==(const LatLng&) const = default;
};

/// A street map of square tiles from the services, which the user drags and zooms, in three kinds: the plain map,
/// satellite pictures, and both together. Markers mark places on it.
class StreetMapView final : public Sprite {
public:
    enum class Kind { Map, Satellite, Hybrid };
    static constexpr int MIN_ZOOM = 1;
    static constexpr int MAX_ZOOM = 16;
    static constexpr int TILE = 256;

    struct Options {
        double width = 400;
        double height = 400;
        /// Where the services answer, ending in "/".
        QString servicesAddress;
        /// Sent with every request when the services want one; never shown, saved or written to a log.
        QString accessKey;
        /// The captions of the map-type control: plain map, satellite, hybrid.
        std::array<QString, 3> captions{"Map", "Satellite", "Hybrid"};
        /// Shown on the map while the services send no tiles and none is there to show.
        QString unavailableText;
    };

    explicit StreetMapView(const Options& options);

    /// False, and nothing moves, for a place with a coordinate that is no number.
    bool setCenter(LatLng center, int zoom);
    LatLng center() const { return _center; }
    /// "lat,lng", each in plain decimals.
    QString centerText() const;
    int zoom() const { return _zoom; }
    /// A level outside the range, or one asked for during a drag, changes nothing.
    void setZoom(int zoom);
    Kind kind() const { return _kind; }
    void setKind(Kind kind);
    bool dragging() const { return _dragging; }

    void addMarker(LatLng place, const QString& label);
    int markerCount() const { return int(_markers.size()); }
    void removeAllShapes();
    /// Centres the places and takes the closest level at which they all show.
    void fitTo(const std::vector<LatLng>& places);

    /// The surface of the map, which a double-click and a press reach.
    const Ref<Sprite>& surface() const { return _surface; }
    /// Zoom in, zoom out, then the three kinds.
    const std::vector<Ref<Sprite>>& controls() const { return _controls; }
    /// Tiles asked for and not yet in.
    int loading() const { return int(_loads.size()); }
    /// Whether the notice that the services send no tiles shows.
    bool unavailable() const;
    /// Tiles of the present view not yet in, whether asked for or waiting their turn.
    int missing() const { return int(_wanted.size()); }
    /// Picture position of a place at the present centre and level.
    QPointF pointOf(LatLng place) const;
    /// The request that a lookup of the services sends, with the access key.
    HttpRequest request(const QString& path) const;

    void destroy() override;

private:
    struct Marker {
        LatLng place;
        Ref<Sprite> pin;
    };

    Ref<Sprite> makeButton(const QString& caption, double width, const Callback<void()>& onClick);
    void paintButton(const Ref<Sprite>& button, bool chosen);
    void relayout();
    void placeLabels();
    void loadWanted();
    void tileFailed();
    void tileLoaded(const QString& key, const QByteArray& bytes);
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void wheeled(MouseEvent& event);
    void zoomAbout(int zoom, QPointF point);
    QString tileKey(int level, int x, int y) const;

    Options _options;
    LatLng _center{52.09, 5.12};
    int _zoom = 7;
    Kind _kind = Kind::Map;
    bool _pressed = false;
    bool _dragging = false;
    QPointF _dragStart;
    QPointF _dragCenter;
    Ref<Sprite> _surface = make<Sprite>();
    Ref<Sprite> _tiles = make<Sprite>();
    Ref<Sprite> _pins = make<Sprite>();
    std::vector<Ref<Sprite>> _controls;
    std::vector<Marker> _markers;
    std::map<QString, Ref<BitmapData>> _cache;
    std::map<QString, Ref<HttpTransfer>> _loads;
    std::vector<QString> _wanted;
    Ref<TextField> _unavailable;
    bool _showsTiles = false;
};

} // namespace vistrel
