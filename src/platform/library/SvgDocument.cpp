/*
 * Reads an SVG file into timelines, the shared descriptions that clips are built from. The
 * constructor parses the file and indexes its elements; drawings are read when a timeline is asked
 * for. readTimeline starts one for an element, and readContent and readElement walk down from
 * there, handing on style, matrix, opacity, frames and depth in a Context. Plain shapes are merged
 * into figure parts, while symbols in use and elements that need an object of their own become
 * separate parts. Finished timelines are kept by element and style.
 */
#include "platform/library/SvgDocument.h"

#include "platform/library/Library.h"
#include "platform/library/SimpleButton.h"
#include "platform/library/SvgParts.h"

#include <QImage>

namespace vistrel::svg {
namespace {

constexpr qsizetype MAX_BYTES = 32 << 20;
constexpr int MAX_DEPTH = 48;
// Counted in elements read, with a nested symbol's count added at each use: a symbol of weight 100
// used ten times adds 1,010, ten of them for the use elements. Exactly 100,000 still passes.
constexpr int MAX_WEIGHT = 100'000;

bool hasTag(pugi::xml_node element, std::initializer_list<std::string_view> tags)
{
    // A null node has an empty name in pugixml, so it matches no tag and callers need not test for
    // null first.
    return std::ranges::find(tags, std::string_view(element.name())) != tags.end();
}

bool hasAny(pugi::xml_node element, std::initializer_list<const char*> properties)
{
    return std::ranges::any_of(properties, [&](const char* name) { return !property(element, name).empty(); });
}

bool isHitShape(pugi::xml_node element)
{
    return element.attribute("data-hit") || property(element, "data-state") == "hit";
}

/// Ends files whose references go round in circles or multiply without bound.
void charge(Timeline& timeline, int weight, int depth)
{
    timeline.weight += weight;
    timeline.depth = std::max(timeline.depth, depth);
    if (timeline.weight > MAX_WEIGHT || depth > MAX_DEPTH)
        throw LibraryError("The drawing is too large or nested too deeply");
}

/// The frames that an element names for itself, which are also entered in the timeline.
FrameRanges declareFrames(pugi::xml_node element, Timeline& timeline)
{
    FrameRanges frames = parseFrames(property(element, "data-frame"));
    const std::string_view states = property(element, "data-state");
    for (const auto& [state, frame] :
         {std::pair("up", SimpleButton::UP), {"over", SimpleButton::OVER}, {"down", SimpleButton::DOWN}}) {
        // Matched as substrings, so one element can serve several states: "up over" gives frames 1
        // and 2. A "hit" state gives no frame but still makes the symbol a button.
        if (states.find(state) != std::string_view::npos)
            frames.emplace_back(frame, frame);
    }
    timeline.isButton |= !states.empty();
    // With ranges 3 to 5 and 8 to 9, the timeline has at least 9 frames, a label goes to 3 and a
    // stop to 9.
    for (const auto& range : frames)
        timeline.totalFrames = std::max(timeline.totalFrames, range.second);
    if (!frames.empty() && element.attribute("data-label"))
        timeline.labels[frames.front().first] = QString::fromUtf8(element.attribute("data-label").value());
    if (!frames.empty() && element.attribute("data-stop"))
        timeline.stops.insert(frames.back().second);
    return frames;
}

/// Where a <use> puts what it shows.
QTransform placementOf(pugi::xml_node use, pugi::xml_node target)
{
    QTransform placement = QTransform::fromTranslate(number(use, "x"), number(use, "y"));
    const QSizeF size(number(use, "width"), number(use, "height"));
    if (const auto box = rectangle(target, "viewBox"); box && !size.isEmpty()) {
        // Fits the box evenly and centres it: a 50 by 50 viewBox at the origin, shown 200 by 100,
        // takes scale 2, the lesser of 4 and 2, and its centre (25, 25) lands on (100, 50).
        // QTransform applies the last call to a point first.
        const double scale = std::min(size.width() / box->width(), size.height() / box->height());
        placement.translate(size.width() / 2, size.height() / 2).scale(scale, scale);
        placement.translate(-box->center().x(), -box->center().y());
    }
    return placement;
}

} // namespace

Document::Document(const QByteArray& bytes)
{
    if (bytes.size() > MAX_BYTES || !_xml.load_buffer(bytes.constData(), bytes.size()) || !hasTag(root(), {"svg"}))
        throw LibraryError("The file is no SVG drawing");
    _xml.find_node([this](pugi::xml_node element) {
        _index.add(element);
        if (hasTag(element, {"symbol"}) && _index.byId(element.attribute("id").value()) == element)
            _symbolNames.append(QString::fromUtf8(element.attribute("id").value()));
        // Returning false keeps the walk going to the end, so the whole file is indexed before a
        // reference is followed, and references may point forward.
        return false;
    });
}

pugi::xml_node Document::symbol(const QString& name) const
{
    const pugi::xml_node element = _index.byId(name.toStdString());
    return hasTag(element, {"symbol"}) ? element : pugi::xml_node();
}

std::shared_ptr<const Timeline> Document::timeline(pugi::xml_node element)
{
    // Here the element inherits from the root alone; groups around a symbol's definition lend it
    // no style.
    return readTimeline(element, Style().with(root()).with(element), 0);
}

std::shared_ptr<const Timeline> Document::readTimeline(pugi::xml_node element, const Style& style, int depth)
{
    // Style is part of the key, as the same symbol used in a red and in a blue group can give two
    // drawings.
    if (const auto known = _timelines.find({element, style}); known != _timelines.end())
        return known->second;

    auto timeline = std::make_shared<Timeline>();
    readContent(element, {.style = style, .depth = depth}, *timeline);
    // Made relative, as the kept timeline may be used at another depth: read at 5 with its deepest
    // element at 8, it keeps 3, and a use at depth 10 charges 13.
    timeline->depth = std::max(0, timeline->depth - depth);
    const std::string_view play = property(element, "data-play");
    timeline->plays = play == "loop" || play == "once";
    // Looping is the default even for a clip that starts still, so a later play() goes round.
    timeline->loops = play != "once" && property(element, "data-loop") != "false";
    if (const pugi::xml_node clip = _index.byReference(property(element, "clip-path")))
        timeline->clip = readClip(clip);

    timeline->grid = rectangle(element, "data-grid");
    timeline->box = rectangle(element, "viewBox");
    // Stored when complete: a symbol that uses itself finds no entry, is read again deeper each
    // time and so runs into MAX_DEPTH.
    return _timelines[{element, style}] = timeline;
}

void Document::readElement(pugi::xml_node element, Context context, Timeline& timeline)
{
    if (!hasTag(element,
                {"g", "a", "use", "text", "path", "rect", "circle", "ellipse", "line", "polygon", "polyline", "image"}))
        return;
    charge(timeline, 1, ++context.depth);
    context.style = context.style.with(element);
    // Frames of its own replace the inherited ones rather than narrowing them. They are declared
    // before display is looked at, so a hidden element still adds its label, stop and frame count.
    if (FrameRanges frames = declareFrames(element, timeline); !frames.empty())
        context.frames = std::move(frames);

    // These need a display object of their own. With display none such an element still becomes a
    // part, merely an invisible one, while a plain element is dropped.
    if (hasTag(element, {"text"}) || isHitShape(element) ||
        hasAny(element, {"data-name", "data-to-transform", "data-to-opacity", "data-play", "clip-path", "filter"})) {
        readPart(element, context, timeline);
    } else if (property(element, "display") != "none") {
        context.matrix = toMatrix(parseTransform(property(element, "transform"))) * context.matrix;
        context.opacity *= number(element, "opacity", 1);
        readContent(element, context, timeline);
    }
}

void Document::readContent(pugi::xml_node element, const Context& context, Timeline& timeline)
{
    if (!hasTag(element, {"use"})) {
        readFigures(element, context, timeline);
        for (const pugi::xml_node child : element.children())
            readElement(child, context, timeline);
        return;
    }
    const pugi::xml_node target = _index.linkedFrom(element);
    Context placed = context;
    placed.matrix = placementOf(element, target) * context.matrix;
    if (!hasTag(target, {"symbol"}))
        return readElement(target, placed, timeline);
    const auto nested = readTimeline(target, context.style.with(target), context.depth);
    charge(timeline, nested->weight, context.depth + nested->depth);
    timeline.parts.push_back(
        {.frames = context.frames, .timeline = nested, .outer = placed.matrix, .alpha = context.opacity});
}

/// A picture that the file holds itself, as a PNG or JPEG data address; a library reads no other file.
static std::optional<QBrush> embeddedPicture(pugi::xml_node element, QRectF& box)
{
    const std::string_view href =
        element.attribute("href") ? element.attribute("href").value() : element.attribute("xlink:href").value();
    constexpr std::string_view PNG = "data:image/png;base64,", JPEG = "data:image/jpeg;base64,";
    const bool png = href.starts_with(PNG);
    if (!png && !href.starts_with(JPEG))
        return std::nullopt;
    const std::string_view data = href.substr(png ? PNG.size() : JPEG.size());
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(QByteArray(data.data(), qsizetype(data.size()))), png ? "PNG" : "JPEG");
    if (image.isNull())
        return std::nullopt;
    box = QRectF(number(element, "x"), number(element, "y"), number(element, "width", image.width()),
                 number(element, "height", image.height()));
    QBrush brush(image);
    // Maps image pixels to the box: a 100 by 50 image shown 200 by 100 at (10, 20) is scaled by 2,
    // so its far corner lands on (210, 120).
    brush.setTransform(QTransform::fromScale(box.width() / image.width(), box.height() / image.height()) *
                       QTransform::fromTranslate(box.x(), box.y()));
    return brush;
}

