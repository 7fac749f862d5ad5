#include "services/conversion/Exchange.h"

#include "services/conversion/DocumentWriter.h"
#include "services/media/MediaStore.h"
#include "services/util/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vistrel::services {
namespace {

using Node = pugi::xml_node;

constexpr int maxDepth = 50;
constexpr int ellipseCorners = 72;

/// Prefixes differ from writer to writer, and so does the letter case.
std::string localName(std::string_view name)
{
    return lowerCase(name.substr(name.find(':') + 1));
}

pugi::xml_attribute attributeOf(Node node, std::string_view name)
{
    return node.find_attribute([&](pugi::xml_attribute attribute) { return localName(attribute.name()) == name; });
}

Node childOf(Node node, std::string_view name)
{
    return node.find_child([&](Node child) { return localName(child.name()) == name; });
}

Node loadDrawing(pugi::xml_document& content, const ZipFiles& files)
{
    if (const auto file = files.find("content.xml");
        file != files.end() && content.load_buffer(file->second.data(), file->second.size(),
                                                   pugi::parse_default | pugi::parse_ws_pcdata_single))
        return childOf(content.document_element(), "svg");
    return {};
}

/// A property, which an element inherits from those around it.
std::string styleOf(Node node, const char* name, const char* fallback = "")
{
    while (node && !node.attribute(name))
        node = node.parent();
    return lowerCase(trimmed(node.attribute(name).as_string(fallback)));
}

double numberOf(const std::string& text)
{
    const auto numbers = numbersIn(text);
    return numbers.empty() ? 0 : numbers.front();
}

std::optional<unsigned> colourOf(const std::string& text)
{
    static const std::map<std::string, unsigned> named{
        {"white", 0xffffff}, {"red", 0xff0000},    {"green", 0x008000}, {"blue", 0x0000ff},   {"yellow", 0xffff00},
        {"gray", 0x808080},  {"silver", 0xc0c0c0}, {"lime", 0x00ff00},  {"purple", 0x800080}, {"orange", 0xffa500}};
    if (text.empty() || text == "none")
        return std::nullopt;
    unsigned colour = named.contains(text) ? named.at(text) : 0;
    if (text.starts_with('#')) {
        const auto digits =
            text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]} : text.substr(1, 6);
        std::from_chars(digits.data(), digits.data() + digits.size(), colour, 16);
    } else if (text.starts_with("rgb")) {
        for (const double part : numbersIn(text))
            colour = colour << 8 | unsigned(std::clamp(text.find('%') == text.npos ? part : part * 2.55, 0.0, 255.0));
    }
    return colour & 0xffffff;
}

std::vector<Point> outlineOf(Node shape, const std::string& kind)
{
    const auto value = [&](const char* name) { return shape.attribute(name).as_double(); };
    std::vector<Point> points;
    if (kind == "line") {
        points = {{value("x1"), value("y1")}, {value("x2"), value("y2")}};
    } else if (kind == "rect") {
        const double left = value("x"), top = value("y"), right = left + value("width"), bottom = top + value("height");
        points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    } else if (kind == "circle" || kind == "ellipse") {
        const auto place = Matrix::translation(value("cx"), value("cy")) *
                           Matrix::scaling(value("r") + value("rx"), value("r") + value("ry"));
        for (int corner = 0; corner <= ellipseCorners; ++corner)
            points.push_back(place * Matrix::rotation(360.0 * corner / ellipseCorners) * Point{1, 0});
    } else if (kind == "polyline" || kind == "polygon") {
        const auto numbers = numbersIn(shape.attribute("points").value());
        for (std::size_t i = 1; i < numbers.size(); i += 2)
            points.push_back({numbers[i - 1], numbers[i]});
        if (kind == "polygon" && !points.empty())
            points.push_back(points.front());
    }
    return points;
}

double fontSizeOf(Node node)
{
    return numberOf(styleOf(node, "font-size", "20"));
}

std::string richRun(Node text)
{
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06X", colourOf(styleOf(text, "fill")).value_or(0));
    auto run = escapeMarkup(toUtf8(text.value()));
    if (styleOf(text, "font-weight") == "bold")
        run = "<B>" + run + "</B>";
    if (styleOf(text, "font-style") == "italic")
        run = "<I>" + run + "</I>";
    return R"(<FONT FACE="Ubuntu" SIZE=")" + numberText(std::round(fontSizeOf(text))) + "\" COLOR=\"" + colour + "\">" +
           run + "</FONT>";
}

