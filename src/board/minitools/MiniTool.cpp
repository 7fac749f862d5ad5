/*
 * Runs the life and the pointer handling that the instruments share. A tool joins the manager's
 * layer when it is made, is centred and shown by activateTool(), and after deactivateTool() waits
 * hidden until a delayed destroy(), unless it is activated again first. A press starts a gesture,
 * which listeners on the stage feed until endGesture() removes them and calls its onEnd. Pointer
 * positions are measured from the tool's origin in the layer's units, so they fit position() at
 * any scale of the layer.
 */
#include "board/minitools/MiniTool.h"

#include "board/Vistrel.h"
#include "core/input/ListenAnywhere.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Geometry.h"
#include "platform/system/Paths.h"
#include "platform/time/EventLoop.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr auto LIBRARY_PATH = "/minitools/instruments.svg";
constexpr Duration IDLE_LIFE = 60s;
constexpr double RIGHT_MARGIN = 5, BOTTOM_MARGIN = 30;

} // namespace

MiniTool::MiniTool(Vistrel& mainApp, MiniToolManager::Id id) : _mainApp(mainApp), _id(id)
{
    mainApp.myMiniToolsManager->getMiniToolsLayer()->addChild(this);
    addEventListener(MouseEvent::MOUSE_MOVE, {this, &MiniTool::pointerMovedOver});
}

LibrarySymbol MiniTool::artwork(const QString& name)
{
    // Read at the first call and then shared by all tools until the program ends.
    static const Library library = Library::read(Paths::resolve(LIBRARY_PATH));
    return library.symbol(name);
}

void MiniTool::activateTool(QPointF at)
{
    // Without this, a tool opened again within its idle time would vanish while in use.
    EventLoop::cancel({this, &MiniTool::destroy});
    // The origin need not be the middle of the artwork, so the tool moves by the distance between
    // the centre of its bounds and the target. At x 100 with its centre at 130, it goes to 70 for
    // a target of 100.
    setPosition((position() + at - getBounds(parent()).center()).toPoint());
    // The instrument just asked for comes up over those already out, as it would be put down on them.
    raise();
    setVisible(_active = true);
    _pointerMoved = false;
}

void MiniTool::deactivateTool()
{
    if (!_active)
        return;
    // Comes before hiding, as it also ends a running gesture, whose onEnd may still have a stroke
    // to commit.
    activateListeners(false);
    setVisible(_active = false);
    EventLoop::delayedCall(IDLE_LIFE, {this, &MiniTool::destroy});
}

void MiniTool::onResize()
{
    const QRectF bounds = getBounds(stage());
    const QPointF beyond = bounds.bottomRight() - QPointF(stage()->stageWidth(), stage()->stageHeight());
    // Pushes in from the left or top by what sticks out, and from the right or bottom by that and
    // a margin. On a stage 1000 wide, a right edge at 1020 gives -25, and a left edge at -10 gives
    // 10.
    const auto shift = [](double nearEdge, double excess, double margin) {
        return std::max(0.0, -nearEdge) - (excess > 0 ? excess + margin : 0);
    };
    const QPointF onStage(shift(bounds.left(), beyond.x(), RIGHT_MARGIN),
                          shift(bounds.top(), beyond.y(), BOTTOM_MARGIN));
    // The shift is in stage units and the position in the layer's, so at a layer scale of 2 a
    // shift of -25 moves the tool by -12.5.
    setPosition(position() + onStage / parent()->scaleX());
}

void MiniTool::activateListeners(bool state)
{
    setMouseEnabled(state);
    setMouseChildren(state);
    if (!state)
        endGesture();
}

void MiniTool::setRotation(double degrees)
{
    Sprite::setRotation(degrees);
    // At 30 degrees each part gets -30, which cancels out on the screen as long as nothing between
    // the tool and the part is turned. Parts that have gone are skipped.
    for (const auto& part : _upright)
        if (part)
            part->setRotation(-rotation());
}

void MiniTool::keepUpright(const Ref<DisplayObject>& part)
{
    _upright.emplace_back(part);
    part->setRotation(-rotation());
}

