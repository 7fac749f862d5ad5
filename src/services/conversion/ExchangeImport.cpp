/*
 * Reads two kinds of zip, the exchange file and the whiteboard notebook, into a document. The open
 * functions unpack the bytes and check that the drawings can be parsed; the import functions parse
 * them again from the same map of files. Both imports share the Importer: it fits each drawing to
 * the canvas, walks down its elements while multiplying their matrices, and passes text, outlines
 * and pictures to a DocumentWriter. The folder and page width it keeps belong to the drawing in
 * hand, so they are set before its pages are walked. Nodes are handles into a parsed XML document,
 * which must live as long as they are used.
 */
#include "services/conversion/Exchange.h"

#include "services/conversion/DocumentWriter.h"
#include "services/http/Router.h"
#include "services/media/MediaStore.h"
#include "services/util/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>
#include <set>

namespace vistrel::services {
namespace {

using Node = pugi::xml_node;

// Limits the recursion through containers and switches, so that deep nesting cannot exhaust the
// stack.
constexpr int maxDepth = 50;
// One corner for every five degrees.
constexpr int ellipseCorners = 72;

/// Prefixes differ from writer to writer, and so does the letter case.
std::string localName(std::string_view name)
{
    // Without a colon, find returns npos, and npos + 1 wraps round to 0, which keeps the whole
    // name. "svg:Rect" becomes "rect".
    return lowerCase(name.substr(name.find(':') + 1));
}

pugi::xml_attribute attributeOf(Node node, std::string_view name)
{
    // The name asked for has to be in lower case: "viewbox" finds viewBox, and "href" finds
    // xlink:href.
    return node.find_attribute([&](pugi::xml_attribute attribute) { return localName(attribute.name()) == name; });
}

Node childOf(Node node, std::string_view name)
{
    return node.find_child([&](Node child) { return localName(child.name()) == name; });
}

Node loadDrawing(pugi::xml_document& content, const ZipFiles& files)
{
    // The whitespace option keeps blank text where it is the only child of its element, such as a
    // span holding one space, and drops the indentation between elements. The returned node
    // belongs to content, which the caller must keep. It is null when the file is missing, does
    // not parse or has no svg element.
    if (const auto file = files.find("content.xml");
        file != files.end() && content.load_buffer(file->second.data(), file->second.size(),
                                                   pugi::parse_default | pugi::parse_ws_pcdata_single))
        return childOf(content.document_element(), "svg");
    return {};
}

/// A property, which an element inherits from those around it.
std::string styleOf(Node node, const char* name, const char* fallback = "")
{
    // The walk ends at the first element that has the attribute, or at a null node above the root,
    // where the fallback applies. It can start from a text node, which has no attributes itself
    // and so takes those of its parents.
    while (node && !node.attribute(name))
        node = node.parent();
    return lowerCase(trimmed(node.attribute(name).as_string(fallback)));
}

double numberOf(const std::string& text)
{
    const auto numbers = numbersIn(text);
    // Takes the first number and ignores what follows; text without a number gives 0.
    return numbers.empty() ? 0 : numbers.front();
}

std::optional<unsigned> colourOf(const std::string& text)
{
    static const std::map<std::string, unsigned> named{
        {"white", 0xffffff}, {"red", 0xff0000},    {"green", 0x008000}, {"blue", 0x0000ff},   {"yellow", 0xffff00},
        {"gray", 0x808080},  {"silver", 0xc0c0c0}, {"lime", 0x00ff00},  {"purple", 0x800080}, {"orange", 0xffa500}};
    // No value means no paint, which differs from black.
    if (text.empty() || text == "none")
        return std::nullopt;
    // A name that is not in the table gives black.
    unsigned colour = named.contains(text) ? named.at(text) : 0;
    if (text.starts_with('#')) {
        // The short form doubles its digits: #f80 is read as ff8800. Of a longer form the first
        // six digits count.
        const auto digits =
            text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]} : text.substr(1, 6);
        std::from_chars(digits.data(), digits.data() + digits.size(), colour, 16);
    } else if (text.starts_with("rgb")) {
        // Each part moves the earlier ones up by eight bits: rgb(255, 128, 0) grows from 0xff to
        // 0xff80 to 0xff8000. Percentages are scaled first, so 50% becomes 127.
        for (const double part : numbersIn(text))
            colour = colour << 8 | unsigned(std::clamp(text.find('%') == text.npos ? part : part * 2.55, 0.0, 255.0));
    }
    return colour & 0xffffff;
}

