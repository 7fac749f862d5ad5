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

    const QDate day = QDate(fields["y"], 1, 1).addMonths(fields["m"] - 1).addDays(fields["d"] - 1);
    const QDateTime asUtc = day.startOfDay(Qt::UTC).addSecs(fields["h"] * 3600 + fields["i"] * 60 + fields["s"]);
    const QDateTime local(asUtc.date(), asUtc.time());
    // The hour that summer time skips has no local date, and its fields must survive.
    return local.isValid() && local.time() == asUtc.time() ? local : asUtc;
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
