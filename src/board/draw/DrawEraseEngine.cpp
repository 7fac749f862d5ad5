/*
 * Shows a ring on the stage during a press and erases strokes under it. doDown() creates the ring,
 * fetches the erase list once and erases at the press point; doMove() then repeats the test for
 * each pointer move. Whether _ring is set tells whether a press is under way, and doUp() clears it
 * together with the listeners and the list.
 */
#include "board/draw/DrawEraseEngine.h"

#include "platform/display/Stage.h"
#include "platform/graphics/Geometry.h"

namespace vistrel {

namespace {

constexpr Rgb RING_COLOR = 0xFF84AD;
constexpr double RING_THICKNESS = 2;
constexpr int RELEASE_PRIORITY = 500;

} // namespace

DrawEraseEngine::DrawEraseEngine(const Ref<Stage>& stage, const Ref<Sprite>& mouseListenTo,
                                 const Ref<DisplayObject>& hitArea)
    : _stage(stage), _mouseListenTo(mouseListenTo), _hitArea(hitArea)
{}

void DrawEraseEngine::activateListeners(bool state)
{
    if (std::exchange(_listening, state) != state && _mouseListenTo) {
        _mouseListenTo->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &DrawEraseEngine::pressed});
        _mouseListenTo->setHitArea(state ? _hitArea : nullptr);
    }
    // This stands outside the check above, so that a press begun by a subclass ends even if the
    // layer was never listened to.
    if (!state)
        doUp();
}

void DrawEraseEngine::pressed(MouseEvent& event)
{
    event.stopPropagation();
    event.updateAfterEvent();
    if (!_ring)
        doDown(event.stagePoint(), {});
}

void DrawEraseEngine::moved(MouseEvent& event)
{
    event.updateAfterEvent();
    doMove(event.stagePoint());
}

void DrawEraseEngine::released(MouseEvent& event)
{
    event.stopPropagation();
    doUp();
}

void DrawEraseEngine::doDown(QPointF stagePoint, const Press& press)
{
    // A press that replaces another swaps the ring without a second erasingStarts(), so that one
    // erasingEnded() still matches it.
    if (_ring)
        _ring->removeFromParent();
    else
        erasingStarts();
    _ring = _stage->addChild(make<Sprite>());
    // The ring lies under the pointer and would otherwise become the target of the mouse events.
    _ring->setMouseEnabled(false);
    _ring->graphics().lineStyle(RING_THICKNESS, RING_COLOR);
    _ring->graphics().drawCircle(0, 0, press.size.value_or(brushSize()));

    const Listener<MouseEvent> release{this, &DrawEraseEngine::released};
    _stage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &DrawEraseEngine::moved});
    // Outside the window the stage itself is the target, which no capturing listener hears.
    for (const bool capture : {true, false})
        _stage->addEventListener(MouseEvent::MOUSE_UP, release, {capture, RELEASE_PRIORITY});
    _stage->setEventListener(press.endsAtRollOut, MouseEvent::ROLL_OUT, release, {true, RELEASE_PRIORITY});

    // The list must be there before doMove(), which erases at the press point already.
    _eraseList = eraseList();
    doMove(stagePoint);
}

void DrawEraseEngine::doMove(QPointF stagePoint)
{
    if (!_ring)
        return;
    _ring->setPosition(stagePoint);
    const double radius = _ring->width() / 2;
    for (const auto& stroke : _eraseList) {
        const Ref<ZdDrawPathRenderer> renderer = stroke->drawPath();
        if (!renderer)
            continue;
        const QTransform toStage = renderer->concatenatedMatrix();
        // The inverse is needed below, so a matrix without one is skipped. The bounds, widened by
        // the radius, spare distant strokes the costly segment test.
        if (!toStage.isInvertible() || !grown(toStage.mapRect(renderer->getBounds()), radius).contains(stagePoint))
            continue;
        // A stroke that went to the trash can during the press must come back whole.
        if (renderer->stage() && !renderer->checkCollisionOnSegment(toStage.inverted().map(stagePoint),
                                                                    radius / scaleOf(toStage), fastDetect()))
            strokeErased(stroke);
    }
}

void DrawEraseEngine::doUp()
{
    if (!_ring)
        return;
    // Clearing _ring first makes a nested or repeated doUp() return early, so erasingEnded() comes
    // once per press.
    std::exchange(_ring, nullptr)->removeFromParent();
    _stage->removeEventListeners(this);
    _eraseList.clear();
    erasingEnded();
}

} // namespace vistrel
