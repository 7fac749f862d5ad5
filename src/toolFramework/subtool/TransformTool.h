#pragma once

#include "toolFramework/subtool/TransformToolControl.h"
#include "widgets/draw/TransformCursors.h"

#include <limits>
#include <map>

namespace vistrel::subtool {

class TransformToolInternalControl;

/// Frames one object on a tool's own surface, and lets the user move, scale, turn and skew it about a registration
/// point. Every change goes straight into the object's matrix. Points are in the tool's own coordinates.
class TransformTool final : public Sprite {
public:
    /// A target was chosen, or the last one let go.
    static constexpr EventType<Event> NEW_TARGET{"newTarget"};
    /// apply() has written the matrix into the target.
    static constexpr EventType<Event> TRANSFORM_TARGET{"transformTarget"};
    /// The frame or the registration point was changed from outside.
    static constexpr EventType<Event> TRANSFORM_TOOL{"transformTool"};
    static constexpr EventType<Event> CONTROL_DOWN{"controlDown"};
    /// The current control runs its step now; the controls follow at CONTROL_TRANSFORM_TOOL.
    static constexpr EventType<Event> CONTROL_MOVE{"controlMove"};
    static constexpr EventType<Event> CONTROL_TRANSFORM_TOOL{"controlTransformTool"};
    static constexpr EventType<Event> CONTROL_UP{"controlUp"};
    static constexpr EventType<Event> CONTROL_PREFERENCE{"controlPreference"};

    struct Options {
        /// False changes the target only at the release.
        bool livePreview = true;
        bool raiseNewTargets = true;
        /// Whether the press that chose a target goes on to drag it.
        bool moveNewTargets = true;
        bool moveEnabled = true;
        bool registrationEnabled = true;
        bool rotationEnabled = true;
        bool scaleEnabled = true;
        bool skewEnabled = true;
        bool cursorsEnabled = true;
        bool customControlsEnabled = true;
        bool customCursorsEnabled = true;
        /// Whether each target keeps its registration point.
        bool rememberRegistration = true;
        /// Whether the corner handles keep the proportions.
        bool constrainScale = false;
        bool constrainRotation = false;
        /// The step of a constrained rotation, in degrees.
        double constrainRotationAngle = 45;
        /// As seen on the stage.
        double maxScaleX = std::numeric_limits<double>::infinity();
        double maxScaleY = std::numeric_limits<double>::infinity();
        /// Whether the tool takes the presses on the target, also where something else covers it.
        bool moveUnderObjects = true;
        /// Whether controls keep their size on the screen.
        bool maintainControlForm = true;
        double controlSize = 8;

        bool operator==(const Options&) const = default;
    };

    TransformTool();
    explicit TransformTool(const Options& settings);

    const Options& settings() const { return _settings; }
    /// A real change sends CONTROL_PREFERENCE.
    void setSettings(const Options& settings);

    Ref<DisplayObject> target() const { return _target; }
    /// The current target, a part of the tool and a container of it are ignored.
    void setTarget(const Ref<DisplayObject>& target);
    QPointF registration() const { return _registration; }
    void setRegistration(QPointF point);
    /// From the target's coordinates to the tool's, and to the stage's. Setting them leaves the target to apply().
    const QTransform& toolMatrix() const { return _toolMatrix; }
    void setToolMatrix(const QTransform& matrix);
    QTransform globalMatrix() const { return _toolMatrix * concatenatedMatrix(); }
    void setGlobalMatrix(const QTransform& matrix) { setToolMatrix(matrix * concatenatedMatrix().inverted()); }
    /// A point of the frame, from 0, 0 at the target's top left to 1, 1 at its bottom right.
    QPointF boundsPoint(QPointF share) const;
    QPointF boundsTop() const { return boundsPoint({0.5, 0}); }
    QPointF boundsBottom() const { return boundsPoint({0.5, 1}); }
    QPointF boundsCenter() const { return boundsPoint({0.5, 0.5}); }

    void apply();
    /// Fits the frame to a target that has changed by other means.
    void draw();

    void addControl(const Ref<TransformToolControl>& control) { adopt(control, *_customControls); }
    void addCursor(const Ref<TransformToolCursor>& cursor) { adopt(cursor, *_customCursors); }
    void removeControl(const Ref<TransformToolControl>& control) { _customControls->removeChild(control); }
    void removeCursor(const Ref<TransformToolCursor>& cursor) { _customCursors->removeChild(cursor); }
    /// A built-in control: "move", "registration", or such as "scaleTopLeft", "rotationTopRight" and "skewLeft".
    Ref<TransformToolControl> control(const QString& name) const;
    Ref<TransformToolCursor> cursor(TransformCursor kind) const { return _cursors.at(kind); }
    /// For any built-in control but the move area.
    void setSkin(const QString& controlName, const Ref<DisplayObject>& skin);
    Ref<DisplayObject> getSkin(const QString& controlName) const;
    /// The control that is being dragged.
    Ref<TransformToolControl> currentControl() const { return _currentControl; }

    // The steps of a drag, for a listener of CONTROL_MOVE. Each works out the whole change since the press.
    void moveInteraction();
    void registrationInteraction();
    void rotationInteraction();
    void scaleXInteraction();
    void scaleYInteraction();
    void scaleBothInteraction();
    void skewXInteraction();
    void skewYInteraction();

    void destroy() override;

private:
    void adopt(const Ref<TransformToolControl>& control, Sprite& layer);
    void showLayers();
    void measure();
    void clampScale();
    void logRegistration(QPointF point);
    void beginDrag(MouseEvent& event);
    void dragged(MouseEvent& event);
    void endDrag();
    QPointF innerPointer() const { return _invertedMatrix.map(_pointer); }
    QPointF innerStart() const { return _invertedMatrix.map(_startPointer); }
    /// Applies a change in the target's own coordinates, about the registration point.
    void deform(const QTransform& change);
    /// How far the pointer has gone along each of the target's axes, per unit of the given lengths.
    QPointF travelOver(double xLength, double yLength) const;
    void keepRegistrationInPlace();

    Options _settings;
    Ref<Sprite> _frame = make<Sprite>();
    std::map<TransformCursor, Ref<Sprite>> _layers;
    Ref<Sprite> _customControls = make<Sprite>();
    Ref<Sprite> _cursorLayer = make<Sprite>();
    Ref<Sprite> _customCursors = make<Sprite>();
    std::map<QString, Ref<TransformToolInternalControl>> _controls;
    std::map<TransformCursor, Ref<TransformToolCursor>> _cursors;

    Ref<DisplayObject> _target;
    QRectF _targetBounds;
    QTransform _toolMatrix;
    /// As it was when last measured, so during a drag that of its start.
    QTransform _invertedMatrix;
    QPointF _registration;
    QPointF _innerRegistration;
    std::map<Weak<DisplayObject>, QPointF> _registrationLog;

    Ref<TransformToolControl> _currentControl;
    QTransform _startMatrix;
    QPointF _grabOffset;
    QPointF _startPointer;
    QPointF _pointer;
};

} // namespace vistrel::subtool
