/*
 * Gathers the start tag attribute by attribute in _text; finish closes it around the content and
 * leaves the writer unchanged.
 */
#include "board/stageObjects/support/ElementWriter.h"

#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayObject.h"

namespace vistrel {

ElementWriter& ElementWriter::add(const char* name, const QString& text)
{
    return addPlain(name, Xml::escaped(text));
}

ElementWriter& ElementWriter::add(const char* name, double number)
{
    return addPlain(name, numberText(number));
}

// The value goes in as it stands, so a caller must escape it first if it can hold quotes or other
// special signs.
ElementWriter& ElementWriter::addPlain(const char* name, const QString& value)
{
    _text.append(QLatin1String(name)).append(u"=\"").append(value).append(u"\" ");
    return *this;
}

ElementWriter& ElementWriter::addPlacement(const DisplayObject& object, const char* xName, const char* yName)
{
    add(xName, object.x()).add(yName, object.y());
    return add("scaleX", object.scaleX()).add("scaleY", object.scaleY()).add("rotation", object.rotation());
}

QString ElementWriter::finish(const QString& content, const QString& beforeBracket) const
{
    return _text + beforeBracket + '>' + content + "</object>\n";
}

QString ElementWriter::characterData(QString text)
{
    // Character data ends at the first ]]>, so each one in the text is divided between two
    // sections, which a parser joins again.
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>";
}

} // namespace vistrel
