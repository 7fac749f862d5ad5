/*
 * Draws a tick box from a few state fields and flips it on release. The setters for look and text
 * store their value and call updateDisplayState, which brings the label up to date and then
 * redraws through the virtual drawBox, so a subclass can replace the drawing alone. A release
 * enters at doUp, which goes through setSelected before it calls back.
 */
#include "widgets/ui/choices/ZdCheckbox.h"

#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

ZdCheckbox::ZdCheckbox(const Options& options)
    : _text(options.label), _format(options.textFormat.value_or(BaseStyles::uiTextFormat())), _onClick(options.onClick)
{
    updateDisplayState();
    // The size is read after the update above, when box and label are in place; later changes of
    // the text do not resize the ground.
    if (options.backgroundColor)
        graphics().fillRect({-1, -1, width() + 5, height() + 2}, *options.backgroundColor);
}

void ZdCheckbox::setSelected(bool selected)
{
    _selected = selected;
    updateDisplayState();
}

void ZdCheckbox::setCheckEnabled(bool enabled)
{
    _enabled = enabled;
    updateDisplayState();
}

void ZdCheckbox::showError(bool state)
{
    _showsError = state;
    updateDisplayState();
}

void ZdCheckbox::setLabel(const QString& text)
{
    _text = text;
    updateDisplayState();
}

void ZdCheckbox::setTextWidth(double width)
{
    _textWidth = width;
    updateDisplayState();
}

void ZdCheckbox::setMultiLine(bool multiLine)
{
    _multiLine = multiLine;
    updateDisplayState();
}

void ZdCheckbox::updateDisplayState()
{
    // The text field is made the first time there is a text. From then on it stays, and an empty
    // text merely empties it.
    if (!_label && !_text.isEmpty()) {
        _label = addChild(make<TextField>({.format = _format, .autoSize = AutoSize::Left}));
        _label->setPosition(25, 2);
    }
    if (_label) {
        _label->setText(_text);
        _label->setMultiline(_multiLine);
        _label->setWordWrap(_multiLine);
        _label->setWidth(_textWidth);
    }
    _box->graphics().clear();
    drawBox(_box->graphics());
}

void ZdCheckbox::drawBox(Graphics& graphics)
{
    const double opacity = _enabled ? 1 : 0.4;
    const Rgb rim = _showsError ? BaseStyles::colorWrong : BaseStyles::colorBlue_50;
    const Rgb fill = _selected ? BaseStyles::defaultColorYellow : BaseStyles::colorWhite;
    DrawRoundedBox::doDraw(graphics, {0, 0, 20, 20},
                           {.borderWidth = 1, .alpha = 0, .fillColor = fill, .rounding = 5, .fillAlpha = 0});
    DrawRoundedBox::doDraw(
        graphics, {1, 1, 18, 18},
        {.color = rim, .borderWidth = 1, .alpha = opacity, .fillColor = fill, .rounding = 5, .fillAlpha = opacity});
    if (_selected) {
        graphics.lineStyle(3, BaseStyles::colorWhite);
        graphics.moveTo(5, 9);
        graphics.lineTo(9, 15);
        graphics.lineTo(15, 5);
    }
}

void ZdCheckbox::doUp()
{
    if (!_enabled || !_armed)
        return;
    // No redraw is needed here, because setSelected redraws straight after and so takes the red
    // rim away.
    _showsError = false;
    setSelected(!_selected);
    // Called last, so that the callback reads the new state from selected().
    _onClick();
}

void ZdCheckbox::activateListeners(bool state)
{
    _armed = state;
    if (_label)
        _label->setTextColor(state ? _format.color.value_or(BaseStyles::colorBlue) : BaseStyles::colorGrey);
}

void ZdCheckbox::destroy()
{
    _onClick = {};
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
