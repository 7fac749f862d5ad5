/*
 * Converts loose JSON values, numbers and text into one another and keeps no state between calls.
 * The number parsers are built from helpers that cut what they read off the front of a view passed
 * by reference, so the order of those calls decides which syntax is accepted, and what is left
 * over shows whether the whole text was a number. Parsers report failure as NaN; toNumber turns
 * that and infinities into 0, and the integer conversions build on it.
 */
#include "platform/data/Values.h"

#include <charconv>

namespace vistrel {

namespace {

// Digits give 0 to 9, ASCII letters of either case 10 to 35. Everything else gives 99, above any
// usable radix, so a digit loop stops there.
int digitValue(QChar character)
{
    // The bit folds capitals onto small letters: F, 0x46, becomes 0x66. Digits are tested on the
    // unfolded character, since folding would turn 0x10 into the digit 0.
    const char16_t code = character.unicode() | 0x20;
    if (character >= '0' && character <= '9')
        return character.unicode() - '0';
    return code >= 'a' && code <= 'z' ? code - 'a' + 10 : 99;
}

/// Takes a leading sign off the text.
double takeSign(QStringView& text)
{
    const bool negative = text.startsWith('-');
    if (negative || text.startsWith('+'))
        text = text.sliced(1);
    return negative ? -1 : 1;
}

/// Takes the leading digits off the text; NaN if there are none.
double takeInteger(QStringView& text, int radix)
{
    double number = 0;
    qsizetype length = 0;
    for (; length < text.size() && digitValue(text[length]) < radix; ++length)
        number = number * radix + digitValue(text[length]);
    text = text.sliced(length);
    return length > 0 ? number : NAN;
}

/// Takes the leading decimal number off the text; NaN if there is none.
double takeDecimal(QStringView& text)
{
    const double sign = takeSign(text);
    if (text.startsWith(u"Infinity")) {
        text = text.sliced(8);
        return sign * INFINITY;
    }
    // from_chars would take a second minus or a word such as nan by itself, so only a digit or a
    // point may follow the sign here.
    if (text.isEmpty() || (digitValue(text.front()) > 9 && text.front() != '.'))
        return NAN;
    const QByteArray ascii = text.left(400).toLatin1();
    double number = NAN;
    const auto [end, error] = std::from_chars(ascii.cbegin(), ascii.cend(), number);
    const QStringView taken = text.first(end - ascii.cbegin());
    // from_chars leaves the number untouched in this case. The sign is already off, so the minus
    // in 1e-400 belongs to the exponent and gives 0, while 1e400 gives infinity.
    if (error == std::errc::result_out_of_range)
        number = taken.contains('-') ? 0 : INFINITY;
    text = text.sliced(taken.size());
    return sign * number;
}

bool takeHexPrefix(QStringView& text)
{
    const bool found = text.startsWith(u"0x", Qt::CaseInsensitive);
    text = text.sliced(found ? 2 : 0);
    return found;
}

/// The value of exactly that many hexadecimal digits at the start of the text.
std::optional<char16_t> hexUnit(QStringView text, int digits)
{
    QStringView rest = text.left(digits);
    const double value = takeInteger(rest, 16);
    return text.size() >= digits && rest.isEmpty() ? std::optional(char16_t(value)) : std::nullopt;
}

} // namespace

double parseNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    // Text left over makes the result NaN, as for 12px. The prefix is looked for before any sign,
    // so -0x10 is read as a decimal, stops at the x and is NaN too.
    const double number = takeHexPrefix(text) ? takeInteger(text, 16) : takeDecimal(text);
    return text.isEmpty() ? number : NAN;
}

double parseFloat(QStringView text)
{
    text = text.trimmed();
    return takeDecimal(text);
}

double parseInt(QStringView text, int radix)
{
    text = text.trimmed();
    const double sign = takeSign(text);
    if ((radix == 10 || radix == 16) && takeHexPrefix(text))
        radix = 16;
    return sign * takeInteger(text, radix);
}

double toNumber(const QJsonValue& value)
{
    const double number = value.isString() ? parseNumber(value.toString()) : value.toDouble(value.toBool());
    return std::isfinite(number) ? number : 0;
}

std::uint32_t toUint(const QJsonValue& value)
{
    // fmod comes first because converting a double beyond the integer's range is undefined. The
    // inner cast then cuts the fraction and the outer one wraps: -1.5 becomes -1, then 4294967295.
    return std::uint32_t(std::int64_t(std::fmod(toNumber(value), 0x1p32)));
}

int toInt(const QJsonValue& value)
{
    return int(toUint(value));
}

bool toBool(const QJsonValue& value)
{
    if (!value.isString())
        return value.isObject() || value.isArray() || toNumber(value) != 0;
    const QString text = value.toString().toLower();
    return !text.isEmpty() && text != "0" && text != "false";
}

QString toText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.isDouble() ? numberText(value.toDouble()) : value.toString();
}

QString numberText(double number)
{
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0";
    const double size = std::abs(number);
    // Zero-filled, and to_chars is kept off the last byte, so the text always ends in a null.
    std::array<char, 40> buffer{};
    const bool plain = size >= 1e-6 && size < 1e15;
    std::to_chars(buffer.begin(), buffer.end() - 1, number,
                  plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer.data());
    if (plain)
        return text;
    if (size >= 1 && size < 1e21) {
        // Zeros stand in for the digits that the number does not really have.
        const int length = text.section('+', 1).toInt() + (number < 0 ? 2 : 1);
        return text.section('e', 0, 0).remove('.').leftJustified(length, '0');
    }
    // to_chars writes at least two exponent digits, so 1e-07 becomes 1e-7 here.
    return text.replace("e-0", "e-");
}

QString toFixed(double number, int decimals)
{
    if (!(std::abs(number) < 1e21))
        return numberText(number);
    decimals = std::clamp(decimals, 0, 20);
    // A number lies exactly halfway at that many decimals just when this product is an odd
    // integer. For 0.125 with two decimals it is 0.125 * 8 = 1, so the number is nudged to the
    // next double away from zero and prints as 0.13.
    const double scaled = std::ldexp(std::abs(number), decimals + 1);
    const bool exactHalf = scaled == std::floor(scaled) && std::fmod(scaled, 2) == 1;
    return QString::number(exactHalf ? std::nextafter(number, number * 2) : number + 0.0, 'f', decimals);
}

double roundHalfUp(double number)
{
    return std::floor(number + 0.5);
}

QString escape(QStringView text)
{
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar character : text) {
        if (digitValue(character) < 36 || QStringView(u"@*_+-./").contains(character)) {
            result += character;
            continue;
        }
        const bool wide = character.unicode() > 0xFF;
        result += QLatin1String(wide ? "%u" : "%");
        for (int shift = wide ? 12 : 4; shift >= 0; shift -= 4)
            result += QLatin1Char("0123456789ABCDEF"[character.unicode() >> shift & 15]);
    }
    return result;
}

QString unescape(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QStringView rest = text.sliced(index + 1);
        const bool wide = rest.startsWith('u');
        // An escape that is cut short or has a wrong digit gives no unit. Its percent sign is then
        // copied and the text after it is read normally.
        const auto unit = text[index] != '%' ? std::nullopt : wide ? hexUnit(rest.sliced(1), 4) : hexUnit(rest, 2);
        result += unit ? QChar(*unit) : text[index];
        index += !unit ? 0 : wide ? 5 : 2;
    }
    return result;
}

QString encodeURIComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!*'()"));
}

QString decodeURIComponent(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString toBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray fromBase64(QStringView text)
{
    return QByteArray::fromBase64(text.toLatin1());
}

} // namespace vistrel
