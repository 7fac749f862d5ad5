/*
 * Reads the small languages inside SVG attributes: number lists, colours, path data and
 * transforms. A Scanner walks over the text and skips separators; the number, path and transform
 * readers use it and keep what they have read when they meet something unreadable. PathReader
 * turns commands into Qt path segments and leaves arcs to arcTo(), which builds them from cubic
 * curves. Transforms stay lists of steps until toMatrix() multiplies them, so blend() can mix two
 * lists step by step.
 */
#include "platform/library/SvgSyntax.h"

#include <QtMath>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace vistrel::svg {
namespace {

using Kind = TransformStep::Kind;

constexpr double LARGEST_NUMBER = 1e7;

class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    /// The next character that is no separator, or 0 at the end.
    char peek()
    {
        // Commas count as white space, so "1,2", "1 2" and "1 , 2" read alike. Callers see the
        // same character until it is taken.
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n,"), _rest.size()));
        return _rest.empty() ? '\0' : _rest.front();
    }

    char take()
    {
        const char next = peek();
        _rest.remove_prefix(next ? 1 : 0);
        return next;
    }

    std::optional<double> number()
    {
        // from_chars() accepts a minus but no plus.
        if (peek() == '+') {
            take();
        }
        double value = 0;
        // Reading stops at the first character that can't continue the number, so "10-5" gives 10
        // and -5, and "0.5.5" gives 0.5 and 0.5.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        // from_chars() also reads "inf" and "nan". The comparison is negated because NaN fails
        // every comparison and must be refused too.
        if (error != std::errc() || !(std::abs(value) <= LARGEST_NUMBER)) {
            return std::nullopt;
        }
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

private:
    std::string_view _rest;
};

struct Arc {
    QPointF radii;
    double degrees;
    bool large;
    bool clockwise;
};

void arcTo(QPainterPath& path, const Arc& arc, QPointF end)
{
    // On the unit circle that the ellipse maps to, the centre lies on the perpendicular through the chord's middle.
    QTransform ellipse = QTransform().rotate(arc.degrees).scale(std::abs(arc.radii.x()), std::abs(arc.radii.y()));
    // Half the chord, measured in radii. The inverse of a flat ellipse is the identity, so this
    // value means something only once the next test has passed.
    const double reach = QLineF({}, ellipse.inverted().map(end - path.currentPosition())).length() / 2;
    // A zero radius makes the arc a straight line, as SVG has it. A chord without length must not
    // go further, as its length is divided by below.
    if (!ellipse.isInvertible() || reach == 0) {
        path.lineTo(end);
        return;
    }
    if (reach > 1) {
        // Radii too short to span the chord grow until it is a diameter: with radii of 5 and ends
        // 20 apart, reach is 2 and the radii become 10.
        ellipse.scale(reach, reach);
    }
    const QLineF chord = ellipse.inverted().map(QLineF(path.currentPosition(), end));
    const double side = arc.large == arc.clockwise ? -1 : 1;
    // The centre lies sqrt(1 - (L/2)²) from the middle of a chord of length L. The perpendicular
    // below has length L itself, so the factor is sqrt(1/L² - 1/4). Rounding can push this just
    // below zero when the chord is a diameter.
    const double offset = side * std::sqrt(std::max(0.0, 1 / std::pow(chord.length(), 2) - 0.25));
    const QPointF centre = chord.center() + QPointF(-chord.dy(), chord.dx()) * offset;

    const auto angleOf = [&](QPointF point) { return std::atan2(point.y() - centre.y(), point.x() - centre.x()); };
    const double start = angleOf(chord.p1());
    double sweep = angleOf(chord.p2()) - start;
    // The difference of two angles may run the wrong way round, and a full turn corrects it: from
    // 170 to -170 degrees is -340, which becomes 20 for a clockwise arc.
    if ((sweep > 0) != arc.clockwise) {
        sweep += arc.clockwise ? 2 * M_PI : -2 * M_PI;
    }
    // A piece covers at most a quarter turn, where a cubic curve follows a circle closely. The
    // small subtraction keeps rounding from adding a piece: a half circle gets 2, not 3.
    const int pieces = std::max(1, qCeil(std::abs(sweep) / M_PI_2 - 1e-6));
    // The usual handle length for an arc, about 0.5523 for a quarter circle.
    const double handle = 4.0 / 3 * std::tan(sweep / pieces / 4);
    const auto along = [&](double angle, double tangent) {
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        return ellipse.map(centre + QPointF(cosine - tangent * sine, sine + tangent * cosine));
    };
    for (int i = 0; i < pieces; ++i) {
        const double from = start + sweep * i / pieces;
        const double to = start + sweep * (i + 1) / pieces;
        // The last piece ends on the given point itself, so rounding errors don't carry over into
        // relative commands that follow.
        path.cubicTo(along(from, handle), along(to, -handle), i == pieces - 1 ? end : along(to, 0));
    }
}

class PathReader {
public:
    explicit PathReader(std::string_view text) : _scanner(text) {}

