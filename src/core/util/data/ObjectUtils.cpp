/*
 * Walks, fills and merges loose JSON records by dotted paths, and reads the key and value pairs
 * out of launch links. Reading goes through one shared walk that yields undefined where a step is
 * missing, and the callers turn that into their own answer.
 */
#include "core/util/data/ObjectUtils.h"

#include <QJsonArray>
#include <algorithm>

namespace vistrel::ObjectUtils {

namespace {

// Empty lists and empty records do not count as false.
bool countsAsFalse(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull() || value == false || value == 0 || value == "";
}

/// Undefined where the path breaks off.
QJsonValue follow(QJsonValue value, const QString& path)
{
    for (const QString& name : path.split(u'.')) {
        bool isIndex = false;
        const int index = name.toInt(&isIndex);
        // A number picks an entry only from a list; in a record "2" is an ordinary member name.
        value = value.isArray() && isIndex ? value[index] : value[name];
    }
    return value;
}

QString pairsOf(const QString& argument)
{
    // The longer marker is tried first, since "//" also matches inside "//?" and would leave the
    // "?" on the first key.
    for (const QLatin1StringView marker : {QLatin1StringView("//?"), QLatin1StringView("//")}) {
        if (const auto index = argument.indexOf(marker); index > 0)
            return argument.sliced(index + marker.size());
    }
    return argument.section("zendrikvistrel:", 1);
}

} // namespace

QJsonValue objectPath(QJsonObject& record, const QString& path)
{
    const QString name = path.section(u'.', 0, 0);
    // This replaces values too: the path "a.b" on a record where a is 0 leaves a holding an empty
    // record b.
    if (countsAsFalse(record.value(name)))
        record.insert(name, QJsonObject());
    if (!path.contains(u'.'))
        return record.value(name);
    const QString rest = path.section(u'.', 1);
    // A list or a plain value on the way is only read, and nothing is created inside it.
    if (!record.value(name).isObject())
        return follow(record.value(name), rest);
    QJsonObject inner = record.value(name).toObject();
    const QJsonValue end = objectPath(inner, rest);
    // The inner record is a copy, so steps made in it would be lost without putting it back.
    record.insert(name, inner);
    return end;
}

bool objectHasPropertys(const QJsonObject& record, const QStringList& names)
{
    return std::ranges::all_of(names,
                               [&](const QString& name) { return record.contains(name) && !record[name].isNull(); });
}

bool pathExists(const QJsonValue& root, const QString& path)
{
    return !follow(root, path).isUndefined();
}

QJsonValue getItemFromPath(const QJsonValue& root, const QString& path)
{
    const QJsonValue found = follow(root, path);
    // A stored false gives the same result as a missing path; pathExists tells them apart.
    return found.isUndefined() ? QJsonValue(false) : found;
}

void applyData(QJsonObject& target, const QJsonObject& values)
{
    for (const QString& key : values.keys()) {
        if (target.contains(key))
            target.insert(key, values[key]);
    }
}

QMap<QString, QString> parseSchemeArgumentsUrl(const QString& argument)
{
    QString pairs = pairsOf(argument);
    if (pairs.endsWith(u'/'))
        pairs.chop(1);
    QMap<QString, QString> record;
    for (const QString& piece : pairs.split(u'&')) {
        // Pieces without exactly one "=" are dropped, and a repeated key keeps its last value.
        if (const QStringList sides = piece.split(u'='); sides.size() == 2)
            record.insert(sides[0], sides[1]);
    }
    return record;
}

} // namespace vistrel::ObjectUtils
