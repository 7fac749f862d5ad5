/*
 * Turns SVG transform and path text into numbers that can be drawn with. A transform is cut into
 * steps whose matrices are multiplied from left to right, and the product can be asked for its
 * scales and its turn. Path data goes through a scanner that reads one command, number or flag at
 * a time, while the current point, the start of the piece and the last control point are carried
 * along. Curves and arcs become short lines. Reading stops at the first thing that does not fit,
 * and the pieces found so far are returned.
 */
#include "services/conversion/Geometry.h"

#include "services/util/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace vistrel::services {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// Turns one step such as "rotate(90 5 5)" into its matrix. The name is matched by its ending,
// because whatever separated it from the step before, such as a comma, still stands in front.
Matrix stepOf(const std::string& name, std::vector<double> v)
{
    const bool single = v.size() == 1;
    // Left-out numbers become 0, so translate(5) moves by 5 and 0, and rotate(90) turns about the
    // origin. A single number has to be noticed before this, since scale(2) means 2 both ways.
    v.resize(6);
    if (name.ends_with("translate"))
        return Matrix::translation(v[0], v[1]);
    if (name.ends_with("scale"))
        return Matrix::scaling(v[0], single ? v[0] : v[1]);
    if (name.ends_with("rotate"))
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    return name.ends_with("matrix") ? Matrix{v[0], v[1], v[2], v[3], v[4], v[5]} : Matrix{};
}

} // namespace

