#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QVariant>

/// Helpers for the loose records of replies and launch arguments. A path is member names joined by points.
namespace vistrel::ObjectUtils {

/// Makes sure that the path exists, with an empty record for each step that is missing or counts as false, and gives
/// what lies at its end.
QJsonValue objectPath(QJsonObject& record, const QString& path);
inline int objectLength(const QJsonObject& record)
{
    return int(record.size());
}
/// Whether every name is a member that is not null.
bool objectHasPropertys(const QJsonObject& record, const QStringList& names);
bool pathExists(const QJsonValue& root, const QString& path);
/// False for a path that does not exist.
QJsonValue getItemFromPath(const QJsonValue& root, const QString& path);
/// Takes over the values whose keys the target has already.
void applyData(QJsonObject& target, const QJsonObject& values);

/// Loose values share nothing with their copies, so a copy is deep.
inline QJsonValue copyObject(const QJsonValue& value)
{
    return value;
}
inline QVariant clone(const QVariant& value)
{
    return value;
}

/// The pairs of a link such as "zendrikvistrel://?id=5&state=abc", exactly as they stand. Other texts give none.
QMap<QString, QString> parseSchemeArgumentsUrl(const QString& argument);

} // namespace vistrel::ObjectUtils
