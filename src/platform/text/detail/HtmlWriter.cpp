/*
 * Writes a rich text as markup from the inside out: writeHtml takes each paragraph's runs,
 * writeRun wraps their escaped text in character elements, and writeParagraph wraps the joined
 * runs in a paragraph element. The optionals of a format are read unchecked, so each format has to
 * be complete.
 */
#include "platform/text/TextField.h"
#include "platform/text/detail/Html.h"

#include <QLocale>

namespace vistrel::text {

namespace {

QString attribute(const char* name, const QString& value)
{
    // The leading space lets attributes be joined and set straight after a tag name. Only the
    // value is escaped.
    return QString(" ") + name + "=\"" + TextField::escapeHtml(value) + '"';
}

QString attribute(const char* name, double value)
{
    // No exponent, and the fewest digits that read back as the same number: 12.0 becomes 12.
    return attribute(name, QString::number(value, 'f', QLocale::FloatingPointShortest));
}

QString element(const char* tag, const QString& content, const QString& attributes = {})
{
    // Content and attributes go in unescaped so that elements can nest; plain text has to be
    // escaped beforehand.
    return QString("<") + tag + attributes + '>' + content + "</" + tag + '>';
}

// NOLINTBEGIN(bugprone-unchecked-optional-access): every character has a complete format
QString writeRun(const QString& text, const TextFormat& format)
{
    QString html = TextField::escapeHtml(text);
    if (*format.underline)
        html = element("U", html);
    if (*format.italic)
        html = element("I", html);
    if (*format.bold)
        html = element("B", html);
    if (!format.url->isEmpty())
        html = element("A", html, attribute("HREF", *format.url) + attribute("TARGET", *format.target));
    // The mask keeps the low 24 bits and the padding keeps six digits: 0xFF00 becomes #00FF00.
    const QString color = QString("#%1").arg(*format.color & 0xFFFFFF, 6, 16, QChar('0')).toUpper();
    return element("FONT", html,
                   attribute("FACE", *format.font) + attribute("SIZE", *format.size) + attribute("COLOR", color) +
                       attribute("LETTERSPACING", *format.letterSpacing) + attribute("KERNING", *format.kerning));
}

QString writeParagraph(const QString& runs, const TextFormat& format)
{
    const QString align = attribute("ALIGN", textAlignName(*format.align).toUpper());
    // A left-aligned bullet goes without ALIGN, while P always names it.
    const QString html = *format.bullet ? element("LI", runs, *format.align == TextAlign::Left ? QString() : align)
                                        : element("P", runs, align);
    QString spacing;
    for (const auto& [name, value] : {std::pair("LEFTMARGIN", *format.leftMargin),
                                      {"RIGHTMARGIN", *format.rightMargin},
                                      {"INDENT", *format.indent},
                                      {"LEADING", *format.leading},
                                      {"BLOCKINDENT", *format.blockIndent}}) {
        // With all five at zero there is no TEXTFORMAT element.
        if (value != 0)
            spacing += attribute(name, value);
    }
    return spacing.isEmpty() ? html : element("TEXTFORMAT", html, spacing);
}
// NOLINTEND(bugprone-unchecked-optional-access)

} // namespace

QString writeHtml(const RichText& text)
{
    // An empty text still writes its one paragraph, so that the size and font chosen for it come back with it.
    if (text.length() == 0)
        return writeParagraph(writeRun({}, text.formatAt(0)), text.formatAt(0));
    QString html;
    for (const auto paragraph : text.paragraphs()) {
        QString runs;
        for (const auto [begin, end] : text.runs(paragraph))
            runs += writeRun(text.text().mid(begin, end - begin), text.formatAt(begin));
        // In an empty paragraph this is the format of its break or of the text's end, and a run
        // without text carries it.
        const TextFormat& format = text.formatAt(paragraph.begin);
        html += writeParagraph(runs.isEmpty() ? writeRun({}, format) : runs, format);
    }
    return html;
}

} // namespace vistrel::text
