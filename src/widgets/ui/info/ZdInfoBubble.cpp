/*
 * Draws a bubble upwards from its origin, with two circles as the tail. Each setter stores its
 * value and has draw() lay out everything again, since the plate follows from the measured text.
 */
#include "widgets/ui/info/ZdInfoBubble.h"

#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

ZdInfoBubble::ZdInfoBubble(const Options& options)
    : _options(options),
      _field(addChild(make<TextField>(
          {.format = BaseStyles::uiTextFormat().with({.size = options.fontSize, .color = options.fontColor}),
           .autoSize = AutoSize::Left,
           .multiline = true})))
{
    if (options.infoButton)
        addChild(options.infoButton);
    draw();
}

void ZdInfoBubble::setValue(const QString& text)
{
    _options.text = text;
    draw();
}

void ZdInfoBubble::setShiftX(double shift)
{
    _shiftX = shift;
    draw();
}

void ZdInfoBubble::setTailDirection(int direction)
{
    _tailDirection = direction;
    draw();
}

void ZdInfoBubble::draw()
{
    constexpr double MARGIN = 8, TAIL_HEIGHT = 18, BUTTON_GAP = 6, CORNER = 20;
    _field->setText(_options.text);
    // The text must be set first, as its size counts here. A text 20 high goes to y = -46 and ends
    // at -26; the margin brings the plate down to -18, just above the tail.
    _field->setPosition(_shiftX - _field->width() / 2, -(_field->height() + MARGIN + TAIL_HEIGHT));
    QRectF plate = _field->getBounds(this);
    if (const auto& button = _options.infoButton) {
        // Moves the left edge only, so the plate grows to the left and the text stays centred on
        // the shift.
        plate.setLeft(plate.left() - button->width() - BUTTON_GAP);
        button->setPosition(plate.topLeft());
    }
    plate.adjust(-MARGIN, -MARGIN, MARGIN, MARGIN);

    graphics().clear();
    graphics().lineStyle(1, _options.lineColor);
    graphics().beginFill(_options.plateColor);
    graphics().drawCircle(0, -5, 2.5);
    graphics().drawCircle(7 * _tailDirection, -12, 5);
    graphics().drawRoundRect(plate.x(), plate.y(), plate.width(), plate.height(), CORNER);
    graphics().endFill();
}

void ZdInfoBubble::showInfoAndFade(Duration showTime)
{
    // Undoes an earlier fade, so that the bubble can be shown again.
    setAlpha(1);
    setVisible(true);
    Tween::to(this, 1s, {.autoAlpha = 0, .delay = showTime, .overwriteAll = true});
}

void ZdInfoBubble::destroy()
{
    Tween::killTweensOf(this);
    destroyAndReset(_options.infoButton);
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
