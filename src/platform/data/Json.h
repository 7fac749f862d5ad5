#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace vistrel {

/// Any JSON value. Undefined for text that is malformed, too large or nested too deeply, so that
/// `parseJson(text).toObject()` is simply empty then.
QJsonValue parseJson(const QByteArray& utf8);
QJsonValue parseJson(const QString& text);
/// Without blanks; the members of an object come in the order of their names.
QString jsonText(const QJsonValue& value);

} // namespace vistrel
