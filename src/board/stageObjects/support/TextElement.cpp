/*
 * Carries a text field and its rich text into an XML element and back. For saving, addField writes
 * the box's attributes and finish adds the version, the escaped text and a last child. For
 * loading, read sizes the field and returns the rich text, which the caller still has to put in.
 * The version and the padded flag tell read which older forms to convert.
 */
#include "board/stageObjects/support/TextElement.h"

#include "board/stageObjects/support/ElementWriter.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

constexpr int VERSION = 3;

// Group 1 is the opening FONT tag, which finish keeps and read drops together with the item.
const QRegularExpression& emptyListItem()
{
    static const QRegularExpression pattern("<LI>(<FONT[^>]*>)</FONT></LI>");
    return pattern;
}

} // namespace

Ref<TextField> TextElement::createField()
{
    auto field = make<TextField>({.width = 266,
                                  .height = 200,
                                  .autoSize = AutoSize::Left,
                                  .multiline = true,
                                  .wordWrap = true,
                                  .selectable = false});
    field->setUseRichTextClipboard(true);
    field->setTabEnabled(false);
    return field;
}

TextFormat TextElement::plainFormat()
{
    return {.bold = false, .italic = false, .underline = false, .rightMargin = RIGHT_MARGIN, .bullet = false};
}

QString TextElement::read(const Xml& element, TextField& field)
{
    // An unpadded width lacks the right margin: 256 gives a field 266 wide, while a padded 256
    // stays 256.
    const bool padded = element.attribute("padded") == "true";
    field.setSize(element.number("width") + (padded ? 0 : RIGHT_MARGIN), element.number("height"));
    field.setDefaultTextFormat(plainFormat());
    QString html = unescape(element.text());
    // An element without a version counts as current. The pattern needs literal tags, so this
    // comes after unescape.
    if (element.integer("version", VERSION) < VERSION)
        html.replace(emptyListItem(), "<P></P>");
    return html;
}

void TextElement::addField(ElementWriter& element, const TextField& field)
{
    element.add("width", field.width()).add("height", field.height());
    element.add("fontType", BaseStyles::defaultFontRegular).add("fontSize", 20).add("fontColor", 0);
    element.add("autoSize", field.autoSize() == AutoSize::None ? "none" : "left");
    // The width above is the field's full one; without the flag, each load would widen the field
    // by another margin.
    element.add("multiline", field.multiline()).add("wordWrap", field.wordWrap()).add("padded", true);
}

QString TextElement::finish(ElementWriter& element, QString html, const QString& lastChild)
{
    // An empty line of a list is saved as an empty line without a bullet, in the face and size chosen for it: a bare
    // paragraph would come back in the field's small default size, and the text would shrink.
    html.replace(emptyListItem(), R"(<P ALIGN="LEFT">\1</FONT></P>)");
    return element.add("version", VERSION).finish(ElementWriter::characterData(escape(html)) + lastChild);
}

} // namespace vistrel
