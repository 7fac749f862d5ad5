#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// The key machine of a pocket calculator: two operands at a time, worked from left to right without precedence, with
/// a repeated equals that repeats the last operation. It keeps texts as they are typed and reads them as numbers only
/// to calculate; the display line that it writes uses "." and ":" for the view to put in the locale's signs.
class CalculatorKeys {
public:
    static constexpr int VERSION = 1;
    /// A sum line longer than this shows only its result.
    static constexpr int LONGEST_SUM_LINE = 15;

    /// A digit, "." or one of the operators ":", "x", "-", "+", or "=".
    void press(const QString& key, bool isOperator);
    void clear();

    /// What the display shows now. Showing a sum line uses it up.
    QString displayText();

    /// The fields, without "divideSign" and "text", which belong to the view.
    QJsonObject save() const;
    /// Takes the fields that are there.
    void load(const QJsonObject& state);

    /// Shown in place of an endless value.
    QString infinity = QStringLiteral("Infinity");

    const QString& firstNumber() const { return _firstNumber; }
    const QString& lastOperator() const { return _lastOperator; }

    /// 8 significant digits, written shortest.
    static QString resultText(double value);

private:
    void calculateResult(bool sumLine);
    /// The text itself, or the text of "infinity" for an endless value.
    QString shown(const QString& number) const;

    QString _firstNumber;
    QString _secondNumber;
    QString _lastSecondNumber;
    QString _lastOperator;
    QString _wholeSumString;
    bool _needsToCalculate = false;
    bool _needToResetValue = false;
    bool _needToResetAll = false;
    bool _showOperator = false;
    bool _showWholeSum = false;
};

} // namespace vistrel
