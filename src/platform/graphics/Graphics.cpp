#include "platform/graphics/Graphics.h"

#include "platform/display/DisplayObject.h"
#include "platform/graphics/BitmapData.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Outline.h"
#include "platform/render/NineSlice.h"
#include "platform/render/PaintContext.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <memory>

namespace vistrel {

namespace {

/// Where the control points of a quarter ellipse lie, as a share of the radius.
constexpr double KAPPA = 0.5522847498;

QBrush recolored(const QBrush& brush, const ColorTransform& colors)
{
    if (colors == ColorTransform())
        return brush;
    QBrush result;
    if (const QGradient* gradient = brush.gradient()) {
        QGradient copy = *gradient;
        QGradientStops stops = copy.stops();
        for (QGradientStop& stop : stops)
            stop.second = colors.apply(stop.second);
        copy.setStops(stops);
        result = copy;
    } else if (brush.style() == Qt::TexturePattern) {
        result = colors.apply(brush.textureImage());
    } else {
        result = colors.apply(brush.color());
    }
    result.setTransform(brush.transform());
    return result;
}

/// The path to hand the painter for one painting. The painter keeps a converted form of every path that it draws in
/// the path's shared data, often larger than the path itself, for as long as that data lives; handed the drawing's own
/// path, it would keep that form with the drawing, which on a map of thousands of cards comes to hundreds of megabytes.
/// A copy of its own takes that form along when the painting is done.
QPainterPath forPainting(const QPainterPath& path)
{
    QPainterPath copy = path;
    if (copy.elementCount() > 0) {
        // Setting an element detaches the copy, and with it what the painter will keep.
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}

/// How far a line can reach from its path, corners included.
double reachOf(const LineStyle& style)
{
    const bool mitred = style.joints == Qt::MiterJoin || style.joints == Qt::SvgMiterJoin;
    return style.thickness / 2 * (mitred ? std::max(style.miterLimit, 1.5) : style.caps == Qt::SquareCap ? 1.5 : 1);
}

/// Strokes a long, low line, such as the grain of a wooden board, in strips a few pixels wide, or gives false where
/// that does not pay. The painter's antialiasing costs about the square of the width that one line spans in a row of
/// pixels, and a strip bounds that width; each strip is stroked on its own picture and laid down as the painter would
/// have blended it.
bool strokeInStrips(QPainter& painter, const QPainterPath& path, const QPen& pen, const QRectF& reach,
                    const QRectF& deviceClip)
{
    constexpr int STRIP = 32;
    constexpr int LOWEST = 64;
    constexpr int WIDEST = 8 * STRIP;
    if (painter.paintEngine()->type() != QPaintEngine::Raster || painter.device()->devicePixelRatio() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    const QTransform device = painter.worldTransform();
    // A line of at most a pixel on screen is drawn by the painter's own thin-line stepping, which starts anew at the
    // edge of each strip, so strips would not show its pixels; it is cheap at once anyway.
    const double screenScale = std::sqrt(std::max(device.m11() * device.m11() + device.m21() * device.m21(),
                                                  device.m12() * device.m12() + device.m22() * device.m22()));
    if (pen.widthF() * screenScale <= 1 + 1e-6)
        return false;
    const QRect area = grown(device.mapRect(reach), 2).toAlignedRect() & deviceClip.toAlignedRect();
    if (area.width() < WIDEST || area.height() > LOWEST)
        return false;
    thread_local QImage strip(STRIP, LOWEST, QImage::Format_ARGB32_Premultiplied);
    painter.save();
    painter.resetTransform();
    for (int left = area.left(); left <= area.right(); left += STRIP) {
        strip.fill(Qt::transparent);
        QPainter stripPainter(&strip);
        stripPainter.setRenderHints(painter.renderHints());
        stripPainter.setTransform(device * QTransform::fromTranslate(-left, -area.top()));
        stripPainter.strokePath(path, pen);
        stripPainter.end();
        painter.drawImage(QPoint(left, area.top()), strip,
                          QRect(0, 0, std::min(STRIP, area.right() + 1 - left), area.height()));
    }
    painter.restore();
    return true;
}

/// Strokes a path at once, in strips where that pays. `reach` is how far the line reaches from its path.
void strokeWhole(QPainter& painter, const QPainterPath& path, const QPen& pen, double reach, const QRectF& deviceClip)
{
    if (!strokeInStrips(painter, path, pen, grown(path.controlPointRect(), reach), deviceClip))
        painter.strokePath(path, pen);
}

/// Strokes a path of many figures, such as the borders of a map. Wider than a pixel, a line is rasterised as an
/// outline, which costs far more over one path across the whole drawing than over each figure in its own small box. A
/// figure over another shows no seam where the line is opaque, so only such a line is stroked figure by figure.
void strokeFigures(QPainter& painter, const QPainterPath& path, const QPen& pen, double reach, const QRectF& deviceClip)
{
    const auto stroke = [&](const QPainterPath& part) { strokeWhole(painter, part, pen, reach, deviceClip); };
    if (pen.color().alpha() != 255 || painter.opacity() < 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        stroke(forPainting(path));
        return;
    }
    QPainterPath figure;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            if (!figure.isEmpty())
                stroke(figure);
            figure.clear();
            figure.moveTo(element);
        } else if (element.isLineTo()) {
            figure.lineTo(element);
        } else if (element.isCurveTo() && index + 2 < path.elementCount()) {
            figure.cubicTo(element, path.elementAt(index + 1), path.elementAt(index + 2));
            index += 2;
        }
    }
    if (!figure.isEmpty())
        stroke(figure);
}

} // namespace

/// An outline that the copies of a drawing share until one of them draws on, so that a picture shown many times over
/// holds its path once.
class SharedOutline {
public:
    const Outline* operator->() const { return _outline.get(); }
    Outline& edit()
    {
        if (_outline.use_count() > 1)
            _outline = std::make_shared<Outline>(*_outline);
        return *_outline;
    }

private:
    std::shared_ptr<Outline> _outline = std::make_shared<Outline>();
};

/// A fill or a line.
struct Graphics::Part {
    SharedOutline outline;
    std::optional<LineStyle> line;
    QBrush fill;
    Qt::FillRule rule = Qt::OddEvenFill;
    /// The area that a bitmap fill without repeat covers.
    std::optional<QPolygonF> limit;

