#include "board/transformTool/TransformTool.h"

#include "core/config/Config.h"
#include "core/events/EventCentral.h"
#include "core/events/EventTypes.h"
#include "core/input/ListenAnywhere.h"
#include "platform/display/Stage.h"
#include "platform/input/StageInput.h"
#include "widgets/draw/DrawLine.h"

#include <QPainterPath>

#include <limits>

namespace vistrel {

namespace {

using Cursor = TransformToolControl::Cursor;

constexpr double CONTROL_SIZE = 22, CORNER_RADIUS = 10, SIDE_RADIUS = 6;
constexpr Rgb HANDLE_COLOR = 0x3062A4, SIDE_HANDLE_COLOR = 0xE3E9F1, OUTLINE_COLOR = 0xA5D0FF;
constexpr double OUTLINE_THICKNESS = 2, OUTLINE_DASH = 4;
/// An axis that collapsed to nothing could never be pulled open again.
constexpr double MIN_FACTOR = 0.01;
/// How far below the document tabs, and above the bar at the foot, the place by which an object is held stays, so
/// that it can be taken again.
constexpr double GRIP_BELOW_TABS = 15, GRIP_ABOVE_BAR = 15;
/// A frame less wide or high than this many handles has them outside it on that axis.
constexpr double SMALL_FRAME = 3;

/// The sides first, so that the corners lie above them.
constexpr std::array<QPointF, 8> HANDLE_PLACES{
    {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}};

bool isCorner(QPointF share)
{
    return share.x() != 0.5 && share.y() != 0.5;
}

QPointF pointOf(const QRectF& rect, QPointF share)
{
    return rect.topLeft() + QPointF(rect.width() * share.x(), rect.height() * share.y());
}

QTransform about(QPointF pivot, const QTransform& change)
{
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * change * QTransform::fromTranslate(pivot.x(), pivot.y());
}

double awayFromZero(double factor)
{
    return std::copysign(std::max(std::abs(factor), MIN_FACTOR), factor);
}

} // namespace

TransformTool::TransformTool(const Options& options)
{
    setVisible(false);
    _outline->setMouseEnabled(false);
    _moveArea->cursor = Cursor::Move;
    _moveArea->onDrag = {this, &TransformTool::moveInteraction};
    // As a hit area the shape is never painted, so moving it repaints nothing.
    _moveArea->setHitArea(_moveShape);
    adopt(_moveArea, *this);
    setChildIndex(_moveArea, 0);
    for (const QPointF share : HANDLE_PLACES) {
        const auto handle = make<TransformToolControl>();
        handle->cursor = Cursor::Scale;
        handle->cursorDirection = share - QPointF(0.5, 0.5);
        handle->onDrag = {this, [this, share] { scaleFrom(share); }};
        adopt(handle, *_scaleControls);
        _handles.push_back({handle, share});
    }
    setOptions(options);
    drawHandles();
    EventCentral::addEventListener(EventTypes::STAGESCALEDEVENT, {this, &TransformTool::drawHandles});
}

void TransformTool::setOptions(const Options& options)
{
    _options = options;
    _moveArea->setVisible(options.moveEnabled);
    _scaleControls->setVisible(options.scaleEnabled);
    draw();
}

void TransformTool::addControl(const Ref<TransformToolControl>& control)
{
    adopt(control, *_customControls);
}

void TransformTool::adopt(const Ref<TransformToolControl>& control, Sprite& layer)
{
    layer.addChild(control);
    const Weak<TransformToolControl> own = control;
    control->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, own] { beginDrag(own); }});
    control->addEventListener(MouseEvent::ROLL_OUT, {this, [this] { hover(nullptr); }});
    for (const auto type : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_MOVE})
        control->addEventListener(type, {this, [this, own] { hover(own); }});
}

void TransformTool::drawHandles()
{
    const double size = CONTROL_SIZE * std::max(Config::appScale, 1.0);
    for (const auto& [control, share] : _handles) {
        Graphics& graphics = control->graphics();
        graphics.clear();
        graphics.fillRect({-size / 2, -size / 2, size, size}, HANDLE_COLOR, 0);
        if (!isCorner(share))
            graphics.lineStyle(1, HANDLE_COLOR);
        graphics.beginFill(isCorner(share) ? HANDLE_COLOR : SIDE_HANDLE_COLOR);
        graphics.drawCircle(0, 0, (isCorner(share) ? CORNER_RADIUS : SIDE_RADIUS) * Config::appScale);
        graphics.endFill();
    }
    draw();
}

