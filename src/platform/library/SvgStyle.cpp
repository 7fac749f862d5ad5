/*
 * Works out which paint, pen and outline an SVG element has. Style::with() carries inherited
 * values from parent to child, and fill() and stroke() turn them into Qt brushes and pens, looking
 * up gradients in the Index. property() is the common way to an element's own values, with
 * number() on top of it. Styles and the Index hold views into the document's text, so the document
 * must outlive them and its attributes must stay unchanged.
 */
#include "platform/library/SvgStyle.h"

#include "platform/library/SvgSyntax.h"

#include <algorithm>

namespace vistrel::svg {
namespace {

// Only these names pass from an element to its children. Anything else, such as stop-color, has to
// be read from the element itself with property().
constexpr std::array INHERITED{
    "color",         "fill",           "fill-opacity",    "fill-rule",         "stroke",           "stroke-opacity",
    "stroke-width",  "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset",
    "vector-effect", "font-family",    "font-size",       "text-anchor"};
constexpr double DEFAULT_MITER_LIMIT = 4;
constexpr double SHORTEST_DASH = 0.01;

std::string_view trimmed(std::string_view text)
{
    // Blank text has no first or last character to find: the prefix is then cut at the full
    // length, and npos + 1 wraps to 0, which leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
}

QColor faded(QColor color, double opacity)
{
    // Opacity multiplies the colour's own alpha: half of a half-transparent colour leaves 0.25.
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QGradientStops stopsOf(pugi::xml_node gradient, double opacity)
{
    // Qt keeps one stop for each offset, so a hard edge becomes a very short ramp.
    constexpr double HARD_EDGE = 1e-4;
    QGradientStops stops;
    for (const pugi::xml_node stop : gradient.children("stop")) {
        // An offset that repeats or runs backwards moves just past the one before: two stops at
        // 0.5 become 0.5 and 0.5001.
        const double least = stops.empty() ? 0 : stops.back().first + HARD_EDGE;
        const QColor color = parseColor(property(stop, "stop-color"));
        stops.emplace_back(std::min(1.0, std::max(number(stop, "offset"), least)),
                           faded(color.isValid() ? color : Qt::black, opacity * number(stop, "stop-opacity", 1)));
    }
    return stops;
}

QBrush gradientBrush(pugi::xml_node element, const Index& index, double opacity)
{
    // A gradient without stops borrows those of the gradient it links to. Its geometry, units and
    // transform are read from the element itself.
    const QGradientStops stops = stopsOf(element.child("stop") ? element : index.linkedFrom(element), opacity);
    if (stops.empty()) {
        return {};
    }
    const QPointF centre(number(element, "cx", 0.5), number(element, "cy", 0.5));
    // Both kinds of gradient keep their data in QGradient, so a radial one can replace the linear
    // one by assignment. The defaults are shares of the painted shape's box: from left to right,
    // or from the centre out to half the size.
    QGradient gradient =
        QLinearGradient(number(element, "x1"), number(element, "y1"), number(element, "x2", 1), number(element, "y2"));
    if (std::string_view(element.name()) == "radialGradient") {
        gradient = QRadialGradient(centre, number(element, "r", 0.5),
                                   {number(element, "fx", centre.x()), number(element, "fy", centre.y())});
    }
    gradient.setStops(stops);
    const std::string_view spread = property(element, "spreadMethod");
    gradient.setSpread(spread == "repeat"    ? QGradient::RepeatSpread
                       : spread == "reflect" ? QGradient::ReflectSpread
                                             : QGradient::PadSpread);
    // Unless it uses the drawing's coordinates, the gradient stays relative to a box that isn't
    // known here; the brush's user has to supply the shape.
    if (property(element, "gradientUnits") != "userSpaceOnUse") {
        gradient.setCoordinateMode(QGradient::ObjectMode);
    }
    QBrush brush(gradient);
    brush.setTransform(toMatrix(parseTransform(property(element, "gradientTransform"))));
    return brush;
}

} // namespace

void Index::add(pugi::xml_node element)
{
    if (const pugi::xml_attribute id = element.attribute("id")) {
        // The first element with an id keeps it; emplace() ignores later duplicates.
        _elements.emplace(id.value(), element);
    }
}

pugi::xml_node Index::byId(std::string_view id) const
{
    const auto found = _elements.find(id);
    return found == _elements.end() ? pugi::xml_node() : found->second;
}

pugi::xml_node Index::byReference(std::string_view reference) const
{
    const size_t hash = reference.find('#');
    if (hash == std::string_view::npos) {
        return {};
    }
    // "url(#a)" is cut to "a)" and then to "a". A closing quote ends the id as well.
    reference.remove_prefix(hash + 1);
    return byId(reference.substr(0, reference.find_first_of(")'\"")));
}

pugi::xml_node Index::linkedFrom(pugi::xml_node element) const
{
    // The plain `href` wins, and `xlink:href` stands in only when it is absent.
    return byReference(element.attribute("href").as_string(element.attribute("xlink:href").value()));
}

std::string_view property(pugi::xml_node element, const char* name)
{
    for (std::string_view style = element.attribute("style").value(); !style.empty();) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        // The last declaration may have no semicolon, so the step past it is held to the text's
        // end.
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
        const size_t colon = declaration.find(':');
        if (trimmed(declaration.substr(0, colon)) == name) {
            return trimmed(declaration.substr(colon + 1));
        }
    }
    // Reached only when `style` doesn't set the name. A missing attribute gives an empty view,
    // which callers take as unset.
    return element.attribute(name).value();
}

double number(pugi::xml_node element, const char* name, double fallback)
{
    return parseNumber(property(element, name), fallback);
}

QPainterPath outline(pugi::xml_node element)
{
    const std::string_view tag = element.name();
    const auto value = [&](const char* name, double fallback = 0) { return number(element, name, fallback); };
    QPainterPath path;
    if (tag == "path") {
        path = parsePath(property(element, "d"));
    } else if (tag == "rect") {
        const QRectF box(value("x"), value("y"), value("width"), value("height"));
        // A single radius serves both directions: rx="5" alone rounds by 5 and 5, and with neither
        // the corners are square.
        path.addRoundedRect(box, value("rx", value("ry")), value("ry", value("rx")));
    } else if (tag == "circle" || tag == "ellipse") {
        path.addEllipse(QPointF(value("cx"), value("cy")), value("rx", value("r")), value("ry", value("r")));
    } else if (tag == "line") {
        path.moveTo(value("x1"), value("y1"));
        path.lineTo(value("x2"), value("y2"));
    } else if (tag == "polygon" || tag == "polyline") {
        // The points are read as path data, where further pairs after M are lines: "0,0 10,0
        // 10,10" of a polygon becomes "M0,0 10,0 10,10Z".
        path = parsePath("M" + std::string(property(element, "points")) + (tag == "polygon" ? "Z" : ""));
    }
    return path;
}

Style Style::with(pugi::xml_node element) const
{
    Style style = *this;
    for (const char* name : INHERITED) {
        // An empty value or "inherit" leaves what came from the parent.
        if (const std::string_view value = property(element, name); !value.empty() && value != "inherit") {
            style._values[name] = value;
        }
    }
    return style;
}

std::string_view Style::operator[](std::string_view name) const
{
    const auto found = _values.find(name);
    return found == _values.end() ? std::string_view() : found->second;
}

QBrush Style::paint(std::string_view value, const Index& index, double opacity) const
{
    // An unknown id leads to an empty node, which has no stops, so the result is a brush that
    // paints nothing.
    if (value.starts_with("url(")) {
        return gradientBrush(index.byReference(value), index, opacity);
    }
    const QColor color = parseColor(value == "currentColor" ? (*this)["color"] : value);
    // Text that names no colour, "none" among it, gives an empty brush.
    return color.isValid() ? QBrush(faded(color, opacity)) : QBrush();
}

QBrush Style::fill(const Index& index, double opacity) const
{
    return paint((*this)["fill"], index, opacity * parseNumber((*this)["fill-opacity"], 1));
}

QPen Style::stroke(const Index& index, double opacity) const
{
    const Style& style = *this;
    const QBrush brush = paint(style["stroke"], index, opacity * parseNumber(style["stroke-opacity"], 1));
    const double width = parseNumber(style["stroke-width"], 1);
    // The width must be above zero from here on, since the dashes are divided by it.
    if (brush.style() == Qt::NoBrush || width <= 0) {
        return Qt::NoPen;
    }
    const std::string_view cap = style["stroke-linecap"];
    const std::string_view join = style["stroke-linejoin"];
    QPen pen(brush, width);
    // The defaults are SVG's and differ from Qt's, so cap, join and miter limit are all set
    // explicitly.
    pen.setCapStyle(cap == "round" ? Qt::RoundCap : cap == "square" ? Qt::SquareCap : Qt::FlatCap);
    pen.setJoinStyle(join == "round" ? Qt::RoundJoin : join == "bevel" ? Qt::BevelJoin : Qt::SvgMiterJoin);
    pen.setMiterLimit(parseNumber(style["stroke-miterlimit"], DEFAULT_MITER_LIMIT));
    pen.setCosmetic(style["vector-effect"] == "non-scaling-stroke");

    QList<qreal> dashes;
    for (const double length : parseNumbers(style["stroke-dasharray"])) {
        // SVG measures dashes in drawing units, Qt in pen widths: "10 5" at width 2 becomes 5 and
        // 2.5. A dash of length 0 keeps a trace of length, so that its caps still show as a dot.
        dashes.append(std::max(length / width, SHORTEST_DASH));
    }
    if (!dashes.empty()) {
        // Qt needs pairs of dash and gap, so an odd list is repeated: "5 3 1" becomes "5 3 1 5 3
        // 1". Setting a pattern also changes the pen's style from solid, which appendFigures()
        // relies on to tell dashed strokes apart.
        pen.setDashPattern(dashes.size() % 2 ? dashes + dashes : dashes);
        pen.setDashOffset(parseNumber(style["stroke-dashoffset"]) / width);
    }
    return pen;
}

} // namespace vistrel::svg
