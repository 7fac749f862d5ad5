#pragma once

#include "board/transformTool/TransformToolControl.h"
#include "platform/events/InputEvents.h"

#include <QMarginsF>
#include <QPolygonF>

#include <optional>

namespace vistrel {

/// The frame with which one object at a time is moved, scaled and turned. It lies above the canvas, unscaled, so its
/// handles keep their size. It knows nothing of undo: its user listens for CONTROL_UP and records the change.
class TransformTool final : public Sprite {
public:
    /// A target was chosen, or the last one let go.
    static constexpr EventType<Event> NEW_TARGET{"newTarget"};
    /// The frame was fitted to its target anew.
    static constexpr EventType<Event> TRANSFORM_TOOL{"transformTool"};
    static constexpr EventType<Event> CONTROL_DOWN{"controlDown"};
    /// After each step of a drag.
    static constexpr EventType<Event> CONTROL_MOVE{"controlMove"};
    static constexpr EventType<Event> CONTROL_UP{"controlUp"};
    /// After each step that scaled or turned the target.
    static constexpr EventType<Event> SCALE{"scale"};

    struct Options {
        /// A press inside the frame drags the target.
        bool moveEnabled = false;
        /// Eight handles, each of which scales about the opposite one. Those at the corners keep the proportions.
        bool scaleEnabled = false;
        bool outlineEnabled = false;
    };

    explicit TransformTool(const Options& options);
    void setOptions(const Options& options);

    Ref<DisplayObject> target() const { return _target; }
    /// A drag under way ends first. With `startMoving`, the press that chose the target goes on to drag it.
    void setTarget(const Ref<DisplayObject>& target, bool startMoving = false);
    /// Fits the frame to a target that has changed by other means.
    void draw();

    /// A point of the frame, from 0, 0 at the target's top left to 1, 1 at its bottom right.
    QPointF boundsPoint(QPointF share) const;
    QPointF boundsCenter() const { return boundsPoint({0.5, 0.5}); }
    QPolygonF corners() const;
    /// How far the handles reach out beyond each side of the frame on the screen.
    QMarginsF handlesReach() const;

    /// Puts it above the handles. It shows while there is a target.
    void addControl(const Ref<TransformToolControl>& control);
    Ref<TransformToolControl> moveControl() const { return _moveArea; }
    /// The control that is being dragged.
    Ref<TransformToolControl> currentControl() const { return _currentControl; }
    /// The height of the bar along the stage's foot, which its owner knows: the place by which an object is held stays
    /// just above it, as it stays just below the document tabs. Without it only the tabs bound a move.
    void setCoveredBelow(Callback<double()> height) { _coveredBelow = std::move(height); }
    /// Where a bar stands over the page's side on the stage, if one does, which its owner knows: the handles of a
    /// small object beside it step out of its way, as they do at the screen's side.
    void setCoveredAside(Callback<std::optional<QRectF>()> box) { _coveredAside = std::move(box); }
    /// The lowest point on the stage of what must be reached on the target, if it has such a part, as a tool's own
    /// controls at its foot: a move keeps it above the bar along the stage's foot, as it keeps the place held.
    void setKeptAboveBar(Callback<std::optional<double>(const DisplayObject& target)> bottom)
    {
        _keptAboveBar = std::move(bottom);
    }
    /// What must be reached on the target and the page it stays on, both on the stage.
    struct KeptOnPage {
        QRectF part, page;
    };
    /// The part of the target that a move keeps on the page at its left, right and top, as a tool's own controls: it
    /// stops at the page's edge, unless the drag began with it further out, as it stops above the bar at the foot.
    void setKeptOnPage(Callback<std::optional<KeptOnPage>(const DisplayObject& target)> kept)
    {
        _keptOnPage = std::move(kept);
    }
    /// The target's matrix at the start of the latest drag.
    const QTransform& startMatrix() const { return _startMatrix; }

    // Steps for a control's onDrag. Each works out the whole change since the press.
    void moveInteraction();
    /// About the middle of the frame.
    void rotationInteraction();

private:
    struct Handle {
        Ref<TransformToolControl> control;
        QPointF share;
    };

    void adopt(const Ref<TransformToolControl>& control, Sprite& layer);
    void drawHandles();
    void scaleFrom(QPointF share);
    QPointF pointerInParent() const;
    void beginDrag(const Ref<TransformToolControl>& control);
    void dragged(MouseEvent& event);
    void endDrag();
    void hover(const Ref<TransformToolControl>& control);
    void updateCursor();

    Options _options;
    Ref<Sprite> _outline = addChild(make<Sprite>());
    Ref<TransformToolControl> _moveArea = make<TransformToolControl>();
    Ref<Sprite> _moveShape = make<Sprite>();
    Ref<Sprite> _scaleControls = addChild(make<Sprite>());
    Ref<Sprite> _customControls = addChild(make<Sprite>());
    Ref<TransformToolCursor> _cursor = addChild(make<TransformToolCursor>());
    std::vector<Handle> _handles;

    Ref<DisplayObject> _target;
    /// In the target's own coordinates.
    QRectF _targetBounds;
    Weak<TransformToolControl> _hovered;
    Weak<TransformToolControl> _currentControl;
    QTransform _startMatrix;
    QRectF _startBounds;
    /// In the coordinates of the target's parent.
    QPointF _startPointer;
    bool _pointerMoved = false;
    Callback<double()> _coveredBelow;
    Callback<std::optional<QRectF>()> _coveredAside;
    Callback<std::optional<double>(const DisplayObject& target)> _keptAboveBar;
    Callback<std::optional<KeptOnPage>(const DisplayObject& target)> _keptOnPage;
    /// The target is small, and the handles stand round its frame.
    bool _handlesOutside = false;
    /// How far the shown handles stand out beyond each side of the frame on the screen.
    QMarginsF _handlesReach;
};

} // namespace vistrel
