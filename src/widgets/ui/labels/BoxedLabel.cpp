/*
 * Lays out one text field between two optional icons inside a fixed width. The constructor and the
 * setters here end in updateDisplayState(), which works everything out anew from the kept text and
 * size, so a text given only to the field is lost there.
 */
#include "widgets/ui/labels/BoxedLabel.h"

namespace vistrel {

namespace {

constexpr double ICON_PADDING = 5;

} // namespace

BoxedLabel::BoxedLabel(const Box& box)
    : _labelText(box.text),
      _size(box.size),
      _field(addChild(make<TextField>({.format = box.format, .wordWrap = box.wrapping}))),
      _leftImage(box.leftImage),
      _rightImage(box.rightImage)
{
    for (const auto& image : {_leftImage, _rightImage}) {
        if (image)
            addChild(image);
    }
    updateDisplayState();
}

void BoxedLabel::setLabelText(const QString& text)
{
    _labelText = text;
    updateDisplayState();
}

void BoxedLabel::setLabelWidth(double width)
{
    _size.setWidth(width);
    updateDisplayState();
}

void BoxedLabel::enableAutoSize()
{
    _field->setAutoSize(AutoSize::Left);
    updateDisplayState();
}

// With a width of 100, a left icon of 16 and a right one of 12, the field runs from 21 to 88. Only
// the left icon gets padding.
void BoxedLabel::updateDisplayState()
{
    const double left = _leftImage ? _leftImage->width() + ICON_PADDING : 0;
    const double right = _size.width() - (_rightImage ? _rightImage->width() : 0);
    if (_rightImage)
        _rightImage->setX(right);
    _field->setText(_labelText);
    _field->setSize(right - left, _size.height());
    _field->setX(left);
}

void BoxedLabel::destroy()
{
    _leftImage.reset();
    _rightImage.reset();
    removeChildren();
}

} // namespace vistrel