std::string richText(Node element)
{
    const auto align = styleOf(element, "text-align");
    const auto paragraph = std::string("<P ALIGN=\"") +
                           (align == "center" ? "CENTER"
                            : align == "end"  ? "RIGHT"
                                              : "LEFT") +
                           "\">";
    auto html = paragraph;
    element.find_node([&](Node node) {
        if (node.type() != pugi::node_element)
            html += richRun(node);
        else if (localName(node.name()) == "tbreak")
            html += "</P>" + paragraph;
        return false;
    });
    return html + "</P>";
}

class Importer {
public:
    Importer(const ZipFiles& files, PixelSize canvas, const MediaStore& store)
        : _files(files), _store(store), _writer(canvas)
    {}

    std::string convert()
    {
        pugi::xml_document content;
        const auto drawing = loadDrawing(content, _files);
        for (const auto element : content.document_element().children())
            if (element.attribute("ref"))
                _properties[element.attribute("ref").value()] = element;

        auto box = numbersIn(attributeOf(drawing, "viewbox").value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
            box = {0, 0, std::max(drawing.attribute("width").as_double(1000), 1.0),
                   std::max(drawing.attribute("height").as_double(1000), 1.0)};
        _pageWidth = box[2];
        const auto place = _writer.fit(box[2], box[3]) * Matrix::translation(-box[0], -box[1]);
        const auto pages = childOf(drawing, "pageset");
        for (const auto page : pages ? std::vector<Node>(pages.begin(), pages.end()) : std::vector{drawing}) {
            _writer.addPage();
            add(page, place, 0);
        }
        return _writer.text();
    }

private:
    void add(Node element, const Matrix& outer, int depth)
    {
        const auto kind = localName(element.name());
        const auto place = outer * Matrix::parse(element.attribute("transform").value());
        const auto corner =
            place * Matrix::translation(element.attribute("x").as_double(), element.attribute("y").as_double());
        if (kind == "image")
            addPicture(element, corner);
        else if (kind == "textarea")
            _writer.addText(richText(element), corner, element.attribute("width").as_double(_pageWidth));
        else if (kind == "text")
            _writer.addText(richText(element), corner * Matrix::translation(0, -fontSizeOf(element)), _pageWidth);
        else if (auto points = outlineOf(element, kind); !points.empty())
            addShape(element, kind, std::move(points), place);
        else if (kind == "switch" && depth < maxDepth)
            add(element.last_child(), place, depth + 1); // The last choice is the one that every reader can show.
        else if (depth < maxDepth)
            for (const auto child : element.children())
                add(child, place, depth + 1);
    }

    void addShape(Node shape, const std::string& kind, std::vector<Point> points, const Matrix& place)
    {
        for (auto& point : points)
            point = place * point;
        const bool isOpen = kind == "line" || kind == "polyline";
        const DocumentWriter::Pen pen{.width = numberOf(styleOf(shape, "stroke-width", "1")) * place.scaleX(),
                                      .line = colourOf(styleOf(shape, "stroke", isOpen ? "black" : "none")),
                                      .fill = colourOf(isOpen ? "none" : styleOf(shape, "fill", "black")),
                                      .opacity = numberOf(styleOf(shape, "stroke-opacity", "1"))};
        if (pen.line || pen.fill)
            _writer.addStroke(points, pen);
    }

    void addPicture(Node image, const Matrix& corner)
    {
        const auto name = percentDecode(attributeOf(image, "href").value());
        const auto file = _files.find(name.starts_with("./") ? name.substr(2) : name);
        const auto picture = file == _files.end() ? std::nullopt : fitPicture(file->second, boardPictureBox);
        if (!picture)
            return;
        const auto [width, height] = picture->size;
        const auto scale = Matrix::scaling(image.attribute("width").as_double(width) / width,
                                           image.attribute("height").as_double(height) / height);
        const auto key = _store.addPicture(*picture);
        const auto properties = _properties[image.attribute("id").value()];
        if (properties.attribute("background-posture").value() == std::string_view("repeated"))
            _writer.setBackground(key, (corner * scale).scaleX());
        else
            _writer.addPicture(key, corner * scale,
                               properties.attribute("locked").as_bool() ||
                                   properties.attribute("background").as_bool());
    }

    const ZipFiles& _files;
    const MediaStore& _store;
    DocumentWriter _writer;
    /// What the format adds to SVG stands apart, by the id of the element.
    std::map<std::string, Node> _properties;
    double _pageWidth = 0;
};

} // namespace

std::optional<ZipFiles> openExchangeFile(std::string_view bytes)
{
    auto files = unpackZip(bytes);
    pugi::xml_document content;
    return files && loadDrawing(content, *files) ? std::move(files) : std::nullopt;
}

std::string importExchangeFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store)
{
    return Importer(files, canvas, store).convert();
}

} // namespace vistrel::services
