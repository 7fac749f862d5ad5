#pragma once

#include "platform/object/Object.h"

#include <QJsonObject>
#include <QString>

namespace vistrel {

class LanguageObject;

/// A plug-in's own texts and settings in the plug-in configuration. Where several records carry the plug-in's id, the
/// last one counts.
namespace PluginBlocks {

/// Its block of settings. A text that starts with "/" is a path of the services, whose address changes from run to
/// run: it comes back completed with that address.
QJsonObject config(const QString& pluginID);
/// Its block of texts.
Ref<LanguageObject> texts(const QString& pluginID);
/// The last record under that id in one list of the configuration, as it stands.
QJsonObject lastRecord(const QJsonObject& data, const QString& list, const QString& pluginID);
/// Every text of a value that starts with "/" completed with the address.
QJsonValue completed(const QJsonValue& value, const QString& address);

} // namespace PluginBlocks

} // namespace vistrel
