/*
 * Reads a QPainterPath as whole segments and builds up a path that grows at its end.
 * forEachSegment() turns Qt's elements into segments, and the searches and segmentsOf() go through
 * it. Outline::add() keeps path, bounds and count in step, so the bounds need no walk over the
 * path. Both searches first reject by hull(), the box around the control points, which a curve
 * cannot leave.
 */
#include "platform/graphics/Outline.h"

#include "platform/graphics/Geometry.h"

namespace vistrel {

namespace {

/// Coordinates beyond this are nonsense, and would overflow the rasteriser.
constexpr double MAX_COORDINATE = 1e8;

template <class Visit>
void forEachSegment(const QPainterPath& path, Visit visit)
{
    QPointF from;
    for (int i = 0, count = path.elementCount(); i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        Segment segment =
            Segment::straight(element.isMoveTo() ? Segment::Kind::Move : Segment::Kind::Line, from, element);
        // A cubic takes up three elements: its first control point, its second and its end. The
        // two extra ones are skipped, or they would be read as lines.
        if (element.isCurveTo()) {
            segment = {Segment::Kind::Curve, from, element, path.elementAt(i + 1), path.elementAt(i + 2)};
            i += 2;
        }
        from = segment.to;
        visit(segment);
    }
}

void addTo(QPainterPath& path, const Segment& segment, bool continues)
{
    if (!continues)
        path.moveTo(segment.from);
    if (segment.kind == Segment::Kind::Curve)
        path.cubicTo(segment.control1, segment.control2, segment.to);
    else
        path.lineTo(segment.to);
}

/// The shares of the way at which one coordinate of a cubic curve turns round; NaN or outside 0..1 where it does not.
std::array<double, 2> turningPoints(double p0, double p1, double p2, double p3)
{
    // The curve's derivative, divided by 3, is a·t² + b·t + c, and its roots are the turning
    // points.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
    // Without a square term one root is left: 0, 1, 1, 0 gives a = 0, b = -2, c = 1 and so 0.5.
    // The -1 stands for no turning point.
    if (std::abs(a) < 1e-9)
        return {b != 0 ? -c / b : -1, -1};
    // A negative value under the root gives NaN, which fails both comparisons in bounds().
    const double root = std::sqrt(b * b - 4 * a * c);
    return {(-b + root) / (2 * a), (-b - root) / (2 * a)};
}

} // namespace

QPointF Segment::at(double share) const
{
    // On a straight segment the share is not the share of the length, as its control points lie at
    // its ends: 0.25 lands about 0.16 of the way along.
    const double rest = 1 - share;
    return from * (rest * rest * rest) + control1 * (3 * rest * rest * share) + control2 * (3 * rest * share * share) +
           to * (share * share * share);
}

QRectF Segment::hull() const
{
    const auto [left, right] = std::minmax({from.x(), control1.x(), control2.x(), to.x()});
    const auto [top, bottom] = std::minmax({from.y(), control1.y(), control2.y(), to.y()});
    return {left, top, right - left, bottom - top};
}

QRectF Segment::bounds() const
{
    // The ends alone bound a line. A curve can reach past them where a coordinate turns: y values
    // 0, 1, 1, 0 peak at 0.75, while hull() reaches to 1.
    std::optional<QRectF> result = QRectF(from, to).normalized();
    if (kind == Kind::Curve) {
        for (const auto& shares : {turningPoints(from.x(), control1.x(), control2.x(), to.x()),
                                   turningPoints(from.y(), control1.y(), control2.y(), to.y())}) {
            for (const double share : shares) {
                if (share > 1e-9 && share < 1 - 1e-9)
                    unite(result, QRectF(at(share), QSizeF(0, 0)));
            }
        }
    }
    return *result;
}

bool Segment::isFinite() const
{
    // NaN or infinity in a coordinate makes the comparison false, so both count as not finite.
    return from.manhattanLength() + control1.manhattanLength() + control2.manhattanLength() + to.manhattanLength() <
           MAX_COORDINATE;
}

std::vector<Segment> segmentsOf(const QPainterPath& path)
{
    std::vector<Segment> segments;
    forEachSegment(path, [&](const Segment& segment) { segments.push_back(segment); });
    return segments;
}

void Outline::add(const Segment& segment, bool continues, bool line)
{
    // The first segment has nothing to continue, so it always starts a figure.
    continues = continues && _segmentCount > 0;
    const QRectF area = segment.bounds();
    // QPainterPath drops a segment without length, yet with round caps that is a dot.
    if (line && !continues && area.isNull())
        addTo(_path, Segment::straight(Segment::Kind::Line, segment.from, segment.from + QPointF(0.01, 0)), false);
    else
        addTo(_path, segment, continues);
    unite(_bounds, area);
    ++_segmentCount;
}

bool Outline::passesWithin(QPointF point, double distance) const
{
    bool found = false;
    forEachSegment(_path, [&](const Segment& segment) {
        if (found || segment.kind == Segment::Kind::Move || !grown(segment.hull(), distance).contains(point))
            return;
        // A curve is measured as 24 chords, a line as one. The step is a double, so that step /
        // steps is not cut to a whole number.
        const int steps = segment.kind == Segment::Kind::Curve ? 24 : 1;
        for (double step = 0; step < steps && !found; ++step)
            found = distanceToSegment(point, segment.at(step / steps), segment.at((step + 1) / steps)) <= distance;
    });
    return found;
}

QPainterPath Outline::partNear(const QRectF& area) const
{
    if (!_bounds || area.contains(*_bounds))
        return _path;
    QPainterPath part;
    bool continues = false;
    forEachSegment(_path, [&](const Segment& segment) {
        const bool near = segment.kind != Segment::Kind::Move && touches(segment.hull(), area);
        if (near)
            addTo(part, segment, continues);
        // After a skipped segment or a move, the next near one starts with its own moveTo(). Near,
        // far, near thus gives two separate figures instead of a line across the gap.
        continues = near;
    });
    return part;
}

} // namespace vistrel
