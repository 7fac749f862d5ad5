/*
 * Holds the checked state and the optional text of a list item, and has its kind draw the looks. A
 * change of state passes through reDraw, which clears the surface before calling draw.
 */
#include "widgets/ui/lists/ZdListItem.h"

namespace vistrel {

ZdListItem::ZdListItem(QSizeF size, int index) : _size(size), _index(index)
{
    setMouseChildren(false);
}

void ZdListItem::reDraw(State state)
{
    graphics().clear();
    // Being checked outranks the pointer, so hovering can't wipe out the checked look.
    draw(_checked ? State::Checked : state);
}

void ZdListItem::setChecked(bool checked)
{
    _checked = checked;
    reDraw(State::Out);
}

void ZdListItem::setText(const QString& text)
{
    if (_field)
        _field->setText(text);
}

void ZdListItem::addText(const QString& text, QPointF at, const TextFormat& format)
{
    if (text.isEmpty())
        return;
    _field = addChild(make<TextField>(
        {.text = text, .format = format, .width = _size.width() - at.x(), .height = _size.height() - at.y()}));
    _field->setPosition(at);
}

void ZdListItem::drawRow(Rgb backColor, Rgb textColor, Rgb separatorColor)
{
    graphics().fillRect(area(), backColor);
    // Lies just below the item's own area, in the bottom padding of 1 that ZdList has by default.
    graphics().fillRect({0, _size.height(), _size.width(), 1}, separatorColor);
    if (_field)
        _field->setTextColor(textColor);
}

} // namespace vistrel
