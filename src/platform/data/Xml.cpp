/*
 * Wraps pugixml elements in small handles made of a shared document and a raw node pointer. Copies
 * of a handle see one another's edits, as the setters work on the tree itself. Elements that are
 * removed or replaced are not freed but moved beside the root, so pointers held elsewhere stay
 * valid, at the price of memory that comes back only with the document. Typed attribute access
 * goes through the lenient conversions of Values.
 */
#include "platform/data/Xml.h"

#include "platform/data/Values.h"

#include <pugixml.hpp>

namespace vistrel {

namespace {

using Node = pugi::xml_node;

constexpr qsizetype MAX_BYTES = 512 << 20;
/// Readers of the tree may recurse.
constexpr int MAX_DEPTH = 200;

// The walk ends at the first false, and traverse then returns false as well. The root element has
// depth 0, so 200 levels pass; text counts as a level too.
struct DepthCheck final : pugi::xml_tree_walker {
    bool for_each(Node&) override { return depth() < MAX_DEPTH; }
};

struct Writer final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override
    {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
    QByteArray bytes;
};

QString written(Node node)
{
    Writer writer;
    node.print(writer, "", pugi::format_raw);
    return QString::fromUtf8(writer.bytes);
}

bool isElement(Node node, const char* name)
{
    return node.type() == pugi::node_element && (!name || std::strcmp(node.name(), name) == 0);
}

/// Takes a node out of the tree without freeing it, since other values may still refer to it.
void setAside(Node node)
{
    node.root().append_move(node);
}

// Elements are set aside because handles may point at them; text nodes have no handles and are
// freed. On an empty handle there is nothing to loop over, and append_child adds nothing.
void replaceContent(Node element, pugi::xml_node_type type, const QString& text)
{
    while (Node child = element.first_child())
        child.type() == pugi::node_element ? setAside(child) : void(element.remove_child(child));
    element.append_child(type).set_value(text.toUtf8());
}

} // namespace

Xml::Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document)), _node(node)
{}

Xml Xml::parse(const QByteArray& utf8)
{
    auto document = std::make_shared<pugi::xml_document>();
    DepthCheck depthCheck;
    // The size is checked before any parsing, and the depth only on a tree that has loaded.
    // load_buffer works on its own copy of the bytes.
    if (utf8.size() > MAX_BYTES || !document->load_buffer(utf8.constData(), utf8.size()) ||
        !document->traverse(depthCheck))
        return {};
    return {document, document->document_element().internal_object()};
}

Xml Xml::create(const char* name)
{
    auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_child(name).internal_object()};
}

QString Xml::name() const
{
    return Node(_node).name();
}

Xml Xml::parent() const
{
    const Node parent = Node(_node).parent();
    // The parent of a root is the document node, which is no element, so roots and elements that
    // were set aside have no parent.
    return {_document, isElement(parent, nullptr) ? parent.internal_object() : nullptr};
}

Xml Xml::child(const char* name) const
{
    return {_document, Node(_node).child(name).internal_object()};
}

std::vector<Xml> Xml::children(const char* name) const
{
    std::vector<Xml> found;
    for (const Node child : Node(_node).children()) {
        if (isElement(child, name))
            found.push_back({_document, child.internal_object()});
    }
    return found;
}

std::vector<Xml> Xml::descendants(const char* name) const
{
    std::vector<Xml> found;
    Node(_node).find_node([&](Node node) {
        if (isElement(node, name))
            found.push_back({_document, node.internal_object()});
        // Answering false each time keeps find_node going through the whole subtree, in document
        // order.
        return false;
    });
    return found;
}

QString Xml::text() const
{
    QString text;
    // Elements have an empty value, so text nested in them is left out: x, then an element holding
    // y, then z gives xz.
    for (const Node child : Node(_node).children())
        text += QString::fromUtf8(child.value());
    return text;
}

bool Xml::hasAttribute(const char* name) const
{
    return !Node(_node).attribute(name).empty();
}

QString Xml::attribute(const char* name) const
{
    return Node(_node).attribute(name).value();
}

std::vector<std::pair<QString, QString>> Xml::attributes() const
{
    std::vector<std::pair<QString, QString>> all;
    for (const pugi::xml_attribute each : Node(_node).attributes())
        all.emplace_back(each.name(), each.value());
    return all;
}

double Xml::number(const char* name, double fallback) const
{
    // An attribute that is present but empty or unreadable gives 0, not the fallback.
    return hasAttribute(name) ? toNumber(attribute(name)) : fallback;
}

int Xml::integer(const char* name, int fallback) const
{
    return hasAttribute(name) ? toInt(attribute(name)) : fallback;
}

bool Xml::flag(const char* name, bool fallback) const
{
    return hasAttribute(name) ? toBool(attribute(name)) : fallback;
}

Xml Xml::setAttribute(const char* name, const QJsonValue& value) const
{
    Node node(_node);
    (hasAttribute(name) ? node.attribute(name) : node.append_attribute(name))
        .set_value(toText(value).toUtf8().constData());
    return *this;
}

Xml Xml::removeAttribute(const char* name) const
{
    Node(_node).remove_attribute(name);
    return *this;
}

Xml Xml::setText(const QJsonValue& value) const
{
    replaceContent(Node(_node), pugi::node_pcdata, toText(value));
    return *this;
}

Xml Xml::setCData(const QString& text) const
{
    replaceContent(Node(_node), pugi::node_cdata, text);
    return *this;
}

Xml Xml::append(const char* name) const
{
    return {_document, Node(_node).append_child(name).internal_object()};
}

Xml Xml::append(const Xml& copied) const
{
    return {_document, Node(_node).append_copy(Node(copied._node)).internal_object()};
}

void Xml::remove(const Xml& child) const
{
    // A deeper descendant or an element of another tree has a different parent and is left alone.
    if (child && child.parent() == *this)
        setAside(Node(child._node));
}

Xml Xml::copy() const
{
    auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_copy(Node(_node)).internal_object()};
}

QString Xml::toString() const
{
    return written(Node(_node));
}

QString Xml::innerXml() const
{
    QString text;
    for (const Node child : Node(_node).children())
        text += written(child);
    return text;
}

QString Xml::escaped(const QString& text)
{
    static const QRegularExpression forbidden("[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F]");
    // Escaping comes first, or the ampersands of the references added after it would be escaped as
    // well. Tabs and line breaks become references because a parser turns plain ones into blanks
    // in attribute values.
    return text.toHtmlEscaped().remove(forbidden).replace('\t', "&#9;").replace('\n', "&#10;").replace('\r', "&#13;");
}

} // namespace vistrel
