/*
 * Turns typed, dragged and stored values into numbers for the bar and pie charts, and turns
 * numbers back into the text shown. NaN stands for "no number" throughout: reading yields it,
 * drawing and display treat it as 0, and saving writes it as null. Nothing here keeps state, so
 * every result follows from the arguments alone.
 */
#include "tools/grafiek/rules/BarChartRules.h"

#include "core/util/data/DataHelper.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

/// The shortest form written out in digits, as a value input takes it: 1e308 gives "1" and 308 noughts, and 1e-7
/// gives "0.0000001". Both read back as the same number.
QString inDigits(double number)
{
    QString text = numberText(number);
    const qsizetype exponentAt = text.indexOf(u'e');
    if (exponentAt < 0)
        return text;
    const QString mantissa = text.left(exponentAt);
    const qsizetype point = mantissa.indexOf(u'.');
    const QString digits = QString(mantissa).remove(u'.');
    // The place of the decimal point among the digits. For 1.5e-7 the digits are "15" and the
    // point moves from 1 to -6, which gives "0.", six noughts and "15". A minus sign would be
    // counted as a digit, so the number has to be 0 or more, as storedText makes sure.
    const qsizetype whole = (point < 0 ? mantissa.size() : point) + text.mid(exponentAt + 1).toInt();
    if (whole <= 0)
        return "0." + QString(-whole, u'0') + digits;
    if (whole >= digits.size())
        return digits + QString(whole - digits.size(), u'0');
    return digits.left(whole) + '.' + digits.mid(whole);
}

} // namespace

BarChartRules::Axis BarChartRules::Axis::bounded(double minimum, double maximum, double largest)
{
    const double top = std::isfinite(maximum) ? std::clamp(maximum, 1.0, largest) : 10;
    const double bottom = std::isfinite(minimum) ? std::clamp(minimum, 0.0, largest) : 0;
    // With the top at least 1, ceil(top) - 1 is never negative and lies below the top: a maximum
    // of 4.5 with a minimum of 7 gives 4. So the two never meet, and share can divide by their
    // difference.
    return {.minimum = bottom < top ? bottom : std::max(0.0, std::ceil(top) - 1), .maximum = top};
}

QString BarChartRules::Axis::label(int line, const QString& locale) const
{
    return LocaleNumbers::format(DataHelper::roundToDecimal(minimum + line * (maximum - minimum) / 10, 1), locale);
}

double BarChartRules::Axis::share(double value) const
{
    // Only the lower end is cut off: on an axis from 0 to 10 a value of 15 gives 1.5, so the
    // caller has to deal with shares above 1.
    return std::isfinite(value) ? std::max(0.0, (value - minimum) / (maximum - minimum)) : 0;
}

double BarChartRules::readValue(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double value = DataHelper::commaToPoint(text).toDouble(&ok);
    // The conversion also accepts words such as "inf" and "nan", hence the second test.
    return ok && std::isfinite(value) ? value : NAN;
}

double BarChartRules::maximumFromText(const QString& text)
{
    const double value = readValue(text);
    // A fraction such as 0.5 passes unchanged here; Axis::bounded is what raises it to 1.
    return std::isfinite(value) && value > 0 ? std::min(value, MAX_AXIS) : 1;
}

double BarChartRules::minimumFromText(const QString& text)
{
    const double value = readValue(text);
    return std::isfinite(value) ? std::clamp(value, 0.0, MAX_AXIS) : 0;
}

QStringList BarChartRules::percentageTexts(const std::vector<double>& values, const QString& locale)
{
    const double total = DataHelper::getTotal(values);
    const bool readable = total != 0 && std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
    QStringList texts;
    for (const double percentage : DataHelper::getPercentagesArray(values, 1))
        texts.append((readable ? LocaleNumbers::format(percentage, locale) : QString("0")) + "%");
    return texts;
}

std::optional<BarChartRules::DraggedValue> BarChartRules::dragged(QPointF at, int columns, const Axis& axis,
                                                                  RoundMode mode, const QString& locale)
{
    // Rounding up gives columns counted from 1: with 8 columns of 50 units, x = 120 gives 2.4 and
    // so column 3, returned as 2. A point on the border between two columns belongs to the left
    // one, and x = 0 belongs to none.
    const int column = int(std::ceil(at.x() / PLOT * columns));
    if (column < 1 || column > std::min(columns, MAX_COLUMNS))
        return std::nullopt;
    // y runs downwards, so the height is measured from the bottom. A drag past the top or bottom
    // edge stays at that end of the axis.
    const double height = std::clamp((PLOT - at.y()) / PLOT, 0.0, 1.0);
    const double raw = axis.minimum + height * (axis.maximum - axis.minimum);
    // On an axis from 0 to 10, y = 300 gives a raw value of 2.5, which whole numbers round up to
    // 3.
    const double value = mode == RoundMode::Halves ? DataHelper::roundToHalves(raw) : std::floor(raw + 0.5);
    return DraggedValue{.column = column - 1, .text = LocaleNumbers::format(value, locale)};
}

double BarChartRules::storedValue(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return NAN;
    // Text takes the same route as typed input, so "2,5" reads as 2.5 and empty text as 0, not as
    // NaN.
    const double number = value.isString() ? readValue(value.toString()) : toNumber(value);
    // No minus sign can be typed.
    return std::isfinite(number) ? std::max(number, 0.0) : NAN;
}

QString BarChartRules::storedText(const QJsonValue& value, const QString& locale)
{
    const double number = storedValue(value);
    if (!std::isfinite(number))
        return "0";
    // The input takes digits and a decimal sign only, so a number is never shown with an exponent.
    QString text = inDigits(number == 0 ? 0.0 : number);
    // The sign is replaced last, because inDigits looks for a point.
    return text.replace(u'.', LocaleNumbers::decimalSign(locale));
}

QJsonValue BarChartRules::savedValue(double value)
{
    // JSON has no NaN; storedValue turns the null back into NaN.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

} // namespace vistrel
