#include "core/input/HoverDragController.h"

#include "core/input/ZdPinch.h"
#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace vistrel {

namespace {

/// Below this the eased values are there, so that a camera at rest asks for no more renders.
constexpr double SETTLED = 1e-4;

void ease(double& value, double target, double share)
{
    value += (target - value) * share;
    if (std::abs(target - value) < SETTLED)
        value = target;
}

} // namespace

HoverDragController::HoverDragController(const Ref<View3D>& camera, const Ref<Stage>& stage,
                                         const Ref<InteractiveObject>& pressSource, const Options& options)
    : _camera(camera), _stage(stage), _pressSource(pressSource), _options(options), _targetRadius(options.targetRadius)
{
    _pinch = make<ZdPinch>(ZdPinch::Options{
        .source = pressSource,
        .onPinch = {this, &HoverDragController::pinched},
        .onTransform = options.multiTouchPanActive ? Callback<void(QPointF)>{this, &HoverDragController::panned}
                                                   : Callback<void(QPointF)>{},
        .onDuoStart = {this, &HoverDragController::duoStarted},
        .onDuoEnd = {this, &HoverDragController::duoEnded},
    });
    activateListeners(true);
}

void HoverDragController::activateListeners(bool on)
{
    if (on == _listening)
        return;
    _listening = on;
    if (const Ref<InteractiveObject> source = _pressSource) {
        source->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &HoverDragController::pressed});
        source->setEventListener(on, MouseEvent::MOUSE_WHEEL, {this, &HoverDragController::wheel});
    }
    if (const Ref<Stage> stage = _stage) {
        stage->setEventListener(on, MouseEvent::MOUSE_UP, {this, &HoverDragController::released});
        stage->setEventListener(on, Event::ENTER_FRAME, {this, &HoverDragController::frame});
    }
    if (_pinch)
        _pinch->activateListeners(on);
    if (!on)
        _drag = _multiTouchActive = false;
}

void HoverDragController::setCamOptions(double zoomMin, double, double zoomMax)
{
    _options.zoomMin = zoomMin;
    _options.zoomMax = zoomMax;
}

void HoverDragController::setTarget(QVector3D target)
{
    _target = target;
    if (const Ref<View3D> camera = _camera; camera && userControlsCamera)
        camera->lookAt(_target);
}

void HoverDragController::setCamX(double x)
{
    if (const Ref<View3D> camera = _camera) {
        const auto at = camera->cameraPosition();
        camera->setCameraPosition({float(x), at.y(), at.z()});
    }
}

void HoverDragController::setCamY(double y)
{
    if (const Ref<View3D> camera = _camera) {
        const auto at = camera->cameraPosition();
        camera->setCameraPosition({at.x(), float(y), at.z()});
    }
}

void HoverDragController::setCamZ(double z)
{
    if (const Ref<View3D> camera = _camera) {
        const auto at = camera->cameraPosition();
        camera->setCameraPosition({at.x(), at.y(), float(z)});
    }
}

void HoverDragController::radiusToCurrentCameraPositions()
{
    if (const Ref<View3D> camera = _camera)
        _radius = _targetRadius = double(camera->cameraPosition().distanceToPoint(_target));
}

void HoverDragController::radiansToCurrentCameraPositions()
{
    const Ref<View3D> camera = _camera;
    if (!camera)
        return;
    const QVector3D from = _target - camera->cameraPosition();
    _xAngle = _targetXAngle = std::atan2(from.x(), from.z());
    _yAngle = _targetYAngle = std::atan2(from.y(), from.z());
}

void HoverDragController::setRotationMax(const std::vector<double>& bounds)
{
    if (bounds.size() > 3)
        std::copy_n(bounds.begin(), 4, _lockBounds.begin());
}

QPointF HoverDragController::pointer() const
{
    const Ref<Stage> stage = _stage;
    return stage ? stage->mousePosition() : QPointF();
}

void HoverDragController::frame(Event&)
{
    const Ref<View3D> camera = _camera;
    if (!camera)
        return;
    if (userControlsCamera) {
        if (_drag)
            dragStep();
        ease(_radius, _targetRadius, _dragSmoothing);
        ease(_xAngle, _targetXAngle, _dragSmoothing);
        ease(_yAngle, _targetYAngle, _dragSmoothing);
        if (_lockAreaActive) {
            const auto clampAngle = [](double& angle, double& target, double low, double high) {
                if (angle < low || angle > high)
                    angle = target = std::clamp(angle, low, high);
            };
            clampAngle(_xAngle, _targetXAngle, _lockBounds[0], _lockBounds[1]);
            clampAngle(_yAngle, _targetYAngle, _lockBounds[2], _lockBounds[3]);
        }
        const double across = std::cos(_yAngle) * _radius;
        camera->setCameraPosition({float(_target.x() - std::sin(_xAngle) * across),
                                   float(_target.y() - std::sin(_yAngle) * _radius),
                                   float(_target.z() - std::cos(_xAngle) * across)});
    }
    camera->lookAt(_target);
}

void HoverDragController::dragStep()
{
    const QPointF at = pointer();
    const QPointF step = _multiTouchActive ? QPointF() : at - _reference;
    // Taken in both cases, so that turning goes on without a jump when a two-finger gesture ends.
    _reference = at;
    _targetXAngle += step.x() * _speed;
    _targetYAngle -= step.y() * _speed;
}

void HoverDragController::pressed(MouseEvent&)
{
    if (!userControlsCamera)
        return;
    _drag = true;
    _reference = pointer();
}

void HoverDragController::released(MouseEvent&)
{
    _drag = false;
}

void HoverDragController::wheel(MouseEvent& event)
{
    if (!userControlsCamera)
        return;
    _targetRadius = std::clamp(_targetRadius - event.delta * 5.0, _options.zoomMin, _options.zoomMax);
}

void HoverDragController::pinched(double scale)
{
    if (!userControlsCamera)
        return;
    _multiTouchActive = true;
    _targetRadius = std::max(_targetRadius - (scale - 1) * _options.scaleMultiplier, _options.zoomMin);
}

void HoverDragController::panned(QPointF movement)
{
    if (!userControlsCamera)
        return;
    _multiTouchActive = true;
    Tween::to(_targetLift, std::chrono::milliseconds(300),
              {.properties = {{"targetY",
                               {this, [this] { return double(_target.y()); }},
                               {this, [this](double y) { setTargetY(y); }},
                               _target.y() + movement.y() * 70}}});
}

void HoverDragController::destroy()
{
    activateListeners(false);
    Tween::killTweensOf(_targetLift);
    if (_pinch)
        _pinch->destroy();
    _pinch.reset();
    Object::destroy();
}

} // namespace vistrel
