#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/events/InputEvents.h"

#include <tuple>

namespace vistrel {

class Tween;

/// A picture that the user pans by dragging and zooms with the wheel, seen through a window of a fixed size. The
/// scale stays within its limits and the picture covers the window wherever it can.
class ZdZoomMap final : public Sprite, public virtual IDestroyableComponent {
public:
    ZdZoomMap(double width, double height);

    Ref<DisplayObject> mapSprite() const { return _map; }
    /// Replaces the picture and keeps the scale and offsets.
    void setMapSprite(const Ref<DisplayObject>& picture);

    double scale() const { return _scale; }
    double offsetX() const { return _offsetX; }
    double offsetY() const { return _offsetY; }
    double viewWidth() const { return _width; }
    double viewHeight() const { return _height; }
    void setScaleLimits(double smallest, double largest);
    double smallestScale() const { return _smallest; }
    /// The part of the picture in the window, in the picture's coordinates.
    QRectF getBoundsOfMap() const;

    /// Moves over `seconds`; 0 or less moves at once. `overreach` lets this move leave as much of the window's top or
    /// bottom uncovered, for a place at the picture's edge that must come clear of what lies over the window there.
    void goTo(double offsetX, double offsetY, double scale, double seconds = 0, double overreach = 0);
    /// The offsets and scale that a move to these would end at, without overreach.
    std::tuple<double, double, double> within(double offsetX, double offsetY, double scale) const;
    /// About the middle of the window.
    void zoomBy(double factor, double seconds = 0);
    void zoomTo(double scale, double seconds = 0);
    void updateMap();
    bool moving() const;

    /// Called after every change of scale or offsets, the steps of a move included.
    void setOnMapUpdate(Callback<void()> onMapUpdate) { _onMapUpdate = std::move(onMapUpdate); }
    bool draggable() const { return _draggable; }
    void setDraggable(bool draggable) { _draggable = draggable; }
    /// The wheel's zoom and the drags, on the zoom map or on a container that holds it with what lies above it.
    void activateEventListeners(bool on);
    void setInputArea(const Ref<Sprite>& area) { _area = area; }

    void destroy() override;

private:
    struct Place {
        double x, y, scale;
    };
    Place bounded(Place place, double overreach = 0) const;
    void show(Place place);
    void press(MouseEvent& event);
    void drag(MouseEvent& event);
    void release(MouseEvent& event);
    void wheel(MouseEvent& event);

    double _width, _height;
    double _smallest = 0.1, _largest = 10;
    double _scale = 1, _offsetX = 0, _offsetY = 0;
    Ref<Sprite> _holder = addChild(make<Sprite>());
    Ref<DisplayObject> _map;
    Ref<Tween> _move;
    Weak<Sprite> _area;
    Callback<void()> _onMapUpdate;
    std::optional<QPointF> _grip;
    bool _draggable = false;
    bool _listening = false;
};

} // namespace vistrel
