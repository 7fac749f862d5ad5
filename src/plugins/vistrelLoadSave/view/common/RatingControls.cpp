/*
 * Draws a rating as five stars, once for display and once for input. RatingBar lays a yellow row
 * over a dimmed one and clips it, so it can show part of a star. RateSelector tints whole stars
 * and therefore works in steps of 20 percent.
 */
#include "plugins/vistrelLoadSave/view/common/RatingControls.h"

#include "platform/events/InputEvents.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"

namespace vistrel {

namespace {

constexpr int STARS = 5;

Ref<Sprite> createStar(Rgb color, double side, QPointF position)
{
    return kit::fittedIcon(Icons::ICONRATING, color, {position, QSizeF(side, side)});
}

} // namespace

RatingBar::RatingBar()
{
    setMouseEnabled(false);
    setMouseChildren(false);
    setVisibleBackground(true);
}

void RatingBar::setPercent(double percent)
{
    _percent = percent;
    // Clips the yellow row to its share of the dimmed row's width: if that is 60, then 50 percent
    // shows 30 of it. Values below 0 show nothing and values above 100 the full row, while
    // percent() still returns what was given.
    _lit->setScrollRect(
        QRectF(0, 0, _dimmed->width() * (percent > 0 ? std::min(percent, 100.0) : 0) / 100, SIZE.height()));
}

void RatingBar::setVisibleBackground(bool shown)
{
    graphics().clear();
    if (shown)
        kit::drawBox(*this, {{}, SIZE}, BaseStyles::colorWhite, BaseStyles::colorBlue_25);
    const double side = shown ? 12 : 15, pitch = shown ? 12 : 17;
    for (const auto& [row, color] :
         {std::pair{_dimmed, BaseStyles::colorBlue_25}, std::pair{_lit, BaseStyles::colorYellow}}) {
        row->removeChildren();
        for (int star = 0; star < STARS; ++star)
            row->addChild(createStar(color, side, {star * pitch, 0}));
        // Both rows take their place from the dimmed row's width, so their stars coincide. The
        // dimmed row is handled first, so its width is up to date when the yellow one is placed.
        row->setPosition((SIZE.width() - _dimmed->width()) / 2, (SIZE.height() - side) / 2);
    }
    // The clip depends on the size of the stars, which has just changed.
    setPercent(_percent);
}

RateSelector::RateSelector(Callback<void()> onChange) : _onChange(std::move(onChange))
{
    kit::drawBox(*this, {0, 0, 135, 27}, BaseStyles::colorBlue);
    for (int star = 0; star < STARS; ++star)
        addChild(createStar(BaseStyles::colorBlue_25, 17, QPointF(5 + 27 * star, 5)));
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_UP, {this, &RateSelector::released});
}

void RateSelector::setPercent(double percent)
{
    // Rounds down to whole stars: 59 lights two, after which percent() returns 40.
    _stars = percent > 0 ? int(std::min(percent, 100.0) / 20) : 0;
    for (int star = 0; star < STARS; ++star)
        getChildAt(star)->setTint(star < _stars ? BaseStyles::colorYellow : BaseStyles::colorBlue_25);
}

void RateSelector::setButtonEnabled(bool enabled)
{
    kit::setLive(*this, enabled);
}

void RateSelector::released()
{
    // Counts the stars whose left edge lies left of the pointer. The edges are at 5, 32, 59, 86
    // and 113, so a release at 60 gives three stars, or none if three were lit already.
    const auto count = std::ranges::count_if(children(), [this](const auto& star) { return star->x() < mouseX(); });
    setPercent(count == _stars ? 0 : double(count) * 20);
    _onChange();
}

} // namespace vistrel
