/*
 * Draws a round button with a label and an optional icon. Changes of selection, text or format end
 * in updateDisplayState, which redraws the circle and places label and icon by their measured
 * widths. A release flips the button outside a group; inside one, the callback leads to the group,
 * which answers through setSelected.
 */
#include "widgets/ui/choices/ZdRadioButton.h"

#include "platform/text/TextField.h"

namespace vistrel {

ZdRadioButton::ZdRadioButton(const QString& label, Callback<void()> onClick)
    : _label(
          addChild(make<TextField>({.text = label, .format = BaseStyles::uiTextFormat(), .autoSize = AutoSize::Left}))),
      _onClick(std::move(onClick))
{
    updateDisplayState();
}

void ZdRadioButton::setSelected(bool selected)
{
    _selected = selected;
    updateDisplayState();
}

void ZdRadioButton::setCheckEnalbed(bool enabled)
{
    _enabled = enabled;
    updateDisplayState();
}

QString ZdRadioButton::label() const
{
    return _label->text();
}

void ZdRadioButton::setLabel(const QString& text)
{
    _label->setText(text);
    updateDisplayState();
}

void ZdRadioButton::applyFormat(const TextFormat& format)
{
    _label->applyFormat(format);
    updateDisplayState();
}

void ZdRadioButton::setTextY(double y)
{
    _label->setY(y);
}

void ZdRadioButton::addIcon(const Ref<DisplayObject>& icon, std::optional<double> offset)
{
    // An earlier icon is taken out first, so there is one at most. On the first call _icon is
    // still null here.
    removeChild(_icon);
    _icon = addChild(icon);
    _iconOffset = offset;
    updateDisplayState();
}

void ZdRadioButton::updateDisplayState()
{
    const double opacity = _enabled ? 1 : 0.4;
    Graphics& graphics = _circle->graphics();
    graphics.clear();
    graphics.lineStyle(1, BaseStyles::colorBlue_50, opacity);
    graphics.beginFill(BaseStyles::colorWhite);
    graphics.drawCircle(10, 10, 10);
    graphics.endFill();
    graphics.lineStyle();
    // Its radius is 3 less than that of the disc beneath, so a selected button keeps a white ring
    // around the blue.
    graphics.beginFill(_selected ? BaseStyles::colorBlue : BaseStyles::colorWhite, opacity);
    graphics.drawCircle(10, 10, 7);
    graphics.endFill();

    _label->setX(_circle->width() + 2);
    // The label must have its x by now. With a label at 22 that is 50 wide, the icon goes to 22 +
    // 50 + 5 = 77; with an offset of 60 and a circle 20 wide, to 80.
    if (_icon)
        _icon->setX(_iconOffset ? _circle->width() + *_iconOffset : _label->x() + _label->width() + 5);
}

void ZdRadioButton::doUp()
{
    // In a group a flip would unselect the chosen button on a second release, and the group, which
    // ignores an index already selected, would not restore it.
    if (_enabled && !_inGroup)
        setSelected(!_selected);
    _onClick();
}

void ZdRadioButton::activateListeners(bool state)
{
    _label->setTextColor(state ? 0x2A65AB : 0xCCCCCC);
}

void ZdRadioButton::destroy()
{
    _onClick = {};
    _icon.reset();
    removeChildren();
}

} // namespace vistrel
