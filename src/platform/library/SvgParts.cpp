#include "platform/library/SvgParts.h"

#include <QPainterPathStroker>
#include <QtMath>

#include <cstdint>
#include <unordered_map>

namespace vistrel::svg {
namespace {

constexpr int MAX_FRAME = 16000;
constexpr double MAX_BLUR = 100;
constexpr double BLUR_PER_DEVIATION = 2.5;
constexpr double MAX_DASHES = 10'000;
constexpr double OUTLINE_PRECISION = 0.02;
constexpr int DASHES_PER_PIECE = 8;
/// The side of the squares by which the boxes of dashes are found, in the units of the drawing.
constexpr double DASH_GRID = 16;
constexpr double MAX_SQUARES = 64;

/// The brush for a path whose transform has been worked into its points.
QBrush placed(const QBrush& brush, const QRectF& bounds, const QTransform& matrix)
{
    if (brush.style() == Qt::TexturePattern) {
        QBrush result = brush;
        result.setTransform(brush.transform() * matrix);
        return result;
    }
    if (!brush.gradient())
        return brush;
    QGradient gradient = *brush.gradient();
    QTransform units;
    if (gradient.coordinateMode() == QGradient::ObjectMode)
        units.translate(bounds.x(), bounds.y()).scale(bounds.width(), bounds.height());
    gradient.setCoordinateMode(QGradient::LogicalMode);
    QBrush result(gradient);
    result.setTransform(brush.transform() * units * matrix);
    return result;
}

/// The outline of a dashed line in pieces of a few dashes each. The painter's antialiasing costs about the square of
/// the width that one fill spans in a row of pixels, so a long row of dots filled at once costs many times more than
/// the same dots a few at a time. A dash whose box meets that of a dash in another piece joins that piece, so the
/// pixels stay the same; one that meets two pieces, or is very long, leaves the outline whole.
std::vector<QPainterPath> piecesOf(const QPainterPath& outline)
{
    // The boxes of the dashes so far, by the squares of a grid that they reach into.
    std::unordered_map<std::uint64_t, std::vector<std::pair<QRectF, std::size_t>>> grid;
    const auto squaresOf = [](const QRectF& box, auto visit) {
        const auto square = [](double at) { return std::int64_t(std::floor(at / DASH_GRID)); };
        for (auto x = square(box.left()); x <= square(box.right()); ++x) {
            for (auto y = square(box.top()); y <= square(box.bottom()); ++y)
                visit((std::uint64_t(std::uint32_t(x)) << 32U) | std::uint32_t(y));
        }
    };
    std::vector<QPainterPath> pieces;
    int inLast = 0;
    bool tangled = false;
    QPainterPath shape;
    const auto addShape = [&] {
        if (shape.isEmpty())
            return;
        const QRectF box = shape.controlPointRect();
        // A long dash stays with the whole outline, which it spans much of anyway.
        if (!(box.width() < DASH_GRID * MAX_SQUARES && box.height() < DASH_GRID * MAX_SQUARES) ||
            !std::isfinite(box.left() + box.top())) {
            tangled = true;
            return;
        }
        std::optional<std::size_t> into;
        squaresOf(box, [&](std::uint64_t square) {
            const auto found = grid.find(square);
            if (found == grid.end())
                return;
            for (const auto& [other, piece] : found->second) {
                if (!other.intersects(box))
                    continue;
                tangled = tangled || (into && *into != piece);
                into = piece;
            }
        });
        if (!into && !pieces.empty() && inLast < DASHES_PER_PIECE)
            into = pieces.size() - 1;
        if (!into) {
            into = pieces.size();
            pieces.emplace_back().setFillRule(outline.fillRule());
            inLast = 0;
        }
        pieces.at(*into).addPath(shape);
        inLast += *into + 1 == pieces.size() ? 1 : 0;
        squaresOf(box, [&](std::uint64_t square) { grid[square].emplace_back(box, *into); });
        shape.clear();
    };
    for (int index = 0; index < outline.elementCount() && !tangled; ++index) {
        const QPainterPath::Element element = outline.elementAt(index);
        if (element.isMoveTo()) {
            addShape();
            shape.moveTo(element);
        } else if (element.isLineTo()) {
            shape.lineTo(element);
        } else if (element.isCurveTo() && index + 2 < outline.elementCount()) {
            shape.cubicTo(element, outline.elementAt(index + 1), outline.elementAt(index + 2));
            index += 2;
        }
    }
    addShape();
    if (tangled || pieces.size() < 2)
        return {outline};
    return pieces;
}

} // namespace

FrameRanges parseFrames(std::string_view text)
{
    FrameRanges ranges;
    for (const double value : parseNumbers(text)) {
        const int frame = std::clamp(int(std::abs(value)), 1, MAX_FRAME);
        if (value < 0 && !ranges.empty()) // The dash of a range reads as a sign.
            ranges.back().second = std::max(frame, ranges.back().first);
        else
            ranges.emplace_back(frame, frame);
    }
    return ranges;
}

std::optional<QRectF> rectangle(pugi::xml_node element, const char* name)
{
    const auto values = parseNumbers(property(element, name));
    if (values.size() != 4 || values[2] <= 0 || values[3] <= 0)
        return {};
    return QRectF(values[0], values[1], values[2], values[3]);
}

void appendFigures(std::vector<Figure>& figures, const QPainterPath& path, const QBrush& fill, const QPen& stroke,
                   const QTransform& matrix)
{
    if (fill.style() != Qt::NoBrush)
        figures.push_back({matrix.map(path), placed(fill, path.boundingRect(), matrix)});
    if (stroke.style() == Qt::NoPen)
        return;

    const double scale = std::hypot(matrix.m11(), matrix.m12());
    const bool evenlyScaled = qFuzzyCompare(scale * scale, std::abs(matrix.determinant()));
    if (stroke.isCosmetic() || (stroke.style() == Qt::SolidLine && !stroke.brush().gradient() && evenlyScaled)) {
        const LineStyle line{.thickness = stroke.widthF() * (stroke.isCosmetic() ? 1 : scale),
                             .color = stroke.color().rgb() & RGB_MASK,
                             .alpha = stroke.color().alphaF(),
                             .scales = !stroke.isCosmetic(),
                             .caps = stroke.capStyle(),
                             .joints = stroke.joinStyle(),
                             .miterLimit = stroke.miterLimit()};
        figures.push_back({.path = matrix.map(path), .line = line});
        return;
    }
    // What a plain line cannot show is filled as its outline.
    QPainterPathStroker stroker(stroke);
    stroker.setCurveThreshold(OUTLINE_PRECISION);
    if (path.length() > MAX_DASHES * stroke.widthF())
        stroker.setDashPattern(Qt::SolidLine);
    const QBrush brush = placed(stroke.brush(), path.boundingRect(), matrix);
    const QPainterPath outline = matrix.map(stroker.createStroke(path));
    if (stroker.dashPattern().isEmpty()) {
        figures.push_back({outline, brush});
        return;
    }
    for (const QPainterPath& piece : piecesOf(outline))
        figures.push_back({piece, brush});
}

std::vector<Filter> readFilters(pugi::xml_node filter)
{
    const auto blurOf = [](pugi::xml_node effect) {
        return std::clamp(BLUR_PER_DEVIATION * number(effect, "stdDeviation", 2), 0.0, MAX_BLUR);
    };
    std::vector<Filter> filters;
    for (const pugi::xml_node shadow : filter.children("feDropShadow")) {
        const QPointF offset(number(shadow, "dx", 2), number(shadow, "dy", 2));
        filters.emplace_back(DropShadowFilter{.distance = std::min(std::hypot(offset.x(), offset.y()), MAX_BLUR),
                                              .angle = qRadiansToDegrees(std::atan2(offset.y(), offset.x())),
                                              .color = parseColor(property(shadow, "flood-color")).rgb() & RGB_MASK,
                                              .alpha = number(shadow, "flood-opacity", 1),
                                              .blurX = blurOf(shadow),
                                              .blurY = blurOf(shadow),
                                              .quality = 2});
    }
    // A blur among other effects is a step of something that we do not draw.
    if (const pugi::xml_node blur = filter.child("feGaussianBlur"); blur && filter.first_child() == filter.last_child())
        filters.emplace_back(BlurFilter{blurOf(blur), blurOf(blur), 2});
    return filters;
}

void readText(pugi::xml_node element, const Style& style, Part& part)
{
    constexpr double DEFAULT_SIZE = 16;
    constexpr double GUTTER = 2;
    constexpr double ASCENT = 0.93;
    constexpr double LINE_HEIGHT = 1.25;

    Text& text = part.text.emplace();
    QStringList lines;
    for (const pugi::xml_node line : element.children())
        lines.append(QString::fromUtf8(line.text().get()).simplified());
    text.content = lines.join('\n');
    const std::string_view family = style["font-family"];
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size is given
    text.face = family.empty() ? "Ubuntu_Medium" : QString::fromUtf8(family.data(), std::ssize(family)).remove('\'');
    text.size = parseNumber(style["font-size"], DEFAULT_SIZE);
    text.color = parseColor(style["fill"]);
    text.multiline = lines.size() > 1 || element.attribute("data-multiline");
    text.editable = element.attribute("data-input");

    const std::string_view anchor = style["text-anchor"];
    text.alignment = anchor == "middle" ? Qt::AlignHCenter : anchor == "end" ? Qt::AlignRight : Qt::AlignLeft;
    const double shareBeforeAnchor = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0;
    const double roomyWidth = text.size * double(std::max<qsizetype>(text.content.size(), 1)) + 2 * GUTTER;
    const double height = text.size * LINE_HEIGHT * double(std::max<qsizetype>(lines.size(), 1)) + 2 * GUTTER;
    text.box = {number(element, "data-width", roomyWidth), number(element, "data-height", height)};
    part.inner =
        QTransform::fromTranslate(number(element, "x") - GUTTER - shareBeforeAnchor * (text.box.width() - 2 * GUTTER),
                                  number(element, "y") - GUTTER - ASCENT * text.size);
}

} // namespace vistrel::svg
