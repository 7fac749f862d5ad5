#pragma once

#include <QJsonValue>
#include <QString>

#include <memory>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace vistrel {

/// An XML element, or none. Copies refer to the same element and keep its document alive. Whatever is missing reads as
/// empty, so `xml.child("a").child("b").number("x")` never fails. There are no entities and no DTD; comments,
/// processing instructions and text of only white space are dropped.
class Xml {
public:
    Xml() = default;

    /// The root element; none for text that is malformed, too large or nested too deeply.
    static Xml parse(const QByteArray& utf8);
    static Xml parse(const QString& text) { return parse(text.toUtf8()); }
    static Xml parse(const char* text) { return parse(QByteArray(text)); }
    /// The root of a new document.
    static Xml create(const char* name);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const Xml& other) const { return _node == other._node; }
    QString name() const;
    Xml parent() const;
    /// The first child element of that name.
    Xml child(const char* name) const;
    /// Without a name, all of them.
    std::vector<Xml> children(const char* name = nullptr) const;
    std::vector<Xml> descendants(const char* name = nullptr) const;
    /// The text and character data directly inside, as written.
    QString text() const;

    bool hasAttribute(const char* name) const;
    QString attribute(const char* name) const;
    std::vector<std::pair<QString, QString>> attributes() const;
    /// An attribute through the lenient conversions; the fallback only where it is absent.
    double number(const char* name, double fallback = 0) const;
    int integer(const char* name, int fallback = 0) const;
    bool flag(const char* name, bool fallback = false) const;

    /// Takes text, numbers and flags. The setters give this element back.
    Xml setAttribute(const char* name, const QJsonValue& value) const;
    Xml removeAttribute(const char* name) const;
    /// Replace the content.
    Xml setText(const QJsonValue& value) const;
    Xml setCData(const QString& text) const;
    /// These give the new child.
    Xml append(const char* name) const;
    Xml append(const Xml& copied) const;
    /// The child and its descendants stay readable through the copies that refer to them.
    void remove(const Xml& child) const;
    /// The root of a new document with the same content.
    Xml copy() const;

    /// The element as text, without added white space.
    QString toString() const;
    /// The same of what is inside it.
    QString innerXml() const;
    /// Makes text safe for an attribute value or element content in XML that is written by hand.
    static QString escaped(const QString& text);

    /// Names an element without keeping its document alive: once the document has gone it names nothing.
    class Mark {
    public:
        Mark() = default;
        explicit Mark(const Xml& element) : _document(element._document), _node(element._node) {}
        bool names(const Xml& element) const
        {
            return _node && element._node == _node && !_document.owner_before(element._document) &&
                   !element._document.owner_before(_document);
        }

    private:
        std::weak_ptr<pugi::xml_document> _document;
        pugi::xml_node_struct* _node = nullptr;
    };

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace vistrel
