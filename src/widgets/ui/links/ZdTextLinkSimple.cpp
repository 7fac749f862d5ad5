/*
 * Shows one text field as a link, recolours it as the pointer comes and goes, and calls back on
 * either press or release. The label is kept beside the field because HTML text has to be written
 * again before each recolouring.
 */
#include "widgets/ui/links/ZdTextLinkSimple.h"

namespace vistrel {

// The field's format reads _outColor, which works because that member is declared, and so
// initialised, before _field.
ZdTextLinkSimple::ZdTextLinkSimple(const Options& options)
    : _onClick(options.onClick),
      _outColor(options.lightLink ? BaseStyles::colorLink : BaseStyles::colorBlue),
      _overColor(BaseStyles::defaultButtonBackgroundColorOver),
      _firesOnRelease(options.callbackOnMouseUp),
      _html(options.html),
      _field(addChild(make<TextField>(
          {.format =
               {.font = BaseStyles::defaultFont, .size = 12, .color = _outColor, .bold = true, .align = options.align},
           .autoSize = AutoSize::Left})))
{
    _field->setY(options.labelY);
    setText(options.text);
    if (!options.autoSize) {
        // No higher than its text, or the empty room below would answer the pointer too.
        const double textHeight = _field->height();
        // The height is measured while the field still fits itself to its text.
        _field->setAutoSize(AutoSize::None);
        _field->setSize(options.width, textHeight);
    }
}

void ZdTextLinkSimple::setText(const QString& text)
{
    _label = text;
    _html ? _field->setHtmlText(text) : _field->setText(text);
}

void ZdTextLinkSimple::changeTextFormat(const TextFormat& format, Rgb outColor, Rgb overColor)
{
    _field->applyFormat(format);
    // Grows the field if the new format needs more room, but never shrinks it. Text 20 high needs
    // 20 plus a gutter above and below.
    _field->setHeight(std::max(_field->height(), _field->textHeight() + 2 * TextField::GUTTER));
    _outColor = outColor;
    _overColor = overColor;
}

void ZdTextLinkSimple::showColor(Rgb color)
{
    // The markup goes in first, so that the colour is laid over it.
    if (_html)
        setText(_label);
    _field->setTextColor(color);
}

void ZdTextLinkSimple::doDown()
{
    // doDown() and doUp() test the same flag in opposite ways, so a click calls back once.
    if (!_firesOnRelease)
        _onClick();
}

void ZdTextLinkSimple::doUp()
{
    if (_firesOnRelease)
        _onClick();
}

void ZdTextLinkSimple::destroy()
{
    setButtonMode(false);
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
