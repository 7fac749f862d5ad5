/*
 * Writes numbers with the decimal sign and digit groups that the language part of a locale asks
 * for, and reads typed numbers back. The writing functions first make a plain text with a point
 * and then adapt it, while parse() takes either sign whatever the locale.
 */
#include "core/util/text/LocaleNumbers.h"

#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "platform/data/Values.h"

#include <cmath>

namespace vistrel::LocaleNumbers {

namespace {

QString localeOrUser(const QString& locale)
{
    // The user's locale is looked up at each call, so a change of it holds from the next number
    // on.
    return locale.isEmpty() ? UserConfig::locale : locale;
}

QString withSign(QString text, const QString& locale)
{
    if (usesDecimalComma(locale))
        text.replace(u'.', u',');
    return text;
}

} // namespace

bool usesDecimalComma(const QString& locale)
{
    const QString language = localeOrUser(locale).section(u'_', 0, 0).toLower();
    return language == u"da" || language == u"de" || language == u"nb" || language == u"nl" || language == u"sv";
}

QChar decimalSign(const QString& locale)
{
    return usesDecimalComma(locale) ? u',' : u'.';
}

QString format(double number, const QString& locale)
{
    // Minus zero is no number that a pupil knows.
    return withSign(numberText(number == 0 ? 0.0 : number), locale);
}

QString formatFixed(double number, int decimals, const QString& locale)
{
    return withSign(toFixed(number, decimals), locale);
}

QString count(qint64 number, const QString& locale)
{
    const QString language = localeOrUser(locale).section(u'_', 0, 0).toLower();
    // Norwegian and Swedish have to be tested first: they also use a decimal comma and would
    // otherwise get a point between the groups.
    const QChar separator = language == u"nb" || language == u"sv" ? QChar(QChar::Nbsp)
                            : usesDecimalComma(locale)             ? u'.'
                                                                   : u',';
    QString digits = QString::number(number);
    // Index of the first digit, so that no separator lands right after a minus: -123456 becomes
    // "-123,456" and not "-,123,456". Going from the end leaves the positions still to come
    // unchanged.
    const qsizetype first = number < 0 ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, separator);
    return digits;
}

double parse(QStringView text)
{
    QString plain = text.trimmed().toString();
    // Digit groups are not understood: "1.000,5" has two signs and gives NaN, while the one sign
    // in "1,000" is taken as decimal.
    if (plain.count(u',') + plain.count(u'.') > 1 || plain.isEmpty())
        return NAN;
    plain.replace(u',', u'.');
    return parseNumber(plain);
}

QString withRemainder(double quotient, double remainder, const QString& locale, const Ref<LanguageObject>& texts)
{
    const auto& table = texts ? texts : Config::Lang;
    return QString("%1 %2 %3").arg(format(quotient, locale), table->get(REMAINDER_KEY), format(remainder, locale));
}

} // namespace vistrel::LocaleNumbers
