/*
 * Turns key presses into a running sum held as text, and that sum into one display line. press()
 * sends digits to the first or second operand depending on _showOperator, while operators and
 * equals go through calculateResult(), which folds both operands into _firstNumber. So 2 + 3 x 4 =
 * gives 20, because the x first turns 2 + 3 into 5. The reset flags keep a finished number on
 * display until the next key decides whether it is carried on or dropped.
 */
#include "tools/calculator/CalculatorKeys.h"

#include "platform/data/Values.h"

#include <cmath>

namespace vistrel {

namespace {

double operand(const QString& text)
{
    return text.isEmpty() ? 0 : parseNumber(text);
}

bool isEndless(const QString& text)
{
    return std::isinf(operand(text)) || text == "Infinity" || text == "-Infinity";
}

} // namespace

void CalculatorKeys::press(const QString& key, bool isOperator)
{
    if (isOperator && key == "=") {
        // Without an operator there is nothing to work out: the display stays as it is.
        if (!_lastOperator.isEmpty()) {
            calculateResult(true);
            _showWholeSum = true;
        }
        // Both flags leave the outcome to the next key: a digit clears everything for a new sum,
        // while an operator drops _needToResetAll and takes the result as its first operand.
        _needToResetAll = true;
        _needToResetValue = true;
        return;
    }
    if (isOperator) {
        // An operator on an empty entry counts from zero, so "-", "5", "=" gives -5.
        if (_firstNumber.isEmpty())
            _firstNumber = "0";
        _needToResetAll = false;
        // True only once something has been typed since the last calculation, so a second operator
        // in a row merely replaces the first: 5 + x 3 = gives 15.
        if (_needsToCalculate)
            calculateResult(false);
        _showOperator = true;
        _lastOperator = key;
        _needToResetValue = true;
        return;
    }
    if (_needToResetValue) {
        _needToResetValue = false;
        (_showOperator ? _secondNumber : _firstNumber).clear();
        if (_needToResetAll) {
            _needToResetAll = false;
            clear();
        }
    }
    QString& entry = _showOperator ? _secondNumber : _firstNumber;
    if (key != ".")
        entry += key;
    else if (!entry.contains('.'))
        entry += '.';
    _needsToCalculate = true;
}

void CalculatorKeys::clear()
{
    _firstNumber.clear();
    _secondNumber.clear();
    _lastSecondNumber.clear();
    _lastOperator.clear();
    _wholeSumString.clear();
    _needsToCalculate = _needToResetValue = _needToResetAll = _showOperator = _showWholeSum = false;
}

void CalculatorKeys::calculateResult(bool sumLine)
{
    QString second = _secondNumber;
    // Equals straight after an operator uses the first operand twice, so 5 + = gives 10. With no
    // operator pending, the previous second operand returns, so 5 + 3 = = gives 8 and then 11.
    if (second.isEmpty())
        second = _showOperator ? _firstNumber : _lastSecondNumber;
    // Built before _firstNumber is overwritten with the result below, while the left operand can
    // still be read.
    if (sumLine)
        _wholeSumString = shown(_firstNumber) + ' ' + _lastOperator + ' ' + shown(second) + " = ";
    const double a = operand(_firstNumber), b = operand(second);
    std::optional<double> result;
    if (_lastOperator == ":")
        result = a / b;
    else if (_lastOperator == "x")
        result = a * b;
    else if (_lastOperator == "-")
        result = a - b;
    else if (_lastOperator == "+")
        result = a + b;
    if (result)
        _firstNumber = resultText(*result);
    if (sumLine)
        _wholeSumString += _firstNumber;
    _lastSecondNumber = second;
    _secondNumber.clear();
    _showOperator = false;
    _needsToCalculate = false;
}

QString CalculatorKeys::resultText(double value)
{
    // One digit before the point and seven after it make the eight, so 0.1 + 0.2 comes out as 0.3.
    // Zero and non-finite values skip the rounding.
    if (!std::isfinite(value) || value == 0)
        return numberText(value);
    // Eight significant digits, halves away from zero, as the printed form rounds.
    return numberText(QString::number(value, 'e', 7).toDouble());
}

QString CalculatorKeys::shown(const QString& number) const
{
    return isEndless(number) ? infinity : number;
}

QString CalculatorKeys::displayText()
{
    if (_showWholeSum) {
        _showWholeSum = false;
        // "12 + 34 = 46" has 12 characters and is shown whole; "1234 + 5678 = 6912" has 18, so
        // only 6912 appears.
        return _wholeSumString.size() > LONGEST_SUM_LINE ? shown(_firstNumber) : _wholeSumString;
    }
    if (_firstNumber.isEmpty())
        return "0";
    QString text = shown(_firstNumber);
    if (_showOperator && !_lastOperator.isEmpty()) {
        text += ' ' + _lastOperator;
        if (!_secondNumber.isEmpty())
            text += ' ' + shown(_secondNumber);
    }
    return text;
}

QJsonObject CalculatorKeys::save() const
{
    return {{"version", VERSION},
            {"lastOperator", _lastOperator},
            {"secondNumber", _secondNumber},
            {"lastSecondNumber", _lastSecondNumber},
            {"firstNumber", _firstNumber},
            {"wholeSumString", _wholeSumString},
            {"needsToCalculate", _needsToCalculate},
            {"needToResetValue", _needToResetValue},
            {"needToResetAll", _needToResetAll},
            {"showOperator", _showOperator},
            {"showWholeSum", _showWholeSum}};
}

void CalculatorKeys::load(const QJsonObject& state)
{
    // A missing key leaves its field as it was, and nothing is cleared first, so loading into a
    // used machine keeps the old values of absent fields.
    const auto text = [&](const char* key, QString& field) {
        if (state.contains(key))
            field = toText(state[key]);
    };
    const auto flag = [&](const char* key, bool& field) {
        if (state.contains(key))
            field = toBool(state[key]);
    };
    text("lastOperator", _lastOperator);
    text("secondNumber", _secondNumber);
    text("lastSecondNumber", _lastSecondNumber);
    text("firstNumber", _firstNumber);
    text("wholeSumString", _wholeSumString);
    flag("needsToCalculate", _needsToCalculate);
    flag("needToResetValue", _needToResetValue);
    flag("needToResetAll", _needToResetAll);
    flag("showOperator", _showOperator);
    flag("showWholeSum", _showWholeSum);
}

} // namespace vistrel
