/*
 * Builds the XML tree of a document in memory and writes it out as text. The constructor lays down
 * the root, the canvas size and the empty media and pages elements. The other methods append below
 * the pages element through one stored handle, and the tree can be serialised at any point. A page
 * has to be added before a background, picture, stroke or text, because pugixml ignores appends to
 * a null node and the content would be lost without an error.
 */
#include "services/conversion/DocumentWriter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace vistrel::services {
namespace {

/// The form in which documents hold rich text: %XX below 256, and %uXXXX for every other UTF-16 unit.
std::string escapeText(std::string_view utf8)
{
    std::string escaped;
    const auto addUnit = [&](unsigned unit) {
        // The longest result is six characters, such as %uFFFF, plus the terminator.
        char text[12];
        std::snprintf(text, sizeof text,
                      unit < 0x80 && std::isalnum(int(unit)) ? "%c"
                      : unit < 0x100                         ? "%%%02X"
                                                             : "%%u%04X",
                      unit);
        escaped += text;
    };
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): code points are never negative
    for (const unsigned point : pugi::as_wide(std::string(utf8))) {
        // Where wchar_t has 32 bits, a point above 0xffff arrives whole and has to be split into a
        // surrogate pair: U+1F600 gives 0xd800 + 0x3d and 0xdc00 + 0x200, written as %uD83D%uDE00.
        if (point > 0xffff)
            addUnit(0xd800 + ((point - 0x10000) >> 10));
        addUnit(point > 0xffff ? 0xdc00 + (point & 0x3ff) : point);
    }
    return escaped;
}

} // namespace

pugi::xml_node withAttributes(pugi::xml_node element, Attributes attributes)
{
    // Appending does not look for an attribute of the same name, so a name given twice would stand
    // twice in the element.
    for (const auto& [name, value] : attributes)
        element.append_attribute(name) = value.c_str();
    return element;
}

std::string xmlText(const pugi::xml_document& document)
{
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

DocumentWriter::DocumentWriter(PixelSize canvas) : _canvas(canvas)
{
    auto root = withAttributes(_document.append_child("xml"),
                               {{"type", "vistrel"}, {"version", "8.1"}, {"minimumrequiredversion", "6.5.2"}});
    withAttributes(root.append_child("documentProperties").append_child("canvasSize"),
                   {{"sectorWidth", numberText(canvas.width)}, {"sectorHeight", numberText(canvas.height)}});
    root.append_child("media");
    // This is a handle into the tree that _document owns, not a copy.
    _pages = root.append_child("pages");
}

Matrix DocumentWriter::fit(double width, double height) const
{
    // The smaller ratio lets both sides fit, and the rest is shared between the two margins. A
    // page of 800 by 600 on a canvas of 1024 by 576 gets min(1.28, 0.96) = 0.96, so it is 768 wide
    // with 128 free on either side. Both arguments must be above zero, since they divide.
    const double scale = std::min(_canvas.width / width, _canvas.height / height);
    return {scale, 0, 0, scale, (_canvas.width - width * scale) / 2, (_canvas.height - height * scale) / 2};
}

void DocumentWriter::addPage()
{
    const auto last = _pages.last_child();
    // Numbering starts at 0 and goes on from the last page's own index.
    _pages.append_child("page").append_attribute("pageIndex") = last ? last.attribute("pageIndex").as_int() + 1 : 0;
}

void DocumentWriter::setBackground(const std::string& key, double scale)
{
    // The scale attribute marks a page whose background is set, so the first background wins and a
    // later call changes nothing.
    if (const auto page = _pages.last_child(); !page.attribute("backgroundscale"))
        withAttributes(
            page, {{"backgroundKeySmall", key}, {"backgroundKeyLarge", key}, {"backgroundscale", numberText(scale)}});
}

pugi::xml_node DocumentWriter::addObject(const char* type, const Matrix& place, const char* xName, const char* yName)
{
    // An object has attributes for a position, two scales and an angle, so the matrix is taken
    // apart into these. The names of the position differ because text objects use posX and posY.
    return withAttributes(_pages.last_child().append_child("object"), {{"objectType", type},
                                                                       {"predefinedStyle", "noBorder"},
                                                                       {xName, numberText(place.e)},
                                                                       {yName, numberText(place.f)},
                                                                       {"scaleX", numberText(place.scaleX())},
                                                                       {"scaleY", numberText(place.scaleY())},
                                                                       {"rotation", numberText(place.degrees())}});
}

void DocumentWriter::addPicture(const std::string& key, const Matrix& place, bool locked)
{
    withAttributes(addObject("bitmapImage", place), {{"locked", locked ? "true" : "false"}, {"key", key}});
}

void DocumentWriter::addStroke(const std::vector<Point>& points, const Pen& pen)
{
    std::string commands, coordinates;
    for (const auto& [x, y] : points) {
        // Command 1 starts the stroke and 2 draws a line to the next point: (0,0) and (10,5) give
        // the commands "1 2" and the coordinates "0 0 10 5".
        commands += commands.empty() ? "1" : " 2";
        coordinates += (coordinates.empty() ? "" : " ") + numberText(x) + " " + numberText(y);
    }
    // The points already hold their place on the canvas, so the object gets a default matrix.
    // Without a line colour the brush size is 0 and the fill colour stands in as line colour.
    auto data = withAttributes(addObject("drawPath", {}),
                               {{"toolType", pen.fill ? "shape" : "potlood"},
                                {"brushSize", numberText(pen.line ? pen.width : 0)},
                                {"lineColor", std::to_string(pen.line.value_or(pen.fill.value_or(0)))},
                                {"lineAlpha", numberText(pen.opacity)},
                                {"fillColor", std::to_string(pen.fill.value_or(0))},
                                {"fillAlpha", "1"},
                                {"fillOn", pen.fill ? "true" : "false"}})
                    .append_child("drawingData");
    data.append_child("commands").text() = commands.c_str();
    data.append_child("paths").text() = coordinates.c_str();
    // The exporter takes "true" here to mean that the points are the outline of the stroke, to be
    // filled, and not its course.
    data.append_child("pressure").text() = "false";
}

void DocumentWriter::addText(const std::string& html, const Matrix& place, double width)
{
    // Escaping leaves just ASCII letters, digits and percent signs, so the text cannot contain the
    // sequence that ends a CDATA section.
    withAttributes(addObject("textObject", place, "posX", "posY"),
                   {{"width", numberText(width)}, {"height", "40"}, {"padded", "false"}, {"version", "3"}})
        .append_child(pugi::node_cdata)
        .set_value(escapeText(html).c_str());
}

std::string DocumentWriter::text() const
{
    return xmlText(_document);
}

} // namespace vistrel::services
