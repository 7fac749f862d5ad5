/*
 * Breaks a path into a flat list of points, where each entry says whether ink joins it to the one
 * before. Erasing just clears those flags and never removes points, so indices stay valid
 * throughout. remainder() turns the flags back into moves and lines.
 */
#include "board/draw/ErasablePath.h"

#include "platform/graphics/Geometry.h"

#include <QLineF>

namespace vistrel {

namespace {

constexpr double SEGMENT_LENGTH = 5;
constexpr int SEGMENTS_PER_CURVE = 10;
/// Coordinates come from documents, which must not be able to ask for endless segments.
constexpr double MAX_SEGMENTS_PER_LINE = 4000;

} // namespace

ErasablePath::ErasablePath(const PathData& path)
{
    for (const PathData::Step& step : path.steps()) {
        // A path that does not open with a move starts at (0, 0), which also guarantees that
        // back() below has an entry.
        if (_entries.empty() && step.command != PathData::MOVE_TO)
            _entries.push_back({{}, false});
        if (step.command == PathData::MOVE_TO)
            _entries.push_back({step.point, false});
        else if (step.command == PathData::LINE_TO)
            addLine(_entries.back().point, step.point);
        else
            addCurve(_entries.back().point, step.control, step.point);
    }
}

void ErasablePath::addLine(QPointF from, QPointF to)
{
    const QLineF line(from, to);
    if (line.length() > SEGMENT_LENGTH) {
        // A line of 12 gives a count of 2: points at 0 and 6, then the exact end at 12. One of 5
        // or less gets just its end.
        const int count = int(std::min(line.length() / SEGMENT_LENGTH, MAX_SEGMENTS_PER_LINE));
        for (int index = 0; index < count; ++index)
            _entries.push_back({line.pointAt(double(index) / count), true});
    }
    _entries.push_back({to, true});
}

void ErasablePath::addCurve(QPointF from, QPointF control, QPointF to)
{
    for (int index = 0; index <= SEGMENTS_PER_CURVE; ++index) {
        const double t = double(index) / SEGMENTS_PER_CURVE;
        // Quadratic Bézier formula: t = 0 repeats the start and t = 1 gives the end.
        _entries.push_back({t * t * to + 2 * t * (1 - t) * control + (1 - t) * (1 - t) * from, true});
    }
}

bool ErasablePath::erase(QPointF center, double radius, bool wholePieces)
{
    bool touched = false;
    for (std::size_t index = 1; index < _entries.size(); ++index) {
        Entry &from = _entries[index - 1], &to = _entries[index];
        // Written as a negated "less than" so that a distance that is not a number counts as
        // untouched.
        if (!to.joined || !(distanceToSegment(center, from.point, to.point) < radius))
            continue;
        touched = true;
        if (wholePieces)
            erasePieceAt(index);
        else
            from.joined = to.joined = false;
    }
    return touched;
}

void ErasablePath::erasePieceAt(std::size_t index)
{
    // The first entry is never joined.
    while (_entries[index - 1].joined)
        --index;
    // From the piece's first segment, this clears forward until the next piece starts.
    for (; index < _entries.size() && _entries[index].joined; ++index)
        _entries[index].joined = false;
}

PathData ErasablePath::remainder() const
{
    PathData path;
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        if (_entries[index].joined)
            path.lineTo(_entries[index].point);
        else if (index + 1 < _entries.size() && _entries[index + 1].joined)
            path.moveTo(_entries[index].point);
    }
    return path;
}

} // namespace vistrel
