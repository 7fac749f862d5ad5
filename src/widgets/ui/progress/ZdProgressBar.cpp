/*
 * Draws the fill at full width and shows a fraction by scaling it horizontally. A fixed mask with
 * the ground's shape cuts it, so the outer corners stay round at any scale. New dimensions redraw
 * the shapes but leave the scale, and with it the progress, as it was.
 */
#include "widgets/ui/progress/ZdProgressBar.h"

#include "core/style/BaseStyles.h"
#include "platform/tween/Tween.h"

namespace vistrel {

ZdProgressBar::ZdProgressBar(double fraction, double barWidth, double barHeight)
{
    _bar->setMask(_mask);
    setDimensions(barWidth, barHeight);
    setProgress(fraction);
}

void ZdProgressBar::setProgress(double fraction, bool doTween, Duration time)
{
    // A load of unknown size reports what is no number.
    _progress = fraction > 0 ? std::min(fraction, 1.0) : 0;
    // Tests the fraction as passed: 1.5 is also shown as full, but keeps the caller's time.
    if (fraction == 1)
        time = 0.3s;
    // A jump is a tween of no length, so it too replaces one that is still running.
    Tween::to(_bar, doTween ? time : Duration{}, {.scaleX = _progress, .ease = Ease::linear, .overwriteAll = true});
}

void ZdProgressBar::setDimensions(double barWidth, double barHeight)
{
    for (Graphics* ground : {&graphics(), &_mask->graphics()}) {
        ground->clear();
        ground->beginFill(BaseStyles::colorProgessBarBackground);
        ground->drawRoundRect(0, 0, barWidth, barHeight, BaseStyles::cornerStyle2);
        ground->endFill();
    }
    _bar->graphics().clear();
    _bar->graphics().fillRect({0, 0, barWidth, barHeight}, BaseStyles::defaultColorBlue);
}

void ZdProgressBar::destroy()
{
    Tween::killTweensOf(_bar);
    _bar->setMask({});
    removeChildren();
    graphics().clear();
    removeFromParent();
}

} // namespace vistrel