    QPainterPath area() const
    {
        QPainterPath path = outline->path();
        path.setFillRule(rule);
        return path;
    }

    void paintFill(PaintContext& context) const
    {
        if (fill.style() == Qt::SolidPattern && context.colors.apply(fill.color()).alpha() == 0)
            return;
        const QPainterPath path = context.slice ? context.slice->map(area(), context.transform) : forPainting(area());
        if (limit) {
            QPainterPath covered;
            covered.addPolygon(*limit);
            context.painter.save();
            context.painter.setClipPath(covered, Qt::IntersectClip);
        }
        context.painter.fillPath(path, recolored(fill, context.colors));
        if (limit)
            context.painter.restore();
    }

    void paintLine(PaintContext& context, const QRectF& clip, double scale) const
    {
        // NOLINTBEGIN(bugprone-unchecked-optional-access): only a part with a line paints one
        const QColor color = context.colors.apply(toQColor(line->color, line->alpha));
        if (color.alpha() == 0)
            return;
        QPen pen(color, line->thickness, Qt::SolidLine, line->caps,
                 line->joints == Qt::MiterJoin ? Qt::SvgMiterJoin : line->joints);
        pen.setMiterLimit(line->miterLimit);
        const double pixels = line->thickness * (line->scales && !context.slice ? scale : context.pixelRatio);
        if (line->thickness == 0 || !line->scales || context.slice || pixels < 1) {
            pen.setCosmetic(true);
            pen.setWidthF(line->thickness == 0 ? context.pixelRatio : std::max(pixels, 1.0));
        }
        if (context.slice)
            context.painter.strokePath(context.slice->map(outline->path(), context.transform), pen);
        else if (pen.isCosmetic())
            context.painter.strokePath(forPainting(outline->path()), pen);
        else if (outline->segmentCount() < 12)
            strokeWhole(context.painter, forPainting(outline->path()), pen, reachOf(*line), context.deviceClip);
        else
            strokeFigures(context.painter, outline->partNear(grown(clip, reachOf(*line))), pen, reachOf(*line),
                          context.deviceClip);
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
};

Graphics::Graphics(DisplayObject& owner) : _owner(owner) {}
Graphics::~Graphics() = default;

void Graphics::clear()
{
    if (!_parts.empty())
        _owner.contentWillChange();
    _parts.clear();
    _pen.reset();
    _openFill = _openLine = -1;
    moveTo(0, 0);
}

void Graphics::clearAndFree()
{
    clear();
    _parts.shrink_to_fit();
}

void Graphics::copyFrom(const Graphics& other)
{
    if (&other == this)
        return;
    clear();
    _owner.contentWillChange();
    _parts = other._parts;
}

bool Graphics::isEmpty() const
{
    return !bounds(false);
}

void Graphics::lineStyle()
{
    _pen.reset();
    _openLine = -1;
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha)
{
    setLineStyle({.thickness = thickness, .color = color, .alpha = alpha});
}

void Graphics::setLineStyle(const LineStyle& style)
{
    if (_pen == style)
        return;
    lineStyle();
    if (std::isnan(style.thickness))
        return;
    _pen = style;
    _pen->thickness = std::clamp(style.thickness, 0.0, 4096.0);
}

void Graphics::beginFill(Rgb color, double alpha)
{
    beginBrushFill(toQColor(color, alpha));
}

void Graphics::beginGradientFill(const Gradient& gradient)
{
    QGradient unit = QLinearGradient(-0.5, 0, 0.5, 0);
    if (gradient.type == Gradient::Type::Radial)
        unit = QRadialGradient(0, 0, 0.5);
    double previous = -1;
    for (const GradientStop& stop : gradient.stops) {
        // Qt keeps one colour for each position, and two stops at the same one make a hard edge.
        previous = std::clamp(std::max(previous + 1e-4, stop.ratio / 255), 0.0, 1.0);
        unit.setColorAt(previous, toQColor(stop.color, stop.alpha));
    }
    QBrush brush(unit);
    const QRectF& box = gradient.box;
    brush.setTransform(QTransform::fromTranslate(box.center().x(), box.center().y())
                           .scale(std::max(1e-3, box.width()), std::max(1e-3, box.height()))
                           .rotate(gradient.rotation));
    beginBrushFill(brush);
}

void Graphics::beginBitmapFill(const Ref<BitmapData>& pixels, const QTransform& matrix, bool repeat)
{
    QBrush brush(pixels->image());
    brush.setTransform(matrix);
    beginBrushFill(brush);
    if (!repeat)
        _parts.back().limit = matrix.map(QPolygonF(QRectF(pixels->rect())));
}

void Graphics::beginBrushFill(const QBrush& brush, Qt::FillRule rule)
{
    endFill();
    _openFill = int(_parts.size());
    _openLine = -1;
    _parts.push_back({.fill = brush, .rule = rule});
}

void Graphics::endFill()
{
    closeOutline();
    _openFill = -1;
}

void Graphics::closeOutline()
{
    if (_openFill >= 0 && _fillContinues && _position != _outlineStart)
        lineTo(_outlineStart);
    _fillContinues = false;
}

void Graphics::moveTo(double x, double y)
{
    if (!std::isfinite(x + y) || (_openFill < 0 && _position == QPointF(x, y)))
        return;
    _position = {x, y};
    _lineContinues = _fillContinues = false;
}

void Graphics::lineTo(double x, double y)
{
    append(Segment::straight(Segment::Kind::Line, _position, {x, y}));
}

void Graphics::curveTo(double controlX, double controlY, double x, double y)
{
    const QPointF control(controlX, controlY), point(x, y);
    cubicCurveTo(_position + (control - _position) * (2.0 / 3), point + (control - point) * (2.0 / 3), point);
}

void Graphics::cubicCurveTo(QPointF control1, QPointF control2, QPointF point)
{
    append({Segment::Kind::Curve, _position, control1, control2, point});
}

void Graphics::append(const Segment& segment)
{
    if (!segment.isFinite())
        return;
    if (_openFill >= 0) {
        if (!_fillContinues)
            _outlineStart = segment.from;
        Outline& outline = _parts[_openFill].outline.edit();
        outline.add(segment, std::exchange(_fillContinues, true), false);
        // A new corner can change this fill anywhere, but no other: a line of many small fills repaints only its tail.
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an outline with a segment has bounds
        _owner.contentChangedIn(*outline.bounds());
    }
    if (_pen) {
        if (_openLine < 0) {
            _openLine = int(_parts.size());
            _parts.push_back({.line = _pen});
        }
        _parts[_openLine].outline.edit().add(segment, std::exchange(_lineContinues, true));
        _owner.contentChangedIn(grown(segment.hull(), reachOf(*_pen)));
    }
    _position = segment.to;
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    drawRoundRectComplex(x, y, width, height, 0, 0, 0, 0);
}

namespace {

/// Corner radii in the order top left, top right, bottom right, bottom left.
void traceBox(Graphics& graphics, const QRectF& box, const std::array<QSizeF, 4>& radii)
{
    if (!std::isfinite(box.right() + box.bottom()))
        return;
    const std::array corners{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    const std::array<QPointF, 4> inwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    QPointF position;
    for (int step = 0; step <= 4; ++step) {
        const int index = step % 4;
        const QPointF corner = corners[index];
        const QPointF onTopOrBottom = corner + QPointF(inwards[index].x() * radii[index].width(), 0);
        const QPointF onSide = corner + QPointF(0, inwards[index].y() * radii[index].height());
        const QPointF start = index % 2 ? onTopOrBottom : onSide, end = index % 2 ? onSide : onTopOrBottom;
        if (step == 0) {
            graphics.moveTo(end);
        } else {
            if (start != position || step == 1)
                graphics.lineTo(start);
            if (start != end)
                graphics.cubicCurveTo(start + (corner - start) * KAPPA, end + (corner - end) * KAPPA, end);
        }
        position = end;
    }
}

double radiusWithin(double radius, double side)
{
    return radius > 0 ? std::min(radius, side / 2) : 0;
}

} // namespace

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight)
{
    const QRectF box = QRectF(x, y, width, height).normalized();
    const QSizeF radius(radiusWithin(ellipseWidth / 2, box.width()),
                        radiusWithin(ellipseHeight.value_or(ellipseWidth) / 2, box.height()));
    traceBox(*this, box, {radius, radius, radius, radius});
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeft, double topRight,
                                    double bottomLeft, double bottomRight)
{
    const QRectF box = QRectF(x, y, width, height).normalized();
    const auto round = [&](double radius) {
        return QSizeF(1, 1) * radiusWithin(radius, std::min(box.width(), box.height()));
    };
    traceBox(*this, box, {round(topLeft), round(topRight), round(bottomRight), round(bottomLeft)});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    drawRoundRect(x, y, width, height, std::abs(width), std::abs(height));
}

void Graphics::drawPath(const QPainterPath& path)
{
    for (const Segment& segment : segmentsOf(path)) {
        if (segment.kind == Segment::Kind::Move)
            moveTo(segment.to);
        else
            append(segment);
    }
}

void Graphics::fillRect(const QRectF& rect, Rgb color, double alpha)
{
    beginFill(color, alpha);
    drawRect(rect);
    endFill();
}

std::optional<QRectF> Graphics::bounds(bool withLines) const
{
    std::optional<QRectF> result;
    for (const Part& part : _parts) {
        if (const auto& area = part.outline->bounds())
            unite(result, withLines && part.line ? grown(*area, part.line->thickness / 2) : *area);
    }
    return result;
}

bool Graphics::contains(QPointF point, double scale) const
{
    return std::ranges::any_of(_parts, [&](const Part& part) {
        if (!part.line)
            return part.area().contains(point);
        const double thickness = part.line->scales ? part.line->thickness : part.line->thickness / scale;
        return part.outline->passesWithin(point, std::max(thickness, 1 / scale) / 2);
    });
}

QPainterPath Graphics::filledArea() const
{
    QPainterPath area;
    for (const Part& part : _parts) {
        if (!part.line)
            area = area.isEmpty() ? part.area() : area.united(part.area());
    }
    return area;
}

bool Graphics::linesMeet(const QRectF& area, const QTransform& matrix) const
{
    const double scale = std::sqrt(std::abs(matrix.determinant()));
    bool invertible = false;
    const QTransform inwards = matrix.inverted(&invertible);
    return std::ranges::any_of(_parts, [&](const Part& part) {
        if (!part.line || !part.outline->bounds())
            return false;
        const double thickness = std::max(part.line->scales ? part.line->thickness * scale : part.line->thickness, 1.0);
        if (!touches(grown(matrix.mapRect(*part.outline->bounds()), thickness / 2), area))
            return false;
        // Of a long line, such as a page of handwriting, only the stretch that comes near the area is stroked.
        const QPainterPath near =
            invertible ? part.outline->partNear(inwards.mapRect(grown(area, thickness / 2 + 1))) : part.outline->path();
        if (near.isEmpty())
            return false;
        QPainterPathStroker pen;
        pen.setWidth(thickness);
        pen.setCapStyle(part.line->caps);
        pen.setJoinStyle(part.line->joints);
        return pen.createStroke(matrix.map(near)).intersects(area);
    });
}

int Graphics::weight() const
{
    int weight = 0;
    for (const Part& part : _parts)
        weight += part.line ? part.outline->segmentCount() : 2 + part.outline->segmentCount() / 4;
    return weight;
}

void Graphics::paint(PaintContext& context) const
{
    if (_parts.empty())
        return;
    const double scale = context.scale();
    const QRectF clip = context.transform.inverted().mapRect(grown(context.deviceClip, 2 * context.pixelRatio));
    for (const Part& part : _parts) {
        const auto& area = part.outline->bounds();
        if (!area || (!context.slice && !touches(part.line ? grown(*area, reachOf(*part.line)) : *area, clip)))
            continue;
        if (part.line)
            part.paintLine(context, clip, scale);
        else
            part.paintFill(context);
    }
}

} // namespace vistrel
