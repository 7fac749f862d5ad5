/*
 * Turns the XML of a document into a zip with a content.xml and an images folder. The entry
 * function parses the document and hands its root to an Exporter, which walks the pages, writes
 * the background and then the objects of each, and goes down into objects that hold others. Along
 * the way the drawing tree, the root's list of background marks and the map of files all grow
 * together, so content.xml is serialised and the zip packed after the last page. One counter
 * numbers pages and pictures alike. An Exporter is meant for a single conversion, and the parsed
 * source must outlive it.
 */
#include "services/conversion/Exchange.h"

#include "services/conversion/DocumentWriter.h"
#include "services/media/MediaStore.h"
#include "services/util/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vistrel::services {
namespace {

using Node = pugi::xml_node;

// Limits the recursion both through nested objects and through the HTML of text fields, so that
// deep nesting cannot exhaust the stack. What lies deeper is left out.
constexpr int maxDepth = 50;
// A curve becomes this many straight lines: three computed points and its end.
constexpr int stepsPerCurve = 4;

std::string colourText(unsigned colour)
{
    // Holds the hash sign, six digits and the terminator. The mask keeps the number to six digits,
    // so 255 gives #0000ff.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour & 0xffffff);
    return text;
}

Matrix placeOf(Node object)
{
    // Text objects carry posX and posY where others carry x and y, so the one is the fallback for
    // the other. A missing position or angle counts as 0 and a missing scale as 1.
    const auto value = [&](const char* name, double fallback = 0) {
        return object.attribute(name).as_double(fallback);
    };
    // The rightmost matrix acts first: a point is scaled, then turned, then moved. With a scale of
    // 2 and an x of 10, the point (3,0) lands at 16, not at 26.
    return Matrix::translation(value("x", value("posX")), value("y", value("posY"))) *
           Matrix::rotation(value("rotation")) * Matrix::scaling(value("scaleX", 1), value("scaleY", 1));
}

/// The format knows no scaling, so sizes are scaled instead and only position and angle remain.
std::string transformText(const Matrix& place)
{
    return "translate(" + numberText(place.e) + "," + numberText(place.f) + ") rotate(" + numberText(place.degrees()) +
           ")";
}

/// The unbroken pieces of a stroke. The format knows no curves either.
std::vector<std::vector<Point>> piecesOf(Node object)
{
    // Strokes come in two layouts: as attributes of the object, or as the text of elements below
    // drawingData. The attribute is used where it is present.
    const auto list = [&](const char* oldName, const char* name) {
        return numbersIn(object.attribute(oldName).as_string(object.child("drawingData").child_value(name)));
    };
    const auto coordinates = list("pathCoords", "paths");
    std::vector<std::vector<Point>> pieces;
    std::size_t next = 0;
    for (const double command : list("pathCommands", "commands")) {
        const bool isCurve = command == 3;
        // A curve takes four numbers, its control point and its end, and other commands take two.
        // The commands "1 2 3" with "0 0 10 0 15 5 20 0" start at (0,0), draw a line to (10,0) and
        // then a curve by (15,5) to (20,0).
        const auto first = std::exchange(next, next + (isCurve ? 4 : 2));
        // With too few coordinates the stroke ends here and keeps the pieces read so far. The
        // check must precede the reads below, which index up to next - 1.
        if (next > coordinates.size())
            break;
        // For a command of two numbers both points are the same one.
        const Point control{coordinates[first], coordinates[first + 1]},
            end{coordinates[next - 2], coordinates[next - 1]};
        // A list that does not begin with command 1 still needs a piece, since back() on an empty
        // vector is undefined.
        if (command == 1 || pieces.empty())
            pieces.emplace_back();
        auto& piece = pieces.back();
        // A curve that opens a piece has no point before it and starts at its control point. The
        // start is copied, because adding to the piece may move its points in memory.
        const Point start = piece.empty() ? control : piece.back();
        // Interpolates twice at t = 0.25, 0.5 and 0.75. From (0,0) by (10,10) to (20,0), the
        // middle step gives (5,5) and (15,5), and halfway between them (10,5).
        for (int step = 1; isCurve && step < stepsPerCurve; ++step) {
            const double t = double(step) / stepsPerCurve;
            const auto along = [t](double a, double b, double c) {
                return std::lerp(std::lerp(a, b, t), std::lerp(b, c, t), t);
            };
            piece.push_back({along(start.x, control.x, end.x), along(start.y, control.y, end.y)});
        }
        piece.push_back(end);
    }
    return pieces;
}

/// Adds the runs of a text field's HTML to a text area, each in the style that is in force around it.
void addRuns(Node area, Node html, std::map<std::string, std::string> style, double scale, int depth)
{
    // The style is passed by value, so what a tag sets reaches its children and ends with it. Tag
    // and attribute names are compared in lower case, because the HTML may use either case.
    const auto tag = lowerCase(html.name());
    const auto attribute = [&](std::string_view name) {
        return html.find_attribute([&](pugi::xml_attribute candidate) { return lowerCase(candidate.name()) == name; });
    };
    // The written box has no scaling, so the font size takes it over: size 20 in a field scaled by
    // 1.5 becomes 30.
    if (attribute("size"))
        style["font-size"] = numberText(attribute("size").as_double() * scale);
    for (const auto& [from, to] : {std::pair{"color", "fill"}, {"face", "font-family"}})
        if (attribute(from))
            style[to] = attribute(from).value();
    if (tag == "b")
        style["font-weight"] = "bold";
    if (tag == "i")
        style["font-style"] = "italic";
    // The text area has one alignment, so the first one found in the HTML holds for the whole
    // field. Values other than center and right become "start".
    if (const auto align = lowerCase(attribute("align").value()); !align.empty() && !area.attribute("text-align"))
        area.append_attribute("text-align") = align == "center" ? "center" : align == "right" ? "end" : "start";

    // A paragraph or list item breaks the line only when something stands before it, so the text
    // does not begin with an empty line. An explicit br breaks in any case.
    if (tag == "br" || ((tag == "p" || tag == "li") && area.first_child()))
        area.append_child("svg:tbreak");
    // Each piece of text carries its complete style, because the nesting of the HTML is not kept.
    if (html.type() == pugi::node_pcdata) {
        auto run = area.append_child("svg:tspan");
        for (const auto& [name, value] : style)
            run.append_attribute(name.c_str()) = value.c_str();
        run.text() = html.value();
    }
    if (depth < maxDepth)
        for (const auto child : html.children())
            addRuns(area, child, style, scale, depth + 1);
}

class Exporter {
public:
    Exporter(Node source, const MediaStore& store) : _source(source), _store(store) {}

