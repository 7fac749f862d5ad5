#pragma once

#include <QBrush>
#include <QPainterPath>
#include <QPen>

#include <map>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_map>

namespace vistrel::svg {

/// The elements of a document by id.
class Index {
public:
    void add(pugi::xml_node element);

    pugi::xml_node byId(std::string_view id) const;

    /// The element that "#id" or "url(#id)" names, or an empty node.
    pugi::xml_node byReference(std::string_view reference) const;

    /// The element that the `href` of another names.
    pugi::xml_node linkedFrom(pugi::xml_node element) const;

private:
    std::unordered_map<std::string_view, pugi::xml_node> _elements;
};

/// A property that the element itself sets, in its `style` or as an attribute.
std::string_view property(pugi::xml_node element, const char* name);

double number(pugi::xml_node element, const char* name, double fallback = 0);

/// The outline of a path or basic shape; empty for any other element.
QPainterPath outline(pugi::xml_node element);

/// The painting and font properties in force at an element. It refers into the document.
class Style {
public:
    /// This style with the element's own properties laid over it.
    Style with(pugi::xml_node element) const;

    std::string_view operator[](std::string_view name) const;

    bool operator<(const Style& other) const { return _values < other._values; }

    QBrush fill(const Index& index, double opacity) const;
    QPen stroke(const Index& index, double opacity) const;

private:
    QBrush paint(std::string_view value, const Index& index, double opacity) const;

    std::map<std::string_view, std::string_view> _values{{"fill", "#000"}, {"color", "#000"}};
};

} // namespace vistrel::svg
