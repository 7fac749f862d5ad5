/*
 * Turns a typed or stored slope into a whole numerator and denominator, and judges points and
 * answers against them. Every line comes out of read, which refuses bad text and leaves the parts
 * in lowest terms, the numerator not 0 and the denominator positive. The tests multiply both sides
 * out instead of dividing, so a slope such as 1/3 is not rounded on the way. They lean on MAX_PART
 * to keep the integer products within 64 bits.
 */
#include "tools/lineaireFormules/rules/LineairFormule.h"

#include "platform/data/Values.h"

#include <QStringList>
#include <cmath>
#include <numeric>

namespace vistrel {

namespace {

/// A decimal text as a fraction in lowest terms with a positive denominator, within the bounds.
std::optional<std::pair<std::int64_t, std::int64_t>> rational(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const double value = parseNumber(trimmed);
    if (!std::isfinite(value))
        return std::nullopt;
    // Scales by ten until the value is whole: 0.25 becomes 2.5/10, then 25/100, and the gcd 25
    // brings it to 1/4. The loop ends at a denominator of 10000, where 0.12345 is still not whole
    // and is refused.
    std::int64_t denominator = 1;
    double scaled = value;
    // A decimal of up to four places, which is all that a slope is ever written with.
    while (scaled != std::round(scaled) && denominator < 10000) {
        scaled *= 10;
        denominator *= 10;
    }
    if (scaled != std::round(scaled) || std::abs(scaled) > 1e12)
        return std::nullopt;
    const auto numerator = std::int64_t(std::llround(scaled));
    const std::int64_t g = std::gcd(numerator, denominator);
    return std::pair(numerator / g, denominator / g);
}

// Takes any finite number, decimals included; blank text is refused before it is parsed.
bool wholeText(const QString& text, double& number)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    number = parseNumber(trimmed);
    return std::isfinite(number);
}

// Division in C++ rounds towards zero, so -7 / 2 gives -3; when the signs differ and something
// remains, one is taken off, which gives -4.
std::int64_t floorDivide(std::int64_t top, std::int64_t bottom)
{
    const std::int64_t quotient = top / bottom;
    return (top % bottom != 0 && ((top < 0) != (bottom < 0))) ? quotient - 1 : quotient;
}

} // namespace

std::optional<LineairFormule> LineairFormule::read(const QString& slopeText, double yIntercept)
{
    // Must come before the cast below: a double that is not finite or does not fit has no defined
    // value as an integer.
    if (!std::isfinite(yIntercept) || yIntercept != std::round(yIntercept) || std::abs(yIntercept) > MAX_PART)
        return std::nullopt;
    LineairFormule formula;
    formula._yIntercept = std::int64_t(yIntercept);
    formula._slopeText = QString(slopeText).remove('-').trimmed();
    std::int64_t top = 0, bottom = 1;
    if (slopeText.indexOf('/') > 0) {
        const QStringList pieces = slopeText.split('/');
        if (pieces.size() != 2)
            return std::nullopt;
        const auto up = rational(pieces[0]);
        const auto down = rational(pieces[1]);
        if (!up || !down || down->first == 0)
            return std::nullopt;
        // Dividing two fractions crosses their parts: "0.5/0.25" is 1/2 over 1/4, so top is 1·4
        // and bottom is 2·1, which reduces to 2/1.
        top = up->first * down->second;
        bottom = up->second * down->first;
    } else {
        const auto value = rational(slopeText);
        if (!value)
            return std::nullopt;
        std::tie(top, bottom) = *value;
    }
    // No numerator of 0 may get through, since getPositiveXWithMaxY and getNegativeXWithMaxY
    // divide by it.
    if (top == 0)
        return std::nullopt;
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    const std::int64_t g = std::gcd(top, bottom);
    formula._numerator = top / g;
    formula._denominator = bottom / g;
    // Bounded after reducing, so "20000/4" passes as 5000 while "20000/2" is refused.
    if (std::abs(formula._numerator) > MAX_PART || formula._denominator > MAX_PART)
        return std::nullopt;
    formula._isFraction = formula._denominator != 1;
    return formula;
}

QString LineairFormule::getFormuleString() const
{
    const QString a = numberText(slope());
    return _yIntercept > 0 ? "y = " + a + "x + " + numberText(double(_yIntercept))
                           : "y = " + a + "x - " + numberText(double(-_yIntercept));
}

