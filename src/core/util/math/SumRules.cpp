/*
 * Reads templates and does the arithmetic of sums, keeping no state between calls. scanTemplate()
 * cuts a template into tokens and expandList() turns a number token into the values to draw from.
 * divisionCandidates() finds the pairs that divide evenly, and calculateResult() works out a
 * finished sum. Numbers and operators share one list of variants, so each step asks what a part is
 * before reading it.
 */
#include "core/util/math/SumRules.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vistrel::SumRules {

// Developer output, off unless QT_LOGGING_RULES switches "vistrel.sums" on.
Q_LOGGING_CATEGORY(sumTrace, "vistrel.sums", QtInfoMsg)

namespace {

constexpr QChar DIVIDE_SIGN = QChar(0x00F7);

double number(const SumPart& part)
{
    return std::get<double>(part);
}

bool isNumber(const SumPart& part)
{
    return std::holds_alternative<double>(part);
}

std::optional<QChar> sign(const SumPart& part)
{
    if (const auto* character = std::get_if<QChar>(&part))
        return *character;
    return std::nullopt;
}

double combine(double a, QChar op, double b)
{
    // A division by 0 is not stopped here: it gives an infinity or NaN, which callers have to test
    // for.
    if (op == u'+')
        return a + b;
    if (op == u'-')
        return a - b;
    if (isMultiplySign(op))
        return a * b;
    if (isDivideSign(op))
        return a / b;
    throw std::runtime_error("Got default..");
}

} // namespace

std::vector<Token> scanTemplate(QStringView text)
{
    std::vector<Token> tokens;
    qsizetype at = 0;
    while (at < text.size() && int(tokens.size()) < MAX_TOKENS) {
        const QChar open = text[at];
        const QChar close = open == u'{' ? u'}' : open == u'[' ? u']' : QChar();
        if (close.isNull())
            break;
        // The first closing character ends the token, so brackets cannot be nested.
        const auto end = text.indexOf(close, at + 1);
        if (end < 0)
            break;
        tokens.push_back(
            {open == u'{' ? Token::Kind::Operator : Token::Kind::Number, text.mid(at + 1, end - at - 1).toString()});
        at = end + 1;
    }
    return tokens;
}

std::vector<double> expandList(QStringView items)
{
    std::vector<double> values;
    for (const QStringView item : items.split(u',')) {
        const auto dots = item.indexOf(u"..");
        if (dots < 0) {
            // An empty item is 0; parseNumber reads it so.
            if (const double value = parseNumber(item); std::isfinite(value))
                values.push_back(value);
            continue;
        }
        const double from = parseNumber(item.left(dots));
        const double to = parseNumber(item.mid(dots + 2));
        if (!std::isfinite(from) || !std::isfinite(to))
            continue;
        // The sign of the step lets one test serve both directions: 5..2 gives 5, 4, 3, 2 and ends
        // at 1, where (2 - 1) * -1 is below 0.
        const double step = from <= to ? 1 : -1;
        // A range of a million entries is no template of a teacher; it stops there rather than eat the memory.
        for (double value = from; (to - value) * step >= 0 && values.size() < 1'000'000; value += step)
            values.push_back(value);
    }
    return values;
}

bool isDivideSign(QChar sign)
{
    return sign == u'/' || sign == u':' || sign == DIVIDE_SIGN;
}

bool isMultiplySign(QChar sign)
{
    return sign == u'x' || sign == u'*';
}

bool isKnownOperator(QChar sign)
{
    return sign == u'+' || sign == u'-' || isMultiplySign(sign) || isDivideSign(sign);
}

bool isWhole(double value)
{
    // The finite test is needed because an infinity equals its own rounding.
    return std::isfinite(value) && std::round(value) == value;
}

