#pragma once

#include <QPainterPath>

#include <optional>
#include <vector>

namespace vistrel {

/// One step of a path: a move, a line or a cubic curve. Moves and lines have their control points at their ends.
struct Segment {
    enum class Kind : std::uint8_t { Move, Line, Curve };

    Kind kind;
    QPointF from, control1, control2, to;

    static Segment straight(Kind kind, QPointF from, QPointF to) { return {kind, from, from, to, to}; }
    QPointF at(double share) const;
    /// Holds the segment with its control points; quicker than bounds().
    QRectF hull() const;
    QRectF bounds() const;
    bool isFinite() const;
};

/// The segments of a QPainterPath.
std::vector<Segment> segmentsOf(const QPainterPath& path);

/// A path that grows at its end and knows its bounds all along.
class Outline {
public:
    /// Adds a line or curve; unless it `continues`, it starts a new figure. A figure that starts without length is
    /// kept as a dot where it is drawn as a `line`, for a round cap shows there.
    void add(const Segment& segment, bool continues, bool line = true);

    const QPainterPath& path() const { return _path; }
    const std::optional<QRectF>& bounds() const { return _bounds; }
    int segmentCount() const { return _segmentCount; }
    bool passesWithin(QPointF point, double distance) const;
    /// Only the segments that come near the area, so that a patch of a long line is cheap to paint.
    QPainterPath partNear(const QRectF& area) const;

private:
    QPainterPath _path;
    std::optional<QRectF> _bounds;
    int _segmentCount = 0;
};

} // namespace vistrel
