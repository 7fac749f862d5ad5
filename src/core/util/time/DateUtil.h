#pragma once

#include <QDateTime>

/// Servers and saved tools carry times as UTC texts; `getLocalDateString(stringToDate(text), order)` shows one.
namespace vistrel::DateUtil {

inline constexpr auto FORMATDMY = "DMY";
inline constexpr auto FORMATMDY = "MDY";

/// The local date with the text's fields. Invalid if a field is missing or names no day or time that exists.
QDateTime stringToDate(const QString& text, const QString& pattern = "y-m-d h:i:s");
/// Reads the date's clock fields as UTC and shows them in local time: "03/16/2020" for FORMATMDY, else "16-03-2020".
/// Empty for an invalid date.
QString getLocalDateString(const QDateTime& date, const QString& format, bool addTime = false);
/// The present, such as "2020-03-16 09:08:30".
QString getUTCDate();

} // namespace vistrel::DateUtil