void Document::readFigures(pugi::xml_node element, const Context& context, Timeline& timeline)
{
    if (hasTag(element, {"image"})) {
        QRectF box;
        const std::optional<QBrush> picture = embeddedPicture(element, box);
        if (!picture || box.isEmpty())
            return;
        QPainterPath area;
        area.addRect(box);
        auto& parts = timeline.parts;
        // Figures join the last part if it holds plain figures for the same frames. After a symbol
        // or a text a new part starts, or the later shape would be drawn beneath it.
        if (parts.empty() || parts.back().timeline || parts.back().text || parts.back().frames != context.frames)
            parts.push_back({.frames = context.frames});
        appendFigures(parts.back().figures, area, *picture, Qt::NoPen, context.matrix);
        return;
    }
    QPainterPath path = outline(element);
    if (path.isEmpty())
        return;
    path.setFillRule(context.style["fill-rule"] == "evenodd" ? Qt::OddEvenFill : Qt::WindingFill);
    const QBrush fill = hasTag(element, {"line"}) ? QBrush() : context.style.fill(_index, context.opacity);
    auto& parts = timeline.parts;
    if (parts.empty() || parts.back().timeline || parts.back().text || parts.back().frames != context.frames)
        parts.push_back({.frames = context.frames});
    appendFigures(parts.back().figures, path, fill, context.style.stroke(_index, context.opacity), context.matrix);

    const pugi::xml_node marker = _index.byReference(property(element, "marker-mid"));
    // Markers go on inner points only: a polyline of four points gets them at elements 1 and 2.
    // The translation is in the shape's own coordinates, before its matrix.
    for (int i = 1; marker && i + 1 < path.elementCount(); ++i) {
        Context atCorner = context;
        atCorner.matrix.translate(path.elementAt(i).x, path.elementAt(i).y);
        for (const pugi::xml_node child : marker.children())
            readElement(child, atCorner, timeline);
    }
}

