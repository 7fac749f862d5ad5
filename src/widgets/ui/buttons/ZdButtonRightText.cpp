/*
 * Keeps room for a second text by turning its width into the base button's right padding before
 * each layout.
 */
#include "widgets/ui/buttons/ZdButtonRightText.h"

#include "platform/text/TextField.h"

namespace vistrel {

ZdButtonRightText::ZdButtonRightText(const Options& options)
    : ZdButton({.label = options.label,
                .width = options.width,
                .height = options.height,
                .align = options.align,
                .onClick = options.onClick,
                .multiLine = false}),
      _rightText(addChild(make<TextField>({.format = labelFormat(), .autoSize = AutoSize::Left})))
{}

QString ZdButtonRightText::rightTextFieldText() const
{
    return _rightText->text();
}

void ZdButtonRightText::setRightTextFieldText(const QString& text)
{
    // Compared before the text is replaced: "9" to "10" lays out again, while "10" to "11" keeps
    // place and padding.
    const bool lengthChanges = text.size() != _rightText->length();
    _rightText->setText(text);
    if (lengthChanges)
        updateDisplayState();
}

void ZdButtonRightText::setTextSize(double size)
{
    setFontSize(size);
    _rightText->applyFormat(labelFormat());
    updateDisplayState();
}

void ZdButtonRightText::updateDisplayState()
{
    placeAtRightEdge(*_rightText);
    // Has to precede the base layout, which applies it: a text 20 wide reserves 30, a gap on
    // either side.
    setPaddingRight(_rightText->width() + 2 * EDGE_GAP);
    ZdButton::updateDisplayState();
}

} // namespace vistrel
