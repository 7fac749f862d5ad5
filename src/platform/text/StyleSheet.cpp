/*
 * Reads simple CSS into one TextFormat for each selector, stored in lower case so that lookups
 * ignore case. parseCSS() takes the text apart at braces, semicolons and colons, and
 * readDeclaration() sets the field that a property stands for. The result is combined with what
 * the selector already has, so several rules, or several sheets, add up.
 */
#include "platform/text/StyleSheet.h"

#include "platform/text/detail/Html.h"

namespace vistrel {

namespace {

void readDeclaration(TextFormat& format, const QString& property, const QString& value)
{
    static const std::map<QString, std::optional<double> TextFormat::*> lengths{
        {"font-size", &TextFormat::size},         {"leading", &TextFormat::leading},
        {"margin-left", &TextFormat::leftMargin}, {"margin-right", &TextFormat::rightMargin},
        {"text-indent", &TextFormat::indent},     {"letter-spacing", &TextFormat::letterSpacing}};
    // Other properties leave the format untouched. For weight, style and decoration another value
    // sets false and not "unset", so "font-weight: normal" can undo an earlier bold. Of a list of
    // font families the first is taken, without its quotes.
    if (const auto length = lengths.find(property); length != lengths.end())
        format.*length->second = text::readLength(value);
    else if (property == "color")
        format.color = text::readColor(value);
    else if (property == "font-family")
        format.font = value.section(',', 0, 0).remove('"').remove('\'').trimmed();
    else if (property == "font-weight")
        format.bold = value == "bold";
    else if (property == "font-style")
        format.italic = value == "italic";
    else if (property == "text-decoration")
        format.underline = value == "underline";
    else if (property == "text-align")
        format.align = textAlignFromName(value);
}

} // namespace

void StyleSheet::setStyle(const QString& selector, const TextFormat& format)
{
    _styles[selector.toLower()] = format;
}

TextFormat StyleSheet::getStyle(const QString& selector) const
{
    const auto found = _styles.find(selector.toLower());
    return found == _styles.end() ? TextFormat() : found->second;
}

void StyleSheet::parseCSS(const QString& css)
{
    for (const QString& rule : css.split('}')) {
        // Skips what follows the last closing brace.
        if (!rule.contains('{'))
            continue;
        TextFormat format;
        for (const QString& declaration : rule.section('{', 1).split(';'))
            readDeclaration(format, declaration.section(':', 0, 0).trimmed().toLower(),
                            declaration.section(':', 1).trimmed());
        // Each selector of a list such as "h1, .note" gets the declarations on top of its own
        // earlier style.
        for (const QString& selector : rule.section('{', 0, 0).split(','))
            setStyle(selector.trimmed(), getStyle(selector.trimmed()).with(format));
    }
}

} // namespace vistrel