void TransformTool::setTarget(const Ref<DisplayObject>& target, bool startMoving)
{
    // A press that has not moved is dropped: it is no change, and no click on an object that is let go.
    if (_currentControl && !_pointerMoved) {
        _currentControl.reset();
        Stage::main()->removeEventListeners(this);
    }
    endDrag();
    if (!target && !_target)
        return;
    _target = target;
    setVisible(bool(target));
    hover(nullptr);
    draw();
    dispatchEvent(Event(NEW_TARGET));
    if (startMoving && _options.moveEnabled && Stage::main()->input().buttonDown())
        beginDrag(_moveArea);
}

QPointF TransformTool::boundsPoint(QPointF share) const
{
    return _target ? globalToLocal(_target->localToGlobal(pointOf(_targetBounds, share))) : QPointF();
}

QPolygonF TransformTool::corners() const
{
    return QList{boundsPoint({0, 0}), boundsPoint({1, 0}), boundsPoint({1, 1}), boundsPoint({0, 1})};
}

QMarginsF TransformTool::handlesReach() const
{
    return _options.scaleEnabled ? _handlesReach : QMarginsF();
}

void TransformTool::draw()
{
    if (!_target)
        return;
    _targetBounds = _target->getBounds();
    // On a small object the handles stand round its frame, not on it, so that a press on the object moves it; on
    // one shorter than a handle they stand far enough out that a corner leaves the handle of its side free.
    const double size = CONTROL_SIZE * std::max(Config::appScale, 1.0);
    const auto outward = [&](QPointF from, QPointF to) {
        const QLineF axis(boundsPoint(from), boundsPoint(to));
        return axis.length() >= SMALL_FRAME * size || qFuzzyIsNull(axis.length())
                   ? QPointF()
                   : (axis.p2() - axis.p1()) / axis.length() * std::max(size / 2, size - axis.length() / 2);
    };
    const QPointF across = outward({0, 0.5}, {1, 0.5}), down = outward({0.5, 0}, {0.5, 1});
    _handlesOutside = across != QPointF() || down != QPointF();
    // Handles standing round a small object at the top of the page would lie under the document tabs, which take
    // the presses there: each comes down to just below the tabs and then steps outwards, away from the object, until
    // it leaves free both the object, so that a press anywhere on it still moves it, and the handles already placed,
    // so that each can be seen and pressed. The top middle one has no way out and is left out where it would cover
    // the object. At the foot of the page the same holds above the bar there, also of a large object carried low
    // over the bar, such as a tool: its handles come up to just above the bar, and may stand on it there, as its own
    // handles do.
    QPolygonF onStage;
    for (const QPointF corner : corners())
        onStage << localToGlobal(corner);
    // A corner handle only touches the object; on a scaled screen the sums may put it a hair over the edge.
    const QRectF object = onStage.boundingRect().adjusted(1, 1, -1, -1);
    const auto square = [size](QPointF centre) { return QRectF(centre - QPointF(size, size) / 2, QSizeF(size, size)); };
    const double highest = Config::topBarMenuSize + size / 2;
    const Ref<Stage> screen = Stage::main();
    const double lowest =
        _coveredBelow ? screen->stageHeight() - _coveredBelow() - size / 2 : std::numeric_limits<double>::infinity();
    std::vector<QPointF> places;
    std::vector<bool> lowered, shown;
    for (const auto& [control, share] : _handles) {
        const QPointF away = across * (share.x() - 0.5) * 2 + down * (share.y() - 0.5) * 2;
        places.push_back(localToGlobal(boundsPoint(share) + away));
        lowered.push_back((_handlesOutside && places.back().y() < highest) || places.back().y() > lowest);
        shown.push_back(!lowered.back());
    }
    const auto isFree = [&](std::size_t index) {
        const QRectF shape = square(places[index]);
        if (_handlesOutside && shape.intersects(object))
            return false;
        for (std::size_t other = 0; other < _handles.size(); ++other) {
            if (other != index && shown[other] && square(places[other]).intersects(shape))
                return false;
        }
        return true;
    };
    const double screenWidth = screen->stageWidth();
    const std::optional<QRectF> aside = _coveredAside ? _coveredAside() : std::nullopt;
    const auto onScreen = [&](std::size_t index) {
        const QRectF shape = square(places[index]);
        return shape.left() >= 0 && shape.right() <= screenWidth && !(aside && aside->intersects(shape));
    };
    const auto seek = [&](std::size_t index, QPointF from, QPointF step, auto good) {
        constexpr int MOST_STEPS = 24;
        places[index] = from;
        for (int steps = 0; steps < MOST_STEPS && step != QPointF() && !good(index); ++steps)
            places[index] += step;
        return good(index);
    };
    const auto seen = [&](std::size_t index) { return isFree(index) && onScreen(index); };
    // The sides come first, so that the corners step past them. Where the edge of the screen leaves no room on the
    // handle's own side, it steps past the object to the other side, rather than off the screen.
    // One that stays at its height but would lie past the screen's side, as below an object in the screen's corner,
    // steps the same way past the object, where there is room.
    for (std::size_t index = 0; index < _handles.size(); ++index) {
        if (!lowered[index]) {
            if (!_handlesOutside) {
                // On a large object against the screen's side its handles come in by up to half their size, whole on
                // the screen and still on the object's edge.
                const QRectF shape = square(places[index]);
                places[index].rx() += std::min(std::max(-shape.left(), 0.0), size / 2) -
                                      std::min(std::max(shape.right() - screenWidth, 0.0), size / 2);
                continue;
            }
            if (onScreen(index))
                continue;
            const QPointF from = places[index];
            const QPointF inwards(std::copysign(size / 2, object.center().x() - from.x()), 0);
            if (!seek(index, from, inwards, seen))
                places[index] = from;
            continue;
        }
        const QPointF from(places[index].x(), places[index].y() < highest ? highest : lowest);
        const double side = from.x() - object.center().x();
        const QPointF step(qFuzzyIsNull(side) ? 0 : std::copysign(size / 2, side), 0);
        shown[index] =
            seek(index, from, step, seen) || seek(index, from, -step, seen) || seek(index, from, step, isFree);
    }
    const QRectF frameOnStage = onStage.boundingRect();
    _handlesReach = {};
    for (std::size_t index = 0; index < _handles.size(); ++index) {
        const Ref<TransformToolControl>& control = _handles[index].control;
        const QRectF shape = square(places[index]);
        control->setPosition(globalToLocal(places[index]));
        control->setVisible(shown[index]);
        if (control->visible())
            _handlesReach = {std::max(_handlesReach.left(), frameOnStage.left() - shape.left()),
                             std::max(_handlesReach.top(), frameOnStage.top() - shape.top()),
                             std::max(_handlesReach.right(), shape.right() - frameOnStage.right()),
                             std::max(_handlesReach.bottom(), shape.bottom() - frameOnStage.bottom())};
    }

    const QPolygonF frame = corners();
    QPainterPath area;
    area.addPolygon(frame);
    _moveShape->graphics().clear();
    _moveShape->graphics().beginFill(0, 0);
    _moveShape->graphics().drawPath(area);

    _outline->graphics().clear();
    if (_options.outlineEnabled) {
        _outline->graphics().lineStyle(OUTLINE_THICKNESS, OUTLINE_COLOR);
        DrawDashedLine::doDraw(_outline->graphics(), {frame[0], frame[1], frame[2], frame[3], frame[0]}, OUTLINE_DASH);
    }
    dispatchEvent(Event(TRANSFORM_TOOL));
}

