#pragma once

#include "core/util/text/LanguageObject.h"

#include <QString>

/// Numbers as pupils read them: with the decimal sign of their language, and with its words. What a tool shows a pupil
/// goes through here; what it stores goes through the lenient conversions, which never depend on a language.
///
///     label->setText(LocaleNumbers::format(2.5));          // "2,5" for a Dutch teacher, "2.5" for an English one
///     answer->setText(LocaleNumbers::withRemainder(2, 1));   // "2 rest 1", "2 r 1"
///
/// An empty locale stands for the signed-in user's; without one the English forms hold.
namespace vistrel::LocaleNumbers {

/// Key of the language file for the word between a quotient and its remainder.
inline const QString REMAINDER_KEY = QStringLiteral("getalRest");

/// Whether the locale, such as "de_DE", writes a decimal comma: Danish, Dutch, German, Norwegian and Swedish do.
bool usesDecimalComma(const QString& locale = {});
QChar decimalSign(const QString& locale = {});

/// The shortest form that reads back as the same number: 0.5 gives "0,5" in "nl_NL". No digit groups, and "-" for
/// minus, so that the text stays one word.
QString format(double number, const QString& locale = {});
/// With exactly that many decimals; halves round away from zero.
QString formatFixed(double number, int decimals, const QString& locale = {});
/// A whole number in a sentence, with the digit groups of the language: 1000 gives "1,000" in English, "1.000" in
/// Danish, Dutch and German, and "1 000" in Norwegian and Swedish, with a space that never breaks the number.
QString count(qint64 number, const QString& locale = {});
/// Reads a number that a pupil typed, with a point or a comma; blanks around it are allowed. NaN for anything else.
double parse(QStringView text);

/// "7 rest 2": the quotient, the word of the language table and the remainder, each number as format() writes it.
QString withRemainder(double quotient, double remainder, const QString& locale = {},
                      const Ref<LanguageObject>& texts = {});

} // namespace vistrel::LocaleNumbers