Matrix Matrix::rotation(double degrees)
{
    const double sine = std::sin(degrees * radiansPerDegree), cosine = std::cos(degrees * radiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::parse(std::string_view text)
{
    Matrix result;
    // In "translate(10) scale(2)" the scale acts on a point first, so x = 3 becomes 6 and then 16.
    // What follows the last bracket holds no "(" and is passed over.
    for (const auto& step : split(text, ')'))
        if (const auto open = step.find('('); open != step.npos)
            result = result * stepOf(trimmed(step.substr(0, open)), numbersIn(step.substr(open)));
    return result;
}

Matrix Matrix::operator*(const Matrix& m) const
{
    // The inner matrix's shift is itself a point that the outer one has to transform; the other
    // four members are the product of the linear parts.
    const auto origin = *this * Point{m.e, m.f};
    return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, origin.x, origin.y};
}

double Matrix::scaleX() const
{
    return std::hypot(a, b);
}

double Matrix::scaleY() const
{
    // The determinant's sign tells a mirror image. scaling(-1, 1) thus reads as scaleX 1, scaleY
    // -1 and a turn of 180 degrees, which together give the same matrix.
    return std::copysign(std::hypot(c, d), a * d - b * c);
}

double Matrix::degrees() const
{
    return std::atan2(b, a) / radiansPerDegree;
}

std::vector<double> numbersIn(std::string_view text)
{
    std::vector<double> numbers;
    for (const char *next = text.data(), *end = next + text.size(); next != end;) {
        double number = 0;
        const auto read = std::from_chars(next, end, number);
        // A number out of a double's range adds nothing, while "inf" and "nan", which from_chars
        // reads as numbers, are stored as 0.
        if (read.ec == std::errc{})
            numbers.push_back(std::isfinite(number) ? number : 0);
        // from_chars leaves its pointer where it began when no number starts there, so one
        // character is skipped; otherwise the loop would never end. "10,-5px" gives 10 and -5.
        next = read.ptr == next ? next + 1 : read.ptr;
    }
    return numbers;
}

namespace {

constexpr int curveSteps = 16;

/// Reads a path's numbers and commands in turn.
class PathScanner {
public:
    explicit PathScanner(std::string_view text) : _text(text) {}

    std::optional<char> command()
    {
        skipSpace();
        if (_at < _text.size() && std::isalpha(static_cast<unsigned char>(_text[_at])))
            return _text[_at++];
        return std::nullopt;
    }
    bool hasNumber()
    {
        skipSpace();
        return _at < _text.size() && std::string_view("+-.0123456789").find(_text[_at]) != std::string_view::npos;
    }
    std::optional<double> number()
    {
        skipSpace();
        // from_chars accepts a minus sign but no plus sign.
        if (_at < _text.size() && _text[_at] == '+')
            ++_at;
        double value = 0;
        // Stops at the first character that cannot belong to the number, so "10-20" is read as 10
        // and then -20, and "1.5.5" as 1.5 and then .5.
        const auto read = std::from_chars(_text.data() + _at, _text.data() + _text.size(), value);
        if (read.ec != std::errc{} || !std::isfinite(value))
            return std::nullopt;
        _at = std::size_t(read.ptr - _text.data());
        return value;
    }
    /// An arc's flags may stand without separators, as in "a5 5 0 0110 10".
    std::optional<bool> flag()
    {
        skipSpace();
        if (_at < _text.size() && (_text[_at] == '0' || _text[_at] == '1'))
            return _text[_at++] == '1';
        return std::nullopt;
    }

private:
    void skipSpace()
    {
        while (_at < _text.size() && (std::isspace(static_cast<unsigned char>(_text[_at])) || _text[_at] == ','))
            ++_at;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// The points of an elliptical arc from `from` to `to`, as SVG's endpoint form describes it.
void addArc(std::vector<Point>& points, Point from, Point to, double rx, double ry, double degrees, bool large,
            bool sweep)
{
    rx = std::abs(rx), ry = std::abs(ry);
    // No single ellipse follows from such values, and the divisions below would be by zero, so a
    // straight line to the end stands in.
    if (rx == 0 || ry == 0 || (from.x == to.x && from.y == to.y)) {
        points.push_back(to);
        return;
    }
    const double angle = degrees * radiansPerDegree, cosine = std::cos(angle), sine = std::sin(angle);
    const double dx = (from.x - to.x) / 2, dy = (from.y - to.y) / 2;
    const double x1 = cosine * dx + sine * dy, y1 = -sine * dx + cosine * dy;
    const double grow = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // Radii too small to reach both ends are enlarged together, keeping their ratio. From (0, 0)
    // to (10, 0) with radii of 2, grow is 6.25 and both become 5.
    if (grow > 1)
        rx *= std::sqrt(grow), ry *= std::sqrt(grow);
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After enlarging, the numerator should be 0, but rounding can leave it slightly negative,
    // which would make the root NaN.
    double factor = std::sqrt(std::max(0.0, numerator / denominator));
    if (large == sweep)
        factor = -factor;
    const double cx1 = factor * rx * y1 / ry, cy1 = -factor * ry * x1 / rx;
    const double cx = cosine * cx1 - sine * cy1 + (from.x + to.x) / 2;
    const double cy = sine * cx1 + cosine * cy1 + (from.y + to.y) / 2;
    const double start = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
    double sweepAngle = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx) - start;
    // The difference of two angles may run the wrong way round. From 170 to -100 degrees it is
    // -270, which a positive sweep turns into 90.
    if (sweep && sweepAngle < 0)
        sweepAngle += 2 * std::numbers::pi;
    else if (!sweep && sweepAngle > 0)
        sweepAngle -= 2 * std::numbers::pi;
    for (int step = 1; step <= curveSteps; ++step) {
        const double t = start + sweepAngle * step / curveSteps;
        const double ex = rx * std::cos(t), ey = ry * std::sin(t);
        points.push_back({cosine * ex - sine * ey + cx, sine * ex + cosine * ey + cy});
    }
    // The computed end may be off by rounding; the exact one lets a close recognise the start by
    // plain comparison.
    points.back() = to;
}

} // namespace

std::vector<Outline> pathOutlines(std::string_view data, std::size_t maxPoints)
{
    std::vector<Outline> outlines;
    // Every way out goes through here, so a piece with only its starting point, such as a move
    // followed by another move, is dropped.
    const auto finished = [&] {
        std::erase_if(outlines, [](const Outline& outline) { return outline.points.size() < 2; });
        return std::move(outlines);
    };
    PathScanner scanner(data);
    Point current, start, control;
    char previous = 0;
    std::size_t total = 0;
    // After a close, drawing on begins a new piece at the start of the closed one.
    const auto openPiece = [&] {
        if (outlines.empty() || outlines.back().closed)
            outlines.push_back({{current}});
    };
    const auto lineTo = [&](Point point) {
        openPiece();
        outlines.back().points.push_back(point);
        current = point;
        ++total;
    };
    const auto cubic = [&](Point a, Point b, Point end) {
        // Kept aside, because lineTo moves the current point with every step.
        const Point from = current;
        for (int step = 1; step <= curveSteps; ++step) {
            const double t = double(step) / curveSteps, u = 1 - t;
            lineTo({u * u * u * from.x + 3 * u * u * t * a.x + 3 * u * t * t * b.x + t * t * t * end.x,
                    u * u * u * from.y + 3 * u * u * t * a.y + 3 * u * t * t * b.y + t * t * t * end.y});
        }
        control = b;
    };
    const auto quadratic = [&](Point a, Point end) {
        const Point from = current;
        for (int step = 1; step <= curveSteps; ++step) {
            const double t = double(step) / curveSteps, u = 1 - t;
            lineTo(
                {u * u * from.x + 2 * u * t * a.x + t * t * end.x, u * u * from.y + 2 * u * t * a.y + t * t * end.y});
        }
        control = a;
    };
    for (auto command = scanner.command(); command && total < maxPoints; command = scanner.command()) {
        const char kind = char(std::tolower(static_cast<unsigned char>(*command)));
        const bool relative = std::islower(static_cast<unsigned char>(*command)) != 0;
        const auto point = [&]() -> std::optional<Point> {
            const auto x = scanner.number();
            const auto y = x ? scanner.number() : std::nullopt;
            if (!y)
                return std::nullopt;
            return relative ? Point{current.x + *x, current.y + *y} : Point{*x, *y};
        };
        const auto reflected = [&] {
            // Only a curve of the same family leaves a control point to mirror; after anything
            // else the current point serves. With the control at (2, 3) and the current point at
            // (5, 5) the result is (8, 7).
            const bool smooth = std::string_view(kind == 's' ? "cs" : "qt").find(previous) != std::string_view::npos;
            return smooth ? Point{2 * current.x - control.x, 2 * current.y - control.y} : current;
        };
        if (kind == 'z') {
            if (!outlines.empty() && !outlines.back().closed) {
                auto& points = outlines.back().points;
                // A closed outline's last point equals its first, without doubling it when the
                // path has already returned there.
                if (points.back().x != start.x || points.back().y != start.y)
                    points.push_back(start);
                outlines.back().closed = true;
            }
            current = start;
            previous = kind;
            continue;
        }
        // A command repeats for as many numbers as follow it; after a move, further pairs are lines.
        for (bool first = true; first || (scanner.hasNumber() && total < maxPoints); first = false) {
            if (kind == 'm' && first) {
                const auto to = point();
                if (!to)
                    return finished();
                outlines.push_back({{*to}});
                current = start = *to;
                ++total;
            } else if (kind == 'm' || kind == 'l') {
                const auto to = point();
                if (!to)
                    return finished();
                lineTo(*to);
            } else if (kind == 'h' || kind == 'v') {
                const auto value = scanner.number();
                if (!value)
                    return finished();
                const double along = relative ? (kind == 'h' ? current.x : current.y) + *value : *value;
                lineTo(kind == 'h' ? Point{along, current.y} : Point{current.x, along});
            } else if (kind == 'c' || kind == 's') {
                const auto a = kind == 'c' ? point() : std::optional(reflected());
                const auto b = a ? point() : std::nullopt;
                const auto end = b ? point() : std::nullopt;
                if (!end)
                    return finished();
                cubic(*a, *b, *end);
            } else if (kind == 'q' || kind == 't') {
                const auto a = kind == 'q' ? point() : std::optional(reflected());
                const auto end = a ? point() : std::nullopt;
                if (!end)
                    return finished();
                quadratic(*a, *end);
            } else if (kind == 'a') {
                const auto rx = scanner.number();
                const auto ry = rx ? scanner.number() : std::nullopt;
                const auto degrees = ry ? scanner.number() : std::nullopt;
                const auto large = degrees ? scanner.flag() : std::nullopt;
                const auto sweep = large ? scanner.flag() : std::nullopt;
                const auto to = sweep ? point() : std::nullopt;
                if (!to)
                    return finished();
                openPiece();
                const auto before = outlines.back().points.size();
                addArc(outlines.back().points, current, *to, *rx, *ry, *degrees, *large, *sweep);
                total += outlines.back().points.size() - before;
                current = *to;
            } else {
                return finished();
            }
            previous = kind;
        }
    }
    return finished();
}

std::string numberText(double value)
{
    char text[32];
    // Values from 1e9 up, infinities and NaN fail the comparison and give 0; the limit also keeps
    // the text within its 32 characters. Adding 0.0 turns a negative zero into a plain one, so
    // -0.000001 gives "0" and not "-0", while 1.234567 gives "1.23457".
    const double rounded = std::abs(value) < 1e9 ? std::round(value * 1e5) / 1e5 + 0.0 : 0;
    return {text, std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr};
}

} // namespace vistrel::services
