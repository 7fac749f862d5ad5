/*
 * Shows a percentage twice: as a fill scaled from its left edge, and as text to the right of the
 * bar. Both setters end in animateToProgress(), which clamps the value, writes the text and
 * replaces any running tween of the fill.
 */
#include "widgets/ui/progress/ZdProgressBarSimple.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace vistrel {

ZdProgressBarSimple::ZdProgressBarSimple(double barWidth, double barHeight)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    graphics().fillRect({0, 0, barWidth, barHeight}, BaseStyles::colorYellow);
    // Painted one pixel inside the yellow, which leaves a border; the fill has the same inset and
    // never covers it.
    graphics().fillRect({1, 1, barWidth - 2, barHeight - 2}, BaseStyles::colorWhite);
    _bar->graphics().fillRect({0, 0, barWidth - 2, barHeight - 2}, BaseStyles::colorYellowLight);
    _bar->setPosition(1, 1);
    _text = addChild(make<TextField>(
        {.format = BaseStyles::uiTextFormatRegular().with({.color = BaseStyles::notificationProgressBarColorText}),
         .autoSize = AutoSize::Left}));
    // Gives the field its first text before its height is used to centre it.
    setProgress(0);
    _text->setPosition(barWidth + 2, std::floor((barHeight - _text->height()) / 2));
}

void ZdProgressBarSimple::animateToProgress(int percentage, Duration time)
{
    _progress = std::clamp(percentage, 0, 100);
    _text->setText(QString::number(_progress) + '%');
    // The division must be in floating point: 45 gives 0.45, where whole numbers would give 0.
    Tween::to(_bar, time, {.scaleX = _progress / 100.0, .ease = Ease::linear, .overwriteAll = true});
}

void ZdProgressBarSimple::destroy()
{
    Tween::killTweensOf(_bar);
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
