#pragma once

#include <QString>

/// Splits a count of seconds for timer displays. Less than nothing counts as nothing.
namespace vistrel::TimeUtils {

/// Each has at least two digits.
struct TimeTexts {
    QString days;
    QString hours;
    QString minutes;
    QString seconds;
};

/// Leaves the days empty: the hours go past 24.
TimeTexts convertToHHMMSS(double seconds);
TimeTexts convertToDDHHMMSS(double seconds);
QString doubleDigitFormat(qint64 number);

} // namespace vistrel::TimeUtils