QPointF TransformTool::pointerInParent() const
{
    return _target->parent()->mousePosition();
}

void TransformTool::beginDrag(const Ref<TransformToolControl>& control)
{
    if (!_target || !_target->parent())
        return;
    draw();
    _currentControl = control;
    _startMatrix = _target->matrix();
    _startBounds = _targetBounds;
    _startPointer = pointerInParent();
    _pointerMoved = false;
    Stage& stage = *Stage::main();
    stage.removeEventListeners(this);
    listenAnywhere(stage, MouseEvent::MOUSE_MOVE, {this, &TransformTool::dragged});
    listenAnywhere(stage, MouseEvent::MOUSE_UP, {this, &TransformTool::endDrag});
    control->onDragStart();
    updateCursor();
    dispatchEvent(Event(CONTROL_DOWN));
}

void TransformTool::dragged(MouseEvent& event)
{
    if (!_target->parent())
        return setTarget(nullptr);
    _pointerMoved = true;
    _currentControl->onDrag();
    draw();
    updateCursor();
    dispatchEvent(Event(CONTROL_MOVE));
    if (!Config::tabletVersion)
        event.updateAfterEvent();
}

void TransformTool::endDrag()
{
    if (!std::exchange(_currentControl, nullptr))
        return;
    Stage::main()->removeEventListeners(this);
    updateCursor();
    dispatchEvent(Event(CONTROL_UP));
}

