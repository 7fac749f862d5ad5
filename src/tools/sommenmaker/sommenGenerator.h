#pragma once

#include <QJsonObject>
#include <QString>

namespace vistrel {

/// One drawn sum, as texts for a row of a worksheet. The field names are those of the stored sheet.
struct sommenGeneratorResult {
    QString firstNumber;
    QString secondNumber;
    /// "+", "-", "x" or ":".
    QString mathOperator;
    QString mathAnswer;
    double mathDividedRemainder = 0;

    QJsonObject toJson() const;
    /// Absent fields are empty; texts are kept short enough for a row.
    static sommenGeneratorResult fromJson(const QJsonObject& data);
};

/// Draws random sums within two ranges of operands, from the operators that are switched on: additions up to a
/// ceiling and with or without crossing a ten, differences that are never negative, products, and divisions with a
/// remainder or exact. Numbers are whole, or have a few decimals.
class sommenGenerator {
public:
    /// Also make the larger of the two maxima the ceiling of additions and exact dividends.
    void setFirstNumber(double minimum, double maximum);
    void setSecondNumber(double minimum, double maximum);
    void questionTypes(bool plus, bool minus, bool multiply, bool divide);

    bool outcomeLargerThenTen = true;
    bool remainderByDevision = true;
    bool roundNumbers = false;
    int numbersBehindComma = 2;
    double mathSolutionMax = 10;
    /// How the texts write a decimal separator and the word between a quotient and its remainder.
    QString decimalSign = QStringLiteral(",");
    QString remainderWord = QStringLiteral("rest");

    /// With no operator switched on, an addition.
    sommenGeneratorResult getQuestion();

    /// The first range, which an exact division may widen for good.
    std::pair<double, double> firstRange() const { return {_firstMin, _firstMax}; }

private:
    double randomNumber(double a, double b) const;
    QString written(double number) const;
    void plus(double& a, double& b, double& answer) const;
    void minus(double& a, double& b, double& answer) const;
    void divideWithRemainder(double& a, double& b, double& answer, double& remainder) const;
    void divideExactly(double& a, double& b, double& answer, double& remainder);

    double _firstMin = 1, _firstMax = 10, _secondMin = 1, _secondMax = 10;
    bool _plus = true, _minus = true, _multiply = true, _divide = true;
};

} // namespace vistrel
