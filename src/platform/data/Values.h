#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <cstdint>

// The one set of lenient conversions for loose values from replies, files and tool state. None depends on the
// system's locale, and none fails.
namespace vistrel {

/// Decimal or "0x" hexadecimal text, blanks around it allowed. Empty text is 0, anything else NaN.
double parseNumber(QStringView text);
/// The number that the text starts with; NaN if there is none.
double parseFloat(QStringView text);
double parseInt(QStringView text, int radix = 10);

/// A number, number text or flag as a finite number; anything else is 0. A QString converts to a QJsonValue.
double toNumber(const QJsonValue& value);
/// Cut towards zero and wrapped into 32 bits; what is no number is 0.
int toInt(const QJsonValue& value);
std::uint32_t toUint(const QJsonValue& value);
/// False for false, 0, null, a missing value and the texts "", "0" and "false" in any case.
bool toBool(const QJsonValue& value);
/// Text as it is, a number in its shortest form, a flag as "true" or "false"; anything else is empty.
QString toText(const QJsonValue& value);

/// The shortest decimal text that reads back to the same number, as ECMA-262 writes it.
QString numberText(double number);
/// With exactly that many decimals; halves round away from zero.
QString toFixed(double number, int decimals);
/// Halves go up, so -2.5 gives -2.
double roundHalfUp(double number);

/// ECMA-262's escape and unescape, on UTF-16 units: %XX and %uXXXX.
QString escape(QStringView text);
QString unescape(QStringView text);
/// Percent-encoding of UTF-8, for a query value.
QString encodeURIComponent(const QString& text);
QString decodeURIComponent(const QString& text);

QString toBase64(const QByteArray& bytes);
/// Skips whatever is no Base64 digit.
QByteArray fromBase64(QStringView text);

} // namespace vistrel
