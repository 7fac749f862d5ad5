#include "core/util/time/DateUtil.h"

#include "platform/time/Clock.h"

#include <QHash>
#include <QStringList>

namespace vistrel::DateUtil {

QDateTime stringToDate(const QString& text, const QString& pattern)
{
    const QStringList parts = text.split(u' ');
    const QStringList patternParts = pattern.split(u' ');
    QHash<QString, int> fields;
    for (qsizetype part = 0; part < patternParts.size(); ++part) {
        const QChar separator = patternParts[part].contains(u'y') ? u'-' : u':';
        const QStringList letters = patternParts[part].split(separator);
        const QStringList numbers = parts.value(part).split(separator);
        for (qsizetype index = 0; index < letters.size(); ++index) {
            bool isNumber = false;
            fields[letters[index]] = numbers.value(index).section(u'.', 0, 0).toShort(&isNumber);
            if (!isNumber)
                return {};
        }
    }
    if (!fields.contains("y") || !fields.contains("h"))
        return {};

    // Saved states and replies are outside input: fields that name no day or no time of day, such as a month 13,
    // make no date, where carrying them over would show another date as if it had been written.
    const QDate day(fields["y"], fields.value("m", 1), fields.value("d", 1));
    const QTime time(fields["h"], fields.value("i", 0), fields.value("s", 0));
    if (!day.isValid() || !time.isValid())
        return {};
    const QDateTime local(day, time);
    // The hour that summer time skips has no local date, and its fields must survive.
    return local.isValid() && local.time() == time ? local : QDateTime(day, time, Qt::UTC);
}

QString getLocalDateString(const QDateTime& date, const QString& format, bool addTime)
{
    const QString dayPattern = format == FORMATMDY ? "MM/dd/yyyy" : "dd-MM-yyyy";
    return QDateTime(date.date(), date.time(), Qt::UTC)
        .toLocalTime()
        .toString(addTime ? dayPattern + " HH:mm:ss" : dayPattern);
}

QString getUTCDate()
{
    return Clock::now().toUTC().toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace vistrel::DateUtil
