#pragma once

#include <QString>

#include <concepts>

namespace vistrel {

class DisplayObject;

/// Writes the text of one `object` element: attributes in the order of the calls, then the content.
class ElementWriter {
public:
    ElementWriter& add(const char* name, const QString& text);
    ElementWriter& add(const char* name, double number);
    template <std::same_as<bool> Flag>
    ElementWriter& add(const char* name, Flag flag)
    {
        return addPlain(name, flag ? QStringLiteral("true") : QStringLiteral("false"));
    }
    /// Position, scale and rotation.
    ElementWriter& addPlacement(const DisplayObject& object, const char* xName = "x", const char* yName = "y");

    /// The whole element. `beforeBracket` still belongs to the start tag.
    QString finish(const QString& content = {}, const QString& beforeBracket = {}) const;

    /// Any text as character data.
    static QString characterData(QString text);

private:
    ElementWriter& addPlain(const char* name, const QString& value);

    QString _text = QStringLiteral("\t\t\t<object ");
};

} // namespace vistrel