// Returns the corners in the element's own coordinates, before any matrix. Closed shapes repeat
// their first point at the end, because the writer's strokes have no command for closing. The
// result is empty for an element that is none of these shapes, and the caller relies on that to go
// on to its next case.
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
        // A circle has r and an ellipse has rx and ry; what is missing reads as 0, so the sums fit
        // both.
        const auto place = Matrix::translation(value("cx"), value("cy")) *
                           Matrix::scaling(value("r") + value("rx"), value("r") + value("ry"));
        // The loop includes the last corner, at 360 degrees, which closes the ring: 73 points in
        // all.
        for (int corner = 0; corner <= ellipseCorners; ++corner)
            points.push_back(place * Matrix::rotation(360.0 * corner / ellipseCorners) * Point{1, 0});
    } else if (kind == "polyline" || kind == "polygon") {
        const auto numbers = numbersIn(shape.attribute("points").value());
        // Pairs the numbers, and an odd one at the end is dropped: "0,0 10,0 5" gives two points.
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
    // The text is escaped before the tags are put round it, since otherwise the tags would be
    // escaped too.
    auto run = escapeMarkup(toUtf8(text.value()));
    if (styleOf(text, "font-weight") == "bold")
        run = "<B>" + run + "</B>";
    if (styleOf(text, "font-style") == "italic")
        run = "<I>" + run + "</I>";
    // The font size is rounded to a whole number, and the font is the same whatever the source
    // names.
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
    bool hasRun = false;
    // find_node visits the descendants in document order and stops when the callback returns true.
    // Returning false throughout turns it into a plain walk.
    element.find_node([&](Node node) {
        const auto name = localName(node.name());
        // A span placed on a line of its own, as SVG writers break lines, begins a paragraph.
        const bool ownLine = name == "tspan" && (node.attribute("y") || node.attribute("dy"));
        if (node.type() != pugi::node_element) {
            html += richRun(node);
            // The first placed span follows no text and so opens no new paragraph. Two spans with
            // a y of their own, "a" and "b", give two paragraphs, not three.
            hasRun = true;
        } else if (name == "tbreak" || (ownLine && hasRun)) {
            html += "</P>" + paragraph;
        }
        return false;
    });
    return html + "</P>";
}

