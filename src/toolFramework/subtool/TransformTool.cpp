/*
 * Holds a matrix from the target's coordinates to the tool's, lets controls change it and writes
 * the result into the target with apply(). A press on a control starts a drag in beginDrag(),
 * which measures the target and notes the pointer and matrix. Each move restores that matrix,
 * sends CONTROL_MOVE for the current control to run one of the interaction methods, then
 * CONTROL_TRANSFORM_TOOL for the controls to follow. Those methods share _startPointer, _pointer
 * and the inverse taken at the press, so they only make sense during a drag. setToolMatrix() and
 * setRegistration() instead send TRANSFORM_TOOL and leave the target alone.
 */
#include "toolFramework/subtool/TransformTool.h"

#include "core/input/ListenAnywhere.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/input/StageInput.h"
#include "toolFramework/subtool/InternalControls.h"

namespace vistrel::subtool {

using enum TransformCursor;

namespace {

constexpr QPointF TOP_LEFT(0, 0), TOP_RIGHT(1, 0), BOTTOM_RIGHT(1, 1), BOTTOM_LEFT(0, 1);
/// Ahead of the pointer router, which keeps a release on a button from the stage.
constexpr int RELEASE_PRIORITY = 2;

// Skew bars run clockwise round the frame, each from its last value to the one before it.
constexpr TransformToolInternalControl::Options CONTROLS[] = {
    {"move", Move, &TransformTool::moveInteraction},
    {"registration", Registration, &TransformTool::registrationInteraction},
    {"rotationTopLeft", Rotate, &TransformTool::rotationInteraction, TOP_LEFT},
    {"rotationTopRight", Rotate, &TransformTool::rotationInteraction, TOP_RIGHT},
    {"rotationBottomRight", Rotate, &TransformTool::rotationInteraction, BOTTOM_RIGHT},
    {"rotationBottomLeft", Rotate, &TransformTool::rotationInteraction, BOTTOM_LEFT},
    {"scaleTop", Scale, &TransformTool::scaleYInteraction, {0.5, 0}},
    {"scaleRight", Scale, &TransformTool::scaleXInteraction, {1, 0.5}},
    {"scaleBottom", Scale, &TransformTool::scaleYInteraction, {0.5, 1}},
    {"scaleLeft", Scale, &TransformTool::scaleXInteraction, {0, 0.5}},
    {"scaleTopLeft", Scale, &TransformTool::scaleBothInteraction, TOP_LEFT},
    {"scaleTopRight", Scale, &TransformTool::scaleBothInteraction, TOP_RIGHT},
    {"scaleBottomRight", Scale, &TransformTool::scaleBothInteraction, BOTTOM_RIGHT},
    {"scaleBottomLeft", Scale, &TransformTool::scaleBothInteraction, BOTTOM_LEFT},
    {"skewTop", Skew, &TransformTool::skewXInteraction, TOP_RIGHT, TOP_LEFT},
    {"skewRight", Skew, &TransformTool::skewYInteraction, BOTTOM_RIGHT, TOP_RIGHT},
    {"skewBottom", Skew, &TransformTool::skewXInteraction, BOTTOM_LEFT, BOTTOM_RIGHT},
    {"skewLeft", Skew, &TransformTool::skewYInteraction, TOP_LEFT, BOTTOM_LEFT},
};

} // namespace

TransformTool::TransformTool() : TransformTool(Options()) {}

TransformTool::TransformTool(const Options& settings) : _settings(settings)
{
    // Cursors come first, because the loop below looks them up with at(), which throws for a
    // missing kind.
    for (const TransformCursor kind : {Move, Registration, Rotate, Scale, Skew}) {
        _layers[kind] = make<Sprite>();
        const auto cursor = _cursors[kind] = _cursorLayer->addChild(make<TransformToolInternalCursor>(kind));
        cursor->transformTool = this;
        cursor->controlInit();
    }
    for (const auto& options : CONTROLS) {
        const auto control = _controls[options.name] = make<TransformToolInternalControl>(options);
        cursor(options.kind)->addReference(control);
        adopt(control, *_layers[options.kind]);
    }
    showLayers();
}

void TransformTool::adopt(const Ref<TransformToolControl>& control, Sprite& layer)
{
    control->transformTool = this;
    control->addEventListener(MouseEvent::MOUSE_DOWN, {this, &TransformTool::beginDrag});
    layer.addChild(control);
    control->controlInit();
}

void TransformTool::showLayers()
{
    // Back to front. At a corner the scale handle lies over the wider rotation zone, which is left
    // to the pointer around it.
    const std::pair<Ref<Sprite>, bool> layers[] = {
        {_layers[Rotate], _settings.rotationEnabled},
        {_layers[Move], _settings.moveEnabled},
        {_layers[Skew], _settings.skewEnabled},
        {_layers[Scale], _settings.scaleEnabled},
        {_layers[Registration], _settings.registrationEnabled},
        {_customControls, _settings.customControlsEnabled},
        {_cursorLayer, _settings.cursorsEnabled},
        {_customCursors, _settings.customCursorsEnabled},
    };
    for (const auto& [layer, enabled] : layers)
        _frame->addChild(layer)->setVisible(enabled);
}

void TransformTool::setSettings(const Options& settings)
{
    if (std::exchange(_settings, settings) == settings)
        return;
    if (!settings.rememberRegistration)
        _registrationLog.clear();
    showLayers();
    dispatchEvent(Event(CONTROL_PREFERENCE));
}

Ref<TransformToolControl> TransformTool::control(const QString& name) const
{
    return _controls.contains(name) ? _controls.at(name) : nullptr;
}

void TransformTool::setSkin(const QString& controlName, const Ref<DisplayObject>& skin)
{
    if (_controls.contains(controlName) && controlName != "move")
        _controls.at(controlName)->setSkin(skin);
}

Ref<DisplayObject> TransformTool::getSkin(const QString& controlName) const
{
    return _controls.contains(controlName) ? _controls.at(controlName)->skin() : nullptr;
}

void TransformTool::setTarget(const Ref<DisplayObject>& target)
{
    const auto container = target.as<DisplayObjectContainer>();
    if (target == _target || contains(target) || (container && container->contains(this)))
        return;
    _target = target;
    if (!target) {
        removeChild(_frame);
        dispatchEvent(Event(NEW_TARGET));
        return;
    }
    // The registration point is mapped through the matrix, so measuring comes first. A target
    // without a logged point gets its own origin.
    measure();
    _innerRegistration = _registrationLog.contains(target) ? _registrationLog.at(target) : QPointF();
    _registration = _toolMatrix.map(_innerRegistration);
    addChild(_frame);
    if (_settings.raiseNewTargets) {
        target->raise();
        if (target->parent() == parent())
            raise();
    }
    // Only a press that is still held carries the new target along; one chosen from code waits for its own press.
    const auto held = stage();
    const bool carry =
        _settings.moveNewTargets && _settings.moveEnabled && control("move") && held && held->input().buttonDown();
    if (!carry)
        apply();
    // Sent before the press below, so that the move area and the cursors have already turned to
    // the new target.
    dispatchEvent(Event(NEW_TARGET));
    if (carry)
        control("move")->dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN));
}

