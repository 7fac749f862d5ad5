#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace vistrel {

/// One straight line y = a·x + b of the linear formulas tool, with a whole intercept and a slope that is a whole
/// number or a fraction. Every judgement is exact, on the slope's numerator and denominator: no rounding decides
/// whether a point lies on the line or an answer is right.
class LineairFormule {
public:
    /// The largest numerator, denominator and intercept that the tool takes; typed ones are far smaller.
    static constexpr std::int64_t MAX_PART = 9999;

    /// A slope as typed or stored ("3", "-1/2", "4/2", or a decimal such as "-0.2") with its intercept; nothing for a
    /// slope that is no number, 0, a fraction with a zero or empty denominator, or beyond the bounds.
    static std::optional<LineairFormule> read(const QString& slopeText, double yIntercept);

    double slope() const { return double(_numerator) / double(_denominator); }
    double positiveSlope() const { return std::abs(slope()); }
    std::int64_t yIntercept() const { return _yIntercept; }
    std::int64_t positiveYIntercept() const { return std::abs(_yIntercept); }
    /// As it was written, without its sign: the tool writes the sign itself.
    QString slopeText() const { return _slopeText; }
    /// Written as a fraction whose value is not whole.
    bool isFraction() const { return _isFraction; }
    /// The slope in lowest terms; the denominator is positive.
    std::int64_t numerator() const { return _numerator; }
    std::int64_t denominator() const { return _denominator; }

    double getY(double x) const { return x * slope() + double(_yIntercept); }
    /// "y = 2x + 3", "y = -0.5x - 4"; an intercept 0 gives "- 0".
    QString getFormuleString() const;

    /// Whether the point lies on the line: y·den = num·x + b·den.
    bool isOnLine(double x, double y) const;
    /// Whether the whole x has a whole y.
    bool checkIfXIsExactPoint(std::int64_t x) const;
    /// A whole x at or beyond the given one with a whole y: the next multiple of the denominator, away from zero for
    /// positive x and towards it for negative x.
    std::int64_t findXExactPoint(std::int64_t x) const;
    /// How far right of the y axis the line stays inside the band from −maxNegativeY to maxPositiveY; 0 when it is
    /// outside at x = 0.
    std::int64_t getPositiveXWithMaxY(std::int64_t maxPositiveY, std::int64_t maxNegativeY) const;
    /// How far left; negative when the line enters the band only right of the y axis.
    std::int64_t getNegativeXWithMaxY(std::int64_t maxPositiveY, std::int64_t maxNegativeY) const;

    /// The direction answers over a run of `length`: the rise |a|·length and, for a run longer than one, the rise of
    /// a single step |a|, which may be written as a fraction.
    bool directionRight(std::int64_t length, const QString& rise, const QString& singleRise) const;
    /// Whether Δy over Δx is the slope, sign included; Δx may not be 0.
    bool riseOverRunRight(double deltaY, double deltaX) const;

private:
    LineairFormule() = default;

    std::int64_t _numerator = 0;
    std::int64_t _denominator = 1;
    std::int64_t _yIntercept = 0;
    QString _slopeText;
    bool _isFraction = false;
};

} // namespace vistrel
