/*
 * Turns SVG attributes and elements into the frame ranges, boxes, figures, filters and text of a
 * timeline. Numbers come through parseNumbers(), property() and number(), so an entry in `style`
 * wins over the attribute of the same name, and a missing or unreadable number gives way to a
 * default. The functions share no state: each returns its result or writes into the caller's list
 * or part. Figures are appended in painting order, the fill before the stroke.
 */
#include "platform/library/SvgParts.h"

#include <QPainterPathStroker>
#include <QtMath>

namespace vistrel::svg {
namespace {

constexpr int MAX_FRAME = 16000;
constexpr double MAX_BLUR = 100;
constexpr double BLUR_PER_DEVIATION = 2.5;
constexpr double MAX_DASHES = 10'000;
constexpr double OUTLINE_PRECISION = 0.02;

/// The brush for a path whose transform has been worked into its points.
QBrush placed(const QBrush& brush, const QRectF& bounds, const QTransform& matrix)
{
    // QTransform products apply the left factor first, so the brush's own transform comes before
    // the one that the path went through.
    if (brush.style() == Qt::TexturePattern) {
        QBrush result = brush;
        result.setTransform(brush.transform() * matrix);
        return result;
    }
    if (!brush.gradient())
        return brush;
    QGradient gradient = *brush.gradient();
    // Object coordinates run from 0 to 1 across the box, so `units` maps them onto the box before
    // the matrix is applied. With a box at (10, 20) of 100 by 50, the gradient's (0.5, 0.5)
    // becomes (60, 45). The mode must then be logical, or Qt would fit the gradient again to the
    // box of the path already mapped.
    QTransform units;
    if (gradient.coordinateMode() == QGradient::ObjectMode)
        units.translate(bounds.x(), bounds.y()).scale(bounds.width(), bounds.height());
    gradient.setCoordinateMode(QGradient::LogicalMode);
    QBrush result(gradient);
    result.setTransform(brush.transform() * units * matrix);
    return result;
}

} // namespace

FrameRanges parseFrames(std::string_view text)
{
    FrameRanges ranges;
    for (const double value : parseNumbers(text)) {
        // Fractions are cut off, and 0 becomes frame 1. parseNumbers() bounds its values, so the
        // cast to int can't overflow.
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

    // The length that a horizontal unit gets under the matrix. For an even scale its square equals
    // the area factor; scale(2, 3) gives 4 against 6, so its stroke becomes an outline. The
    // absolute value lets mirrored drawings pass.
    const double scale = std::hypot(matrix.m11(), matrix.m12());
    const bool evenlyScaled = qFuzzyCompare(scale * scale, std::abs(matrix.determinant()));
    if (stroke.isCosmetic() || (stroke.style() == Qt::SolidLine && !stroke.brush().gradient() && evenlyScaled)) {
        // A cosmetic stroke keeps its width at any zoom, so neither the matrix here nor later
        // scaling may widen it.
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
    // Dash lengths count in pen widths, so this bounds the number of dashes that a long path can
    // break into. A pen of width 0.5 draws a path longer than 5000 without dashes.
    if (path.length() > MAX_DASHES * stroke.widthF())
        stroker.setDashPattern(Qt::SolidLine);
    // The outline is made first and mapped afterwards, so an uneven matrix distorts the stroke's
    // width as well. A gradient still takes the box of the path and not that of its outline.
    figures.push_back({matrix.map(stroker.createStroke(path)), placed(stroke.brush(), path.boundingRect(), matrix)});
}

std::vector<Filter> readFilters(pugi::xml_node filter)
{
    const auto blurOf = [](pugi::xml_node effect) {
        return std::clamp(BLUR_PER_DEVIATION * number(effect, "stdDeviation", 2), 0.0, MAX_BLUR);
    };
    std::vector<Filter> filters;
    for (const pugi::xml_node shadow : filter.children("feDropShadow")) {
        const QPointF offset(number(shadow, "dx", 2), number(shadow, "dy", 2));
        // Filters want a distance and an angle instead of an offset: (3, 4) becomes 5 at about 53
        // degrees, which points down and to the right as y grows downwards.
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
    // Every child node, bare text or element, makes one line, with its runs of white space reduced
    // to single spaces.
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
    // Without a stated width each character gets a full em, so the text fits unmeasured: five
    // characters of size 16 get 5 * 16 + 4 = 84.
    const double roomyWidth = text.size * double(std::max<qsizetype>(text.content.size(), 1)) + 2 * GUTTER;
    const double height = text.size * LINE_HEIGHT * double(std::max<qsizetype>(lines.size(), 1)) + 2 * GUTTER;
    text.box = {number(element, "data-width", roomyWidth), number(element, "data-height", height)};
    // SVG places text by its anchor and baseline, but the part begins at the box's corner.
    // Anchored in the middle at (100, 50), with size 16 and width 84, it begins at x = 100 - 2 -
    // 0.5 * 80 = 58 and y = 50 - 2 - 14.88 = 33.12.
    part.inner =
        QTransform::fromTranslate(number(element, "x") - GUTTER - shareBeforeAnchor * (text.box.width() - 2 * GUTTER),
                                  number(element, "y") - GUTTER - ASCENT * text.size);
}

} // namespace vistrel::svg