void TransformTool::logRegistration(QPointF point)
{
    _registration = point;
    _innerRegistration = _invertedMatrix.map(point);
    if (_target && _settings.rememberRegistration)
        _registrationLog[_target] = _innerRegistration;
}

void TransformTool::setRegistration(QPointF point)
{
    // A drag step leaves the inverse as it was at the press, so it is taken anew before use.
    _invertedMatrix = _toolMatrix.inverted();
    logRegistration(point);
    dispatchEvent(Event(TRANSFORM_TOOL));
}

void TransformTool::setToolMatrix(const QTransform& matrix)
{
    if (_target) {
        _toolMatrix = matrix;
        clampScale();
        _invertedMatrix = _toolMatrix.inverted();
    }
    _registration = _toolMatrix.map(_innerRegistration);
    dispatchEvent(Event(TRANSFORM_TOOL));
}

// With bounds of 200 by 100 from (10, 20), the share (0.5, 1) is (110, 120) before the matrix is
// applied.
QPointF TransformTool::boundsPoint(QPointF share) const
{
    return _toolMatrix.map(_targetBounds.topLeft() +
                           QPointF(share.x() * _targetBounds.width(), share.y() * _targetBounds.height()));
}

void TransformTool::measure()
{
    if (!_target)
        return;
    _toolMatrix = _target->concatenatedMatrix() * concatenatedMatrix().inverted();
    clampScale();
    _invertedMatrix = _toolMatrix.inverted();
    _targetBounds = _target->getBounds();
}

