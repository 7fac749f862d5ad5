/*
 * Shows the chain as slices whose rotations come from arrange, while WedgeChain decides what fits
 * and where it goes. makeRoomFor opens a gap at the pointer, insert takes a wedge into the list,
 * and settle then has to turn the slices, because insert sets no rotation. The order of _wedges is
 * the clockwise order on the dial.
 */
#include "tools/timers/WedgeDial.h"

#include "core/style/BaseStyles.h"
#include "platform/graphics/Geometry.h"
#include "platform/tween/Tween.h"

#include <QPainterPath>

namespace vistrel {

Wedge::Wedge(const WedgeKind& kind) : kind(kind)
{
    QPainterPath slice;
    // The path begins at the origin, so the arc is joined to the tip. Qt counts angles
    // anticlockwise, hence 90 for twelve and a negative sweep.
    slice.arcTo(grown({}, RADIUS), 90, -kind.degrees());
    slice.closeSubpath();
    graphics().setLineStyle({.thickness = 1, .color = BaseStyles::colorWhite, .scales = false});
    graphics().beginFill(kind.color);
    graphics().drawPath(slice);
    graphics().endFill();
    setButtonMode(true);
}

void Wedge::vanish()
{
    // Keeps it from being pressed while it shrinks.
    setMouseEnabled(false);
    Tween::to(this, 0.5s,
              {.scale = 0, .alpha = 0, .ease = Ease::cubicOut, .onComplete = {this, &Wedge::removeFromParent}});
}

WedgeDial::WedgeDial(const Ref<DisplayObject>& hand) : _hand(hand)
{
    graphics().lineStyle(1, BaseStyles::colorBlue_50);
    graphics().drawCircle(0, 0, Wedge::RADIUS * Wedge::FULL_SCALE);
}

std::vector<WedgeKind> WedgeDial::chain() const
{
    std::vector<WedgeKind> kinds;
    for (const auto& wedge : _wedges)
        kinds.push_back(wedge->kind);
    return kinds;
}

int WedgeDial::placeAtPointer(const WedgeKind& kind) const
{
    return WedgeChain::placeFor(chain(), kind, toDegrees(std::atan2(mouseY(), mouseX())) + 90);
}

void WedgeDial::makeRoomFor(Wedge& wedge)
{
    if (WedgeChain::fits(chain(), wedge.kind))
        wedge.setRotation(arrange(placeAtPointer(wedge.kind), wedge.kind.degrees(), TURN_TIME));
}

bool WedgeDial::insert(const Ref<Wedge>& wedge, int place)
{
    if (!WedgeChain::fits(chain(), wedge->kind))
        return false;
    _wedges.insert(_wedges.begin() + place, wedge);
    addChild(wedge)->setPosition(0, 0);
    return true;
}

void WedgeDial::remove(const Ref<Wedge>& wedge)
{
    // A turn begun by arrange would otherwise go on after the wedge has left the chain.
    Tween::killTweensOf(wedge);
    std::erase(_wedges, wedge);
}

void WedgeDial::clear()
{
    _wedges.clear();
    removeChildren();
}

void WedgeDial::settle(Duration time)
{
    arrange(0, 0, time);
}

double WedgeDial::arrange(int gapPlace, double gapDegrees, Duration time)
{
    double start = 0;
    double gapStart = 0;
    // Runs back from twelve, at 0, to the beginning. One wedge of 90 degrees and a gap of 45 at
    // place 0 put the wedge at -90, and the gap and the hand at -135.
    for (int place = int(_wedges.size()); place >= 0; --place) {
        if (place == gapPlace)
            gapStart = start -= gapDegrees;
        if (place > 0) {
            start -= _wedges[place - 1]->kind.degrees();
            Tween::to(_wedges[place - 1], time, {.shortRotation = start});
        }
    }
    Tween::to(_hand, time, {.shortRotation = start});
    return gapStart;
}

} // namespace vistrel
