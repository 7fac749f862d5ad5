/*
 * Stateless rules that turn typed text into bounded numbers, keep a range in order and size the
 * number fields.
 */
#include "tools/sommenmaker/SommenmakerRules.h"

#include <algorithm>

namespace vistrel::SommenmakerRules {

namespace {

/// A 32-bit whole number holds any nine digits.
constexpr qsizetype DIGITS_THAT_FIT = 9;

} // namespace

int typedValue(const QString& text, bool maximum)
{
    QString digits;
    for (const QChar character : text) {
        if (!character.isDigit())
            break;
        // Leading zeros must not use up the nine places kept below.
        if (digits.isEmpty() && character == '0')
            continue;
        digits += character;
    }
    // Cut before converting: toInt gives 0 on overflow, which would turn a huge entry into the
    // default.
    const int number = std::min(digits.left(DIGITS_THAT_FIT).toInt(), HIGHEST);
    if (maximum)
        return number <= 1 ? 10 : number;
    return number == 0 ? 1 : number;
}

std::optional<int> raisedMaximum(int minimum, int maximum)
{
    // Equal bounds stand; minimum 8 with maximum 5 gives 16.
    if (maximum >= minimum)
        return std::nullopt;
    return 2 * minimum;
}

int numberWidth(int firstMaximum, int secondMaximum, bool decimals)
{
    const int largest = std::clamp(std::max(firstMaximum, secondMaximum), 1, HIGHEST);
    const int digits = int(QString::number(largest).size());
    // Maxima 10 and 250 give 30, or 40 with decimals.
    return std::min(10 * digits, 50) + (decimals ? 10 : 0);
}

} // namespace vistrel::SommenmakerRules
