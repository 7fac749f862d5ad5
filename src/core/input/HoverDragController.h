#pragma once

#include "platform/a3d/View3D.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"

#include <array>

namespace vistrel {

class Event;
class MouseEvent;
class Tween;
class ZdPinch;

/// An orbit camera: the camera circles a target point at a distance and looks at it. A drag that starts on the
/// scene's picture turns it, the wheel over the picture and a pinch change the distance, and a two-finger move can
/// lift the target. Every change is eased a share of the way each frame, and the camera rests once it is there.
class HoverDragController final : public virtual Object {
public:
    struct Options {
        double scaleMultiplier = 400;
        double zoomMin = 10;
        double zoomMax = 100;
        bool multiTouchPanActive = true;
        double targetRadius = 1000;
    };

    /// `pressSource` is the scene's picture; releases are heard anywhere on the stage.
    HoverDragController(const Ref<View3D>& camera, const Ref<Stage>& stage, const Ref<InteractiveObject>& pressSource,
                        const Options& options);

    Ref<View3D> camera() const { return _camera; }
    void setCamOptions(double zoomMin, double zoomNormal, double zoomMax);
    double dragSmoothing() const { return _dragSmoothing; }
    void setDragSmoothing(double share) { _dragSmoothing = std::clamp(share, 0.0, 1.0); }
    double speed() const { return _speed; }
    void setSpeed(double radiansPerPixel) { _speed = radiansPerPixel; }
    /// The distance that the camera eases towards.
    double radius() const { return _targetRadius; }
    void setRadius(double radius) { _targetRadius = radius; }
    double currentRadius() const { return _radius; }
    QVector3D target() const { return _target; }
    void setTarget(QVector3D target);
    void setTargetX(double x) { setTarget({float(x), _target.y(), _target.z()}); }
    void setTargetY(double y) { setTarget({_target.x(), float(y), _target.z()}); }
    void setTargetZ(double z) { setTarget({_target.x(), _target.y(), float(z)}); }
    void setCamX(double x);
    void setCamY(double y);
    void setCamZ(double z);
    double xAngle() const { return _xAngle; }
    double yAngle() const { return _yAngle; }
    void radiusToCurrentCameraPositions();
    void radiansToCurrentCameraPositions();
    /// Min x, max x, min y, max y; taken only with at least four entries.
    void setRotationMax(const std::vector<double>& bounds);
    bool lockAreaActive() const { return _lockAreaActive; }
    void setLockAreaActive(bool active) { _lockAreaActive = active; }
    bool dragging() const { return _drag; }
    bool multiTouchActive() const { return _multiTouchActive; }

    /// Stops listening; the camera stays where it is. Switching on again resumes without a jump.
    void activateListeners(bool on);
    void destroy() override;

    /// When false, the controller only keeps the camera looking at the target.
    bool userControlsCamera = true;

private:
    void frame(Event& event);
    void dragStep();
    void pressed(MouseEvent& event);
    void released(MouseEvent& event);
    void wheel(MouseEvent& event);
    void pinched(double scale);
    void panned(QPointF movement);
    void duoStarted() { _multiTouchActive = true; }
    void duoEnded() { _multiTouchActive = false; }
    QPointF pointer() const;

    Weak<View3D> _camera;
    Weak<Stage> _stage;
    Weak<InteractiveObject> _pressSource;
    Ref<ZdPinch> _pinch;
    Ref<Object> _targetLift = make<Object>();
    Options _options;
    QVector3D _target;
    double _radius = 3000;
    double _targetRadius;
    double _speed = 0.005;
    double _dragSmoothing = 0.1;
    bool _drag = false;
    bool _multiTouchActive = false;
    QPointF _reference;
    double _xAngle = 0, _yAngle = 0, _targetXAngle = 0, _targetYAngle = 0;
    bool _lockAreaActive = false;
    std::array<double, 4> _lockBounds{-1.5, 1.5, -1.5, 1.5};
    bool _listening = false;
};

} // namespace vistrel