void TransformTool::moveInteraction()
{
    // The place by which the object is held goes up to just below the document tabs and down to just above the bar
    // at the foot, not under them: what lies under a bar cannot be pressed, so an object carried there whole could
    // not be taken back.
    const auto parent = _target->parent();
    QPointF pointer = parent->localToGlobal(pointerInParent());
    const double start = parent->localToGlobal(_startPointer).y();
    const auto root = stage();
    const double barTop =
        root && _coveredBelow ? root->stageHeight() - _coveredBelow() : std::numeric_limits<double>::infinity();
    pointer.setY(std::min(pointer.y(), std::max(start, barTop - GRIP_ABOVE_BAR)));
    pointer.setY(std::max(pointer.y(), std::min(start, Config::topBarMenuSize + GRIP_BELOW_TABS)));
    const QPointF origin(_startMatrix.dx(), _startMatrix.dy());
    const auto moveTo = [&] { _target->setPosition(origin + parent->globalToLocal(pointer) - _startPointer); };
    moveTo();
    // A part that must stay within reach, such as a tool's own controls, comes up to just above the bar, unless the
    // drag began with it lower.
    const std::optional<double> bottom = _keptAboveBar ? _keptAboveBar(*_target) : std::nullopt;
    if (bottom && std::isfinite(barTop)) {
        const double down = pointer.y() - start;
        if (const double over = *bottom - std::max(barTop, *bottom - down); over > 0 && down > 0) {
            pointer.setY(pointer.y() - std::min(over, down));
            moveTo();
        }
    }
    // The same part stops at the page's left and right sides, and at its top below the tabs; one wider than the page
    // moves freely from side to side, as it cannot stand whole on it.
    if (!_keptOnPage)
        return;
    const double across = pointer.x() - parent->localToGlobal(_startPointer).x();
    if (const auto kept = _keptOnPage(*_target);
        kept && !qFuzzyIsNull(across) && kept->part.width() <= kept->page.width()) {
        const QRectF& part = kept->part;
        const double over = across > 0 ? part.right() - std::max(kept->page.right(), part.right() - across)
                                       : std::min(kept->page.left(), part.left() - across) - part.left();
        if (over > 0) {
            pointer.setX(pointer.x() - std::copysign(std::min(over, std::abs(across)), across));
            moveTo();
        }
    }
    const double up = start - pointer.y();
    if (const auto kept = _keptOnPage(*_target); kept && up > 0) {
        if (const double over = std::min(kept->page.top(), kept->part.top() + up) - kept->part.top(); over > 0) {
            pointer.setY(pointer.y() + std::min(over, up));
            moveTo();
        }
    }
}

void TransformTool::rotationInteraction()
{
    const QPointF pivot = _startMatrix.map(_startBounds.center());
    const double degrees = QLineF(pivot, pointerInParent()).angleTo(QLineF(pivot, _startPointer));
    _target->setMatrix(_startMatrix * about(pivot, QTransform().rotate(degrees)));
    dispatchEvent(Event(SCALE));
}

void TransformTool::scaleFrom(QPointF share)
{
    const QTransform inwards = _startMatrix.inverted();
    const QPointF way = inwards.map(pointerInParent()) - inwards.map(_startPointer);
    const QPointF pivot = pointOf(_startBounds, QPointF(1, 1) - share);
    const QPointF arm = pointOf(_startBounds, share) - pivot;
    const auto factor = [](double way, double arm) { return qFuzzyIsNull(arm) ? 1 : awayFromZero(1 + way / arm); };
    double across = factor(way.x(), arm.x()), down = factor(way.y(), arm.y());
    if (isCorner(share))
        across = down = std::min(across, down);
    _target->setMatrix(about(pivot, QTransform::fromScale(across, down)) * _startMatrix);
    dispatchEvent(Event(SCALE));
}

void TransformTool::hover(const Ref<TransformToolControl>& control)
{
    _hovered = control;
    updateCursor();
}

void TransformTool::updateCursor()
{
    const Ref<TransformToolControl> control = _currentControl ? _currentControl : _hovered;
    const Cursor kind = control && _target ? control->cursor : Cursor::None;
    double degrees = 0;
    if (kind == Cursor::Scale) {
        // Along the target's axes however unevenly they are scaled.
        const auto axis = [&](QPointF end) {
            const QLineF unit = _target->concatenatedMatrix().map(QLineF({}, end)).unitVector();
            return unit.p2() - unit.p1();
        };
        const QPointF along = control->cursorDirection;
        degrees = -QLineF({}, axis({1, 0}) * along.x() + axis({0, 1}) * along.y()).angle();
    }
    _cursor->show(kind, mousePosition(), degrees);
}

} // namespace vistrel