    std::string convert()
    {
        const auto canvas = _source.child("documentProperties").child("canvasSize");
        // A document without a stated canvas size is taken as 1024 by 576.
        const auto width = numberText(canvas.attribute("sectorWidth").as_double(1024));
        const auto height = numberText(canvas.attribute("sectorHeight").as_double(576));
        _root = withAttributes(_content.append_child("iwb"), {{"xmlns", "http://www.imsglobal.org/xsd/iwb_v1p0"},
                                                              {"xmlns:iwb", "http://www.imsglobal.org/xsd/iwb_v1p0"},
                                                              {"xmlns:svg", "http://www.w3.org/2000/svg"},
                                                              {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
                                                              {"version", "1.0"}});
        withAttributes(_root.append_child("iwb:meta"), {{"name", "creator"}, {"content", "Vistrel"}});
        auto pages = withAttributes(_root.append_child("svg:svg"),
                                    {{"width", width}, {"height", height}, {"viewbox", "0 0 " + width + " " + height}})
                         .append_child("svg:pageset");
        for (const auto page : _source.child("pages").children("page")) {
            const auto target = withAttributes(pages.append_child("svg:page"), {{"id", newId("page")}});
            // SVG paints in document order, so the background has to be written before the objects
            // that lie on it.
            addBackground(target, page);
            addObjects(target, page, {}, 0);
        }
        // Has to follow the page loop, which is still adding to the tree, to the root and to the
        // map of files.
        _files["content.xml"] = xmlText(_content);
        return packZip(_files);
    }

private:
    std::string newId(const std::string& kind) { return kind + std::to_string(++_lastId); }

    void addObjects(Node page, Node holder, const Matrix& outer, int depth)
    {
        for (const auto object : holder.children("object")) {
            const std::string_view type = object.attribute("objectType").value();
            // The matrices of all holders around an object are multiplied in, so the result needs
            // no groups.
            const auto place = outer * placeOf(object);
            // An object of another type counts as a holder: its nested objects are written
            // straight to the page, and nothing is written for the holder itself.
            if (type == "drawPath")
                addStroke(page, object, place);
            else if (type == "textObject")
                addText(page, object, place);
            else if (type == "bitmapImage" || type == "svgPath" || type == "swfObject")
                addPicture(page, pictureOf(object), place, numbersIn(object.attribute("mask").value()));
            else if (depth < maxDepth)
                addObjects(page, object, place, depth + 1);
        }
    }

    void addStroke(Node page, Node object, const Matrix& outer)
    {
        const auto value = [&](const char* name, double fallback) {
            return object.attribute(name).as_double(fallback);
        };
        // The canvas offset belongs to the stroke's own coordinates, so it is applied before the
        // object's scaling and rotation.
        const auto place = outer * Matrix::translation(value("canvasOffsetX", 0), value("canvasOffsetY", 0));
        const auto line = colourText(object.attribute("lineColor").as_uint());
        // A stroke drawn with pen pressure is stored as its outline.
        const bool isOutline = object.child("drawingData").child("pressure").text().as_bool();
        // An outline is filled with the line colour and gets no stroke of its own, which would
        // make it thicker.
        const auto fill = isOutline                              ? line
                          : object.attribute("fillOn").as_bool() ? colourText(object.attribute("fillColor").as_uint())
                                                                 : "none";
        // Two opacities act together: a line at 0.5 in an object at 0.5 is written as 0.25.
        const auto opacity = numberText(value("lineAlpha", 1) * value("alpha", 1));
        for (const auto& piece : piecesOf(object)) {
            std::string points;
            for (const auto point : piece)
                points +=
                    (points.empty() ? "" : " ") + numberText((place * point).x) + "," + numberText((place * point).y);
            // The points are already placed on the page, so the element has no transform and the
            // brush size has to be scaled by hand. A polygon closes itself, and a polyline stays
            // open.
            withAttributes(page.append_child(fill == "none" ? "svg:polyline" : "svg:polygon"),
                           {{"points", points},
                            {"fill", fill},
                            {"fill-opacity", opacity},
                            {"stroke", isOutline ? "none" : line},
                            {"stroke-width", numberText(value("brushSize", 1) * place.scaleX())},
                            {"stroke-opacity", opacity},
                            {"stroke-linecap", "round"},
                            {"stroke-linejoin", "round"}});
        }
    }

    void addText(Node page, Node object, const Matrix& place)
    {
        const auto area = addBox(page, "svg:textarea", place, object.attribute("width").as_double(),
                                 object.attribute("height").as_double());
        auto text = percentDecode(trimmed(object.child_value()));
        // pugixml needs well-formed markup and knows only the entities built into XML. An unclosed
        // br would end the parse at the next closing tag, and &nbsp; would stay as written.
        for (const auto& [from, to] : {std::pair{"<BR>", "<br/>"}, {"<br>", "<br/>"}, {"&nbsp;", "&#160;"}})
            text = replaceAll(text, from, to);
        pugi::xml_document html;
        // The fragment option accepts text outside a root element, and the whitespace option keeps
        // a lone space between two styled runs. The parse result is not checked: after an error,
        // what was read up to there is used.
        html.load_string(text.c_str(), pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata);
        // The absolute value keeps the font size positive in a mirrored field.
        addRuns(area, html, {}, std::abs(place.scaleY()), 0);
    }

    static Node addBox(Node page, const char* kind, const Matrix& place, double width, double height)
    {
        // A negative vertical scale puts the box above its origin: a height of 100 at -0.5 gives y
        // = -50 and a height of 50.
        const double scaledHeight = height * place.scaleY();
        return withAttributes(page.append_child(kind), {{"x", "0"},
                                                        {"y", numberText(std::min(scaledHeight, 0.0))},
                                                        {"width", numberText(width * place.scaleX())},
                                                        {"height", numberText(std::abs(scaledHeight))},
                                                        {"transform", transformText(place)}});
    }

    /// A picture lies in the document's media bin, with the services, or in its element.
    std::string pictureOf(Node object) const
    {
        const auto bin = _source.child("media");
        // With a key, the media bin of the document is asked before the store. Without one, or if
        // neither has it, a bin entry with the same ref and objectType is looked for, and last the
        // object's own text is used.
        if (const auto key = percentDecode(object.attribute("key").value()); !key.empty()) {
            if (const auto entry = bin.find_child_by_attribute("internalKey", key.c_str()))
                return base64Decode(entry.child_value()).value_or("");
            if (auto stored = _store.picture(key))
                return *stored;
        }
        const auto entry = bin.find_child([&](Node candidate) {
            const auto same = [&](const char* name) {
                return std::string_view(candidate.attribute(name).value()) == object.attribute(name).value();
            };
            return same("ref") && same("objectType");
        });
        const std::string_view text = (entry ? entry : object).child_value();
        // SVG may stand in the element as plain text, while other pictures are in base64. Data
        // that cannot be decoded becomes an empty string.
        return pictureType(text) == drawingType ? std::string(text) : base64Decode(percentDecode(text)).value_or("");
    }

    Node addPicture(Node page, const std::string& bytes, const Matrix& place, const std::vector<double>& mask = {})
    {
        // The clamp comes before the cast, since converting a double outside the range of int is
        // undefined.
        const auto pixels = [&](std::size_t index) { return int(std::clamp(mask[index], 0.0, 1e5)); };
        // Cropping needs exactly four numbers in the mask.
        const auto crop =
            mask.size() == 4 ? std::optional(PixelRect{pixels(0), pixels(1), {pixels(2), pixels(3)}}) : std::nullopt;
        const auto picture = fitPicture(bytes, boardPictureBox, crop);
        if (!picture)
            return {};
        // A drawing is placed by its own size, which may differ from the pixels of the picture
        // made from it.
        const auto size = pictureType(bytes) == drawingType ? drawingSize(bytes) : picture->size;
        const auto id = newId("image");
        const auto name = "images/" + id + (pictureType(picture->bytes) == "image/png" ? ".png" : ".jpg");
        _files[name] = picture->bytes;
        return withAttributes(addBox(page, "svg:image", place, size.width, size.height),
                              {{"id", id}, {"xlink:href", name}});
    }

    void addBackground(Node target, Node page)
    {
        const auto tile = _store.picture(page.attribute("backgroundKeySmall").value());
        // A scale that is missing, zero or negative counts as 1.
        const double stated = page.attribute("backgroundscale").as_double(), scale = stated > 0 ? stated : 1;
        // The tile is written as an ordinary image, and an element at the root refers to its id
        // and marks it as repeated. Without a usable picture the node is null and no mark is
        // written.
        if (const auto image = addPicture(target, tile.value_or(""), Matrix::scaling(scale, scale)))
            withAttributes(
                _root.append_child("iwb:element"),
                {{"ref", image.attribute("id").value()}, {"background", "true"}, {"background-posture", "repeated"}});
    }

    Node _source;
    // Held by reference, so the store must outlive the exporter.
    const MediaStore& _store;
    pugi::xml_document _content;
    Node _root;
    ZipFiles _files;
    int _lastId = 0;
};

} // namespace

std::optional<std::string> exportExchangeFile(std::string_view document, const MediaStore& store)
{
    pugi::xml_document source;
    // Text that does not parse, or whose root has no pages element, is no document.
    if (!source.load_buffer(document.data(), document.size()) || !source.document_element().child("pages"))
        return std::nullopt;
    return Exporter(source.document_element(), store).convert();
}

} // namespace vistrel::services