/// A file's name relative to the folder of the drawing that names it, within the archive; empty where it would lead
/// out.
std::string nameInArchive(std::string_view folder, std::string_view name)
{
    // A leading slash or a colon, as in an address with a scheme, does not name a file relative to
    // the folder.
    if (name.starts_with('/') || name.find(':') != name.npos)
        return {};
    std::vector<std::string> parts = split(folder, '/');
    // The folder may end in a slash, which leaves an empty part after the split.
    std::erase(parts, "");
    for (const auto& part : split(name, '/')) {
        // Each ".." takes back one folder: "../images/a.png" seen from "slides/" becomes
        // "images/a.png". When no folder is left to take back, the name is refused.
        if (part == "..") {
            if (parts.empty())
                return {};
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    std::string joined;
    for (const auto& part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

/// The elements that hold others, and those that show nothing by themselves.
bool isContainer(std::string_view kind)
{
    return kind == "svg" || kind == "g" || kind == "a" || kind == "page";
}
// These are skipped without being reported as unknown.
bool isSilent(std::string_view kind)
{
    return kind == "defs" || kind == "title" || kind == "desc" || kind == "metadata" || kind == "style";
}

class Importer {
public:
    Importer(const ZipFiles& files, PixelSize canvas, const MediaStore& store)
        : _files(files), _store(store), _writer(canvas)
    {}

    std::string convertExchangeFile()
    {
        pugi::xml_document content;
        const auto drawing = loadDrawing(content, _files);
        // Has to run before the pages are added, because the pictures look up their properties by
        // id while the pages are walked.
        for (const auto element : content.document_element().children())
            if (element.attribute("ref"))
                _properties[element.attribute("ref").value()] = element;
        const auto pages = childOf(drawing, "pageset");
        // A drawing without a pageset is a single page.
        addPages(drawing, pages ? std::vector<Node>(pages.begin(), pages.end()) : std::vector{drawing}, "");
        return _writer.text();
    }

    /// Each page of the drawing with the drawing's size; pictures are named from its folder.
    void addPages(Node drawing, const std::vector<Node>& pages, std::string folder)
    {
        // A view box that is not four numbers, or that has no extent, is replaced by the width and
        // height, or 1000 where they are missing. The lower bound of 1 keeps fit from dividing by
        // zero.
        auto box = numbersIn(attributeOf(drawing, "viewbox").value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
            box = {0, 0, std::max(drawing.attribute("width").as_double(1000), 1.0),
                   std::max(drawing.attribute("height").as_double(1000), 1.0)};
        _pageWidth = box[2];
        _folder = std::move(folder);
        // The corner of the view box is moved to the origin before the scaling. With the view box
        // "100 50 800 600", the point (100,50) lands on the upper left corner of the fitted page.
        const auto place = _writer.fit(box[2], box[3]) * Matrix::translation(-box[0], -box[1]);
        for (const auto page : pages) {
            _writer.addPage();
            add(page, place, 0);
        }
    }

    std::string text() const { return _writer.text(); }
    /// The names of the elements that were left out, because this reader does not know them.
    const std::set<std::string>& leftOut() const { return _leftOut; }

private:
    void add(Node element, const Matrix& outer, int depth)
    {
        const auto kind = localName(element.name());
        // Shapes use this matrix, because their outlines already include x and y.
        const auto place = outer * Matrix::parse(element.attribute("transform").value());
        // Pictures and text areas have no outline, so their x and y go into the matrix instead.
        const auto corner =
            place * Matrix::translation(element.attribute("x").as_double(), element.attribute("y").as_double());
        // SVG places a text element by its baseline but the document places it by its top, so text
        // is moved up by its font size. Each outline of a path becomes a stroke of its own. An
        // element that matches no case is noted by name, unless it is a container, is silent or is
        // not an element at all.
        if (kind == "image")
            addPicture(element, corner);
        else if (kind == "textarea")
            _writer.addText(richText(element), corner, element.attribute("width").as_double(_pageWidth));
        else if (kind == "text")
            _writer.addText(richText(element), corner * Matrix::translation(0, -fontSizeOf(element)), _pageWidth);
        else if (kind == "path")
            for (auto& outline : pathOutlines(element.attribute("d").value()))
                addShape(element, outline.closed ? "polygon" : "path", std::move(outline.points), place);
        else if (auto points = outlineOf(element, kind); !points.empty())
            addShape(element, kind, std::move(points), place);
        else if (kind == "switch" && depth < maxDepth)
            add(element.last_child(), place, depth + 1); // The last choice is the one that every reader can show.
        else if (isContainer(kind) && depth < maxDepth)
            for (const auto child : element.children())
                add(child, place, depth + 1);
        else if (element.type() == pugi::node_element && !isSilent(kind) && !isContainer(kind))
            _leftOut.insert(kind);
    }

    void addShape(Node shape, const std::string& kind, std::vector<Point> points, const Matrix& place)
    {
        // From here on the points are in canvas coordinates, and the stroke width below is scaled
        // to match.
        for (auto& point : points)
            point = place * point;
        const bool isOpen = kind == "line" || kind == "polyline";
        // An open piece of a path is drawn as a line where it has a stroke, else filled as SVG fills it.
        const bool isOpenPath = kind == "path" && styleOf(shape, "stroke", "none") != "none";
        // A line or polyline without a stroke colour is drawn in black so that it shows, and is
        // not filled. Other shapes keep the SVG defaults: no stroke and a black fill.
        const DocumentWriter::Pen pen{.width = numberOf(styleOf(shape, "stroke-width", "1")) * place.scaleX(),
                                      .line = colourOf(styleOf(shape, "stroke", isOpen ? "black" : "none")),
                                      .fill = colourOf(isOpen || isOpenPath ? "none" : styleOf(shape, "fill", "black")),
                                      .opacity = numberOf(styleOf(shape, "stroke-opacity", "1"))};
        if (kind == "path" && !isOpenPath && pen.fill)
            points.push_back(points.front());
        // A shape with neither stroke nor fill would be invisible and is left out.
        if (pen.line || pen.fill)
            _writer.addStroke(points, pen);
    }

    /// The picture that an image names: a file of the archive, or the data of the address itself.
    std::optional<std::string> pictureBytes(Node image) const
    {
        const std::string address = attributeOf(image, "href").value();
        if (address.starts_with("data:")) {
            // The data follows the first comma, and the header before it has to end in ";base64",
            // as in "data:image/png;base64,". Other encodings give nothing.
            const auto comma = address.find(',');
            const auto header = address.substr(0, comma);
            if (comma == address.npos || !header.ends_with(";base64"))
                return std::nullopt;
            return base64Decode(address.substr(comma + 1));
        }
        // Decoding comes first, so that dots and slashes written as percent codes are also
        // resolved as parts of the path.
        const auto file = _files.find(nameInArchive(_folder, percentDecode(address)));
        return file == _files.end() ? std::nullopt : std::optional(file->second);
    }

    void addPicture(Node image, const Matrix& corner)
    {
        const auto bytes = pictureBytes(image);
        const auto picture = bytes ? fitPicture(*bytes, boardPictureBox) : std::nullopt;
        // A picture that is missing or cannot be used is left out, and the import goes on.
        if (!picture)
            return;
        const auto [width, height] = picture->size;
        // The writer's matrix places pixels, so the stated size is divided by the pixel size: a
        // picture 800 pixels wide with a width of 400 gets 0.5. Without a stated size the scale is
        // 1.
        const auto scale = Matrix::scaling(image.attribute("width").as_double(width) / width,
                                           image.attribute("height").as_double(height) / height);
        const auto key = _store.addPicture(*picture);
        // An id without properties yields a null node, whose attributes read as empty or false, so
        // the picture is placed unlocked.
        const auto properties = _properties[image.attribute("id").value()];
        // A repeated picture becomes the page's background, of which just the scale is kept. A
        // background that is not repeated becomes a locked picture.
        if (properties.attribute("background-posture").value() == std::string_view("repeated"))
            _writer.setBackground(key, (corner * scale).scaleX());
        else
            _writer.addPicture(key, corner * scale,
                               properties.attribute("locked").as_bool() ||
                                   properties.attribute("background").as_bool());
    }

    // The files and the store are held by reference and must outlive the importer.
    const ZipFiles& _files;
    const MediaStore& _store;
    DocumentWriter _writer;
    /// What the format adds to SVG stands apart, by the id of the element.
    std::map<std::string, Node> _properties;
    // The width of a text that states none of its own.
    double _pageWidth = 0;
    std::string _folder;
    std::set<std::string> _leftOut;
};

// A notebook with more pages is refused as a whole.
constexpr std::size_t maxNotebookPages = 1000;
constexpr std::size_t maxNamesLogged = 20;
constexpr std::size_t maxNameLogged = 40;

/// The page drawings that a notebook's manifest names, in the order of its organisation, then of its resources.
std::vector<std::string> notebookPages(const ZipFiles& files)
{
    const auto manifest = files.find("imsmanifest.xml");
    pugi::xml_document document;
    // No manifest gives an empty list, which openNotebookFile takes as no notebook.
    if (manifest == files.end() || !document.load_buffer(manifest->second.data(), manifest->second.size()) ||
        localName(document.document_element().name()) != "manifest")
        return {};
    std::map<std::string, Node> resources;
    std::vector<Node> all;
    document.find_node([&](Node node) {
        if (localName(node.name()) == "resource") {
            // For a repeated identifier emplace keeps the first resource, while the list still
            // holds them all.
            resources.emplace(attributeOf(node, "identifier").value(), node);
            all.push_back(node);
        }
        return false;
    });
    std::vector<Node> order;
    document.find_node([&](Node node) {
        if (const auto item = resources.find(attributeOf(node, "identifierref").value());
            localName(node.name()) == "item" && item != resources.end())
            order.push_back(item->second);
        return false;
    });
    // The resources follow the ordered ones as a second round, and names already taken are skipped
    // below. With resources A, B, C and items C, A, the pages come out as C, A, B.
    order.insert(order.end(), all.begin(), all.end());

    std::vector<std::string> pages;
    bool leadsOut = false;
    const auto take = [&](const char* address) {
        if (!lowerCase(address).ends_with(".svg"))
            return;
        auto name = nameInArchive("", percentDecode(address));
        // Once set, this stays set, so one bad name rejects the whole list whatever follows.
        leadsOut = leadsOut || name.empty();
        // A resource may name the same page in its own href and in a file element, so duplicates
        // are dropped and the first place counts.
        if (!name.empty() && std::ranges::find(pages, name) == pages.end())
            pages.push_back(std::move(name));
    };
    for (const auto resource : order) {
        take(attributeOf(resource, "href").value());
        for (const auto file : resource.children())
            if (localName(file.name()) == "file")
                take(attributeOf(file, "href").value());
    }
    // A manifest that names a page outside the archive is no sound notebook.
    return leadsOut ? std::vector<std::string>{} : pages;
}

// Fills page, which must outlive the nodes taken from it. False means that the file is missing, is
// not well-formed XML or has another root than svg.
bool loadPage(pugi::xml_document& page, const ZipFiles& files, const std::string& name)
{
    const auto file = files.find(name);
    return file != files.end() &&
           page.load_buffer(file->second.data(), file->second.size(),
                            pugi::parse_default | pugi::parse_ws_pcdata_single) &&
           localName(page.document_element().name()) == "svg";
}

/// Element names come from the file: only their plain letters reach the log.
std::string namesForLog(const std::set<std::string>& names)
{
    std::string text;
    std::size_t count = 0;
    for (const auto& name : names) {
        // After twenty names the rest is shown as an ellipsis.
        if (count++ == maxNamesLogged)
            return text + ", …";
        std::string plain;
        // The name is cut to forty bytes before it is filtered. The cast is needed because isalnum
        // is undefined for negative values, which bytes above 127 can have where char is signed.
        for (const char character : name.substr(0, maxNameLogged))
            if (std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '_')
                plain += character;
        text += (text.empty() ? "" : ", ") + plain;
    }
    return text;
}

} // namespace

std::optional<ZipFiles> openNotebookFile(std::string_view bytes)
{
    auto files = unpackZip(bytes);
    if (!files)
        return std::nullopt;
    const auto pages = notebookPages(*files);
    if (pages.empty() || pages.size() > maxNotebookPages)
        return std::nullopt;
    // Each page is parsed just to see that it can be, and is then dropped. One bad page refuses
    // the notebook.
    for (const auto& name : pages)
        if (pugi::xml_document page; !loadPage(page, *files, name))
            return std::nullopt;
    return files;
}

std::string importNotebookFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store)
{
    Importer importer(files, canvas, store);
    for (const auto& name : notebookPages(files)) {
        pugi::xml_document page;
        // Files that passed openNotebookFile have been through this same check, so the error
        // concerns files that did not.
        if (!loadPage(page, files, name))
            throw HttpError(422, "A page of the notebook file is damaged.");
        const auto drawing = page.document_element();
        // The folder includes its slash: "slides/p1.svg" gives "slides/". Without a slash, npos +
        // 1 is 0 and the folder is empty. The parsed page lives until the end of this round, after
        // its pages have been written.
        importer.addPages(drawing, {drawing}, name.substr(0, name.rfind('/') + 1));
    }
    if (!importer.leftOut().empty())
        std::cerr << "notebook: left out the elements that this reader does not know: " +
                         namesForLog(importer.leftOut()) + "\n";
    return importer.text();
}

std::optional<ZipFiles> openExchangeFile(std::string_view bytes)
{
    auto files = unpackZip(bytes);
    pugi::xml_document content;
    // The drawing is parsed here only as a test, and the unpacked files are what is returned.
    return files && loadDrawing(content, *files) ? std::move(files) : std::nullopt;
}

std::string importExchangeFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store)
{
    return Importer(files, canvas, store).convertExchangeFile();
}

} // namespace vistrel::services
