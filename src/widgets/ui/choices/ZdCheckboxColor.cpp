/*
 * Shows a square with a label and toggles it on release. setSelected is the one place that draws
 * the square: filled with its colour when selected, white otherwise. Text and width of the label
 * are kept in the text field itself, so their getters and setters pass straight through to it.
 */
#include "widgets/ui/choices/ZdCheckboxColor.h"

#include "platform/text/TextField.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

ZdCheckboxColor::ZdCheckboxColor(const Options& options)
    : _options(options),
      _label(addChild(make<TextField>({.text = options.label,
                                       .format = BaseStyles::uiTextFormat().with({.color = 0x2A65AB}),
                                       .width = 107,
                                       .height = options.size.height()})))
{
    // The square has to be drawn before the label is placed, because the next line measures it.
    setSelected(true);
    _label->setX(_box->width() + 2);
}

void ZdCheckboxColor::setSelected(bool selected)
{
    _selected = selected;
    _box->graphics().clear();
    DrawRoundedBox::doDraw(_box->graphics(), {{}, _options.size},
                           {.color = _options.color,
                            .fillColor = selected ? _options.color : BaseStyles::colorWhite,
                            .rounding = BaseStyles::cornerStyle4});
}

QString ZdCheckboxColor::label() const
{
    return _label->text();
}

void ZdCheckboxColor::setLabel(const QString& text)
{
    _label->setText(text);
}

double ZdCheckboxColor::textWidth() const
{
    return _label->width();
}

void ZdCheckboxColor::setTextWidth(double width)
{
    _label->setWidth(width);
}

void ZdCheckboxColor::enableAutoSize()
{
    _label->setAutoSize(AutoSize::Left);
}

void ZdCheckboxColor::doUp()
{
    if (_enabled)
        setSelected(!_selected);
    // While disabled, the flip above is skipped and the callback gets the unchanged state.
    _options.onClick(_selected);
}

void ZdCheckboxColor::destroy()
{
    _options.onClick = {};
    removeChildren();
}

} // namespace vistrel
