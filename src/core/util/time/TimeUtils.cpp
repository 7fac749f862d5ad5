/*
 * Cuts a count of seconds down to whole ones and splits it by division and remainder into padded
 * texts.
 */
#include "core/util/time/TimeUtils.h"

#include <algorithm>

namespace vistrel::TimeUtils {

namespace {

constexpr qint64 MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

qint64 wholeSeconds(double seconds)
{
    // Caps the value so that it fits a qint64; NaN fails the comparison below and gives 0.
    constexpr double LONGEST = 1e15;
    return seconds > 0 ? qint64(std::min(seconds, LONGEST)) : 0;
}

} // namespace

TimeTexts convertToHHMMSS(double seconds)
{
    const qint64 whole = wholeSeconds(seconds);
    return {.hours = doubleDigitFormat(whole / HOUR),
            .minutes = doubleDigitFormat(whole % HOUR / MINUTE),
            .seconds = doubleDigitFormat(whole % MINUTE)};
}

TimeTexts convertToDDHHMMSS(double seconds)
{
    const qint64 whole = wholeSeconds(seconds);
    // Only the rest of the day goes on: 90061 seconds leave 3661, so all four texts read "01".
    TimeTexts texts = convertToHHMMSS(double(whole % DAY));
    texts.days = doubleDigitFormat(whole / DAY);
    return texts;
}

QString doubleDigitFormat(qint64 number)
{
    // Pads but never cuts: 100 stays "100".
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace vistrel::TimeUtils