void MiniTool::close()
{
    // Goes through the manager so that the toolbar button is switched off too.
    _mainApp.myMiniToolsManager->deactiveateTool(_id);
}

void MiniTool::onPress(const Ref<Sprite>& object, const Listener<MouseEvent>& listener)
{
    object->setButtonMode(true);
    object->addEventListener(MouseEvent::MOUSE_DOWN, listener);
}

void MiniTool::lightOnHover(const Ref<Sprite>& part, const Callback<void(bool)>& light)
{
    _lit.emplace_back(part, light);
    part->addEventListener(MouseEvent::MOUSE_OVER, {this, [this, light] {
                                                        if (_pointerMoved)
                                                            light(true);
                                                    }});
    part->addEventListener(MouseEvent::MOUSE_OUT, {this, [light] { light(false); }});
}

void MiniTool::pointerMovedOver(MouseEvent& event)
{
    if (std::exchange(_pointerMoved, true))
        return;
    // The part that the pointer came up on lights now, as though it had just come over it.
    const auto target = event.targetAs<DisplayObject>();
    for (const auto& [part, light] : _lit) {
        if (target && part && (part == target || part->contains(target)))
            light(true);
    }
}

void MiniTool::beginGesture(Gesture gesture)
{
    // The former gesture gets its onEnd and loses its listeners before the new ones are added.
    endGesture();
    _gesture = std::move(gesture);
    listenAnywhere(*stage(), MouseEvent::MOUSE_MOVE, {this, &MiniTool::pointerMoved});
    listenAnywhere(*stage(), MouseEvent::MOUSE_UP, {this, &MiniTool::endGesture});
    stage()->addEventListener(Event::MOUSE_LEAVE, {this, &MiniTool::pointerLeft});
}

void MiniTool::pointerMoved(MouseEvent& event)
{
    _gesture.onMove(event);
    event.updateAfterEvent();
}

void MiniTool::pointerLeft()
{
    if (_gesture.endsOutside)
        endGesture();
}

void MiniTool::endGesture()
{
    if (stage())
        stage()->removeEventListeners(this);
    // The gesture is emptied before its onEnd runs, so a call that leads back here cannot end it
    // twice. If none is running, the callback is an empty one.
    std::exchange(_gesture, {}).onEnd();
}

void MiniTool::beginMove(MouseEvent& press)
{
    // The grip is where the press took hold of the tool. Pressed at 130 with the tool at 100 it is
    // 30, and a pointer at 150 then moves the tool to 100 + 50 - 30 = 120.
    const auto follow = [this, grip = reachOf(press)](MouseEvent& event) {
        setPosition(position() + reachOf(event) - grip);
    };
    beginGesture({.onMove = {this, follow}});
}

QPointF MiniTool::reachOf(const MouseEvent& event) const
{
    return parent()->globalToLocal(event.stagePoint()) - position();
}

double MiniTool::distanceOf(const MouseEvent& event) const
{
    const QPointF reach = reachOf(event);
    return std::hypot(reach.x(), reach.y());
}

double MiniTool::angleOf(const MouseEvent& event) const
{
    const QPointF reach = reachOf(event);
    // Runs from -180 to 180, and jumps from one to the other when the pointer passes straight left
    // of the origin.
    return toDegrees(std::atan2(reach.y(), reach.x()));
}

void MiniTool::destroy()
{
    if (std::exchange(_destroyed, true))
        return;
    // The manager drops its reference here while the tool is still a child of the layer. Leaving
    // the layer may drop the last one, so removeFromParent() stays at the end.
    if (_mainApp.myMiniToolsManager)
        _mainApp.myMiniToolsManager->destroyMiniTool(_id);
    // Dropped before endGesture(), which then only removes the listeners: an arc that is half
    // drawn is not committed.
    _gesture = {};
    endGesture();
    _active = false;
    EventLoop::cancelAll(this);
    DestroyUtil::deepDestroyContainer(this);
    removeFromParent();
}

} // namespace vistrel