std::vector<DivisionCandidate> divisionCandidates(std::vector<double> dividends, const std::vector<double>& divisors)
{
    std::ranges::sort(dividends);
    // Positive divisors upward from 2, then negative ones downward from -2, each once.
    std::vector<double> upward, downward;
    for (const double divisor : divisors) {
        if (isWhole(divisor) && std::abs(divisor) >= 2)
            (divisor > 0 ? upward : downward).push_back(divisor);
    }
    std::ranges::sort(upward);
    // Descending order puts -2 before -5, so that the small divisors come first here too.
    std::ranges::sort(downward, std::greater<>());
    for (auto* list : {&upward, &downward})
        list->erase(std::unique(list->begin(), list->end()), list->end());

    std::vector<DivisionCandidate> candidates;
    for (const double value : dividends) {
        if (!isWhole(value))
            continue;
        // A dividend of 0 never becomes a candidate, as no divisor has a smaller absolute value.
        // For 12 with 2, 3, 5 and 12 the divisors are 2 and 3; 12 itself is left out, since the
        // comparison is strict.
        DivisionCandidate candidate{.dividend = value};
        for (const auto* list : {&upward, &downward}) {
            for (const double divisor : *list) {
                if (std::abs(divisor) < std::abs(value) && std::fmod(value, divisor) == 0)
                    candidate.divisors.push_back(divisor);
            }
        }
        if (!candidate.divisors.empty())
            candidates.push_back(std::move(candidate));
    }
    return candidates;
}

double calculateResult(const Sum& sum)
{
    // Worked on as a copy, because the folding below removes parts.
    Sum parts = sum;
    for (std::size_t i = 1; i + 1 < parts.size();) {
        const auto op = sign(parts[i]);
        // The outcome takes the left number's place and the index stays, since the next operator
        // has moved up to it. So 12 : 3 x 2 becomes 4 x 2 and then 8.
        if (op && (isMultiplySign(*op) || isDivideSign(*op)) && isNumber(parts[i - 1]) && isNumber(parts[i + 1])) {
            parts[i - 1] = combine(number(parts[i - 1]), *op, number(parts[i + 1]));
            parts.erase(parts.begin() + qsizetype(i), parts.begin() + qsizetype(i) + 2);
        } else {
            ++i;
        }
    }
    // Starting from 0 lets a leading operator work: "-" and 5 give -5. Of two operators in a row
    // the later one counts, and one at the end has no effect.
    double running = 0;
    std::optional<QChar> pending;
    for (const SumPart& part : parts) {
        if (const auto op = sign(part)) {
            pending = op;
        } else if (pending) {
            running = combine(running, *pending, number(part));
            pending.reset();
        } else if (running == 0) {
            running = number(part);
        } else {
            qCDebug(sumTrace) << "SumGenerator:calculateResult ERROR in GenerateSum string: Missing operator";
        }
    }
    return running;
}

void checkForPositiveOutcome(Sum& sum)
{
    const auto found = sum.size() == 3 && isNumber(sum[0]) && isNumber(sum[2]) ? sign(sum[1]) : std::nullopt;
    // An unknown operator is left alone here, so that combine() does not throw; calculateResult()
    // reports it.
    if (!found || !isKnownOperator(*found))
        return;
    const QChar op = *found;
    const auto outcome = [&] { return combine(number(sum[0]), op, number(sum[2])); };
    // Exchanging the numbers of a subtraction exactly reverses the sign of its outcome: 3 - 8 = -5
    // becomes 8 - 3 = 5.
    if (op == u'-') {
        if (outcome() < 0)
            std::swap(sum[0], sum[2]);
        return;
    }
    // The outcome is worked out again after the first change. -2 + -5 = -7 becomes 2 + -5 = -3,
    // still negative, and so 2 + 5 = 7; -3 x 5 is settled by the first change alone.
    if (outcome() < 0 && number(sum[0]) < 0) {
        sum[0] = -number(sum[0]);
        if (outcome() < 0)
            sum[2] = -number(sum[2]);
    }
}

QString partText(const SumPart& part, const QString& locale)
{
    if (const auto op = sign(part))
        return QString(*op);
    return LocaleNumbers::format(number(part), locale);
}

} // namespace vistrel::SumRules