    QPainterPath read()
    {
        char command = 0;
        while (const char next = _scanner.peek()) {
            if (std::isalpha(static_cast<unsigned char>(next))) {
                command = _scanner.take();
            } else if (command == 'M' || command == 'm') {
                // Further pairs after a move are lines, so "M0 0 10 0" draws one. A relative move
                // continues with relative lines.
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                // Z takes no arguments, so a number after it would never be consumed and the loop
                // would not end.
                break;
            }
            const char kind = static_cast<char>(std::toupper(command));
            // Text that begins with a number has no command yet, and is refused here like an
            // unknown letter.
            if (!readArguments(kind)) {
                break;
            }
            // Capital letters give absolute points, so their origin is zero; small ones count from
            // the current position.
            draw(kind, kind == command ? QPointF() : _path.currentPosition());
            _previous = kind;
        }
        return _path;
    }

private:
    bool readArguments(char kind)
    {
        constexpr std::string_view COMMANDS = "ZHVMLTSQCA";
        // Each count belongs to the letter at the same place in COMMANDS. None may exceed the size
        // of _arguments.
        constexpr std::array COUNTS{0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
        const size_t index = COMMANDS.find(kind);
        if (index == std::string_view::npos) {
            return false;
        }
        for (int i = 0; i < COUNTS[index]; ++i) {
            // An arc's two flags are single digits that need no separator.
            const bool isFlag = kind == 'A' && (i == 3 || i == 4);
            // In "a5 5 0 0110 10" the flags are 0 and 1, and the end point is 10 10; read as a
            // number, "0110" would swallow them.
            const auto value = isFlag ? std::optional<double>(_scanner.take() == '1') : _scanner.number();
            if (!value) {
                return false;
            }
            _arguments[i] = *value;
        }
        return true;
    }

    void draw(char kind, QPointF origin)
    {
        const auto& values = _arguments;
        const auto point = [&](int index) { return origin + QPointF(values[index], values[index + 1]); };
        const QPointF pen = _path.currentPosition();
        const auto mirrored = [&](std::string_view after) {
            // A smooth curve continues the last one by reflecting its control point about the pen:
            // (8, 3) seen from (10, 0) becomes (12, -3). After any other command the pen itself is
            // the control point.
            return after.find(_previous) == std::string_view::npos ? pen : 2 * pen - _control;
        };
        switch (kind) {
        case 'M':
            return _path.moveTo(point(0));
        case 'L':
            return _path.lineTo(point(0));
        case 'H':
            return _path.lineTo(origin.x() + values[0], pen.y());
        case 'V':
            return _path.lineTo(pen.x(), origin.y() + values[0]);
        case 'C':
            _control = point(2);
            return _path.cubicTo(point(0), _control, point(4));
        case 'S':
            // The curve is drawn before _control changes, because mirrored() still needs the old
            // one.
            _path.cubicTo(mirrored("CS"), point(0), point(2));
            _control = point(0);
            return;
        case 'Q':
            _control = point(0);
            return _path.quadTo(_control, point(2));
        case 'T':
            _control = mirrored("QT");
            return _path.quadTo(_control, point(0));
        case 'A':
            return arcTo(_path, {{values[0], values[1]}, values[2], values[3] != 0, values[4] != 0}, point(5));
        default:
            // Only Z gets here, since readArguments() refuses letters it doesn't know.
            return _path.closeSubpath();
        }
    }

    Scanner _scanner;
    QPainterPath _path;
    std::array<double, 7> _arguments{};
    QPointF _control;
    char _previous = 'Z';
};

TransformStep atRest(Kind kind)
{
    // The values with which a step changes nothing: 1 0 0 1 0 0 for a matrix, 1 1 for a scale,
    // zeros for the others.
    return {kind,
            {kind == Kind::Matrix || kind == Kind::Scale ? 1.0 : 0, kind == Kind::Scale ? 1.0 : 0, 0,
             kind == Kind::Matrix ? 1.0 : 0}};
}

QTransform matrixOf(const TransformStep& step)
{
    const auto& [a, b, c, d, e, f] = step.values;
    switch (step.kind) {
    case Kind::Matrix:
        return {a, b, c, d, e, f};
    case Kind::Translate:
        return QTransform::fromTranslate(a, b);
    case Kind::Scale:
        return QTransform::fromScale(a, b);
    case Kind::Rotate:
        // Points are moved in the reverse of the written order: the centre goes to the origin, the
        // turn happens, and the centre goes back. A turn by 90 about (10, 0) takes (20, 0) to (10,
        // 10).
        return QTransform().translate(b, c).rotate(a).translate(-b, -c);
    case Kind::SkewX:
        return QTransform().shear(std::tan(qDegreesToRadians(a)), 0);
    case Kind::SkewY:
        return QTransform().shear(0, std::tan(qDegreesToRadians(a)));
    }
    return {};
}

} // namespace

std::vector<double> parseNumbers(std::string_view text)
{
    std::vector<double> numbers;
    for (Scanner scanner(text); const auto number = scanner.number();) {
        numbers.push_back(*number);
    }
    return numbers;
}

double parseNumber(std::string_view text, double fallback)
{
    Scanner scanner(text);
    const auto number = scanner.number();
    // A percentage becomes a share, so "50%" is 0.5. Other units are ignored: "16px" is 16.
    return number ? *number / (scanner.peek() == '%' ? 100 : 1) : fallback;
}

QColor parseColor(std::string_view text)
{
    if (text.starts_with("rgb")) {
        const auto values = parseNumbers(text.substr(text.find('(') + 1));
        if (values.size() < 3) {
            return {};
        }
        const auto channel = [](double value) { return qRound(std::clamp(value, 0.0, 255.0)); };
        // The optional fourth value runs from 0 to 1, so 0.5 becomes 128.
        return {channel(values[0]), channel(values[1]), channel(values[2]),
                channel(values.size() > 3 ? values[3] * 255 : 255)};
    }
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size is given
    QColor color = QColor::fromString(QLatin1StringView(text.data(), std::ssize(text)));
    if (color.isValid() && text.size() == 9 && text.front() == '#') {
        // SVG puts the alpha last, Qt first.
        color.setRgb(color.alpha(), color.red(), color.green(), color.blue());
    }
    return color;
}

QPainterPath parsePath(std::string_view text)
{
    return PathReader(text).read();
}

TransformList parseTransform(std::string_view text)
{
    // The order must match the enumerators of Kind, because a name's position is cast to one.
    constexpr std::array<std::string_view, 6> NAMES{"matrix", "translate", "scale", "rotate", "skewX", "skewY"};
    TransformList steps;
    for (size_t open = 0; (open = text.find('(')) != std::string_view::npos; text.remove_prefix(open + 1)) {
        const auto name =
            std::ranges::find_if(NAMES, [&](auto known) { return text.substr(0, open).ends_with(known); });
        const auto values = parseNumbers(text.substr(open + 1));
        if (name == NAMES.end() || values.empty()) {
            break;
        }
        TransformStep& step = steps.emplace_back(atRest(static_cast<Kind>(name - NAMES.begin())));
        // Omitted values stay at rest, so translate(10) moves by 0 vertically. Values beyond the
        // sixth are dropped.
        std::copy_n(values.begin(), std::min(values.size(), step.values.size()), step.values.begin());
        // A single factor applies to both axes: scale(2) is scale(2, 2).
        if (step.kind == Kind::Scale && values.size() == 1) {
            step.values[1] = values[0];
        }
    }
    return steps;
}

QTransform toMatrix(const TransformList& steps)
{
    QTransform matrix;
    for (const TransformStep& step : steps) {
        // SVG applies the last step first, and Qt the left factor, so each new step goes on the
        // left. "translate(10) scale(2)" takes x = 3 to 6 and then to 16.
        matrix = matrixOf(step) * matrix;
    }
    return matrix;
}

TransformList blend(const TransformList& from, const TransformList& to, double progress)
{
    TransformList steps;
    for (size_t i = 0; i < std::max(from.size(), to.size()); ++i) {
        // A turn that starts or ends at rest keeps its centre.
        const auto stepOf = [i](const TransformList& own, const TransformList& other) {
            if (i < own.size()) {
                return own[i];
            }
            const auto& [kind, values] = other[i];
            // Halfway from nothing to rotate(90 10 10) is rotate(45 10 10). Resting values of all
            // zeros would make the centre wander from the origin.
            return kind == Kind::Rotate ? TransformStep{kind, {0, values[1], values[2]}} : atRest(kind);
        };
        TransformStep& step = steps.emplace_back(stepOf(from, to));
        const TransformStep goal = stepOf(to, from);
        // Steps of different kinds have no values in common to mix, so the one from `from` stays
        // as it is.
        for (size_t k = 0; goal.kind == step.kind && k < step.values.size(); ++k) {
            step.values[k] = std::lerp(step.values[k], goal.values[k], progress);
        }
    }
    return steps;
}

} // namespace vistrel::svg
