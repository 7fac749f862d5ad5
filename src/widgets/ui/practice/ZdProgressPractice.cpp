/*
 * Paints the frame once and redraws the fill and its marks for each value shown. A new share is
 * clamped and stored first, then either shown at once or handed to a linear tween, which starts
 * from the share on view and calls show() on its way to the target. The stored share and the shown
 * one therefore differ while a tween runs.
 */
#include "widgets/ui/practice/ZdProgressPractice.h"

#include "platform/tween/Tween.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr Rgb FRAME_LINE = 0xC6D7EA, FRAME_LEFT = 0xF1F5FA, FRAME_RIGHT = 0xE7EEF6;
constexpr Rgb FILL_LEFT = 0x3ED52D, FILL_RIGHT = 0x82EA85;
constexpr Rgb MARK_LIGHT = 0x8CF77F, MARK_DARK = FILL_LEFT;
constexpr Duration FULL_TIME = 0.3s;

Gradient leftToRight(Rgb left, Rgb right, double width)
{
    return {.stops = {{.color = left}, {.color = right, .ratio = 255}}, .box = {0, 0, width, 1}};
}

} // namespace

ZdProgressPractice::ZdProgressPractice(double startPercentage, double barWidth, double barHeight, double padding,
                                       double rounding)
    : _innerWidth(barWidth - 2 * padding), _innerHeight(barHeight - 2 * padding)
{
    Graphics& frame = graphics();
    frame.lineStyle(1, FRAME_LINE);
    frame.beginGradientFill(leftToRight(FRAME_LEFT, FRAME_RIGHT, barWidth));
    frame.drawRoundRect(0, 0, barWidth, barHeight, rounding);
    frame.endFill();
    for (const auto& layer : {_fill, _marks})
        layer->setPosition(padding, padding);
    setProgress(startPercentage, false);
}

void ZdProgressPractice::setProgress(double value, bool doTween, Duration time)
{
    // NaN fails both tests and counts as 0.
    _value = value > 0 ? std::min(value, 1.0) : 0;
    // This replaces even a time of zero, so for a full bar only `doTween` decides whether it
    // jumps.
    if (_value == 1)
        time = FULL_TIME;
    // A tween left running would go on calling show() and paint over a value that is set directly.
    Tween::killTweensOf(_fill);
    if (!doTween || time <= Duration{}) {
        show(_value);
        return;
    }
    Tween::to(
        _fill, time,
        {.properties =
             {{"progress", {this, &ZdProgressPractice::shownProgress}, {this, &ZdProgressPractice::show}, _value}},
         .ease = Ease::linear});
}

void ZdProgressPractice::show(double value)
{
    _shown = value;
    Graphics& fill = _fill->graphics();
    fill.clear();
    const double height = _innerHeight * value;
    if (height > 0) {
        fill.beginGradientFill(leftToRight(FILL_LEFT, FILL_RIGHT, _innerWidth));
        fill.drawRoundRect(0, _innerHeight - height, _innerWidth, height, _innerWidth);
        fill.endFill();
    }

    // A mark shows once the fill's round top has passed it.
    Graphics& marks = _marks->graphics();
    marks.clear();
    // The round top is allowed for by adding width over height to the level. At the default size
    // the inside is 9 by 428, so the mark for 0.2 waits for 0.2 + 9 / 428, about 0.221, and lies
    // at round(428 * 0.8) = 342.
    for (const double level : {0.2, 0.4, 0.6, 0.8}) {
        if (value < level + _innerWidth / _innerHeight)
            continue;
        const double y = std::round(_innerHeight * (1 - level));
        marks.fillRect({0, y, _innerWidth, 1}, MARK_LIGHT);
        marks.fillRect({0, y + 1, _innerWidth, 1}, MARK_DARK);
    }
}

void ZdProgressPractice::destroy()
{
    Tween::killTweensOf(_fill);
    graphics().clear();
    _fill->graphics().clear();
    _marks->graphics().clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
