#pragma once

#include <QJsonValue>

/// Readable dumps of loose values, for debugging.
namespace vistrel::PrintR {

/// Writes the dump to the debug log.
void pr(const QJsonValue& value);
/// The value's members with their types, at most ten levels deep.
QString dump(const QJsonValue& value);
QString typeOf(const QJsonValue& value);
/// The number of entries of a list or record.
int count(const QJsonValue& value);

} // namespace vistrel::PrintR
