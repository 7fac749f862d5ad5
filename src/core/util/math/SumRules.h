#pragma once

#include <QChar>
#include <QString>

#include <variant>
#include <vector>

/// The arithmetic of a generated sum, without chance where none is needed. SumGenerator puts the steps together.
namespace vistrel::SumRules {

/// A number of the sum, or its operator character.
using SumPart = std::variant<double, QChar>;
using Sum = std::vector<SumPart>;

/// One token of a template: the characters between its braces or brackets.
struct Token {
    enum class Kind { Number, Operator };
    Kind kind = Kind::Number;
    QString body;
    bool operator==(const Token&) const = default;
};

/// The most tokens that a template may hold; the rest is cut off.
constexpr int MAX_TOKENS = 101;

/// Reads "[1..10]{x:}[2..5]" from the left. Anything but "{" or "[" where a token should begin ends the scan, and
/// so does a token without its closing character.
std::vector<Token> scanTemplate(QStringView text);
/// "1..10,20,50" with ranges in both directions. A range from a fraction keeps it (0.5..3 gives 0.5, 1.5, 2.5), an
/// empty item is 0, an item that is no number is skipped, duplicates stay.
std::vector<double> expandList(QStringView items);

bool isDivideSign(QChar sign);
bool isMultiplySign(QChar sign);
/// The seven characters that the computation knows: + - x * / : ÷
bool isKnownOperator(QChar sign);
bool isWhole(double value);

/// A dividend with the divisors that make it whole: 2 <= |d| < |dividend|, positive ones upward, then negative ones
/// downward, each found in the divisors' list.
struct DivisionCandidate {
    double dividend = 0;
    std::vector<double> divisors;
    bool operator==(const DivisionCandidate&) const = default;
};
/// Every entry of the dividends' list, sorted, that has such divisors; an entry listed twice is two candidates.
std::vector<DivisionCandidate> divisionCandidates(std::vector<double> dividends, const std::vector<double>& divisors);

/// Multiplications and divisions first, then additions and subtractions, all from the left. A number without an
/// operator before it is ignored unless the running value is still 0. Throws std::runtime_error for an operator
/// that it does not know.
double calculateResult(const Sum& sum);
/// For a sum of two numbers only: a subtraction that would go below zero is turned round, and a negative first
/// number (then the second) loses its sign while the outcome would be negative.
void checkForPositiveOutcome(Sum& sum);

/// The text of a number part as written in the sum.
QString partText(const SumPart& part, const QString& locale);

} // namespace vistrel::SumRules
