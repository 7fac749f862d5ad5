#include "tools/sommenmaker/sommenGenerator.h"

#include "core/util/data/DataHelper.h"
#include "platform/data/Values.h"
#include "platform/time/Clock.h"

#include <cmath>
#include <vector>

namespace vistrel {

namespace {

constexpr qsizetype LONGEST_TEXT = 40;

/// Ten less the units digit: the room up to the next ten.
double unitsComplement(double x)
{
    const double n = std::trunc(x);
    return 10 - (n - 10 * std::floor(n / 10));
}

double rounded(double value, int decimals)
{
    return DataHelper::roundToDecimal(value, decimals, false);
}

double cut(double value, int decimals)
{
    return DataHelper::roundToDecimal(value, decimals, true);
}

/// A whole number from the lower to the upper bound, both included, in either order.
double wholeNumber(double a, double b)
{
    const double r = Random::next();
    if (a == b)
        return a;
    const double low = std::min(a, b), high = std::max(a, b);
    return std::trunc(low + r * (high - low + 1));
}

} // namespace

QJsonObject sommenGeneratorResult::toJson() const
{
    return {{"firstNumber", firstNumber},
            {"secondNumber", secondNumber},
            {"mathOperator", mathOperator},
            {"mathAnswer", mathAnswer},
            {"mathDividedRemainder", mathDividedRemainder}};
}

sommenGeneratorResult sommenGeneratorResult::fromJson(const QJsonObject& data)
{
    const auto text = [&](const char* key) { return toText(data[key]).left(LONGEST_TEXT); };
    const double remainder = toNumber(data["mathDividedRemainder"]);
    return {.firstNumber = text("firstNumber"),
            .secondNumber = text("secondNumber"),
            .mathOperator = text("mathOperator") == "*" ? "x" : text("mathOperator"),
            .mathAnswer = text("mathAnswer"),
            .mathDividedRemainder = std::isfinite(remainder) ? remainder : 0};
}

void sommenGenerator::setFirstNumber(double minimum, double maximum)
{
    _firstMin = minimum;
    _firstMax = maximum;
    mathSolutionMax = std::max(_firstMax, _secondMax);
}

void sommenGenerator::setSecondNumber(double minimum, double maximum)
{
    _secondMin = minimum;
    _secondMax = maximum;
    mathSolutionMax = std::max(_firstMax, _secondMax);
}

void sommenGenerator::questionTypes(bool plus, bool minus, bool multiply, bool divide)
{
    _plus = plus;
    _minus = minus;
    _multiply = multiply;
    _divide = divide;
}

double sommenGenerator::randomNumber(double a, double b) const
{
    if (roundNumbers)
        return parseNumber(toFixed(a + (b - a) * Random::next(), numbersBehindComma));
    return wholeNumber(a, b);
}

QString sommenGenerator::written(double number) const
{
    QString text = numberText(number);
    if (const auto point = text.indexOf('.'); point >= 0)
        text.replace(point, 1, decimalSign);
    return text;
}

sommenGeneratorResult sommenGenerator::getQuestion()
{
    std::vector<QString> operators;
    for (const auto& [on, sign] : {std::pair{_plus, "+"}, {_minus, "-"}, {_multiply, "x"}, {_divide, ":"}})
        if (on)
            operators.emplace_back(sign);
    if (operators.empty())
        operators.emplace_back("+");
    const auto index = std::size_t(std::trunc(Random::next() * (double(operators.size()) - 0.01)));
    const QString sign = operators.at(std::min(index, operators.size() - 1));

    double a = 0, b = 0, answer = 0, remainder = 0;
    if (sign == "+") {
        plus(a, b, answer);
    } else if (sign == "-") {
        minus(a, b, answer);
    } else if (sign == "x") {
        a = randomNumber(_firstMin, _firstMax);
        b = randomNumber(_secondMin, _secondMax);
        // Two numbers of d decimals make a product of at most twice as many: the answer is given whole, not rounded.
        answer = roundNumbers ? rounded(a * b, 2 * numbersBehindComma) : a * b;
    } else if (remainderByDevision) {
        divideWithRemainder(a, b, answer, remainder);
    } else {
        divideExactly(a, b, answer, remainder);
    }
    QString answerText = written(answer);
    if (remainderByDevision && sign == ":" && remainder != 0)
        answerText += ' ' + remainderWord + ' ' + written(remainder);
    return {.firstNumber = written(a),
            .secondNumber = written(b),
            .mathOperator = sign,
            .mathAnswer = answerText,
            .mathDividedRemainder = remainder};
}

void sommenGenerator::plus(double& a, double& b, double& answer) const
{
    const double limit = mathSolutionMax;
    a = randomNumber(_firstMin, _firstMax);
    b = randomNumber(_secondMin, _secondMax);
    if (!outcomeLargerThenTen && a != limit)
        b = randomNumber(0, unitsComplement(a));
    if (a + b > limit) {
        // The larger operand (the first of two equal ones) is drawn again up to the ceiling. Where its range cannot
        // get that low, the other one makes room, and where neither alone can, both are drawn again.
        const auto redrawFirst = [&] {
            if (limit - b < _firstMin)
                return false;
            a = randomNumber(_firstMin, std::min(_firstMax, limit - b));
            return true;
        };
        const auto redrawSecond = [&] {
            if (limit - a < _secondMin)
                return false;
            b = randomNumber(_secondMin, std::min(_secondMax, limit - a));
            return true;
        };
        const bool done = a >= b ? redrawFirst() || redrawSecond() : redrawSecond() || redrawFirst();
        if (!done && _firstMin + _secondMin <= limit) {
            b = randomNumber(_secondMin, std::min(_secondMax, limit - _firstMin));
            redrawFirst();
        }
    }
    answer = roundNumbers ? rounded(a + b, numbersBehindComma) : a + b;
}

void sommenGenerator::minus(double& a, double& b, double& answer) const
{
    a = randomNumber(_firstMin, _firstMax);
    b = randomNumber(_secondMin, _secondMax);
    if (!outcomeLargerThenTen && a != mathSolutionMax) {
        if (a == 1)
            b = randomNumber(0, 1);
        else if (std::floor(a / 10) == 0)
            b = randomNumber(0, a);
        else
            b = randomNumber(0, unitsComplement(a));
    }
    const bool negative = roundNumbers ? cut(a - b, numbersBehindComma) < 0 : a < b;
    if (negative)
        std::swap(a, b);
    answer = roundNumbers ? rounded(a - b, numbersBehindComma) : a - b;
}

void sommenGenerator::divideWithRemainder(double& a, double& b, double& answer, double& remainder) const
{
    b = randomNumber(_secondMin, _secondMax);
    a = randomNumber(_firstMin, _firstMax);
    if (roundNumbers) {
        a = cut(a, numbersBehindComma);
        b = cut(b, numbersBehindComma);
    } else {
        a = std::floor(a);
        b = std::floor(b);
    }
    // A range that reaches 0 could draw a divisor of 0: a sum by zero is never set, the divisor is drawn again from 1.
    if (b == 0)
        b = roundNumbers ? cut(randomNumber(1, std::max(1.0, _secondMax)), numbersBehindComma)
                         : std::floor(randomNumber(1, std::max(1.0, _secondMax)));
    if (roundNumbers) {
        answer = rounded(a / b, numbersBehindComma);
        remainder = rounded(std::fmod(a, b), numbersBehindComma);
    } else {
        answer = std::floor(a / b);
        remainder = std::round(std::fmod(a, b));
    }
}

void sommenGenerator::divideExactly(double& a, double& b, double& answer, double& remainder)
{
    if (_firstMax < _secondMin) {
        _firstMin = _secondMin;
        _firstMax = _secondMax;
    }
    const double k = std::trunc(randomNumber(1, 3));
    const double highest = roundHalfUp(_secondMax / k);
    if (roundNumbers) {
        // With decimals the divisor is whole and the answer has the sheet's decimals, so that every number keeps
        // them and the answer comes out exactly: 7.5 : 3 = 2.5, where 10.1 : 3.9 was set with the answer 2.6.
        b = wholeNumber(_secondMin, highest);
        if (b == 0)
            b = wholeNumber(1, highest + 1);
        const double quotients = mathSolutionMax / b;
        double quotient = randomNumber(_firstMin, quotients);
        if (quotient == 0)
            quotient = randomNumber(1, quotients + 1);
        // A quotient rounded up past the ceiling is taken one step down, so that the dividend stays within it.
        if (b * quotient > mathSolutionMax)
            quotient = cut(quotients, numbersBehindComma);
        // Rounding takes off what the arithmetic added, where cutting could take the last decimal down (4.06 held as
        // 4.0599… became 4.05).
        a = rounded(b * quotient, numbersBehindComma);
        answer = rounded(a / b, numbersBehindComma);
        remainder = 0;
        return;
    }
    b = randomNumber(_secondMin, highest);
    if (b == 0)
        b = randomNumber(1, highest + 1);
    const double quotients = std::trunc(mathSolutionMax / b);
    double quotient = randomNumber(_firstMin, quotients);
    if (quotient == 0)
        quotient = randomNumber(1, quotients + 1);
    a = b * quotient;
    if (a < b) {
        std::swap(a, b);
        b = std::trunc(b);
    }
    if (b == 0)
        b = 1;
    answer = std::floor(a / b);
    remainder = std::round(std::fmod(a, b));
    if (remainder != 0) {
        b -= remainder;
        if (b == 0)
            b = 1;
        answer = std::floor(a / b);
    }
}

} // namespace vistrel