bool LineairFormule::isOnLine(double x, double y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    // Below 1e12 the products with parts of at most 9999 fit in 64 bits. For slope 1/2 and
    // intercept 3, the point (4, 5) gives 5·2 = 10 and 1·4 + 3·2 = 10.
    if (x == std::round(x) && y == std::round(y) && std::abs(x) < 1e12 && std::abs(y) < 1e12)
        return std::int64_t(y) * _denominator == _numerator * std::int64_t(x) + _yIntercept * _denominator;
    // A point between the grid lines, typed in the table: compared on the scale of its decimals.
    const auto px = rational(numberText(x));
    const auto py = rational(numberText(y));
    if (!px || !py)
        return false;
    // y = a·x + b with x = xn/xd and y = yn/yd: yn·xd·den = num·xn·yd + b·den·xd·yd.
    const long double left = (long double)(py->first) * px->second * _denominator;
    // With slope 1/2 and intercept 3, the point (0.5, 3.25) is 1/2 and 13/4: left is 13·2·2 = 52
    // and right is 1·1·4 + 3·2·2·4 = 52.
    const long double right = (long double)(_numerator)*px->first * py->second +
                              (long double)(_yIntercept)*_denominator * px->second * py->second;
    return left == right;
}

bool LineairFormule::checkIfXIsExactPoint(std::int64_t x) const
{
    return (_numerator * x) % _denominator == 0;
}

std::int64_t LineairFormule::findXExactPoint(std::int64_t x) const
{
    if (x == 0 || checkIfXIsExactPoint(x))
        return x;
    // The denominator in lowest terms is the distance between exact points, and it is positive.
    const std::int64_t step = _denominator;
    return x + step - x % step;
}

std::int64_t LineairFormule::getPositiveXWithMaxY(std::int64_t maxPositiveY, std::int64_t maxNegativeY) const
{
    // The height between the intercept and the edge that the line heads for. With y = 2x + 3 and a
    // maximum of 8 the room is 5, and 5 / 2 rounds down to x = 2.
    const std::int64_t room = _numerator > 0 ? maxPositiveY - _yIntercept : maxNegativeY + _yIntercept;
    return room < 0 ? 0 : floorDivide(room * _denominator, std::abs(_numerator));
}

std::int64_t LineairFormule::getNegativeXWithMaxY(std::int64_t maxPositiveY, std::int64_t maxNegativeY) const
{
    // Room may be negative here, which is why the division has to round down: y = 2x - 11 with 8
    // below has room -3 and gives -2, so the line is inside from x = 2, where y is -7; at x = 1 it
    // is still -9.
    const std::int64_t room = _numerator > 0 ? maxNegativeY + _yIntercept : maxPositiveY - _yIntercept;
    return floorDivide(room * _denominator, std::abs(_numerator));
}

bool LineairFormule::directionRight(std::int64_t length, const QString& rise, const QString& singleRise) const
{
    const std::int64_t magnitude = std::abs(_numerator);
    double first = 0;
    // The sign of the slope plays no part: for -3/2 over a length of 4, a rise of 6 is right
    // because 6·2 = 3·4.
    if (!wholeText(rise, first) || !(first * double(_denominator) == double(magnitude * length)))
        return false;
    if (length == 1)
        return true;
    if (singleRise.indexOf('/') > 0) {
        const QStringList pieces = singleRise.split('/');
        double up = 0, down = 0;
        if (pieces.size() != 2 || !wholeText(pieces[0], up) || !wholeText(pieces[1], down) || down == 0)
            return false;
        return up * double(_denominator) == double(magnitude) * down;
    }
    const auto single = rational(singleRise);
    // Both sides are in lowest terms, so comparing the parts is enough: "1.5" reads as 3/2.
    return single && single->first == magnitude && single->second == _denominator;
}

bool LineairFormule::riseOverRunRight(double deltaY, double deltaX) const
{
    // Without the test on deltaX, two differences of 0 would compare as 0 == 0 and count as right.
    if (deltaX == 0 || !std::isfinite(deltaX) || !std::isfinite(deltaY))
        return false;
    return deltaY * double(_denominator) == deltaX * double(_numerator);
}

} // namespace vistrel
