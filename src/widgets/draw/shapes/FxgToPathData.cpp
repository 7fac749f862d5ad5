/*
 * Turns path text into moves, lines and quadratic curves. parse() cuts the text into letters and
 * numbers and feeds them in order to a Parser, which collects numbers until the current command
 * has enough and then runs it. Running a command appends to the path and moves the current point,
 * from which relative coordinates and the next segment start. extentOf() then measures the result.
 */
#include "widgets/draw/shapes/FxgToPathData.h"

#include "platform/graphics/Geometry.h"

#include <QRegularExpression>
#include <QTransform>

namespace vistrel::FxgToPathData {

namespace {

using std::numbers::pi;

constexpr std::string_view COMMANDS = "MLHVCSQTAZ";
// How many numbers each command takes, in the order of COMMANDS. The two must change together.
constexpr std::array<std::size_t, COMMANDS.size()> NUMBERS_TAKEN{2, 2, 1, 1, 6, 4, 4, 2, 7, 0};

struct Arc {
    double radiusX, radiusY, degrees;
    bool large, sweep;
};

class Parser {
public:
    void takeLetter(QChar letter)
    {
        _command = letter.toUpper().toLatin1();
        _relative = letter.isLower();
        _numbers.clear();
        if (_command == 'Z')
            path.lineTo(_start);
    }

    void takeNumber(double number)
    {
        _numbers.push_back(number);
        // The command stays in force after it has run, so further numbers repeat it. Z takes 0
        // numbers and the count here is at least 1, so numbers after a Z never run anything.
        if (_numbers.size() == NUMBERS_TAKEN[COMMANDS.find(_command)]) {
            run();
            _numbers.clear();
        }
    }

    PathData path;

private:
    // The current point moves when a segment is added, so all points of one relative curve count
    // from that curve's start.
    QPointF point(std::size_t first) const
    {
        return QPointF(_numbers[first], _numbers[first + 1]) + (_relative ? _current : QPointF());
    }

    // The last control point mirrored in the current point: control 2, 4 and current 5, 0 give 8,
    // -4. Without an earlier control point it is the current point itself.
    QPointF reflectedControl() const { return 2 * _current - _lastControl.value_or(_current); }

    void run()
    {
        // More pairs after a move are lines: `M 0 0 10 0 10 10` gives one move and two lines.
        if (_command == 'M' && !path.commands.empty() && path.commands.back() == PathData::MOVE_TO)
            _command = 'L';
        switch (_command) {
        case 'M':
            return path.moveTo(_start = _current = point(0));
        case 'L':
            return line(point(0));
        case 'H':
            return line({_numbers[0] + (_relative ? _current.x() : 0), _current.y()});
        case 'V':
            return line({_current.x(), _numbers[0] + (_relative ? _current.y() : 0)});
        case 'C':
            return cubic(_current, point(0), point(2), point(4));
        case 'S':
            return cubic(path.paths.empty() ? _current : path.points().back(), reflectedControl(), point(0), point(2));
        case 'Q':
            return quadratic(point(0), point(2));
        case 'T':
            return quadratic(reflectedControl(), point(0));
        default:
            return arc({std::abs(_numbers[0]), std::abs(_numbers[1]), _numbers[2], _numbers[3] == 1, _numbers[4] == 1},
                       point(5));
        }
    }

    void line(QPointF to) { path.lineTo(_current = to); }

    void quadratic(QPointF control, QPointF to)
    {
        _lastControl = control;
        path.curveTo(control, _current = to);
    }

    void cubic(QPointF from, QPointF first, QPointF second, QPointF to)
    {
        // `from` is a copy, so it remains the curve's start while line() moves the current point
        // along. At the last piece t is 1, which ends the curve on `to`.
        for (int piece = 1; piece <= BEZIER_DETAIL; ++piece) {
            const double t = double(piece) / BEZIER_DETAIL, u = 1 - t;
            line(u * u * u * from + 3 * t * u * u * first + 3 * t * t * u * second + t * t * t * to);
        }
        _lastControl = second;
    }

    void arc(const Arc& arc, QPointF to)
    {
        if (arc.radiusX == 0 || arc.radiusY == 0 || to == _current)
            return line(to);
        // Worked out where the ellipse is a circle, about the middle of the chord.
        const QPointF middle = (_current + to) / 2;
        // Maps a circle of radius radiusX about the origin onto the ellipse. The inverse takes the
        // chord's ends to `half` and `-half`.
        const QTransform toPath =
            QTransform::fromTranslate(middle.x(), middle.y()).rotate(arc.degrees).scale(1, arc.radiusY / arc.radiusX);
        const QPointF half = toPath.inverted().map(to);
        const double halfChord = std::hypot(half.x(), half.y());
        // Radii too small to span the chord grow until they do; the tilt is then 0 and the centre
        // is the middle of the chord.
        const double radius = std::max(arc.radiusX, halfChord);
        // The angle between chord and radius, whose sign picks the side of the centre. With half a
        // chord of 3 and radius 5 it is 53.13 degrees, so the centre lies 3 * tan = 4 away, and
        // the arc turns 73.74 degrees, or 286.26 if large.
        const double tilt = std::acos(halfChord / radius) * (arc.large != arc.sweep ? 1 : -1);
        const QPointF center = QPointF(-half.y(), half.x()) * std::tan(tilt);
        const double begin = std::atan2(-half.y() - center.y(), -half.x() - center.x());
        const double turn = arc.sweep ? pi - 2 * tilt : -pi - 2 * tilt;

        const double pieces = std::ceil(std::abs(4 * turn / pi));
        const double step = turn / pieces;
        const auto at = [&](double angle, double distance) {
            return toPath.map(center + QPointF(std::cos(angle), std::sin(angle)) * distance);
        };
        for (int piece = 1; piece <= pieces; ++piece) {
            const double angle = begin + piece * step;
            path.curveTo(at(angle - step / 2, radius / std::cos(step / 2)), at(angle, radius));
        }
        // Set to the given end, so that rounding in the curves does not carry over into later
        // relative commands.
        _current = to;
    }

    // Starting as Z makes numbers before the first letter run nothing.
    char _command = 'Z';
    bool _relative = false;
    std::vector<double> _numbers;
    QPointF _current;
    QPointF _start;
    std::optional<QPointF> _lastControl;
};

} // namespace

PathData parse(const QString& data)
{
    // A minus starts a new number, so `10-5` reads as 10 and -5. Commas and spaces match nothing
    // and are skipped.
    static const QRegularExpression tokens("[MmZzLlHhVvCcSsQqTtAa]|-?[0-9.]+");
    Parser parser;
    for (const QRegularExpressionMatch& match : tokens.globalMatch(data)) {
        const QString token = match.captured();
        token.front().isLetter() ? parser.takeLetter(token.front()) : parser.takeNumber(token.toDouble());
    }
    return parser.path;
}

QSizeF extentOf(const PathData& path)
{
    std::optional<QRectF> bounds;
    for (const QPointF point : path.points())
        unite(bounds, QRectF(point, point));
    const QRectF box = bounds.value_or(QRectF());
    // Points from 2 to 10 measure 8, but points from -10 to -4 measure 10. An empty path measures
    // 0 by 0.
    return {std::max(box.right(), 0.0) - box.left(), std::max(box.bottom(), 0.0) - box.top()};
}

} // namespace vistrel::FxgToPathData
