/*
 * Draws and places the built-in handles and zones of the transform frame and turns the tool's
 * events into action. A control redraws on a new target, an outside change or new settings; during
 * a drag the current one runs its step at CONTROL_MOVE, and then the handles are placed again at
 * CONTROL_TRANSFORM_TOOL. The move area draws nothing and hangs on the target instead. The cursors
 * turn their icon to the scale or skew handle last touched.
 */
#include "toolFramework/subtool/InternalControls.h"

#include "platform/events/InputEvents.h"
#include "toolFramework/subtool/TransformTool.h"

#include <QPainterPath>

namespace vistrel::subtool {

using enum TransformCursor;

namespace {

constexpr Rgb HANDLE_COLOR = 0x3E658A, WHITE = 0xFFFFFF;

} // namespace

TransformToolInternalControl::TransformToolInternalControl(const Options& options) : _options(options)
{
    setName(options.name);
    setMouseChildren(false);
}

void TransformToolInternalControl::controlInit()
{
    for (const auto type :
         {TransformTool::NEW_TARGET, TransformTool::TRANSFORM_TOOL, TransformTool::CONTROL_PREFERENCE})
        transformTool->addEventListener(type, {this, &TransformToolInternalControl::draw});
    transformTool->addEventListener(TransformTool::CONTROL_TRANSFORM_TOOL,
                                    {this, &TransformToolInternalControl::place});
    transformTool->addEventListener(TransformTool::CONTROL_MOVE, {this, &TransformToolInternalControl::runStep});
}

std::optional<QPointF> TransformToolInternalControl::referencePoint() const
{
    // Without a point of its own, a drag starts from the pointer itself. A skew bar gives one end,
    // which serves as well as its middle, since the step only uses the distance across the bar.
    if (_options.kind == Move || _options.kind == Rotate)
        return {};
    return _options.kind == Registration ? transformTool->registration() : transformTool->boundsPoint(_options.place);
}

void TransformToolInternalControl::runStep()
{
    // Each built-in control hears the event, so the others must stay out.
    if (transformTool->currentControl() == this)
        (*transformTool.*_options.step)();
}

void TransformToolInternalControl::setSkin(const Ref<DisplayObject>& skin)
{
    removeChild(std::exchange(_skin, skin));
    if (skin)
        addChild(skin);
    draw();
}

void TransformToolInternalControl::draw()
{
    if (_options.kind == Move)
        return followTarget();
    const double size = transformTool->settings().controlSize;
    graphics().clear();
    if (!_skin && _options.kind == Scale) {
        graphics().lineStyle(2, WHITE);
        graphics().beginFill(HANDLE_COLOR);
        graphics().drawRect(-size / 2, -size / 2, size, size);
    } else if (!_skin && _options.kind == Registration) {
        graphics().lineStyle(1);
        graphics().beginFill(WHITE);
        graphics().drawCircle(0, 0, size / 2);
    } else if (!_skin && _options.kind == Rotate) {
        graphics().beginFill(WHITE, 0);
        graphics().drawCircle(0, 0, 2 * size);
    }
    graphics().endFill();
    // Back to identity first, or an earlier counter-transform would stay after maintainControlForm
    // is turned off. Both steps drop the position, so place() comes last.
    setMatrix({});
    if (transformTool->settings().maintainControlForm)
        counterTransform();
    place();
}

void TransformToolInternalControl::place()
{
    if (_options.kind == Registration) {
        setPosition(transformTool->registration());
    } else if (_options.kind == Skew) {
        setPosition(transformTool->boundsPoint((_options.start + _options.place) / 2));
        if (!_skin)
            drawSkewBar();
    } else if (_options.kind != Move) {
        setPosition(transformTool->boundsPoint(_options.place));
    }
}

void TransformToolInternalControl::drawSkewBar()
{
    // The bar is drawn in the control's own space, so its position must already be set.
    const QLineF edge = matrix().inverted().map(
        QLineF(transformTool->boundsPoint(_options.start), transformTool->boundsPoint(_options.place)));
    graphics().clear();
    if (edge.length() <= 0)
        return;
    // Half the control size, at right angles to the edge: for one from (0, 0) to (100, 0) and size
    // 8 that is (0, -4), a band 8 wide.
    const QPointF side = QPointF(edge.dy(), -edge.dx()) * transformTool->settings().controlSize / 2 / edge.length();
    QPainterPath band;
    band.addPolygon({{edge.p1() + side, edge.p2() + side, edge.p2() - side, edge.p1() - side}});
    graphics().beginFill(WHITE, 0);
    graphics().drawPath(band);
    graphics().endFill();
}

void TransformToolInternalControl::followTarget()
{
    const bool covers = transformTool->settings().moveUnderObjects;
    const Ref<DisplayObject> watched = covers ? nullptr : transformTool->target();
    setHitArea(covers ? transformTool->target() : nullptr);
    setRelatedObject(watched);
    // Runs on every redraw; an unchanged target must not get a second listener.
    if (watched == _watched)
        return;
    const auto cursor = transformTool->cursor(Move);
    if (const Ref<DisplayObject> last = std::exchange(_watched, watched)) {
        last->removeEventListeners(this);
        cursor->removeReference(last);
    }
    if (watched) {
        cursor->addReference(watched);
        // The target's press is passed on as the control's own, so beginDrag() finds this control
        // as the current target.
        watched->addEventListener(MouseEvent::MOUSE_DOWN,
                                  {this, [this] { dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN)); }});
    }
}

void TransformToolInternalControl::destroy()
{
    if (_watched)
        _watched->removeEventListeners(this);
    if (transformTool)
        transformTool->removeEventListeners(this);
    _skin.reset();
    removeChildren();
}

TransformToolInternalCursor::TransformToolInternalCursor(TransformCursor kind)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    drawTransformCursor(_icon->graphics(), kind);
}

void TransformToolInternalCursor::touched(const Ref<DisplayObject>& reference)
{
    const auto control = reference.as<TransformToolInternalControl>();
    if (!control || (control->options().kind != Scale && control->options().kind != Skew))
        return;
    const auto& handle = control->options();
    const QPointF along = handle.place - (handle.kind == Skew ? handle.start : QPointF(0.5, 0.5));
    // Negated because QLineF counts angles anticlockwise: with an identity matrix the top right
    // handle gives (0.5, -0.5), 45 degrees, so the icon turns to -45.
    _icon->setRotation(-transformTool->globalMatrix().map(QLineF({}, along)).angle());
}

} // namespace vistrel::subtool