void Document::readPart(pugi::xml_node element, const Context& context, Timeline& timeline)
{
    Part part{.name = QString::fromUtf8(element.attribute("data-name").value()),
              .frames = context.frames,
              .outer = context.matrix,
              .pose = parseTransform(property(element, "transform")),
              .alpha = context.opacity * number(element, "opacity", 1),
              .filters = readFilters(_index.byReference(property(element, "filter"))),
              .visible = !isHitShape(element) && property(element, "display") != "none",
              .isHitShape = isHitShape(element),
              .maskName = QString::fromUtf8(element.attribute("data-mask").value())};
    if (hasAny(element, {"data-to-transform"}))
        part.endPose = parseTransform(property(element, "data-to-transform"));
    if (hasAny(element, {"data-to-opacity"}))
        part.endAlpha = context.opacity * number(element, "data-to-opacity");

    const pugi::xml_node target = hasTag(element, {"use"}) ? _index.linkedFrom(element) : pugi::xml_node();
    if (hasTag(element, {"text"})) {
        readText(element, context.style, part);
    } else if (hasTag(target, {"symbol"}) && !hasAny(element, {"clip-path"})) {
        part.inner = placementOf(element, target);
        part.timeline = readTimeline(target, context.style.with(target), context.depth);
    } else {
        // Takes a use with a clip-path too, as readTimeline reads the clip from the element it is
        // given. Calling it rather than readElement keeps the element from becoming a part within
        // itself without end.
        part.timeline = readTimeline(element, context.style, context.depth);
    }
    if (part.timeline)
        charge(timeline, part.timeline->weight, context.depth + part.timeline->depth);
    timeline.parts.push_back(std::move(part));
}

QPainterPath Document::readClip(pugi::xml_node clip) const
{
    QPainterPath area;
    // Under the winding rule, shapes drawn the same way round stay filled where they overlap;
    // odd-even would cut a hole. A path has one rule, so a single evenodd child sets it for the
    // whole clip.
    area.setFillRule(Qt::WindingFill);
    for (const pugi::xml_node child : clip.children()) {
        const pugi::xml_node shape = hasTag(child, {"use"}) ? _index.linkedFrom(child) : child;
        area.addPath(toMatrix(parseTransform(property(child, "transform"))).map(outline(shape)));
        if (property(child, "clip-rule") == "evenodd")
            area.setFillRule(Qt::OddEvenFill);
    }
    return area;
}

} // namespace vistrel::svg