void TransformTool::clampScale()
{
    // The limits hold on the stage, so the axis lengths come from the global matrix. With a limit
    // of 2 and a length of 4 the factor is 0.5. Scaling acts along the target's own axes about its
    // origin, which can move the registration point.
    const QTransform global = globalMatrix();
    const auto cut = [](double length, double limit) { return length > limit ? limit / length : 1; };
    _toolMatrix.scale(cut(std::hypot(global.m11(), global.m12()), _settings.maxScaleX),
                      cut(std::hypot(global.m21(), global.m22()), _settings.maxScaleY));
}

void TransformTool::apply()
{
    if (!_target)
        return;
    const auto holder = _target->parent();
    // An object's matrix is relative to its parent, so the parent's share is divided out.
    _target->setMatrix(holder ? globalMatrix() * holder->concatenatedMatrix().inverted() : globalMatrix());
    dispatchEvent(Event(TRANSFORM_TARGET));
}

void TransformTool::draw()
{
    measure();
    dispatchEvent(Event(TRANSFORM_TOOL));
}

void TransformTool::beginDrag(MouseEvent& event)
{
    event.stopPropagation();
    const auto control = _currentControl = event.currentTargetAs<TransformToolControl>();
    measure();
    apply();
    dispatchEvent(Event(CONTROL_DOWN));
    _startPointer = _pointer = control->referencePoint().value_or(mousePosition());
    // Keeps the drag from starting with a jump: a handle at (100, 50) pressed at (103, 52) gives
    // (-3, -2), so a pointer at (113, 52) counts as (110, 50).
    _grabOffset = _pointer - mousePosition();
    _startMatrix = _toolMatrix;
    if (const auto stage = this->stage()) {
        // Drops the listeners of a drag whose release was never heard.
        stage->removeEventListeners(this);
        listenAnywhere(*stage, MouseEvent::MOUSE_MOVE, {this, &TransformTool::dragged});
        listenAnywhere(*stage, MouseEvent::MOUSE_UP, {this, &TransformTool::endDrag}, RELEASE_PRIORITY);
    }
}

void TransformTool::dragged(MouseEvent& event)
{
    _pointer = mousePosition() + _grabOffset;
    // Each step works from the press, so rounding does not pile up and going back to the start
    // restores the first matrix.
    _toolMatrix = _startMatrix;
    dispatchEvent(Event(CONTROL_MOVE));
    dispatchEvent(Event(CONTROL_TRANSFORM_TOOL));
    if (_settings.livePreview)
        apply();
    event.updateAfterEvent();
}

void TransformTool::endDrag()
{
    if (!_settings.livePreview)
        apply();
    Stage::main()->removeEventListeners(this);
    // Sent while the control is still current, so that listeners can ask for it.
    dispatchEvent(Event(CONTROL_UP));
    _currentControl.reset();
}

void TransformTool::moveInteraction()
{
    const QPointF travel = _pointer - _startPointer;
    _toolMatrix *= QTransform::fromTranslate(travel.x(), travel.y());
    _registration = _toolMatrix.map(_innerRegistration);
}

