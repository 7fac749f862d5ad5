/*
 * Builds the shared text formats, grid presets, line styles and text fields from the house
 * constants. The formats start from houseFormat(), directly or through centredFormat(), and vary
 * it with with(), so a change there reaches nearly all text here. createNormalText() is apart: it
 * takes its look from the caller.
 */
#include "core/style/BaseStyles.h"

#include "platform/graphics/Graphics.h"
#include "platform/text/TextField.h"

namespace vistrel::BaseStyles {

namespace {

// Bold is set here, so a regular variant has to switch it off again.
TextFormat houseFormat(double size, Rgb color)
{
    return {.font = defaultFont, .size = size, .color = color, .bold = true};
}

TextFormat centredFormat(double size, Rgb color)
{
    return houseFormat(size, color).with({.italic = false, .underline = false, .align = TextAlign::Center});
}

} // namespace

TextFormat myImageGridFont()
{
    return centredFormat(11, colorBlue);
}

TextFormat myButtonGridFont()
{
    return centredFormat(fontSize12, colorWhite);
}

TextFormat toolTitleTextFormat()
{
    return houseFormat(fontSize24, defaultColorBlue);
}

TextFormat h1TextFormat()
{
    return houseFormat(18.5, defaultColorBlue);
}

TextFormat h2TextFormat()
{
    return houseFormat(fontSize14, colorAmber);
}

TextFormat uiTextFormat()
{
    return houseFormat(fontSize12, defaultColorBlue);
}

// Changes both face and weight: with the regular face alone, the format would still ask for bold.
TextFormat uiTextFormatRegular()
{
    return uiTextFormat().with({.font = defaultFontRegular, .bold = false});
}

TextFormat uitWhiteTextForButton()
{
    return centredFormat(fontSize12, colorWhite);
}

GridPreset getGridTypeImage50()
{
    return {.itemTextFormat = myImageGridFont(), .type = GridPreset::Type::ImageOnly};
}

GridPreset getGridTypeMC50()
{
    return {.itemTextFormat = myImageGridFont(), .type = GridPreset::Type::MovieclipOnly};
}

// With scales off, the line stays 1.95 thick when its drawing is enlarged to twice its size.
void setThickLineStyle(Graphics& graphics)
{
    graphics.setLineStyle({.thickness = lineThickWidth, .color = lineThickColor, .scales = false});
}

void setThinLineStyle(Graphics& graphics)
{
    graphics.setLineStyle({.thickness = lineThinWidth, .color = lineThinColor, .scales = false});
}

Ref<TextField> createNormalText(const QString& text, const NormalText& look)
{
    constexpr double SPARE_HEIGHT = 10;
    const TextFormat format{.font = look.font.isEmpty() ? defaultFont : look.font,
                            .size = look.size,
                            .color = look.color,
                            .bold = look.bold,
                            .align = look.align};
    auto field =
        make<TextField>({.text = text, .format = format, .width = look.width, .multiline = true, .wordWrap = true});
    // The height can only be set now, because it depends on how the text wraps at the given width.
    // A text 40 high gives a field of 50.
    field->setHeight(field->textHeight() + SPARE_HEIGHT);
    return field;
}

Ref<TextField> getKelvarnHtmlContainer(double width, double height)
{
    auto field = make<TextField>({.width = width, .height = height, .multiline = true, .wordWrap = true});
    StyleSheet styles;
    // setHtmlCssStyle() returns the sheet it was given, so the call can fill and pass it in one
    // step.
    field->setStyleSheet(setHtmlCssStyle(styles));
    return field;
}

StyleSheet& setHtmlCssStyle(StyleSheet& styleSheet)
{
    styleSheet.setStyle("p", {.font = defaultFont, .color = 0x444444, .underline = false, .leading = 3});
    // The headings have colours of their own, so a change to h1TextFormat() or h2TextFormat() does
    // not reach markup.
    styleSheet.setStyle("h1", houseFormat(18.5, 0x436B99).with({.underline = false}));
    styleSheet.setStyle("h2", houseFormat(fontSize14, 0xFFA720).with({.underline = false}));
    styleSheet.setStyle("h3", houseFormat(11, 0xAAAAAA).with({.underline = false}));
    styleSheet.setStyle("a", {.color = colorLink, .bold = true});
    // The underline is off for a link at rest and on under the pointer, where the colour changes
    // to amber too.
    styleSheet.setStyle("a:link", {.color = colorLink, .underline = false});
    styleSheet.setStyle("a:hover", {.color = colorAmber, .underline = true});
    return styleSheet;
}

} // namespace vistrel::BaseStyles
