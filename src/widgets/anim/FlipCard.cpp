/*
 * Turns a card by scaling both faces along x between -1 and 1, so that they narrow to an edge and
 * widen again mirrored. `show` sets a side at once and stops a running turn, while `turnTo`
 * animates and refuses to start during one. Both end with the same positions and scales.
 */
#include "widgets/anim/FlipCard.h"

#include "platform/events/InputEvents.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr auto TURN_TIME = 500ms;
/// About when the eased turn has the faces edge-on.
constexpr auto SWAP_TIME = 150ms;

} // namespace

FlipCard::FlipCard(const Options& options)
    : _front(addChild(options.front)), _back(addChild(options.back)), _index(options.index)
{
    show(options.visibleSide);
    setEventListener(options.addListeners, MouseEvent::CLICK, {this, &FlipCard::turnOver});
}

void FlipCard::show(Side side)
{
    if (!_front)
        return;
    // Running tweens would otherwise overwrite the values set below.
    stopTurn();
    _side = side;
    const bool back = side == Side::Back;
    for (const auto& face : {_front, _back}) {
        const bool shown = face == (back ? _back : _front);
        face->setVisible(shown);
        face->setAlpha(shown ? 1 : 0);
        face->setScaleX(back ? 1 : -1);
    }
    // A second loop, because the width depends on the scale, which the first loop has reset on
    // both faces. With width 80, scale 1 at x -80 and scale -1 at x 0 both cover -80 to 0.
    for (const auto& face : {_front, _back})
        face->setPosition(back ? -_back->width() : 0, 0);
}

void FlipCard::turnTo(Side side)
{
    if (!_front || _turning || side == _side)
        return;
    _turning = true;
    const double scale = side == Side::Back ? 1 : -1;
    const auto& [leaving, coming] = side == Side::Back ? std::pair(_front, _back) : std::pair(_back, _front);
    const auto turned = [this, side, leaving] {
        leaving->setVisible(false);
        _side = side;
        _turning = false;
    };
    // Still unseen, as its alpha stays 0 until the swap.
    coming->setVisible(true);
    // For width 80, turning to the back moves x from 0 to -80, and turning to the front moves it
    // from -80 to 0.
    Tween::to(leaving, TURN_TIME, {.x = leaving->x() - scale * leaving->width(), .scaleX = scale});
    Tween::to(leaving, 0s, {.alpha = 0, .delay = SWAP_TIME});
    Tween::to(coming, 0s, {.alpha = 1, .delay = SWAP_TIME});
    Tween::to(coming, TURN_TIME,
              {.x = coming->x() - scale * coming->width(), .scaleX = scale, .onComplete = {this, turned}});
}

void FlipCard::turnOver()
{
    turnTo(_side == Side::Front ? Side::Back : Side::Front);
}

void FlipCard::stopTurn()
{
    if (!std::exchange(_turning, false))
        return;
    Tween::killTweensOf(_front);
    Tween::killTweensOf(_back);
}

void FlipCard::removeListeners()
{
    removeEventListener(MouseEvent::CLICK, {this, &FlipCard::turnOver});
}

void FlipCard::destroy()
{
    removeListeners();
    // Needs the faces, so it comes before they are released.
    stopTurn();
    removeChildren();
    _front.reset();
    _back.reset();
}

} // namespace vistrel