void TransformTool::registrationInteraction()
{
    logRegistration(_pointer);
}

void TransformTool::rotationInteraction()
{
    // Angles are taken on the stage, where an uneven scale of the tool cannot distort them.
    const QTransform toStage = concatenatedMatrix();
    const auto angleOf = [&](QPointF point) { return -toStage.map(QLineF(_registration, point)).angle(); };
    // From -10 to -350 is -340, which becomes a turn of 20, the short way round.
    double degrees = std::remainder(angleOf(_pointer) - angleOf(_startPointer), 360);
    // Snaps the turn since the press, not the final angle: with a step of 45, 50 becomes 45 and 70
    // becomes 90.
    if (const double step = _settings.constrainRotationAngle; _settings.constrainRotation && step > 0)
        degrees = roundHalfUp(degrees / step) * step;
    _toolMatrix *= toStage * QTransform().rotate(degrees) * toStage.inverted();
    keepRegistrationInPlace();
}

QPointF TransformTool::travelOver(double xLength, double yLength) const
{
    // A registration point level with the handle leaves no lever; the axis then stays as it is
    // instead of dividing by zero.
    const auto ratio = [](double travel, double length) { return qFuzzyIsNull(length) ? 0 : travel / length; };
    const QPointF travel = innerPointer() - innerStart();
    return {ratio(travel.x(), xLength), ratio(travel.y(), yLength)};
}

void TransformTool::scaleXInteraction()
{
    deform(QTransform::fromScale(1 + travelOver((innerStart() - _innerRegistration).x(), 0).x(), 1));
}

void TransformTool::scaleYInteraction()
{
    deform(QTransform::fromScale(1, 1 + travelOver(0, (innerStart() - _innerRegistration).y()).y()));
}

void TransformTool::scaleBothInteraction()
{
    const QPointF lever = innerStart() - _innerRegistration;
    // With a lever of (100, 50) and a travel of (50, 10) the growth is (0.5, 0.2), so the scales
    // are 1.5 and 1.2, or 1.2 for both when constrained.
    QPointF growth = travelOver(lever.x(), lever.y());
    if (_settings.constrainScale)
        growth = QPointF(1, 1) * std::min(growth.x(), growth.y());
    deform(QTransform::fromScale(1 + growth.x(), 1 + growth.y()));
}

void TransformTool::skewXInteraction()
{
    // Sideways travel per unit of vertical lever: 25 across at 50 from the registration point
    // shears by 0.5.
    deform(QTransform().shear(travelOver((innerStart() - _innerRegistration).y(), 0).x(), 0));
}

void TransformTool::skewYInteraction()
{
    deform(QTransform().shear(0, travelOver(0, (innerStart() - _innerRegistration).x()).y()));
}

// The change goes on the left and so acts in the target's coordinates, about its origin; the last
// step moves the registration point back.
void TransformTool::deform(const QTransform& change)
{
    // A target squashed to a line could never be grabbed again.
    if (change.isInvertible())
        _toolMatrix = change * _toolMatrix;
    keepRegistrationInPlace();
}

void TransformTool::keepRegistrationInPlace()
{
    // Clamping can shift the point too, so the drift is measured after it.
    clampScale();
    const QPointF drift = _registration - _toolMatrix.map(_innerRegistration);
    _toolMatrix *= QTransform::fromTranslate(drift.x(), drift.y());
}

void TransformTool::destroy()
{
    if (const auto stage = Stage::main())
        stage->removeEventListeners(this);
    // The map is emptied first, so control() finds nothing while the controls are being destroyed.
    for (const auto& [name, control] : std::exchange(_controls, {})) {
        control->removeEventListeners(this);
        control->destroy();
    }
    for (const auto& layer : {_customControls, _customCursors}) {
        for (const auto& control : layer->children())
            control->destroy();
        layer->removeChildren();
    }
    _target.reset();
    _currentControl.reset();
    _registrationLog.clear();
    removeChildren();
}

} // namespace vistrel::subtool
