/*
 * Shows one text field and can store its state as JSON and read it back. The text is kept in _text
 * as it was given, markup included, so that it can be set again whenever the format changes. The
 * label's own look is kept in _style, which setSize() and setLabelColor() change before they pass
 * it on.
 */
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

ZdLabelSizeColor::ZdLabelSizeColor(const Options& options)
    : _style{.font = options.font.isEmpty() ? BaseStyles::defaultFont : options.font,
             .size = options.size,
             .color = options.color,
             .bold = options.bold,
             .align = options.align},
      _html(options.html),
      _field(addChild(make<TextField>({.format = _style,
                                       .width = options.width,
                                       .autoSize = options.autoSize,
                                       .multiline = options.multiline,
                                       .wordWrap = options.multiline,
                                       .selectable = true})))
{
    setMouseEnabled(false);
    setMouseChildren(false);
    // The field is made without text, so that setText() alone decides between plain text and HTML.
    setText(options.text);
}

void ZdLabelSizeColor::setText(const QString& text)
{
    _text = text;
    _html ? _field->setHtmlText(text) : _field->setText(text);
}

void ZdLabelSizeColor::setSize(double fontSize)
{
    _style.size = fontSize;
    setTextFormat(_style);
}

void ZdLabelSizeColor::setLabelColor(Rgb color)
{
    _style.color = color;
    _field->applyFormat(_style);
}

// The text is set again because a default format shows only with the next text. _style stays as it
// was.
void ZdLabelSizeColor::setTextFormat(const TextFormat& format)
{
    _field->setDefaultTextFormat(format);
    setText(_text);
}

void ZdLabelSizeColor::setWindowWidth(double windowWidth, bool centerText)
{
    // The strip widens the label's bounds, against which the field is then centred: a field of 100
    // in a window of 300 moves to x = 100, while one wider than the window goes to 0.
    graphics().fillRect({0, 0, windowWidth, 1}, BaseStyles::colorWhite, 0);
    if (centerText)
        _field->setX((getBounds().width() - _field->width()) / 2);
}

// Font, size and colour come from the field, so a format given to setTextFormat() is saved too.
// Weight, alignment and the HTML switch are not in the record.
QJsonObject ZdLabelSizeColor::saveData() const
{
    const TextFormat& format = _field->defaultTextFormat();
    return {{"x", x()},
            {"y", y()},
            {"text", _text},
            // NOLINTBEGIN(bugprone-unchecked-optional-access): the default format is complete
            {"font", *format.font},
            {"size", *format.size},
            {"color", double(*format.color)},
            // NOLINTEND(bugprone-unchecked-optional-access)
            {"width", _field->width()}};
}

// A missing width, font, size or colour keeps its present value, but a missing place becomes 0 and
// a missing text empty. _text has to be filled before setTextFormat(), which shows it.
void ZdLabelSizeColor::loadData(const QJsonObject& record)
{
    const TextFormat& format = _field->defaultTextFormat();
    setPosition(record["x"].toDouble(), record["y"].toDouble());
    // Going through a variant also accepts a text stored as a number.
    _text = record["text"].toVariant().toString();
    _field->setWidth(record["width"].toDouble(_field->width()));
    // NOLINTBEGIN(bugprone-unchecked-optional-access): the default format is complete
    setTextFormat({.font = record["font"].toString(*format.font),
                   .size = record["size"].toDouble(*format.size),
                   .color = Rgb(record["color"].toInteger(*format.color))});
    // NOLINTEND(bugprone-unchecked-optional-access)
}

} // namespace vistrel
